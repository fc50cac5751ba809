// The locale tables: each one parses strictly (see ContentSet), all ten hold the same ids, and no
// table holds an id that neither the content nor the code uses.
#pragma once

#include <set>
#include <string>

#include "apps/contentcheck/ContentSet.h"

namespace Quenby::Brackmere {

class LocaleCheck {
 public:
  void Run(const ContentSet& content, Findings& findings) const;

  // The languages the game ships; each needs its table.
  static const std::vector<std::string>& Languages();
  // Ids that only the code names (never a document); read from the code's constants where it
  // exposes them.
  static const std::set<std::string>& CodeIds();
  // Prefixes the code puts before a content id ("found_" + a note id).
  static const std::vector<std::string>& CodePrefixes();
};

}  // namespace Quenby::Brackmere
