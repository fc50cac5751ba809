// The screen the game draws on: its size in pixels and whether the app is in the background, with
// notices to listeners when either really changes.
#pragma once

#include <functional>
#include <map>

namespace Engine {

class Screen {
 public:
  using SizeListener = std::function<void(int width, int height)>;
  using BackgroundListener = std::function<void(bool inBackground)>;

  Screen() = default;
  Screen(int width, int height);

  int Width() const { return m_width; }
  int Height() const { return m_height; }
  // Negative sizes are refused (logged); listeners hear only of a real change.
  void SetSize(int width, int height);
  bool InBackground() const { return m_background; }
  void SetInBackground(bool inBackground);

  // Each returns an id for RemoveListener. A listener may add or remove listeners while it is told
  // of a change; one added then hears of the next change.
  int AddListener(SizeListener listener);
  int AddBackgroundListener(BackgroundListener listener);
  void RemoveListener(int id);

 private:
  template <class Listener, class... Args>
  void Notify(const std::map<int, Listener>& listeners, Args... args);

  int m_width = 0;
  int m_height = 0;
  bool m_background = false;
  int m_nextId = 1;
  std::map<int, SizeListener> m_sizeListeners;
  std::map<int, BackgroundListener> m_backgroundListeners;
};

}  // namespace Engine
