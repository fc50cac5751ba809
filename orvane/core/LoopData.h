// How often a tween repeats after its first pass, and how each repeat runs.
#pragma once

#include <cstdint>

namespace Orvane::Core {

enum class Loop : int32_t {
  Restart = 0,  // each repeat starts again from the first step
  Yoyo = 1,     // each repeat runs back the way it came
};

class LoopData {
 public:
  // Repeats after the first pass: 0 plays once, a negative count repeats without end.
  int32_t m_loopCount = 0;
  Loop m_loopType = Loop::Restart;

  LoopData() = default;
  explicit LoopData(int32_t count) : m_loopCount(count) {}
  LoopData(int32_t count, Loop loopType) : m_loopCount(count), m_loopType(loopType) {}

  template <class F>
  static void Describe(F& f) {
    f.Field("m_loopCount", &LoopData::m_loopCount);
    f.Field("m_loopType", &LoopData::m_loopType);
  }
};

}  // namespace Orvane::Core
