// A place's screen fitter (see ScreenFitter).
#pragma once

#include "content/ScreenFitter.h"

namespace Quenby::Brackmere {

class LS3Screen : public LeftLevelFitter {
 public:
  LS3Screen() : LeftLevelFitter(490.7f) {}
};

}  // namespace Quenby::Brackmere
