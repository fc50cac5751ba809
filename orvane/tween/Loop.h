// The loop records live with the other value records in Orvane::Core; tween code names them here.
#pragma once

#include "orvane/core/LoopData.h"

namespace Orvane::Tween {

using Core::Loop;
using Core::LoopData;

}  // namespace Orvane::Tween
