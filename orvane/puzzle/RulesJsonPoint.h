// Points in the rules cores' JSON: written [x, y], for the types whose states and moves hold
// positions on the board.
#pragma once

#include <optional>

#include "engine/core/Math.h"
#include "orvane/puzzle/RulesCore.h"

namespace Orvane::Puzzle {

// Whether the value is a number a float holds (a larger one would become infinite, and be written
// back as null).
bool RulesFloatFits(const RulesJson& value);
// The point of [x, y] (two numbers a float holds); nullopt for anything else.
std::optional<Engine::Vec2> RulesPointOf(const RulesJson& json);
// [x, y], whole units written as whole numbers, so that equal states print alike.
RulesJson RulesPointJson(Engine::Vec2 p);

}  // namespace Orvane::Puzzle
