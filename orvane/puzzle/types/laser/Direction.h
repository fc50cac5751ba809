// The four sides of a laser board cell, and how a beam crosses from one cell into the next.
#pragma once

#include <cstdint>

namespace Orvane::Puzzle {

// Row 0 is the top row and column 0 the left column.
enum class Direction : int32_t {
  Up = 0,
  Right = 1,
  Down = 2,
  Left = 3,
};

// Authored sides are read as plain numbers, so anything else may turn up.
constexpr bool IsDirection(Direction d) {
  return static_cast<int32_t>(d) >= 0 && static_cast<int32_t>(d) <= 3;
}

// The side by which a beam leaving by `d` enters the next cell. An unknown side is its own opposite.
constexpr Direction Opposite(Direction d) {
  switch (d) {
    case Direction::Up: return Direction::Down;
    case Direction::Right: return Direction::Left;
    case Direction::Down: return Direction::Up;
    case Direction::Left: return Direction::Right;
  }
  return d;
}

constexpr bool IsVertical(Direction d) { return d == Direction::Up || d == Direction::Down; }

// The row and column steps of leaving a cell by `d`; an unknown side steps nowhere.
constexpr int32_t RowStep(Direction d) { return d == Direction::Up ? -1 : d == Direction::Down ? 1 : 0; }
constexpr int32_t ColStep(Direction d) { return d == Direction::Left ? -1 : d == Direction::Right ? 1 : 0; }

}  // namespace Orvane::Puzzle
