// One circle of the chain circles puzzle: a tap asks the puzzle to turn it, and it turns itself by
// its own rotation tween, reporting and taking its angle as that tween's target. Its pieces are
// children that turn with it; the puzzle hands them between circles.
#pragma once

#include <deque>
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/ui/RectTransform.h"
#include "orvane/puzzle/types/chaincircle/ChainBoard.h"
#include "orvane/tween/CTween.h"
#include "orvane/tween/ITweenTarget.h"
#include "orvane/tween/ITweenTargetData.h"
#include "orvane/ui/CGestureHandler.h"

namespace Orvane::Puzzle {

class ChainCircleUnit;
class PuzzleChainCircle;

// One overlap of a circle: the circle it shares the place with and the piece lying there.
struct ChainCircleData {
  ChainCircleUnit* m_circle = nullptr;
  Engine::RectTransform* m_piece = nullptr;

  template <class F>
  static void Describe(F& f) {
    f.Field("m_circle", &ChainCircleData::m_circle);
    f.Field("m_piece", &ChainCircleData::m_piece);
  }
};

class ChainCircleUnit : public Engine::Component, public Tween::ITweenTarget<Tween::TweenRotationData> {
 public:
  // Authored: the circle's own pieces in turning order (the first reaches the overlap next); the
  // degrees of one turn; whether this is the centre; the overlaps (an outer circle's first is its
  // place shared with the centre; a centre has one per outer circle, in the order its turn hands
  // their pieces on); the pieces it must carry; the seconds of one turn.
  std::vector<Engine::RectTransform*> m_initialPiece;
  float m_delta = 90.0f;
  bool m_isCenter = false;
  std::vector<ChainCircleData> m_overlapCircles;
  std::vector<Engine::RectTransform*> m_containToWin;
  float m_rotateDuration = 0.5f;

  template <class F>
  static void Describe(F& f) {
    f.Field("m_initialPiece", &ChainCircleUnit::m_initialPiece);
    f.Field("m_delta", &ChainCircleUnit::m_delta);
    f.Field("m_isCenter", &ChainCircleUnit::m_isCenter);
    f.Field("m_overlapCircles", &ChainCircleUnit::m_overlapCircles);
    f.Field("m_containToWin", &ChainCircleUnit::m_containToWin);
    f.Field("m_rotateDuration", &ChainCircleUnit::m_rotateDuration);
  }

  // Keeps the puzzle, takes the circle's rectangle and makes it tappable; forgets any turn. Called
  // by the puzzle when it starts.
  void SetupUnit(PuzzleChainCircle& processor);
  // Reports the tap to the puzzle.
  void OnTap();
  // Turns from `turn.m_from` to `turn.m_to` over m_rotateDuration.
  void StartTurn(const ChainTurn& turn);
  // Ticks the turn; true on the frame it ends (the turn is then forgotten).
  bool UpdateTurn(float dt);
  bool IsTurning() const { return m_rotateTween != nullptr; }
  // The circle's angle, to the nearest whole degree, as its turns read it.
  float ReportedAngle() const;

  // The circle's own pieces as the puzzle last handed them, first to reach the overlap first.
  const std::deque<Engine::Ref<Engine::RectTransform>>& Children() const { return m_children; }
  void SetChildren(std::deque<Engine::Ref<Engine::RectTransform>> children) { m_children = std::move(children); }
  PuzzleChainCircle* Processor() const { return m_processor.Get(); }

  // ---- ITweenTarget (the circle's rotation) ----
  Tween::TweenRotationData& GetTargetData(Tween::TweenRotationData& data) override;
  void SetTargetData(const Tween::TweenRotationData& data) override;

 private:
  Engine::Ref<PuzzleChainCircle> m_processor;
  std::deque<Engine::Ref<Engine::RectTransform>> m_children;
  Engine::Ref<Engine::RectTransform> m_rectTransform;
  UI::CGestureHandler m_tapHandler;
  std::unique_ptr<Tween::CTween<Tween::TweenRotationData>> m_rotateTween;
};

}  // namespace Orvane::Puzzle
