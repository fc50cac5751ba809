// The shift gate of the gear puzzles: an H whose crossbar is the neutral row (the row the knob
// starts in). A knob going between columns always runs out to that row, along it and into the
// other column; one staying in its column runs straight along it. Also the time a leg takes at a
// knob's speed, which never divides by a speed of zero.
#pragma once

#include <vector>

#include "engine/core/Math.h"

namespace Orvane::Puzzle::CarGearGate {

// Equal within rounding: |a - b| < max(1e-6 * max(|a|, |b|), 8 * the smallest positive float).
bool Near(float a, float b);
// Both coordinates Near.
bool Near(Engine::Vec2 a, Engine::Vec2 b);

// The legs (their end points, in order) that take a knob at `from` to `target` through the gate
// whose neutral row runs through `neutral`. Empty when it already stands there.
std::vector<Engine::Vec2> Legs(Engine::Vec2 from, Engine::Vec2 target, Engine::Vec2 neutral);

// A leg's length: along the column when both ends share it, else along the row.
float LegLength(Engine::Vec2 from, Engine::Vec2 to);

// Seconds a leg takes at `speed` units a second. A speed of zero or below (or not a number), a
// leg of no length, or a time too long to be a time moves at once: 0.
float LegSeconds(float length, float speed);

}  // namespace Orvane::Puzzle::CarGearGate
