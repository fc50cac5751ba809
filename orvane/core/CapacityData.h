// A bounded counter that can go back to the count it started from.
#pragma once

#include <cstdint>

namespace Orvane::Core {

class CapacityData {
 public:
  int32_t Max = 0;
  int32_t Cur = 0;
  int32_t m_initCur = 0;  // the count Reset returns to

  CapacityData() = default;
  explicit CapacityData(int32_t max) : Max(max) {}
  CapacityData(int32_t max, int32_t cur) : Max(max), Cur(cur), m_initCur(cur) {}
  // A new counter of the same capacity that starts, and resets to, where `other` is now. (A plain
  // copy keeps all three fields.)
  static CapacityData StartingFrom(const CapacityData& other) { return CapacityData(other.Max, other.Cur); }

  template <class F>
  static void Describe(F& f) {
    f.Field("Max", &CapacityData::Max);
    f.Field("Cur", &CapacityData::Cur);
    f.Field("m_initCur", &CapacityData::m_initCur);
  }

  bool IsAny() const { return Cur > 0; }
  bool IsFull() const { return Cur == Max; }
  // Counts one more unless full.
  bool Add();
  // Counts one less, never below 0; true if there was something to remove.
  bool Remove();
  void Reset() { Cur = m_initCur; }
};

}  // namespace Orvane::Core
