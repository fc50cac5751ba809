// A circle's set-up, tap and turn.
#include "orvane/puzzle/types/chaincircle/ChainCircleUnit.h"

#include <cmath>

#include "engine/core/SceneObject.h"
#include "orvane/puzzle/types/chaincircle/PuzzleChainCircle.h"
#include "orvane/tween/TweenLerpData.h"
#include "orvane/tween/TweenValues.h"

namespace Orvane::Puzzle {

void ChainCircleUnit::SetupUnit(PuzzleChainCircle& processor) {
  m_processor.Reset(&processor);
  m_rectTransform.Reset(GetSceneObject()->GetRect());
  // Dropping the tween leaves the circle at whatever angle it had reached, and IsTurning is false
  // from here on.
  m_rotateTween.reset();
  m_tapHandler = UI::CGestureHandler(GetSceneObject());
  m_tapHandler.SetTappable();
  // The listener holds a reference and checks it at each tap, rather than relying on a raw pointer
  // to this unit.
  Engine::Ref<ChainCircleUnit> self(this);
  m_tapHandler.OnTapListeners().push_back([self] {
    if (ChainCircleUnit* unit = self.Get()) unit->OnTap();
  });
}

void ChainCircleUnit::OnTap() {
  if (PuzzleChainCircle* processor = m_processor.Get()) processor->OnCircleTapped(*this);
}

// The angles are used as given, so an end beyond 360, such as 360 to 450, keeps the turn going
// forward.
void ChainCircleUnit::StartTurn(const ChainTurn& turn) {
  m_rotateTween = std::make_unique<Tween::CTween<Tween::TweenRotationData>>(this, GetSceneObject()->GetName());
  m_rotateTween->Play(Tween::TweenLerpData(turn.m_from, turn.m_to, m_rotateDuration, 0.0f), Core::LoopData());
  m_rotateTween->SetValues(Tween::TweenValues(turn.m_from));
}

bool ChainCircleUnit::UpdateTurn(float dt) {
  if (!m_rotateTween) return false;
  // UpdateTween returns true while the tween is still running, so both early returns mean that no
  // turn ended on this frame.
  if (m_rotateTween->UpdateTween(dt)) return false;
  // The tween is released before reporting the end, so a caller acting on the result already sees
  // IsTurning as false.
  m_rotateTween.reset();
  return true;
}

float ChainCircleUnit::ReportedAngle() const {
  const Engine::RectTransform* rect = m_rectTransform.Get();
  // Before SetupUnit has stored the rectangle, it is looked up on the object; with none at all the
  // angle reads as 0.
  if (!rect) rect = GetSceneObject()->GetRect();
  return rect ? std::round(rect->GetLocalRotation()) : 0.0f;
}

Tween::TweenRotationData& ChainCircleUnit::GetTargetData(Tween::TweenRotationData& data) {
  data.TargetData = Tween::TweenValues(ReportedAngle());
  return data;
}

void ChainCircleUnit::SetTargetData(const Tween::TweenRotationData& data) {
  // The angle is written unrounded, unlike the reading in ReportedAngle, so the motion does not
  // step by whole degrees.
  if (Engine::RectTransform* rect = m_rectTransform.Get()) rect->SetLocalRotation(data.TargetData.At(0));
}

}  // namespace Orvane::Puzzle
