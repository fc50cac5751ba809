// Registers the game's components (as the game does) and runs the checks in turn.
#include "apps/contentcheck/ContentChecker.h"

#include "apps/brackmere/Game.h"
#include "apps/contentcheck/ContentSet.h"
#include "apps/contentcheck/ItemChainCheck.h"
#include "apps/contentcheck/LocaleCheck.h"
#include "apps/contentcheck/PictureCheck.h"
#include "apps/contentcheck/PlaceCheck.h"
#include "apps/contentcheck/ReferenceCheck.h"
#include "engine/content/ComponentRegistry.h"

namespace Quenby::Brackmere {

// All checks add to the same findings, and a file that fails to load is itself a finding: the
// checks still run over the rest.
std::vector<std::string> ContentChecker::Check(const std::string& assetsFolder) {
  // Must come before ReferenceCheck, which is handed the default registry that this fills.
  RegisterGameTypes();
  Findings findings;
  const ContentSet content = ContentSet::Load(assetsFolder, findings);
  ReferenceCheck(Engine::ComponentRegistry::Default()).Run(content, findings);
  LocaleCheck().Run(content, findings);
  PictureCheck().Run(content, findings);
  PlaceCheck().Run(content, findings);
  ItemChainCheck().Run(content, findings);
  // Sorted lines make the order of the checks invisible in the result.
  return findings.Lines();
}

}  // namespace Quenby::Brackmere
