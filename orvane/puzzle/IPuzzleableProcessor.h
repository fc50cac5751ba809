// A puzzle whose units report player actions to it: the unit passes itself and the processor
// answers whether the action was accepted.
#pragma once

#include "orvane/puzzle/IPuzzleableVariant.h"

namespace Orvane::Puzzle {

template <class T>
class IPuzzleableProcessor : public IPuzzleableVariant {
 public:
  virtual bool Process(T unit) = 0;
};

}  // namespace Orvane::Puzzle
