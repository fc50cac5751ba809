// A sequence checker: accepts the expected inputs in order and starts over on a mistake.
#pragma once

#include <deque>
#include <ranges>
#include <vector>

namespace Orvane::Core {

template <class T>
class CSequence {
 public:
  CSequence() = default;
  template <std::ranges::input_range R>
  explicit CSequence(const R& sequences) {
    AddSequences(sequences);
  }

  // Appends to the expected sequence and to the inputs still expected.
  void AddSequence(const T& sequence) {
    m_initialSequences.push_back(sequence);
    m_sequences.push_back(sequence);
  }

  // Replaces the expected sequence with a copy of `sequences` and expects it from its start.
  template <std::ranges::input_range R>
  void AddSequences(const R& sequences) {
    m_initialSequences.assign(std::ranges::begin(sequences), std::ranges::end(sequences));
    ResetSequences();
  }

  // The whole expected sequence is expected again, in order.
  const std::vector<T>& ResetSequences() {
    m_sequences.assign(m_initialSequences.begin(), m_initialSequences.end());
    return m_initialSequences;
  }

  void ClearAll() {
    m_sequences.clear();
    m_initialSequences.clear();
  }

  const std::vector<T>& GetInitialSequences() const { return m_initialSequences; }
  // The number of inputs still expected; 0 once the whole sequence has been matched.
  int Count() const { return static_cast<int>(m_sequences.size()); }

  bool Compare(const T& x, const T& y) const { return x == y; }

  // True when `seq` is the next expected input, which is then consumed. A mistake expects the whole
  // sequence again from its start, and the mistaken input does not count as the first input of the
  // new attempt. Once nothing is expected every input is false and changes nothing.
  bool IsMatchPeek(const T& seq) {
    if (m_sequences.empty()) return false;
    if (Compare(m_sequences.front(), seq)) {
      m_sequences.pop_front();
      return true;
    }
    ResetSequences();
    return false;
  }

  // Removes and returns the next expected input; T{} when none is left.
  T DequeueSequence() {
    if (m_sequences.empty()) return T{};
    T next = std::move(m_sequences.front());
    m_sequences.pop_front();
    return next;
  }

 private:
  std::deque<T> m_sequences;          // still expected, next first
  std::vector<T> m_initialSequences;  // the whole expected sequence
};

}  // namespace Orvane::Core
