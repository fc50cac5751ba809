// Picture element helpers.
#include "orvane/core/ImageExtensions.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/Picture.h"
#include "engine/ui/RectTransform.h"
#include "orvane/core/ElementRectExt.h"
#include "orvane/core/ColorExt.h"

namespace Orvane::Core::ImageExtensions {

void SetImageData(Engine::Picture& img, std::shared_ptr<Engine::Sprite> sprite, const Core::ImageData& imgData) {
  img.SetSprite(std::move(sprite));
  // The picture must belong to a scene object that has a rectangle, as neither is checked. The
  // record's sprite name is not consulted; the caller supplies the matching sprite.
  Engine::RectTransform* rt = img.GetSceneObject()->GetRect();
  ElementRectExt::SetRotation(*rt, imgData.m_rotation);
  ElementRectExt::SetSize(*rt, imgData.m_size);
  ElementRectExt::SetPos(*rt, imgData.m_pos);
}

Core::ImageData ImageData(const Engine::Picture& img) {
  const Engine::RectTransform& rt = *img.GetSceneObject()->GetRect();
  // Reading back is lossy: the position is exact, but size and rotation are rounded, so 44.6
  // degrees returns as 45. Core:: is needed because plain ImageData names this function here.
  return Core::ImageData(SpriteName(img), ElementRectExt::Pos(rt), ElementRectExt::Size(rt, true),
                         ElementRectExt::Rotation(rt, true));
}

std::string SpriteName(const Engine::Picture& img) { return img.GetSpriteName(); }

void SetMaxSize(Engine::Picture& img, float maxSize) {
  // Restoring the natural size first makes the result independent of earlier limits. A 400 x 200
  // picture limited to 100 becomes 100 x 50, and a later limit of 200 gives 200 x 100.
  img.SetNativeSize();
  ElementRectExt::SetMaxSize(*img.GetSceneObject()->GetRect(), maxSize);
}

void SetColor(Engine::Picture& img, std::span<const float> rgba) {
  // Starting from the current colour keeps the components a short array omits.
  img.SetColor(ColorExt::WithComponents(img.GetColor(), rgba));
}
void SetColor(Engine::Picture& img, Engine::Color color) { img.SetColor(color); }
void SetAlpha(Engine::Picture& img, float alpha) { img.SetAlpha(alpha); }
float Alpha(const Engine::Picture& img) { return img.GetAlpha(); }
void SetPos(Engine::Picture& img, Engine::Vec2 pos) { img.GetSceneObject()->GetRect()->SetAnchoredPosition(pos); }
void SetParent(Engine::Picture& img, Engine::SceneObject* parent) { img.GetSceneObject()->SetParent(parent, false); }

}  // namespace Orvane::Core::ImageExtensions
