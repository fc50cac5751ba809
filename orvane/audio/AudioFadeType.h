// The fade a sound source is running: towards its volume, towards silence, or none.
#pragma once

#include <cstdint>

namespace Orvane::Audio {

enum class AudioFadeType : int32_t {
  IN = 0,
  OUT = 1,
  NONE = 2,
};

}  // namespace Orvane::Audio
