// One piece of the swiping puzzle that the finger drags directly: a dial, a gauge, a handle (or a
// lever a later puzzle adds). The base routes the drag through the puzzle, which refuses it while
// the puzzle cannot be played, and hands the unit the finger's place relative to its element.
#pragma once

#include <optional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/ui/RectTransform.h"
#include "orvane/puzzle/types/swiping/SwipeBoard.h"
#include "orvane/ui/CGestureHandler.h"

namespace Orvane::Puzzle {

class PuzzleSwiping;

class ISwipingUnit {
 public:
  virtual ~ISwipingUnit() = default;
  // False (logged) when the unit cannot play; it then takes no drags.
  virtual bool Setup(PuzzleSwiping& processor) = 0;
  virtual Engine::RectTransform* Target() const = 0;
  virtual Engine::Vec2 NextSwipePos() const = 0;
};

class CSwipingUnit : public Engine::Component, public ISwipingUnit {
 public:
  // Authored.
  Engine::RectTransform* m_target = nullptr;               // the element dragged (and moved or turned)
  std::vector<Engine::RectTransform*> m_otherTargets;      // turned together with it by a dial

  template <class F>
  static void Describe(F& f) {
    f.Field("m_target", &CSwipingUnit::m_target);
    f.Field("m_otherTargets", &CSwipingUnit::m_otherTargets);
  }

  CSwipingUnit();
  ~CSwipingUnit() override;

  // ---- ISwipingUnit ----
  // Keeps the processor, listens for drags on the target's element, then sets the unit itself up.
  bool Setup(PuzzleSwiping& processor) override;
  Engine::RectTransform* Target() const override { return m_target; }
  Engine::Vec2 NextSwipePos() const override { return m_nextSwipePos; }

  bool IsSwiping() const { return m_isSwiping; }
  // The rules' view of this unit where it stands, or nothing for a unit the rules do not play.
  virtual std::optional<SwipeBoard::Unit> AsRule() const { return std::nullopt; }
  // A solved record shows the unit on its mark.
  virtual void ShowAnswer() {}

 protected:
  // The unit's own set-up, after the drag routing is in place.
  virtual void Setup() = 0;
  // `delta` is the vector from the target to the finger, in the target's parent's units.
  virtual void StartSwipe(Engine::Vec2 /*delta*/) {}
  // `deltaFromPos` as above; `deltaFromLast` the finger's movement since the previous report.
  virtual void Swiping(Engine::Vec2 /*deltaFromPos*/, Engine::Vec2 /*deltaFromLast*/) {}
  virtual void EndSwipe() {}

  PuzzleSwiping* Processor() const { return m_processor; }
  void SetNextSwipePos(Engine::Vec2 p) { m_nextSwipePos = p; }
  // The target's parent's rotation on screen, so a dial set in world terms points in its parent.
  float ParentRotation() const;

 private:
  void OnSwipeStart(const UI::SwipeEventData& e);
  void OnSwipe(const UI::SwipeEventData& e);
  void OnEnd(const UI::SwipeEventData& e);
  // A screen point in the target's parent's space.
  Engine::Vec2 ParentLocal(Engine::Vec2 screen) const;
  Engine::Vec2 DeltaFromPos(Engine::Vec2 screen) const;

  PuzzleSwiping* m_processor = nullptr;
  UI::CGestureHandler m_swipeHandler;
  Engine::Vec2 m_nextSwipePos;
  bool m_isSwiping = false;
};

}  // namespace Orvane::Puzzle
