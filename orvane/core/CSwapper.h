// Exchanges the swap data of two units.
#pragma once

#include <utility>

#include "orvane/core/ISwappable.h"

namespace Orvane::Core {

template <class T>
class CSwapper {
 public:
  // Unit 1 takes unit 2's data first, then unit 2 takes unit 1's former data, so unit 1 reacts
  // first. A unit swapped with itself is left alone.
  static void SetSwap(ISwappable<T>& swapUnit1, ISwappable<T>& swapUnit2) {
    if (&swapUnit1 == &swapUnit2) return;
    T former = swapUnit1.GetSwapData();
    swapUnit1.SetSwapData(swapUnit2.GetSwapData());
    swapUnit2.SetSwapData(std::move(former));
  }
};

}  // namespace Orvane::Core
