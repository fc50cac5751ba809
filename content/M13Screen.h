// A place's screen fitter (see ScreenFitter).
#pragma once

#include "content/ScreenFitter.h"

namespace Quenby::Brackmere {

class M13Screen : public TopLevelFitter {
 public:
  M13Screen() : TopLevelFitter(284.2f, true) {}
};

}  // namespace Quenby::Brackmere
