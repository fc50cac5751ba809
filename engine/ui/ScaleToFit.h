// Keeps a panel whole on every screen shape: in the layout pass its scale is set so that its
// rectangle, with a margin around it, fits inside its parent, never larger than its own size.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace Engine {

class RectTransform;

class ScaleToFit : public Component {
 public:
  // Room kept free around the rectangle in the parent's units, both sides together (a tab or a
  // button that stands out of the panel counts here).
  Vec2 m_margin{0.0f, 0.0f};
  float m_maxScale = 1.0f;

  template <class F>
  static void Describe(F& f) {
    f.Field("margin", &ScaleToFit::m_margin);
    f.Field("maxScale", &ScaleToFit::m_maxScale);
  }

  // The uniform scale that fits `size` with the margin into `parentSize`.
  float ScaleFor(Vec2 size, Vec2 parentSize) const;
  // Sets the rectangle's scale for a parent of this size (called by the layout pass).
  void Apply(RectTransform& rect, Vec2 parentSize) const;

  void OnCreated() override;
  void OnDestroyed() override;
};

}  // namespace Engine
