// Picture sizing, aspect fitting and fill.
#include "engine/ui/Picture.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/RectTransform.h"

namespace Engine {

void Picture::SetNativeSize() {
  if (!m_sprite || !GetSceneObject()) return;
  // Goes through SetSize rather than m_sizeDelta, so the sprite's size is reached even when the
  // anchors stretch with the parent.
  GetSceneObject()->GetRect()->SetSize(m_sprite->GetSize());
}

void Picture::SetFillAmount(float amount) {
  // Checked first because std::clamp lets NaN through: its comparisons with the bounds are both
  // false.
  if (std::isnan(amount)) {
    Log::Error("fill amount of " + (GetSceneObject() ? GetSceneObject()->ToString() : std::string("a picture")) +
               " is not a number; kept at " + std::to_string(m_fillAmount));
    return;
  }
  m_fillAmount = std::clamp(amount, 0.0f, 1.0f);
}

// Starts from the full rectangle around the pivot and shrinks one axis at most. A square sprite in
// 200 x 100 with a centred pivot gets w = 100, and x moves from -100 to -50.
Rect Picture::DrawRectFor(Vec2 size, Vec2 pivot) const {
  Rect r{-pivot.x * size.x, -pivot.y * size.y, size.x, size.y};
  if (!m_preserveAspect || !m_sprite || size.x <= 0 || size.y <= 0) return r;
  const float spriteRatio = m_sprite->GetSize().x / m_sprite->GetSize().y;
  const float rectRatio = size.x / size.y;
  if (spriteRatio > rectRatio) {
    const float h = size.x / spriteRatio;
    r.y += (size.y - h) * pivot.y;
    r.height = h;
  } else {
    const float w = size.y * spriteRatio;
    r.x += (size.x - w) * pivot.x;
    r.width = w;
  }
  return r;
}

bool Picture::ReadSprite(Picture& picture, const Json& value, ReadContext& ctx) {
  const bool read = FieldCodec<std::shared_ptr<Sprite>>::Read(value, picture.m_sprite, ctx);
  const bool named = value.is_string() && !value.get<std::string>().empty();
  // Kept only for a non-empty name that left the picture without a sprite. Any other value clears
  // it, so DrawsNothing stays false.
  picture.m_missingSprite = named && !picture.m_sprite ? value.get<std::string>() : std::string();
  return read;
}

Json Picture::WriteSprite(const Picture& picture, WriteContext& ctx) {
  return FieldCodec<std::shared_ptr<Sprite>>::Write(picture.m_sprite, ctx);
}

std::vector<MeshVertex> Picture::BuildMesh(Vec2 size, Vec2 pivot) const {
  // The fill works on the fitted rectangle, so its amount is measured over the sprite's part of
  // the element.
  return BuildFilledRect(DrawRectFor(size, pivot), m_fillAmount, m_fillMethod, m_fillOrigin, m_fillClockwise);
}

}  // namespace Engine
