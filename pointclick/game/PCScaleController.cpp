/*
 * Shrinks a rectangle to suit narrow screens when its puzzle entity is set up. InitObserver reads
 * the screen size and hands it to FitTo, which does the work and can also be called with another
 * size.
 */
#include "pointclick/game/PCScaleController.h"

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/platform/Screen.h"
#include "engine/ui/RectTransform.h"

namespace Orvane::PointClick {

void PCScaleController::InitObserver(Puzzle::IPuzzleEntity&, Core::ISceneStarter&) {
  const Engine::Screen* screen = GetWorld()->GetServices().screen;
  if (!screen) return;
  FitTo(static_cast<float>(screen->Width()), static_cast<float>(screen->Height()));
}

void PCScaleController::FitTo(float screenWidth, float screenHeight) {
  if (!m_areaToScale) m_areaToScale = GetSceneObject()->GetRect();
  if (!m_areaToScale || screenHeight <= 0.0f) return;
  // A ratio equal to the limit is still scaled; on a wider screen the current scale stays
  // untouched.
  if (screenWidth / screenHeight > m_minAspecRatio) return;
  const float reference = m_bgSize ? m_bgSize->GetSize().y : 0.0f;
  if (reference <= 0.0f) {
    Engine::Log::Error("PCScaleController on " + GetSceneObject()->GetPath() + ": no reference height; not scaled");
    return;
  }
  // An area 1500 high against a reference of 2000 gets the scale 0.75 on both axes.
  const float scale = m_areaToScale->GetSize().y / reference;
  m_areaToScale->SetLocalScale({scale, scale});
}

}  // namespace Orvane::PointClick
