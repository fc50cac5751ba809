// The application: one world with its services, stepped frame by frame, on a window back end or
// headless. The same game code runs on both.
//
// A frame: poll downloads; lay out; deliver the input gathered since the last frame; tick the
// input's press times; update every component; destroy what was marked and load any requested
// scene. Drawing (the window's present, a screenshot) lays the world out again for itself.
#pragma once

#include <array>
#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/World.h"
#include "engine/input/EventSystem.h"

namespace Engine {

class Resources;
class Storage;
class SceneManager;
class Random;
class Clock;
class Screen;
class LinkOpener;
class HttpClient;
class WindowBackend;
class Renderer;
class AudioDevice;

struct ApplicationOptions {
  bool headless = false;
  std::string contentRoot;  // the assets folder
  std::string dataFolder;   // saves and the log; empty: the platform's data folder
  std::optional<uint64_t> seed;
  int width = 1280;  // window size, or headless screen size
  int height = 720;
  std::string title = "Brackmere";
  float fixedFrameTime = 1.0f / 60.0f;  // headless
  std::vector<std::string> buildList;   // engine scene names in build order
  std::string saveRecordFolder;         // when set, every save is also copied there (Storage)
};

// How long frames took, measured around each RunFrame.
struct FrameTimes {
  struct Frame {
    double ms = 0;
    int index = -1;  // counted from 0
  };
  int frames = 0;
  double totalMs = 0;
  std::array<Frame, 5> slowest;  // the slowest first
};

class Application {
 public:
  explicit Application(ApplicationOptions options);
  ~Application();
  Application(const Application&) = delete;
  Application& operator=(const Application&) = delete;

  // Opens the window (unless headless) and the services. False, with a one-line reason, when the
  // application cannot run (for a window: no display could be opened).
  bool Start(std::string& error);
  // Loads the first scene of the build list.
  bool LoadFirstScene();

  World& GetWorld() { return m_world; }
  Services& GetServices() { return m_world.GetServices(); }
  EventSystem& GetEvents() { return *m_events; }
  const ApplicationOptions& Options() const { return m_options; }
  Vec2 ScreenSize() const;
  bool IsHeadless() const { return m_options.headless; }

  // One frame of the given length.
  void RunFrame(float dt);
  // Headless: n frames of the fixed frame time.
  void RunFrames(int n);
  // Window: plays until the window is closed; returns the exit status.
  int RunWindowLoop();
  // Window: one turn of that loop (events, a frame, the frame shown if it changed, the wait for the
  // next); false once the window was closed.
  bool RunWindowFrame();
  // A frame whose update took most of its time (a move to another place builds the place and saves
  // twice) is not drawn as well: the screen keeps the picture it has for one more frame and the next
  // frame draws, so the work is spread over two frames. Never two frames in a row, so a run of slow
  // updates still draws every other frame.
  static constexpr double kHeavyUpdateMs = 6.0;
  static bool DrawsAfterUpdate(double updateMs, bool lastFrameSkipped) {
    return lastFrameSkipped || !(updateMs > kHeavyUpdateMs);
  }
  // The window back end, or null when headless.
  const WindowBackend* GetWindow() const { return m_window.get(); }
  // Draws the current frame offscreen and writes it as PNG; false (logged) when that fails.
  bool SaveScreenshot(const std::string& path);
  // Draws the world offscreen as a screenshot would, without writing it anywhere.
  bool DrawOffscreen();
  const FrameTimes& GetFrameTimes() const { return m_frameTimes; }

  // Input for the next frame.
  void QueuePointer(const PointerInput& input) { m_pointerQueue.push_back(input); }
  void QueueText(const std::string& utf8) { m_textQueue.push_back({true, utf8, Key::Other}); }
  void QueueKey(Key key) { m_textQueue.push_back({false, "", key}); }

  float TimeSinceStart() const { return m_time; }

 private:
  struct KeyboardInput {
    bool isText;
    std::string text;
    Key key;
  };
  void DeliverInput();
  void StepFrame(float dt);

  ApplicationOptions m_options;
  FrameTimes m_frameTimes;
  World m_world;
  std::unique_ptr<Resources> m_resources;
  std::unique_ptr<Storage> m_storage;
  std::unique_ptr<EventSystem> m_events;
  std::unique_ptr<SceneManager> m_scenes;
  std::unique_ptr<Random> m_random;
  std::unique_ptr<Clock> m_clock;
  std::unique_ptr<Screen> m_screen;
  std::unique_ptr<LinkOpener> m_links;
  std::unique_ptr<HttpClient> m_http;
  std::unique_ptr<AudioDevice> m_audio;
  std::unique_ptr<WindowBackend> m_window;
  std::unique_ptr<Renderer> m_offscreen;
  std::vector<PointerInput> m_pointerQueue;
  std::vector<KeyboardInput> m_textQueue;
  float m_time = 0.0f;
  // The window loop's clock and whether the app was in the background at its last turn.
  std::optional<std::chrono::steady_clock::time_point> m_lastWindowFrame;
  bool m_wasBackground = false;
  bool m_skippedDraw = false;  // the last window frame left drawing to this one
};

}  // namespace Engine
