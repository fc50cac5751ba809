// Matching tagged solves against the awaited one.
#include "pointclick/observers/PCTaggedSolveObserver.h"

#include "orvane/puzzle/IPuzzleEntity.h"
#include "orvane/puzzle/IPuzzleableCore.h"

namespace Orvane::PointClick {

void PCTaggedSolveObserver::StartVariant(Core::ISceneStarter&, Puzzle::IPuzzleableCore& puzzleable) {
  // Without an entity nothing is registered here, and the condition then waits for ForceSolve.
  if (Puzzle::IPuzzleEntity* entity = puzzleable.PuzzleEntity()) entity->AddPuzzleEntityObserver(this);
}

void PCTaggedSolveObserver::Check(const std::string& puzzleId, const std::string& puzzleableId, const std::string& tag) {
  // Keeps a match for good: without this return, the next tagged solve with another id or tag
  // would set m_hasSolved back to false.
  if (m_hasSolved) return;
  m_hasSolved = puzzleId == EntityId && puzzleableId == PuzzleableId && tag == Tag;
}

}  // namespace Orvane::PointClick
