// A place's screen fitter (see ScreenFitter): stretches the content to the screen area's height.
#pragma once

#include "content/ScreenFitter.h"

namespace Quenby::Brackmere {

class MN7Screen : public ScreenFitter {
 protected:
  void Fit(Engine::Vec2 screenSize) override;
};

}  // namespace Quenby::Brackmere
