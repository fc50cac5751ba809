// A root canvas: the root of a tree of interface objects, drawn and hit-tested as one layer.
// Canvases draw in ascending sort order (equal orders: in root order); within a canvas objects draw
// in hierarchy order, so later siblings lie on top.
//
// The canvas keeps its object's rectangle matched to the screen each layout pass: its size in canvas
// units is the screen size divided by the scale factor, it sits at the centre of the screen, and its
// scale is the scale factor, which therefore equals pixels per canvas unit.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace Engine {

class Canvas : public Component {
 public:
  int m_sortOrder = 0;
  // Fitting to the screen: the reference resolution and how far the fit follows width (0) or
  // height (1), blended logarithmically.
  Vec2 m_referenceResolution{1920.0f, 1080.0f};
  float m_matchWidthOrHeight = 0.5f;

  template <class F>
  static void Describe(F& f) {
    f.Field("sortOrder", &Canvas::m_sortOrder);
    f.Field("referenceResolution", &Canvas::m_referenceResolution);
    f.Field("matchWidthOrHeight", &Canvas::m_matchWidthOrHeight);
  }

  // Pixels per canvas unit for a screen of this size.
  float ScaleFactorFor(Vec2 screenPixels) const;
  // The current scale factor (as of the last layout pass).
  float GetScaleFactor() const { return m_scaleFactor; }
  // The canvas size in canvas units (as of the last layout pass).
  Vec2 GetCanvasSize() const { return m_canvasSize; }
  // Fits the canvas object's rectangle to the screen.
  void FitToScreen(Vec2 screenPixels);

 private:
  float m_scaleFactor = 1.0f;
  Vec2 m_canvasSize{1920.0f, 1080.0f};
};

}  // namespace Engine
