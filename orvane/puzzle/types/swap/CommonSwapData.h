// The record of a place in the swap puzzles: where a piece stands, turned and scaled as the place
// has it, and its place in the drawing order. A piece's swap data is the place it stands on now.
#pragma once

#include <cstdint>

#include "engine/core/Math.h"

namespace Orvane::Puzzle {

struct CommonSwapData {
  // The place number: the index of the piece that stood there at the start.
  int32_t m_index = 0;
  // The anchored position.
  Engine::Vec2 m_pos;
  // About the view axis, in whole degrees.
  float m_rotation = 0.0f;
  // The position among the parent's children (drawing order).
  int32_t m_childIndex = 0;
  Engine::Vec2 m_scale{1.0f, 1.0f};

  CommonSwapData() = default;
  CommonSwapData(int32_t index, Engine::Vec2 pos, float rotation, Engine::Vec2 scale, int32_t childIndex)
      : m_index(index), m_pos(pos), m_rotation(rotation), m_childIndex(childIndex), m_scale(scale) {}

  int32_t GetIndex() const { return m_index; }

  template <class F>
  static void Describe(F& f) {
    f.Field("m_index", &CommonSwapData::m_index);
    f.Field("m_pos", &CommonSwapData::m_pos);
    f.Field("m_rotation", &CommonSwapData::m_rotation);
    f.Field("m_childIndex", &CommonSwapData::m_childIndex);
    f.Field("m_scale", &CommonSwapData::m_scale);
  }
};

}  // namespace Orvane::Puzzle
