// One beam segment inside a cell: the side it enters by and the side it leaves by.
#pragma once

#include "orvane/puzzle/types/laser/Direction.h"

namespace Orvane::Puzzle {

struct DirectionFromTo {
  Direction m_from = Direction::Up;
  Direction m_to = Direction::Up;

  constexpr DirectionFromTo() = default;
  constexpr DirectionFromTo(Direction from, Direction to) : m_from(from), m_to(to) {}

  constexpr bool operator==(const DirectionFromTo&) const = default;

  template <class F>
  static void Describe(F& f) {
    f.Field("m_from", &DirectionFromTo::m_from);
    f.Field("m_to", &DirectionFromTo::m_to);
  }
};

}  // namespace Orvane::Puzzle
