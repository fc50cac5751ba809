// The clock puzzle's component that documents may name.
#include "orvane/puzzle/types/clock/ClockComponents.h"

#include "engine/content/ComponentRegistry.h"
#include "orvane/puzzle/types/clock/PuzzleRotateClock.h"

namespace Orvane::Puzzle {

void RegisterClockComponents(Engine::ComponentRegistry& registry) { registry.Register<PuzzleRotateClock>("PuzzleRotateClock"); }

}  // namespace Orvane::Puzzle
