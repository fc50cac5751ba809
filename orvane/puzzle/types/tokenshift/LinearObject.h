// One token of the token-shifting puzzle: the place it stands on and the place it belongs on, the
// tap that reports it to its puzzle, and the move that slides it to a new place.
#pragma once

#include <cstdint>
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "orvane/puzzle/IPuzzleableUnit.h"
#include "orvane/tween/CTweenMove.h"
#include "orvane/ui/CGestureHandler.h"

namespace Orvane::Puzzle {

class PuzzleObjectLinearMove;

class LinearObject : public Engine::Component, public IPuzzleableUnit {
 public:
  // Authored: the index of the place it stands on, and of the place it belongs on.
  int32_t m_inPlace = 0;
  int32_t m_correct = 0;

  template <class F>
  static void Describe(F& f) {
    f.Field("m_inPlace", &LinearObject::m_inPlace);
    f.Field("m_correct", &LinearObject::m_correct);
  }

  // Makes the token tappable as token `index` of `processor`. Called by the puzzle when it starts.
  void Setup(PuzzleObjectLinearMove& processor, int32_t index);
  // Reports a tap to the puzzle.
  void OnTap();
  // Slides its rectangle to `to` (an anchored position) over `seconds` with the out-quad easing.
  void MoveTo(Engine::Vec2 to, float seconds);
  // Stands at `to` at once, any move forgotten.
  void PlaceAt(Engine::Vec2 to);
  // Ticks its move; once the move has finished the token forgets it and tells the puzzle.
  void UpdateUnit(float dt) override;

  bool IsMoving() const { return m_tweenMove != nullptr; }
  // Its index below the puzzle; -1 before the puzzle has set it up.
  int32_t Index() const { return m_index; }

 private:
  PuzzleObjectLinearMove* m_processor = nullptr;
  UI::CGestureHandler m_tapHandler;
  int32_t m_index = -1;
  std::unique_ptr<Tween::CTweenMove> m_tweenMove;
};

}  // namespace Orvane::Puzzle
