/*
 * Answers the play check through a lookup built at init from a copy of the authored list, so later
 * edits to m_puzEntLookups have no effect.
 */
#include "pointclick/navigation/PCPuzzleablePlayBlocker.h"

namespace Orvane::PointClick {

void PCPuzzleablePlayBlocker::InitPlayCondition(Core::ISceneStarter& sceneStarter, Puzzle::IPuzzleEntity&) {
  m_lookup = std::make_unique<PCOtherPuzzleLookup>(sceneStarter, m_puzEntLookups);
}

bool PCPuzzleablePlayBlocker::CanPlayPuzzleable() const { return m_lookup && m_lookup->DoLookup(); }

}  // namespace Orvane::PointClick
