// The SDL2 window back end: a resizable window, its renderer, and the translation of mouse, touch,
// keyboard and window events into the engine's input. Frames are paced by vsync or, where there is
// none, by waiting for input up to the next 60 Hz tick; a frame that would show nothing new is not
// drawn, a frame that has stood still ticks at 20 Hz, and while minimised or in the background nothing
// is drawn.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "engine/core/Math.h"

struct SDL_Window;
struct SDL_Renderer;
union SDL_Event;

namespace Engine {

class Application;
class Renderer;
class Screen;
class World;

class WindowBackend {
 public:
  WindowBackend();
  ~WindowBackend();
  WindowBackend(const WindowBackend&) = delete;
  WindowBackend& operator=(const WindowBackend&) = delete;

  // False, with a one-line reason, when no window can be opened (no display).
  bool Open(const std::string& title, int width, int height, std::string& error);
  // Handles every pending event; false once the player closed the window.
  bool Pump(Application& app, Screen& screen);
  // Draws the world and shows it, unless the window is hidden or nothing visible changed since the
  // frame last shown; then waits for the next frame (or input).
  void Present(World& world);
  // Frames shown so far.
  long PresentCount() const { return m_presents; }
  // The time between turns of the loop now: 60 Hz while anything is shown changing; once the frame
  // has stood still for half a second, 20 Hz (input still ends a wait at once, and the game's timers
  // get the real time that passed); 10 Hz while hidden.
  uint64_t TickMs() const { return m_background || m_minimised ? 100 : m_stillFrames >= 30 ? 50 : 16; }
  Vec2 PixelSize() const;
  bool IsInBackground() const { return m_background; }

 private:
  void HandleEvent(const SDL_Event& e, Application& app, Screen& screen, bool& quit);
  int PointerForFinger(int64_t finger);
  void WaitForNextFrame(bool presented);

  SDL_Window* m_window = nullptr;
  SDL_Renderer* m_sdlRenderer = nullptr;
  std::unique_ptr<Renderer> m_renderer;
  bool m_vsync = false;
  bool m_background = false;
  bool m_minimised = false;
  // Events can arrive (a real window system, not the dummy driver that has none to wait for).
  bool m_eventsArrive = true;
  long m_presents = 0;
  bool m_wokeEarly = false;  // the last wait ended before its tick, for input
  int m_stillFrames = 0;     // turns in a row that showed nothing new
  uint64_t m_lastFrameTicks = 0;
  std::map<int64_t, int> m_fingers;  // SDL finger id -> pointer id
};

}  // namespace Engine
