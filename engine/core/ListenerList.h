// Callbacks registered under ids and called newest first. A callback may add or remove listeners
// while it is called: the newly added wait for the next round, the removed are not called.
#pragma once

#include <algorithm>
#include <functional>
#include <utility>
#include <vector>

namespace Engine {

template <class Signature>
class ListenerList {
 public:
  using Listener = std::function<Signature>;

  int Add(Listener listener) {
    const int id = m_nextId++;
    m_listeners.emplace_back(id, std::move(listener));
    return id;
  }
  bool Remove(int id) {
    const auto before = m_listeners.size();
    std::erase_if(m_listeners, [id](const auto& entry) { return entry.first == id; });
    return m_listeners.size() != before;
  }
  // Calls `call(listener)` for each listener, newest first, until it returns false.
  template <class Call>
  void ForEachNewestFirst(Call call) const {
    const auto listeners = m_listeners;
    for (auto it = listeners.rbegin(); it != listeners.rend(); ++it) {
      const bool live = std::any_of(m_listeners.begin(), m_listeners.end(),
                                    [&](const auto& entry) { return entry.first == it->first; });
      if (live && !call(it->second)) return;
    }
  }

 private:
  std::vector<std::pair<int, Listener>> m_listeners;
  int m_nextId = 1;
};

}  // namespace Engine
