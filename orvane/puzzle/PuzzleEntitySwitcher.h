// A tappable object inside an entity (an arrow, a drawer, a door) that asks the container to show
// another entity, guarded by the puzzleable it lies below (if any).
#pragma once

#include "orvane/puzzle/PuzzleTapNavigator.h"
#include "orvane/puzzle/SwitchPuzzleEntityEv.h"

namespace Orvane::Puzzle {

class PuzzleEntitySwitcher : public PuzzleTapNavigator<SwitchPuzzleEntityEv> {};

}  // namespace Orvane::Puzzle
