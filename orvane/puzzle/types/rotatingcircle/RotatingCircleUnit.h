// One slot of a ring of the rotating circles puzzle: a token or an empty place. It is one of the
// puzzleable's solve conditions: true while it is empty or lies in its own ring, and never while
// it is moving between rings. Its swap data is the ring it lies in, its place in that ring and the
// ring's index, so that a token and an empty place exchange rings by exchanging swap data.
#pragma once

#include <cstdint>
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "orvane/core/ISwappable.h"
#include "orvane/puzzle/IPuzzleableSolveCondition.h"
#include "orvane/ui/CGestureHandler.h"

namespace Orvane::Tween {
class ITween;
}

namespace Orvane::Puzzle {

class PuzzleRotatingCircle;
class RotatingCircleContainer;

struct RotatingContainerSwapData {
  RotatingCircleContainer* m_container = nullptr;
  // The anchored position within that ring.
  Engine::Vec2 m_pos;
  int32_t m_containerIdx = 0;
};

class RotatingCircleUnit : public Engine::Component,
                           public IPuzzleableSolveCondition,
                           public Core::ISwappable<RotatingContainerSwapData> {
 public:
  static constexpr float kMoveDuration = 0.3f;

  // Authored: the slot position at the start, whether it is an empty place, and the ring a token
  // belongs in.
  int32_t m_startIndex = 0;
  bool m_isEmpty = false;
  int32_t m_correctContainerIndex = 0;

  template <class F>
  static void Describe(F& f) {
    f.Field("m_startIndex", &RotatingCircleUnit::m_startIndex);
    f.Field("m_isEmpty", &RotatingCircleUnit::m_isEmpty);
    f.Field("m_correctContainerIndex", &RotatingCircleUnit::m_correctContainerIndex);
  }

  RotatingCircleUnit();
  ~RotatingCircleUnit() override;

  // Keeps the puzzle and the ring, takes the slot position and emptiness as authored, and makes
  // the slot tappable. Called by the puzzle when it starts.
  void SetupUnit(PuzzleRotatingCircle& processor, RotatingCircleContainer& parent, int32_t containerIdx);
  // Reports a tap on a token to the puzzle; a tap on an empty place does nothing.
  void OnTap();
  // Advances the move into another ring, forgetting it once it is done.
  void UpdateUnit(float dt);
  bool IsMoving() const { return m_swapTween != nullptr; }
  // The slot position advances by one, the last wrapping to 0 (its ring has turned by one slot).
  void AdvanceIndex(int32_t slotCount);

  // Stands at once in `ring` at slot position `unitIdx`, at `pos` within the ring, upright in it (a
  // saved layout).
  void PlaceIn(RotatingCircleContainer& ring, int32_t containerIdx, int32_t unitIdx, Engine::Vec2 pos);

  // ---- ISwappable ----
  RotatingContainerSwapData GetSwapData() const override;
  // Leaves its ring for the one in `data`, staying where it is on screen, and moves to the given
  // position in it over kMoveDuration. The slot position stays: both slots had the same one.
  void SetSwapData(RotatingContainerSwapData data) override;

  // ---- IPuzzleableSolveCondition ----
  bool HasSolved() const override;
  // Its ring index becomes the one it belongs in; nothing moves.
  void ForceSolve() override;

  RotatingCircleContainer* Parent() const { return m_parent.Get(); }
  PuzzleRotatingCircle* Processor() const { return m_processor.Get(); }

  int32_t ContainerIdx = 0;
  int32_t UnitIdx = 0;
  bool IsEmpty = false;

 private:
  Engine::Ref<PuzzleRotatingCircle> m_processor;
  Engine::Ref<RotatingCircleContainer> m_parent;
  UI::CGestureHandler m_gestureHandler;
  std::unique_ptr<Tween::ITween> m_swapTween;
};

}  // namespace Orvane::Puzzle
