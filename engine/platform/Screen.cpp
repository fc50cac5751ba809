// Screen size and background state with their change notices.
#include "engine/platform/Screen.h"

#include <string>
#include <vector>

#include "engine/core/Log.h"

namespace Engine {

Screen::Screen(int width, int height) { SetSize(width, height); }

template <class Listener, class... Args>
void Screen::Notify(const std::map<int, Listener>& listeners, Args... args) {
  // Listeners may change the set while they are called: walk a list of the ids taken beforehand,
  // skip those removed meanwhile, and call a copy so that a listener may remove itself.
  std::vector<int> ids;
  for (const auto& [id, listener] : listeners) ids.push_back(id);
  for (int id : ids) {
    const auto found = listeners.find(id);
    if (found == listeners.end()) continue;
    Listener listener = found->second;
    listener(args...);
  }
}

void Screen::SetSize(int width, int height) {
  if (width < 0 || height < 0) {
    Log::Error("refused screen size " + std::to_string(width) + "x" + std::to_string(height));
    return;
  }
  if (width == m_width && height == m_height) return;
  m_width = width;
  m_height = height;
  Notify(m_sizeListeners, width, height);
}

void Screen::SetInBackground(bool inBackground) {
  if (inBackground == m_background) return;
  m_background = inBackground;
  Notify(m_backgroundListeners, inBackground);
}

int Screen::AddListener(SizeListener listener) {
  const int id = m_nextId++;
  if (listener) m_sizeListeners.emplace(id, std::move(listener));
  return id;
}

int Screen::AddBackgroundListener(BackgroundListener listener) {
  const int id = m_nextId++;
  if (listener) m_backgroundListeners.emplace(id, std::move(listener));
  return id;
}

void Screen::RemoveListener(int id) {
  m_sizeListeners.erase(id);
  m_backgroundListeners.erase(id);
}

}  // namespace Engine
