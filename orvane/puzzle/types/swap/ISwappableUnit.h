// A piece of a swap puzzle: it reports its taps to its puzzle, shows whether it is selected, and
// takes on the place it is given through its swap data.
#pragma once

#include <cstdint>

#include "orvane/core/ISwappable.h"
#include "orvane/puzzle/IPuzzleableProcessor.h"
#include "orvane/puzzle/IPuzzleableUnit.h"

namespace Orvane::Puzzle {

template <class T>
class ISwappableUnit : public IPuzzleableUnit, public Core::ISwappable<T> {
 public:
  // Records the place the piece stands on as place `index`, keeps the processor its taps go to
  // and makes the piece tappable.
  virtual void SetupSwapUnit(IPuzzleableProcessor<ISwappableUnit<T>*>& processor, int32_t index) = 0;
  // Shows whether the piece now stands right (where the piece has such a look).
  virtual void PlayCorrectTween() = 0;
  virtual bool IsSelected() const = 0;
  // Plays the select or unselect look.
  virtual void SetIsSelected(bool selected) = 0;
};

}  // namespace Orvane::Puzzle
