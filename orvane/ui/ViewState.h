// The moments of a view's change of visibility that view listeners are told of.
#pragma once

#include <cstdint>

namespace Orvane::UI {

enum class ViewState : int32_t {
  WillAppear = 0,
  DidAppear = 1,
  WillDisappear = 2,
  DidDisappear = 3,
};

}  // namespace Orvane::UI
