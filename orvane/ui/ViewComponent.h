// The base of the scene components that a screen manager sets up: screens and navigators.
#pragma once

#include "engine/core/Component.h"
#include "orvane/ui/IViewComponent.h"

namespace Orvane::UI {

class ViewComponent : public Engine::Component, public IViewComponent {};

}  // namespace Orvane::UI
