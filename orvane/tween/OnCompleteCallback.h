// The callback a tween calls when its chain has ended: no arguments, no result.
#pragma once

#include <functional>

namespace Orvane::Tween {

using OnCompleteCallback = std::function<void()>;

}  // namespace Orvane::Tween
