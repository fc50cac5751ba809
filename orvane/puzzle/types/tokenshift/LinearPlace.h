// One place of the token-shifting puzzle: the places it is connected to, in priority order, and the
// token standing on it. Its rectangle's anchored position is where a token stands on it, so the
// places and the tokens share one parent.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace Engine {
class RectTransform;
}

namespace Orvane::Puzzle {

class LinearPlace : public Engine::Component {
 public:
  // Authored: the indices (in the puzzle's order of places) of the places connected to this one,
  // the first listed tried first; the index of the token standing here, -1 when it is empty.
  std::vector<int32_t> m_nextUnitIndex;
  int32_t m_indexObject = -1;

  template <class F>
  static void Describe(F& f) {
    f.Field("m_nextUnitIndex", &LinearPlace::m_nextUnitIndex);
    f.Field("m_indexObject", &LinearPlace::m_indexObject);
  }

  // Takes the rectangle of its object. Called by the puzzle when it starts.
  void SetupPlace();
  // Where a token standing here is placed: its rectangle's anchored position.
  Engine::Vec2 Position() const;

 private:
  Engine::RectTransform* m_rect = nullptr;
};

}  // namespace Orvane::Puzzle
