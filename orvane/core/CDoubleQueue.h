// Two queues that pass items back and forth: what leaves the head of one joins the end of the other.
#pragma once

#include <deque>
#include <ranges>

namespace Orvane::Core {

template <class T>
class CDoubleQueue {
 public:
  CDoubleQueue() = default;
  // The first queue holds the items in order; the second is empty.
  template <std::ranges::input_range R>
  explicit CDoubleQueue(const R& enumerables) : m_first(std::ranges::begin(enumerables), std::ranges::end(enumerables)) {}

  void Enqueue(const T& item) { m_first.push_back(item); }
  // Moves the head of the first queue to the end of the second and returns it; T{} (and no change)
  // when the first queue is empty.
  T DequeueFirst() { return Pass(m_first, m_second); }
  // The same from the second queue to the first.
  T DequeueSecond() { return Pass(m_second, m_first); }
  int Count() const { return static_cast<int>(m_first.size() + m_second.size()); }

  const std::deque<T>& First() const { return m_first; }
  const std::deque<T>& Second() const { return m_second; }

 private:
  static T Pass(std::deque<T>& from, std::deque<T>& to) {
    if (from.empty()) return T{};
    T item = from.front();
    from.pop_front();
    to.push_back(item);
    return item;
  }

  std::deque<T> m_first;
  std::deque<T> m_second;
};

}  // namespace Orvane::Core
