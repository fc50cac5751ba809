#include "engine/backend/Application.h"

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <random>

#include "engine/audio/AudioDevice.h"
#include "engine/audio/MixerAudioDevice.h"
#include "engine/backend/WindowBackend.h"
#include "engine/content/AssetLoaders.h"
#include "engine/content/SceneManager.h"
#include "engine/core/Log.h"
#include "engine/platform/Clock.h"
#include "engine/platform/HttpClient.h"
#include "engine/platform/LinkOpener.h"
#include "engine/platform/Random.h"
#include "engine/platform/Screen.h"
#include "engine/platform/Storage.h"
#include "engine/render/Renderer.h"
#include "engine/resources/Resources.h"
#include "engine/ui/UiLayout.h"

namespace Engine {

Application::Application(ApplicationOptions options) : m_options(std::move(options)) {}

Application::~Application() {
  m_world.Clear();
  m_offscreen.reset();
  m_window.reset();
  // The last saves reach the disk (and any failure the log) before the log closes.
  if (m_storage) m_storage->Flush();
  Log::CloseFile();
}

Vec2 Application::ScreenSize() const {
  return {static_cast<float>(m_screen->Width()), static_cast<float>(m_screen->Height())};
}

bool Application::Start(std::string& error) {
  const std::string dataFolder = m_options.dataFolder.empty() ? Storage::DefaultDataFolder() : m_options.dataFolder;
  m_storage = std::make_unique<Storage>(dataFolder);
  std::error_code ec;
  std::filesystem::create_directories(dataFolder, ec);
  if (!std::filesystem::is_directory(dataFolder)) {
    error = "the data folder " + dataFolder + " cannot be made";
    return false;
  }
  Log::OpenFile(m_storage->GetPath("brackmere.log"));
  // Before anything is read: a save a crash cut short is finished, and what it left is removed.
  m_storage->FinishInterruptedSave();
  m_storage->RemoveOrphanedTemporaries();
  if (!m_options.saveRecordFolder.empty()) m_storage->SetSaveRecordFolder(m_options.saveRecordFolder);
  // Saves are written behind the frames: a save during play never waits for the disk.
  m_storage->SetWriteBehind(true);

  m_resources = std::make_unique<Resources>(m_options.contentRoot);
  RegisterAssetLoaders(*m_resources);
  m_random = std::make_unique<Random>(m_options.seed ? *m_options.seed : std::random_device{}());
  m_clock = std::make_unique<Clock>();
  m_screen = std::make_unique<Screen>();
  m_links = m_options.headless ? std::make_unique<LinkOpener>(LinkOpener::Headless()) : std::make_unique<LinkOpener>();
  m_http = std::make_unique<HttpClient>();
  m_events = std::make_unique<EventSystem>(m_world);
  m_scenes = std::make_unique<SceneManager>(m_world, m_options.buildList.empty()
                                                         ? SceneManager::ReadBuildList(*m_resources)
                                                         : m_options.buildList);

  if (!m_options.headless) {
    m_window = std::make_unique<WindowBackend>();
    if (!m_window->Open(m_options.title, m_options.width, m_options.height, error)) {
      m_window.reset();
      return false;
    }
    const Vec2 pixels = m_window->PixelSize();
    m_screen->SetSize(static_cast<int>(pixels.x), static_cast<int>(pixels.y));
    std::string soundError;
    m_audio = MixerAudioDevice::Open(soundError);
    // Without sound output the game still plays, keeping sound time as the headless build does.
    if (!m_audio) Log::Warning("no sound output (" + soundError + "); playing without sound");
  } else {
    m_screen->SetSize(m_options.width, m_options.height);
  }

  if (!m_audio) m_audio = std::make_unique<SimulatedAudioDevice>();

  Services& s = m_world.GetServices();
  s.resources = m_resources.get();
  s.storage = m_storage.get();
  s.events = m_events.get();
  s.scenes = m_scenes.get();
  s.random = m_random.get();
  s.clock = m_clock.get();
  s.screen = m_screen.get();
  s.links = m_links.get();
  s.http = m_http.get();
  s.audio = m_audio.get();
  return true;
}

bool Application::LoadFirstScene() { return m_scenes->LoadFirstScene(); }

void Application::DeliverInput() {
  for (const PointerInput& p : m_pointerQueue) m_events->Feed(p);
  m_pointerQueue.clear();
  for (const KeyboardInput& k : m_textQueue) {
    if (k.isText) m_events->FeedText(k.text);
    else m_events->FeedKey(k.key);
  }
  m_textQueue.clear();
}

void Application::RunFrame(float dt) {
  const auto start = std::chrono::steady_clock::now();
  StepFrame(dt);
  const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
  auto& slowest = m_frameTimes.slowest;
  if (ms > slowest.back().ms) {
    slowest.back() = {ms, m_frameTimes.frames};
    std::sort(slowest.begin(), slowest.end(), [](const auto& a, const auto& b) { return a.ms > b.ms; });
  }
  m_frameTimes.totalMs += ms;
  ++m_frameTimes.frames;
}

void Application::StepFrame(float dt) {
  m_time += dt;
  m_http->Poll();
  m_audio->Advance(dt);
  LayoutWorld(m_world, ScreenSize());
  DeliverInput();
  m_events->Tick(dt);
  m_world.Update(dt);
  m_world.EndFrame();
}

void Application::RunFrames(int n) {
  for (int i = 0; i < n; ++i) RunFrame(m_options.fixedFrameTime);
}

int Application::RunWindowLoop() {
  if (!m_window) return 4;
  while (RunWindowFrame()) {
  }
  // The window is closing.
  m_world.Suspend();
  return 0;
}

bool Application::RunWindowFrame() {
  if (!m_window || !m_window->Pump(*this, *m_screen)) return false;
  const auto now = std::chrono::steady_clock::now();
  // The real time since the last turn, waits included, so timers fire on time; a long stall (a
  // debugger, the app in the background) counts as one short frame, not a jump.
  const float dt = std::min(std::chrono::duration<float>(now - m_lastWindowFrame.value_or(now)).count(), 0.1f);
  m_lastWindowFrame = now;
  // In the background the game stands still, and so does its sound; going there is the last sure
  // moment to save (a phone may end the app without another word).
  const bool background = m_window->IsInBackground();
  if (background && !m_wasBackground) m_world.Suspend();
  m_wasBackground = background;
  m_audio->SetPaused(background);
  const auto updateStart = std::chrono::steady_clock::now();
  if (!background) RunFrame(dt);
  const double updateMs = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - updateStart).count();
  if (!DrawsAfterUpdate(updateMs, m_skippedDraw)) {
    m_skippedDraw = true;
    return true;
  }
  m_skippedDraw = false;
  m_window->Present(m_world);
  return true;
}

bool Application::SaveScreenshot(const std::string& path) {
  if (!DrawOffscreen()) {
    Log::Error("screenshot " + path + ": no offscreen renderer could be made");
    return false;
  }
  std::error_code ec;
  const std::filesystem::path folder = std::filesystem::path(path).parent_path();
  if (!folder.empty()) std::filesystem::create_directories(folder, ec);
  return m_offscreen->SavePng(path);
}

bool Application::DrawOffscreen() {
  const Vec2 size = ScreenSize();
  // One offscreen target, kept while the screen size stays, so repeated screenshots reuse textures.
  if (!m_offscreen || m_offscreen->GetOutputSize() != size)
    m_offscreen = Renderer::Offscreen(static_cast<int>(size.x), static_cast<int>(size.y));
  if (!m_offscreen || !m_offscreen->IsValid()) return false;
  m_offscreen->DrawWorld(m_world);
  return true;
}

}  // namespace Engine
