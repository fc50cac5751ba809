// PuzzleableTweens whose start and complete tweens play only when the puzzle was solved with its
// tag (the puzzleable's record lists it); the other calls always reach the base.
#pragma once

#include <string>

#include "orvane/puzzle/IPuzzleableVariant.h"
#include "orvane/puzzle/PuzzleableTweens.h"

namespace Orvane::Puzzle {

class PuzzleableTaggedTweens : public PuzzleableTweens, public IPuzzleableVariant {
 public:
  // Authored.
  std::string Tag;

  template <class F>
  static void Describe(F& f) {
    PuzzleableTweens::Describe(f);
    f.Field("Tag", &PuzzleableTaggedTweens::Tag);
  }

  void StartVariant(Core::ISceneStarter&, IPuzzleableCore& puzzleable) override { m_puzzleable = &puzzleable; }
  void UpdateVariant(float) override {}

  void OnPuzzleableStartSolved() override;
  void OnPuzzleableComplete() override;

  // The record lists the tag (exact comparison).
  bool HasRecordedTag() const;

 private:
  IPuzzleableCore* m_puzzleable = nullptr;
};

}  // namespace Orvane::Puzzle
