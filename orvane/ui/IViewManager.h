// What views, navigators and listeners ask of the manager that shows and hides a scene's views.
#pragma once

#include <string>

#include "orvane/ui/ViewState.h"

namespace Orvane::UI {

class IView;
class IViewListener;

class IViewManager {
 public:
  virtual ~IViewManager() = default;

  // True while a show or hide transition plays.
  virtual bool IsTransitioning() const = 0;
  virtual void AddView(IView& view, bool isDefault) = 0;
  virtual void AddViewListener(IViewListener& listener) = 0;
  // Shows (flag true) or hides the view registered under exactly viewId; true when the switch was
  // started.
  virtual bool SwitchView(const std::string& viewId, bool flag) = 0;
  virtual void OnSwitchedView(const std::string& viewId, ViewState state) = 0;
  virtual void UpdateViewManager(float dt) = 0;
};

}  // namespace Orvane::UI
