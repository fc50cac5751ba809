// What puzzle variants, conditions and navigators see of their puzzleable.
#pragma once

#include "orvane/puzzle/PuzzleableData.h"

namespace Orvane::Puzzle {

class IPuzzleEntity;

class IPuzzleableCore {
 public:
  virtual ~IPuzzleableCore() = default;

  // The owning entity; null before the puzzleable is initialised.
  virtual IPuzzleEntity* PuzzleEntity() const = 0;
  // The record in use. Solve components may append tags to it; the puzzleable sets its solved flag.
  virtual PuzzleableData& PuzzleData() = 0;
  virtual const PuzzleableData& PuzzleData() const = 0;
  // Binds another record (held elsewhere, which must outlive the puzzleable) in place of the
  // current one.
  virtual void SetPuzzleData(PuzzleableData& data) = 0;
  // Whether the player may interact now: the entity is not busy, the record is unsolved, the
  // puzzleable is not busy, and every play condition allows it.
  virtual bool CanPlay() const = 0;
  virtual bool IsBusy() const = 0;
  // Variants may set it to hold the entity while they animate.
  virtual void SetIsBusy(bool busy) = 0;
  // Tells every state observer that the player tried to go on while unsolved.
  virtual void BroadcastUnsolved() = 0;
};

}  // namespace Orvane::Puzzle
