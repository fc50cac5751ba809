// A picture on a canvas: a sprite drawn over the element's rectangle (or a plain rectangle in the
// picture's colour when it has none), optionally keeping the sprite's aspect, partly filled, and
// through a material. A picture whose authored sprite could not be loaded draws nothing.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/content/Fields.h"
#include "engine/render/Mesh.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Material.h"

namespace Engine {

class Picture : public Graphic {
 public:
  std::shared_ptr<Sprite> m_sprite;
  // Fits the sprite inside the rectangle with its own proportions, placed by the pivot.
  bool m_preserveAspect = false;
  float m_fillAmount = 1.0f;
  FillMethod m_fillMethod = FillMethod::Horizontal;
  int m_fillOrigin = 0;  // see FillMethod
  bool m_fillClockwise = true;
  Material m_material;

  template <class F>
  static void Describe(F& f) {
    Graphic::Describe(f);
    f.Custom("sprite", &Picture::ReadSprite, &Picture::WriteSprite);
    f.Field("preserveAspect", &Picture::m_preserveAspect);
    f.Field("fillAmount", &Picture::m_fillAmount);
    f.Field("fillMethod", &Picture::m_fillMethod);
    f.Field("fillOrigin", &Picture::m_fillOrigin);
    f.Field("fillClockwise", &Picture::m_fillClockwise);
    f.Field("material", &Picture::m_material);
  }

  const std::shared_ptr<Sprite>& GetSprite() const { return m_sprite; }
  void SetSprite(std::shared_ptr<Sprite> sprite) {
    m_sprite = std::move(sprite);
    m_missingSprite.clear();
  }
  // The authored sprite path that could not be loaded ("" when none): such a picture draws nothing,
  // rather than a plain rectangle where a picture should be.
  const std::string& GetMissingSprite() const { return m_missingSprite; }
  bool DrawsNothing() const { return !m_sprite && !m_missingSprite.empty(); }
  // The sprite's name, or "" when there is none.
  std::string GetSpriteName() const { return m_sprite ? m_sprite->GetName() : std::string(); }
  // Sets the rectangle's size to the sprite's natural size (nothing without a sprite).
  void SetNativeSize();

  float GetFillAmount() const { return m_fillAmount; }
  // Clamped into 0..1; a value that is not a number is refused (logged).
  void SetFillAmount(float amount);

  const Material& GetMaterial() const { return m_material; }
  void SetMaterial(Material material) { m_material = material; }

  // The part of a rectangle of this size (around the pivot) that the sprite covers.
  Rect DrawRectFor(Vec2 size, Vec2 pivot) const;
  // The triangles to draw for a rectangle of this size, in the element's own space.
  std::vector<MeshVertex> BuildMesh(Vec2 size, Vec2 pivot) const;

 private:
  static bool ReadSprite(Picture& picture, const Json& value, ReadContext& ctx);
  static Json WriteSprite(const Picture& picture, WriteContext& ctx);

  std::string m_missingSprite;
};

}  // namespace Engine
