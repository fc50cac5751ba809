// Told of every announced change of a view's visibility.
#pragma once

#include <string>

#include "orvane/ui/ViewState.h"

namespace Orvane::UI {

class IViewListener {
 public:
  virtual ~IViewListener() = default;

  virtual void OnChangeVisibility(const std::string& viewId, ViewState state) = 0;
};

}  // namespace Orvane::UI
