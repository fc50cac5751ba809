// A place's screen fitter (see ScreenFitter).
#pragma once

#include "content/ScreenFitter.h"

namespace Quenby::Brackmere {

class M16Screen : public TopLevelFitter {
 public:
  M16Screen() : TopLevelFitter(284.2f, false) {}
};

}  // namespace Quenby::Brackmere
