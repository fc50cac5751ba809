// The picture channels.
#include "orvane/tween/TargetImage.h"

#include "engine/core/Log.h"
#include "orvane/tween/TargetGraphic.h"
#include "orvane/tween/TargetRect.h"

namespace Orvane::Tween {

// Lets tweens move, turn, scale, fade and colour a picture element. The constructor looks up the
// picture and its rectangle once; each channel then forwards to the shared code in TargetRect or
// TargetGraphic. Those helpers skip a null element, so reads leave the data as it was and writes
// do nothing.
TargetImage::TargetImage(Engine::SceneObject* go) {
  Engine::Picture* picture = go ? go->GetComponent<Engine::Picture>() : nullptr;
  m_picture.Reset(picture);
  // Without a picture the rectangle stays null too, so the move, rotation and scale channels are
  // off along with the colour ones.
  m_rect.Reset(picture ? go->GetRect() : nullptr);
  // A null object is accepted without a log entry.
  if (go && !picture) Engine::Log::Error("tween target has no picture: " + go->ToString());
}

TweenMoveData& TargetImage::GetTargetData(TweenMoveData& data) {
  TargetRect::ReadMove(Rect(), data);
  return data;
}
void TargetImage::SetTargetData(const TweenMoveData& data) { TargetRect::WriteMove(Rect(), data); }

TweenRotationData& TargetImage::GetTargetData(TweenRotationData& data) {
  TargetRect::ReadRotation(Rect(), data);
  return data;
}
void TargetImage::SetTargetData(const TweenRotationData& data) { TargetRect::WriteRotation(Rect(), data); }

TweenScaleData& TargetImage::GetTargetData(TweenScaleData& data) {
  TargetRect::ReadScale(Rect(), data);
  return data;
}
void TargetImage::SetTargetData(const TweenScaleData& data) { TargetRect::WriteScale(Rect(), data); }

TweenFadeData& TargetImage::GetTargetData(TweenFadeData& data) {
  TargetGraphic::ReadFade(m_picture.Get(), data);
  return data;
}
void TargetImage::SetTargetData(const TweenFadeData& data) { TargetGraphic::WriteFade(m_picture.Get(), data); }

TweenColorData& TargetImage::GetTargetData(TweenColorData& data) {
  TargetGraphic::ReadColor(m_picture.Get(), data);
  return data;
}
void TargetImage::SetTargetData(const TweenColorData& data) { TargetGraphic::WriteColor(m_picture.Get(), data); }

}  // namespace Orvane::Tween
