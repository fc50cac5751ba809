// The state navigator's switch requests.
#include "orvane/puzzle/PuzzleableStateNavigator.h"

#include "orvane/puzzle/IPuzzleEntity.h"

namespace Orvane::Puzzle {

// Reached through BroadcastUnsolved, so each further attempt on the unsolved puzzleable sends the
// request again.
void PuzzleableStateNavigator::OnPuzzleableUnsolved() {
  if (m_puzzleEntity && !m_onUnsolveToPuzEnt.m_id.empty()) m_puzzleEntity->BroadcastPuzzleEntityEvent(m_onUnsolveToPuzEnt);
}

// Called before the puzzleable broadcasts its solved event, so the switch request goes out ahead
// of it.
void PuzzleableStateNavigator::OnPuzzleableDoneSolving() {
  if (m_puzzleEntity && !m_onSolveToPuzEnt.m_id.empty()) m_puzzleEntity->BroadcastPuzzleEntityEvent(m_onSolveToPuzEnt);
}

}  // namespace Orvane::Puzzle
