// The dial, the gauge and the handle of the swiping puzzle.
#include "orvane/puzzle/types/swiping/SwipingUnits.h"

#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Picture.h"
#include "engine/ui/RectTransform.h"
#include "orvane/puzzle/Angle.h"

namespace Orvane::Puzzle {

// ---- CircularSwipingUnit ----

std::optional<SwipeBoard::Arc> CircularSwipingUnit::Limits() const {
  // Without the flag m_limitRotation is ignored, and the empty result tells Seed and Swiping that
  // the dial turns freely.
  if (!m_isUsingMaxMinRotation) return std::nullopt;
  return SwipeBoard::Arc{m_limitRotation.x, m_limitRotation.y};
}

float CircularSwipingUnit::Angle() const { return m_target ? WrapDeg(m_target->GetWorldRotation()) : 0.0f; }

// With limits, gives the finger's angle as the turn within 180 degrees of the arc's middle, so it
// can be compared with the arc's ends as plain numbers. For limits (300, 60) the middle is 300 +
// 120 / 2 = 360, so a finger at 10 becomes 370, inside 300..420, and one at 350 stays 350.
float CircularSwipingUnit::Seed(float fingerAngle) const {
  const std::optional<SwipeBoard::Arc> arc = Limits();
  if (!arc) return fingerAngle;
  const float middle = arc->m_lowest + arc->Span() / 2.0f;
  return middle + SignedAngleDeg(middle, fingerAngle);
}

// Takes an angle relative to the parent and turns it into a world angle, which every linked target
// then shares whatever its own parent is.
void CircularSwipingUnit::PointAt(float degrees) {
  const float world = WrapDeg(degrees + ParentRotation());
  m_target->SetWorldRotation(world);
  for (Engine::RectTransform* other : m_otherTargets)
    if (other) other->SetWorldRotation(world);
}

// Only takes up the finger's angle; the dial itself first turns in Swiping. The old angle is
// dropped first, because a drag that begins on the centre has none to replace it.
void CircularSwipingUnit::StartSwipe(Engine::Vec2 delta) {
  m_turn.Begin({0.0f, 0.0f}, delta);
  m_fingerAngle.reset();
  if (const std::optional<float> a = m_turn.AngleOf(delta)) m_fingerAngle = Seed(WrapDeg(*a + m_angleOffset));
}

void CircularSwipingUnit::Swiping(Engine::Vec2 deltaFromPos, Engine::Vec2) {
  // Runs before the centre test so that m_turn hears of every report, even one that gives no
  // angle.
  const float turned = m_turn.Move(deltaFromPos);
  const std::optional<float> a = m_turn.AngleOf(deltaFromPos);
  if (!a) {
    // On the centre the finger has no angle: the dial stays, and takes the finger up again
    // wherever it leaves the centre.
    m_fingerAngle.reset();
    return;
  }
  // The finger's turn is added up report by report, so crossing 0/360 is no jump and a limited
  // dial's stop holds even when the finger goes round past it.
  if (m_fingerAngle) *m_fingerAngle += turned;
  else m_fingerAngle = Seed(WrapDeg(*a + m_angleOffset));
  if (const std::optional<SwipeBoard::Arc> arc = Limits()) {
    // Turns added up report by report drift by a few millionths of a degree: a finger on a limit
    // stays on it.
    constexpr float kDrift = 0.01f;
    // Outside the arc the dial keeps its last accepted angle instead of being moved to the limit,
    // while m_fingerAngle goes on counting. With limits (300, 60) a finger at 430 is refused, and
    // must wind back to about 420 before the dial follows again.
    if (*m_fingerAngle < arc->m_lowest - kDrift || *m_fingerAngle > arc->m_lowest + arc->Span() + kDrift) return;
  }
  PointAt(*m_fingerAngle);
}

// The dial is judged when the drag ends, so m_hasSolved keeps its earlier value while the finger
// is moving.
void CircularSwipingUnit::EndSwipe() {
  m_turn.End();
  m_fingerAngle.reset();
  SolveTest();
}

void CircularSwipingUnit::SolveTest() {
  if (m_correctRotation < 0.0f) {
    m_hasSolved = true;
    return;
  }
  m_hasSolved = m_target && SwipeBoard::DialRight(Angle(), m_correctRotation, m_leeway);
}

std::optional<SwipeBoard::Unit> CircularSwipingUnit::AsRule() const {
  SwipeBoard::Unit u;
  u.m_kind = SwipeBoard::Kind::Circular;
  u.m_angle = Angle();
  // Any negative mark is passed on as exactly -1.
  u.m_correctRotation = m_correctRotation < 0.0f ? -1.0f : m_correctRotation;
  u.m_leeway = m_leeway;
  u.m_limits = Limits();
  return u;
}

void CircularSwipingUnit::ShowAnswer() {
  // PointAt adds the parent's rotation, so it is taken off here to land on the mark in world
  // degrees, the measure SolveTest uses. With a mark of 90 and a parent at 30, PointAt gets 60 and
  // sets 90.
  if (m_target && m_correctRotation >= 0.0f) PointAt(m_correctRotation - ParentRotation());
  m_hasSolved = true;
}

// ---- FillSwipingUnit ----

float FillSwipingUnit::Fill() const { return m_slideImg ? m_slideImg->GetFillAmount() : 0.0f; }

// Adds the movement since the last report to the current fill, so the gauge follows the drag from
// wherever it stood and does not jump to the finger.
void FillSwipingUnit::Swiping(Engine::Vec2, Engine::Vec2 deltaFromLast) {
  if (!m_slideImg) return;
  const float along = m_axisInt == 1 ? deltaFromLast.y : deltaFromLast.x;
  m_slideImg->SetFillAmount(SwipeBoard::FillAfterDrag(m_slideImg->GetFillAmount(), along));
}

// A gauge without a picture is never right here, although ShowAnswer marks it solved all the same.
void FillSwipingUnit::EndSwipe() { m_hasSolved = m_slideImg && SwipeBoard::FillRight(Fill(), m_correctFillAmount); }

std::optional<SwipeBoard::Unit> FillSwipingUnit::AsRule() const {
  SwipeBoard::Unit u;
  u.m_kind = SwipeBoard::Kind::Fill;
  u.m_fill = Fill();
  u.m_correctFill = m_correctFillAmount;
  return u;
}

void FillSwipingUnit::ShowAnswer() {
  if (m_slideImg) m_slideImg->SetFillAmount(m_correctFillAmount);
  m_hasSolved = true;
}

// ---- LinearSwipingUnit ----

void LinearSwipingUnit::Setup() {
  m_axisInt = m_axis;
  // Judged at the start too, so a handle that needs no dragging can count as solved before it is
  // touched.
  SolveTest();
}

float LinearSwipingUnit::Coordinate() const {
  const Engine::Vec2 at = m_target->GetAnchoredPosition();
  return m_axis == 1 ? at.y : at.x;
}

void LinearSwipingUnit::Swiping(Engine::Vec2 deltaFromPos, Engine::Vec2) {
  Engine::Vec2 next = m_target->GetAnchoredPosition();
  // A reference into next, so the clamped write below changes one coordinate and leaves the other
  // as it was.
  float& moving = m_axisInt == 1 ? next.y : next.x;
  const SwipeBoard::Unit rule = *AsRule();
  moving = rule.ClampLinear(moving + (m_axisInt == 1 ? deltaFromPos.y : deltaFromPos.x));
  SetNextSwipePos(next);
  m_target->SetAnchoredPosition(next);
}

void LinearSwipingUnit::SolveTest() { m_hasSolved = m_target && AsRule()->IsRight(); }

// Always returns a value, which is why the other methods dereference it unchecked. Without a
// target the handle is reported at m_min.
std::optional<SwipeBoard::Unit> LinearSwipingUnit::AsRule() const {
  SwipeBoard::Unit u;
  u.m_kind = SwipeBoard::Kind::Linear;
  u.m_min = m_min;
  u.m_max = m_max;
  u.m_at = m_target ? Coordinate() : m_min;
  u.m_correctRatio = m_correctRatio < 0.0f ? -1.0f : m_correctRatio;
  u.m_leeway = m_leeway;
  return u;
}

void LinearSwipingUnit::ShowAnswer() {
  if (m_target) {
    // With no mark value the handle stays where it is, yet still ends up solved.
    if (const std::optional<float> mark = AsRule()->MarkValue()) {
      Engine::Vec2 at = m_target->GetAnchoredPosition();
      (m_axis == 1 ? at.y : at.x) = *mark;
      m_target->SetAnchoredPosition(at);
      SetNextSwipePos(at);
    }
  }
  m_hasSolved = true;
}

}  // namespace Orvane::Puzzle
