// The base of everything drawn on a canvas (pictures, labels): a colour, and whether it takes taps.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace Engine {

class Material;

class Graphic : public Component {
 public:
  Color m_color = Color::White();
  // Hit tests consider only graphics that take taps; opacity plays no part (a clear picture still
  // takes taps).
  bool m_raycastTarget = true;

  template <class F>
  static void Describe(F& f) {
    f.Field("color", &Graphic::m_color);
    f.Field("raycastTarget", &Graphic::m_raycastTarget);
  }

  Color GetColor() const { return m_color; }
  void SetColor(Color c) { m_color = c; }
  float GetAlpha() const { return m_color.a; }
  void SetAlpha(float a) { m_color.a = a; }
  bool IsRaycastTarget() const { return m_raycastTarget; }
  void SetRaycastTarget(bool on) { m_raycastTarget = on; }
};

}  // namespace Engine
