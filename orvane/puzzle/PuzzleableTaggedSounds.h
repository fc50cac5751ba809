// PuzzleableSounds whose start, done and complete sounds play only when the puzzle was solved with
// its tag (the puzzleable's record lists it); one per way a puzzle can be solved.
#pragma once

#include <string>

#include "orvane/puzzle/IPuzzleableVariant.h"
#include "orvane/puzzle/PuzzleableSounds.h"

namespace Orvane::Puzzle {

class PuzzleableTaggedSounds : public PuzzleableSounds, public IPuzzleableVariant {
 public:
  // Authored.
  std::string Tag;

  template <class F>
  static void Describe(F& f) {
    PuzzleableSounds::Describe(f);
    f.Field("Tag", &PuzzleableTaggedSounds::Tag);
  }

  // The puzzleable starts its variants before it sets up observers, so it is known by the first
  // state call.
  void StartVariant(Core::ISceneStarter&, IPuzzleableCore& puzzleable) override { m_puzzleable = &puzzleable; }
  void UpdateVariant(float) override {}

  void OnPuzzleableStartSolved() override;
  void OnPuzzleableDoneSolving() override;
  void OnPuzzleableComplete() override;

  // The record lists the tag (exact comparison).
  bool HasRecordedTag() const;

 private:
  IPuzzleableCore* m_puzzleable = nullptr;
};

}  // namespace Orvane::Puzzle
