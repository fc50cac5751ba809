// Bit tests on integers.
#pragma once

#include <bit>

namespace Orvane::Core::IntExt {

// Exactly one bit set (in the two's-complement pattern, so the lowest integer counts too).
constexpr bool IsPowerOfTwo(int x) { return std::has_single_bit(static_cast<unsigned>(x)); }

// v itself when it is a power of two, otherwise the largest power of two below it; 0 for values
// below 1, which have none.
constexpr int PrevPowerOfTwo(int v) {
  if (v < 1) return 0;
  return static_cast<int>(std::bit_floor(static_cast<unsigned>(v)));
}

}  // namespace Orvane::Core::IntExt
