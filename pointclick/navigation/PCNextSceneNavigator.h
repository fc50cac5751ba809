// An exit to another place: a tap sends the request to move through the entity, unless the
// puzzleable it lies below (a locked gate) is unsolved, which then shows its failed attempt.
#pragma once

#include "orvane/puzzle/PuzzleTapNavigator.h"
#include "pointclick/game/NextSceneEv.h"

namespace Orvane::PointClick {

class PCNextSceneNavigator : public Puzzle::PuzzleTapNavigator<NextSceneEv> {};

}  // namespace Orvane::PointClick
