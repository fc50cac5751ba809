// The swiping puzzle's units: a dial that points where the finger is, a gauge whose fill follows
// the drag, and a handle that slides along one axis. The dial and the gauge are solve conditions
// of the puzzle; so is a handle given a mark (one without a mark is always right).
#pragma once

#include <cstdint>
#include <optional>

#include "engine/core/Math.h"
#include "engine/ui/Picture.h"
#include "orvane/puzzle/FingerTurn.h"
#include "orvane/puzzle/IPuzzleableSolveCondition.h"
#include "orvane/puzzle/types/swiping/CSwipingUnit.h"

namespace Orvane::Puzzle {

class CircularSwipingUnit : public CSwipingUnit, public IPuzzleableSolveCondition {
 public:
  // Authored (degrees).
  float m_angleOffset = 0.0f;        // added to the finger's angle: the picture's own pointing
  float m_correctRotation = -1.0f;   // the mark; below 0 always right
  float m_leeway = SwipeBoard::kCircularLeeway;
  bool m_isUsingMaxMinRotation = false;
  // x the lowest, y the highest angle, as an arc counter-clockwise from x to y (it may run
  // through 0: (300, 60) keeps the dial to the 120 degrees round 0).
  Engine::Vec2 m_limitRotation{0.0f, 360.0f};

  template <class F>
  static void Describe(F& f) {
    CSwipingUnit::Describe(f);
    f.Field("m_angleOffset", &CircularSwipingUnit::m_angleOffset);
    f.Field("m_correctRotation", &CircularSwipingUnit::m_correctRotation);
    f.Field("m_leeway", &CircularSwipingUnit::m_leeway);
    f.Field("m_isUsingMaxMinRotation", &CircularSwipingUnit::m_isUsingMaxMinRotation);
    f.Field("m_limitRotation", &CircularSwipingUnit::m_limitRotation);
  }

  bool HasSolved() const override { return m_hasSolved; }
  // Marks it right without turning it; the next end of a drag on it judges it again.
  void ForceSolve() override { m_hasSolved = true; }

  std::optional<SwipeBoard::Unit> AsRule() const override;
  void ShowAnswer() override;
  // The dial's angle on screen, in [0, 360).
  float Angle() const;

 protected:
  void Setup() override { SolveTest(); }
  void StartSwipe(Engine::Vec2 delta) override;
  void Swiping(Engine::Vec2 deltaFromPos, Engine::Vec2 deltaFromLast) override;
  void EndSwipe() override;

 private:
  void SolveTest();
  std::optional<SwipeBoard::Arc> Limits() const;
  // The finger's angle (offset added) as the turn nearest the middle of the limits.
  float Seed(float fingerAngle) const;
  void PointAt(float degrees);

  FingerTurn m_turn;
  // The finger's angle with the offset, counted on across 0/360 and full turns since the drag
  // began; unknown until the finger is first off the centre, and again after it crossed it.
  std::optional<float> m_fingerAngle;
  bool m_hasSolved = false;
};

class FillSwipingUnit : public CSwipingUnit, public IPuzzleableSolveCondition {
 public:
  // Authored.
  Engine::Picture* m_slideImg = nullptr;  // the gauge, drawn partly filled
  float m_correctFillAmount = 0.0f;      // 0..1
  int32_t m_axis = 0;                    // 0 horizontal, 1 vertical

  template <class F>
  static void Describe(F& f) {
    CSwipingUnit::Describe(f);
    f.Field("m_slideImg", &FillSwipingUnit::m_slideImg);
    f.Field("m_correctFillAmount", &FillSwipingUnit::m_correctFillAmount);
    f.Field("m_axis", &FillSwipingUnit::m_axis);
  }

  bool HasSolved() const override { return m_hasSolved; }
  void ForceSolve() override { m_hasSolved = true; }

  std::optional<SwipeBoard::Unit> AsRule() const override;
  void ShowAnswer() override;
  float Fill() const;

 protected:
  void Setup() override { m_axisInt = m_axis; }
  void Swiping(Engine::Vec2 deltaFromPos, Engine::Vec2 deltaFromLast) override;
  void EndSwipe() override;

 private:
  int32_t m_axisInt = 0;
  bool m_hasSolved = false;
};

class LinearSwipingUnit : public CSwipingUnit, public IPuzzleableSolveCondition {
 public:
  // Authored: the bounds of the target's anchored coordinate on its axis.
  float m_min = 0.0f;
  float m_max = 0.0f;
  int32_t m_axis = 0;  // 0 horizontal, 1 vertical
  // The mark as a share of the travel from m_min (below 0: no mark, always right), and how near.
  float m_correctRatio = -1.0f;
  float m_leeway = SwipeBoard::kLinearLeeway;

  template <class F>
  static void Describe(F& f) {
    CSwipingUnit::Describe(f);
    f.Field("m_min", &LinearSwipingUnit::m_min);
    f.Field("m_max", &LinearSwipingUnit::m_max);
    f.Field("m_axis", &LinearSwipingUnit::m_axis);
    f.Field("m_correctRatio", &LinearSwipingUnit::m_correctRatio);
    f.Field("m_leeway", &LinearSwipingUnit::m_leeway);
  }

  bool HasSolved() const override { return m_hasSolved; }
  void ForceSolve() override { m_hasSolved = true; }

  std::optional<SwipeBoard::Unit> AsRule() const override;
  void ShowAnswer() override;

 protected:
  void Setup() override;
  void Swiping(Engine::Vec2 deltaFromPos, Engine::Vec2 deltaFromLast) override;
  void EndSwipe() override { SolveTest(); }

 private:
  void SolveTest();
  float Coordinate() const;

  int32_t m_axisInt = 0;
  bool m_hasSolved = false;
};

}  // namespace Orvane::Puzzle
