// Fits a place's picture on screens narrower than the picture was drawn for: below a given width
// to height ratio the area is scaled down by the ratio of its height to the reference height.
#pragma once

#include "engine/core/Component.h"
#include "orvane/puzzle/IPuzzleEntityListener.h"

namespace Engine {
class RectTransform;
}

namespace Orvane::PointClick {

class PCScaleController : public Engine::Component, public Puzzle::IPuzzleEntityListener {
 public:
  template <class F>
  static void Describe(F& f) {
    f.Field("m_areaToScale", &PCScaleController::m_areaToScale);
    f.Field("m_bgSize", &PCScaleController::m_bgSize);
    f.Field("m_minAspecRatio", &PCScaleController::m_minAspecRatio);
  }

  // Its own rectangle when not set.
  Engine::RectTransform* m_areaToScale = nullptr;
  // Whose height is the reference.
  Engine::RectTransform* m_bgSize = nullptr;
  float m_minAspecRatio = 0.0f;

  void InitObserver(Puzzle::IPuzzleEntity& puzzleEntity, Core::ISceneStarter& sceneStarter) override;
  // The same for a screen of this size.
  void FitTo(float screenWidth, float screenHeight);
};

}  // namespace Orvane::PointClick
