// A view as its manager sees it: an id, the tweens that can show or hide it, and its visibility.
#pragma once

#include <vector>

#include "orvane/tween/ITween.h"
#include "orvane/ui/ViewData.h"

namespace Orvane::UI {

class IView {
 public:
  virtual ~IView() = default;

  virtual const ViewData& GetViewData() const = 0;
  // The view's tweens that still exist, in the order they were collected.
  virtual std::vector<Tween::ITween*> Tweens() const = 0;
  virtual bool Visible() const = 0;
  virtual void SetVisible(bool visible) = 0;
};

}  // namespace Orvane::UI
