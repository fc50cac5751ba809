// The solve blocker's lookups.
#include "pointclick/observers/PCPuzzleableSolveBlocker.h"

#include "orvane/puzzle/IPuzzleEntity.h"

namespace Orvane::PointClick {

void PCPuzzleableSolveBlocker::InitObserver(Puzzle::IPuzzleEntity& puzzleEntity, Core::ISceneStarter& sceneStarter) {
  m_lookup = std::make_unique<PCOtherPuzzleLookup>(sceneStarter, m_lookupData);
  // Below a puzzleable it is registered again by the puzzleable's Init, which the messenger ignores.
  puzzleEntity.AddPuzzleEntityObserver(this);
  Refresh();
}

void PCPuzzleableSolveBlocker::Refresh() {
  if (m_hasSolved || !m_lookup) return;
  m_hasSolved = m_lookup->DoLookup();
}

}  // namespace Orvane::PointClick
