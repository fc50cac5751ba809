// The real wall clock.
#include "engine/platform/Clock.h"

#include <chrono>

namespace Engine {

int64_t Clock::NowUtcSeconds() const {
  // The system clock counts from the Unix epoch, leap seconds left out, as UTC seconds do.
  return std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch()).count();
}

}  // namespace Engine
