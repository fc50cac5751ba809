// Sent by the container through an entity just before it destroys the entity's object.
#pragma once

namespace Orvane::Puzzle {

struct OnDestroyPuzzleEntityEv {};

}  // namespace Orvane::Puzzle
