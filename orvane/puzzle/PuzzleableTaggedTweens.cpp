// The tag gate of the tagged tweens.
#include "orvane/puzzle/PuzzleableTaggedTweens.h"

#include "orvane/puzzle/IPuzzleableCore.h"

namespace Orvane::Puzzle {

bool PuzzleableTaggedTweens::HasRecordedTag() const { return m_puzzleable && m_puzzleable->PuzzleData().HasTag(Tag); }

// Without the tag the base's Stop is skipped too, so a tween already running plays on and still
// holds the solving phase.
void PuzzleableTaggedTweens::OnPuzzleableStartSolved() {
  if (HasRecordedTag()) PuzzleableTweens::OnPuzzleableStartSolved();
}

// Skipping the base also skips its fast-forward, leaving the objects' pose alone.
void PuzzleableTaggedTweens::OnPuzzleableComplete() {
  if (HasRecordedTag()) PuzzleableTweens::OnPuzzleableComplete();
}

}  // namespace Orvane::Puzzle
