// The bounded counter.
#include "orvane/core/CapacityData.h"

namespace Orvane::Core {

bool CapacityData::Add() {
  if (Cur == Max) return false;
  ++Cur;
  return true;
}

bool CapacityData::Remove() {
  // A negative count is also brought back to 0 and reported as nothing to remove.
  if (Cur < 1) {
    Cur = 0;
    return false;
  }
  --Cur;
  return true;
}

}  // namespace Orvane::Core
