// The rectangle channels.
#include "orvane/tween/TargetRect.h"

#include "orvane/core/MathExtensions.h"

namespace Orvane::Tween {

// Reads and writes an element's anchored position, world rotation and local scale for tweens. The
// static helpers hold the channel code and take the rectangle as an argument, so other targets can
// share them; the member overloads pass in the rectangle held by m_rect.
TargetRect::TargetRect(Engine::SceneObject* go) : m_rect(go ? go->GetRect() : nullptr) {}

void TargetRect::ReadMove(Engine::RectTransform* rect, ITweenTargetData& data) {
  if (rect) data.TargetData = TweenValues(rect->GetAnchoredPosition());
}

void TargetRect::WriteMove(Engine::RectTransform* rect, const ITweenTargetData& data) {
  // Both coordinates must be present; a shorter list leaves the position untouched rather than
  // writing half of it.
  if (rect && data.TargetData.size() >= 2) rect->SetAnchoredPosition(data.TargetData.ToVec2());
}

void TargetRect::ReadRotation(Engine::RectTransform* rect, ITweenTargetData& data) {
  // Halves go to the even neighbour: 90.5 reads as 90 and 91.5 as 92. A tween therefore starts
  // from a whole degree.
  if (rect) data.TargetData = TweenValues(Core::MathExtensions::RoundHalfToEven(rect->GetWorldRotation()));
}

void TargetRect::WriteRotation(Engine::RectTransform* rect, const ITweenTargetData& data) {
  // The angle is written unrounded, so fractions between whole degrees do reach the element.
  if (rect && !data.TargetData.empty()) rect->SetWorldRotation(data.TargetData[0]);
}

void TargetRect::ReadScale(Engine::RectTransform* rect, ITweenTargetData& data) {
  if (rect) data.TargetData = TweenValues(rect->GetLocalScale());
}

void TargetRect::WriteScale(Engine::RectTransform* rect, const ITweenTargetData& data) {
  if (rect && data.TargetData.size() >= 2) rect->SetLocalScale(data.TargetData.ToVec2());
}

TweenMoveData& TargetRect::GetTargetData(TweenMoveData& data) {
  ReadMove(m_rect.Get(), data);
  return data;
}
void TargetRect::SetTargetData(const TweenMoveData& data) { WriteMove(m_rect.Get(), data); }

TweenRotationData& TargetRect::GetTargetData(TweenRotationData& data) {
  ReadRotation(m_rect.Get(), data);
  return data;
}
void TargetRect::SetTargetData(const TweenRotationData& data) { WriteRotation(m_rect.Get(), data); }

TweenScaleData& TargetRect::GetTargetData(TweenScaleData& data) {
  ReadScale(m_rect.Get(), data);
  return data;
}
void TargetRect::SetTargetData(const TweenScaleData& data) { WriteScale(m_rect.Get(), data); }

}  // namespace Orvane::Tween
