// A place's screen fitter (see ScreenFitter).
#pragma once

#include "content/ScreenFitter.h"

namespace Quenby::Brackmere {

class TreeScreen : public LeftLevelFitter {
 public:
  TreeScreen() : LeftLevelFitter(500.0f) {}
};

}  // namespace Quenby::Brackmere
