// The item chain and the notes: every item needed is given somewhere and every item given is
// needed, no item is used up while a later need still wants it, every note a puzzle needs is
// picked somewhere, and each item and note has its text and picture.
#pragma once

#include "apps/contentcheck/ContentSet.h"

namespace Quenby::Brackmere {

class ItemChainCheck {
 public:
  void Run(const ContentSet& content, Findings& findings) const;
};

}  // namespace Quenby::Brackmere
