// Runs every check of the content checker over one assets folder.
#pragma once

#include <string>
#include <vector>

#include "apps/contentcheck/Findings.h"

namespace Quenby::Brackmere {

class ContentChecker {
 public:
  // The findings' lines, sorted; empty when the folder is clean.
  static std::vector<std::string> Check(const std::string& assetsFolder);
};

}  // namespace Quenby::Brackmere
