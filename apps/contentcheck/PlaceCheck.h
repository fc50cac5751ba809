// The places: each record's templates and puzzleables match, every place is reachable from the
// first through the exits, and every puzzle has a hint.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "apps/contentcheck/ContentSet.h"

namespace Quenby::Brackmere {

// A place record and the templates of its entities.
struct Place {
  std::string sceneId;
  const ContentDocument* record = nullptr;
  std::vector<const ContentDocument*> templates;
};

class PlaceCheck {
 public:
  static constexpr const char* kFirstPlace = "e1";

  void Run(const ContentSet& content, Findings& findings) const;
  // The places by scene id, their entity templates found where the game's system looks for them.
  static std::map<std::string, Place> Places(const ContentSet& content);
};

}  // namespace Quenby::Brackmere
