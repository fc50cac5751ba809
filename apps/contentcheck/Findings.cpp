// Findings as sorted, distinct lines.
#include "apps/contentcheck/Findings.h"

#include <algorithm>

namespace Quenby::Brackmere {

// The sort must come first, since unique removes only equal neighbours. m_items itself keeps its
// order and its repeats.
std::vector<std::string> Findings::Lines() const {
  std::vector<std::string> lines;
  for (const Finding& f : m_items) lines.push_back(f.Line());
  std::sort(lines.begin(), lines.end());
  lines.erase(std::unique(lines.begin(), lines.end()), lines.end());
  return lines;
}

}  // namespace Quenby::Brackmere
