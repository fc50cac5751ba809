#include "engine/backend/WindowBackend.h"

#include <SDL.h>

#include <algorithm>
#include <set>

#include "engine/backend/Application.h"
#include "engine/core/Log.h"
#include "engine/platform/Screen.h"
#include "engine/render/Renderer.h"

namespace Engine {

WindowBackend::WindowBackend() = default;

WindowBackend::~WindowBackend() {
  m_renderer.reset();
  if (m_sdlRenderer) SDL_DestroyRenderer(m_sdlRenderer);
  if (m_window) SDL_DestroyWindow(m_window);
  if (m_window || m_sdlRenderer) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

bool WindowBackend::Open(const std::string& title, int width, int height, std::string& error) {
  // Touch gives real finger events; the mouse events SDL would add for them are dropped below.
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "1");
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    error = std::string("no display could be opened: ") + SDL_GetError();
    return false;
  }
  // Without a display SDL falls back on drivers that show nothing; only take those when asked for.
  const std::string driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
  const char* asked = SDL_getenv("SDL_VIDEODRIVER");
  if ((driver == "offscreen" || driver == "dummy") && !(asked && driver == asked)) {
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    error = "no display could be opened (no window system is running here)";
    return false;
  }
  m_window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                              SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (!m_window) {
    error = std::string("no window could be opened: ") + SDL_GetError();
    return false;
  }
  m_sdlRenderer = SDL_CreateRenderer(m_window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
  if (!m_sdlRenderer) m_sdlRenderer = SDL_CreateRenderer(m_window, -1, SDL_RENDERER_SOFTWARE);
  if (!m_sdlRenderer) {
    error = std::string("no renderer could be made for the window: ") + SDL_GetError();
    return false;
  }
  SDL_RendererInfo info;
  if (SDL_GetRendererInfo(m_sdlRenderer, &info) == 0)
    m_vsync = (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0 && std::string(SDL_GetCurrentVideoDriver()) != "dummy";
  // SDL waits for events on these drivers by polling every millisecond, dearer than a plain sleep.
  m_eventsArrive = driver != "dummy" && driver != "offscreen";
  m_renderer = std::make_unique<Renderer>(m_sdlRenderer);
  m_renderer->SetLayers(true);
  SDL_StartTextInput();
  m_lastFrameTicks = SDL_GetTicks64();
  return true;
}

Vec2 WindowBackend::PixelSize() const {
  int w = 0, h = 0;
  if (m_sdlRenderer) SDL_GetRendererOutputSize(m_sdlRenderer, &w, &h);
  return {static_cast<float>(w), static_cast<float>(h)};
}

int WindowBackend::PointerForFinger(int64_t finger) {
  auto it = m_fingers.find(finger);
  if (it != m_fingers.end()) return it->second;
  // The lowest free id, so the first finger down is touch 0, like the mouse.
  std::set<int> used;
  for (auto& [f, id] : m_fingers) used.insert(id);
  int id = 0;
  while (used.count(id)) ++id;
  m_fingers[finger] = id;
  return id;
}

namespace {

Key KeyFromSdl(SDL_Keycode k) {
  switch (k) {
    case SDLK_BACKSPACE: return Key::Backspace;
    case SDLK_RETURN:
    case SDLK_KP_ENTER: return Key::Enter;
    case SDLK_ESCAPE:
    case SDLK_AC_BACK: return Key::Escape;  // the phone's back key
    case SDLK_LEFT: return Key::Left;
    case SDLK_RIGHT: return Key::Right;
    case SDLK_UP: return Key::Up;
    case SDLK_DOWN: return Key::Down;
    case SDLK_DELETE: return Key::Delete;
    case SDLK_HOME: return Key::Home;
    case SDLK_END: return Key::End;
    case SDLK_TAB: return Key::Tab;
    default: return Key::Other;
  }
}

}  // namespace

void WindowBackend::HandleEvent(const SDL_Event& e, Application& app, Screen& screen, bool& quit) {
  const Vec2 pixels = PixelSize();
  int windowW = 1, windowH = 1;
  SDL_GetWindowSize(m_window, &windowW, &windowH);
  // Mouse coordinates are window points with y down; the engine wants pixels with y up.
  auto fromWindow = [&](int x, int y) {
    const float sx = pixels.x / std::max(1, windowW), sy = pixels.y / std::max(1, windowH);
    return Vec2{x * sx, pixels.y - y * sy};
  };
  switch (e.type) {
    case SDL_QUIT: quit = true; break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) break;
      app.QueuePointer({e.type == SDL_MOUSEBUTTONDOWN ? PointerInput::Phase::Down : PointerInput::Phase::Up, 0,
                        fromWindow(e.button.x, e.button.y)});
      break;
    case SDL_MOUSEMOTION:
      if (e.motion.which == SDL_TOUCH_MOUSEID) break;
      app.QueuePointer({PointerInput::Phase::Move, 0, fromWindow(e.motion.x, e.motion.y)});
      break;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
      const int id = PointerForFinger(e.tfinger.fingerId);
      const Vec2 p{e.tfinger.x * pixels.x, (1.0f - e.tfinger.y) * pixels.y};
      const auto phase = e.type == SDL_FINGERDOWN   ? PointerInput::Phase::Down
                         : e.type == SDL_FINGERUP ? PointerInput::Phase::Up
                                                  : PointerInput::Phase::Move;
      app.QueuePointer({phase, id, p});
      if (e.type == SDL_FINGERUP) m_fingers.erase(e.tfinger.fingerId);
      break;
    }
    case SDL_TEXTINPUT: app.QueueText(e.text.text); break;
    case SDL_KEYDOWN: {
      const Key key = KeyFromSdl(e.key.keysym.sym);
      if (key != Key::Other) app.QueueKey(key);
      break;
    }
    case SDL_WINDOWEVENT:
      switch (e.window.event) {
        case SDL_WINDOWEVENT_SIZE_CHANGED: screen.SetSize(static_cast<int>(pixels.x), static_cast<int>(pixels.y)); break;
        case SDL_WINDOWEVENT_MINIMIZED: m_minimised = true; break;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_SHOWN:
          m_minimised = false;
          m_renderer->Invalidate();
          break;
        // The window system lost what was shown (uncovered, or its buffers were remade).
        case SDL_WINDOWEVENT_EXPOSED: m_renderer->Invalidate(); break;
        default: break;
      }
      break;
    case SDL_APP_WILLENTERBACKGROUND: m_background = true; break;
    case SDL_APP_DIDENTERFOREGROUND:
      m_background = false;
      m_renderer->Invalidate();
      break;
    case SDL_RENDER_TARGETS_RESET:
    case SDL_RENDER_DEVICE_RESET: m_renderer->Invalidate(); break;
    default: break;
  }
}

bool WindowBackend::Pump(Application& app, Screen& screen) {
  bool quit = false;
  SDL_Event e;
  while (SDL_PollEvent(&e)) HandleEvent(e, app, screen, quit);
  const bool hidden = m_background || m_minimised;
  if (hidden != screen.InBackground()) screen.SetInBackground(hidden);
  return !quit;
}

void WindowBackend::Present(World& world) {
  bool presented = false;
  if (!m_background && !m_minimised && m_renderer->DrawWorldIfChanged(world)) {
    m_renderer->Present();
    ++m_presents;
    presented = true;
  }
  WaitForNextFrame(presented);
}

void WindowBackend::WaitForNextFrame(bool presented) {
  // With vsync a present already waited, unless the window is hidden or nothing was shown.
  const bool hidden = m_background || m_minimised;
  m_stillFrames = presented ? 0 : m_stillFrames + 1;
  const uint64_t frameMs = TickMs();
  if (m_vsync && !hidden && presented) {
    m_lastFrameTicks = SDL_GetTicks64();
    return;
  }
  // Up to the next tick, the game's timers and tweens need no step; input ends the wait at once, so
  // a tap is answered without waiting for the tick. Only one wait per tick ends early, so a stream
  // of pointer motion cannot run frames faster than twice the tick rate.
  const uint64_t now = SDL_GetTicks64();
  const uint64_t due = m_lastFrameTicks + frameMs;
  const bool wokeEarly = m_wokeEarly;
  m_wokeEarly = false;
  if (now < due) {
    const auto wait = static_cast<uint32_t>(due - now);
    if (!m_eventsArrive || wokeEarly || hidden) {
      SDL_Delay(wait);
    } else if (SDL_WaitEventTimeout(nullptr, static_cast<int>(wait)) == 1) {
      m_wokeEarly = true;
      return;  // the tick stays where it was
    }
  }
  m_lastFrameTicks = std::max(due, now);
}

}  // namespace Engine
