// The tag gate of the tagged sounds.
#include "orvane/puzzle/PuzzleableTaggedSounds.h"

#include "orvane/puzzle/IPuzzleableCore.h"

namespace Orvane::Puzzle {

// The record is read afresh each time, because tags can be added while the puzzle runs. Before
// StartVariant the answer is false.
bool PuzzleableTaggedSounds::HasRecordedTag() const { return m_puzzleable && m_puzzleable->PuzzleData().HasTag(Tag); }

// The tag must be recorded by the time the conditions report solved; one added later misses this
// call.
void PuzzleableTaggedSounds::OnPuzzleableStartSolved() {
  if (HasRecordedTag()) PuzzleableSounds::OnPuzzleableStartSolved();
}

void PuzzleableTaggedSounds::OnPuzzleableDoneSolving() {
  if (HasRecordedTag()) PuzzleableSounds::OnPuzzleableDoneSolving();
}

void PuzzleableTaggedSounds::OnPuzzleableComplete() {
  if (HasRecordedTag()) PuzzleableSounds::OnPuzzleableComplete();
}

}  // namespace Orvane::Puzzle
