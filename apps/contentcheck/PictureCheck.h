// Every picture the content names exists and decodes the way the engine loads it.
#pragma once

#include "apps/contentcheck/ContentSet.h"

namespace Quenby::Brackmere {

class PictureCheck {
 public:
  void Run(const ContentSet& content, Findings& findings) const;
  // Why a picture file cannot be shown; empty when it can.
  static std::string Fault(const std::string& fullPath);
};

}  // namespace Quenby::Brackmere
