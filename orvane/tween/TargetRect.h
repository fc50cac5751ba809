// Tween target over an element's rectangle: anchored position, world rotation and local scale.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "orvane/tween/ITweenTarget.h"
#include "orvane/tween/ITweenTargetData.h"

namespace Orvane::Tween {

class TargetRect : public ITweenTarget<TweenMoveData>,
                   public ITweenTarget<TweenRotationData>,
                   public ITweenTarget<TweenScaleData> {
 public:
  explicit TargetRect(Engine::SceneObject* go);

  TweenMoveData& GetTargetData(TweenMoveData& data) override;
  void SetTargetData(const TweenMoveData& data) override;
  TweenRotationData& GetTargetData(TweenRotationData& data) override;
  void SetTargetData(const TweenRotationData& data) override;
  TweenScaleData& GetTargetData(TweenScaleData& data) override;
  void SetTargetData(const TweenScaleData& data) override;

  // Null once the element is gone; reads then leave the data as it is and writes do nothing.
  Engine::RectTransform* GetRect() const { return m_rect.Get(); }

  // The shared channel code, also used by TargetImage on its picture's rectangle.
  static void ReadMove(Engine::RectTransform* rect, ITweenTargetData& data);
  static void WriteMove(Engine::RectTransform* rect, const ITweenTargetData& data);
  // The world rotation in [0, 360), rounded to a whole degree with halves to even (359.6 reads 360).
  static void ReadRotation(Engine::RectTransform* rect, ITweenTargetData& data);
  static void WriteRotation(Engine::RectTransform* rect, const ITweenTargetData& data);
  static void ReadScale(Engine::RectTransform* rect, ITweenTargetData& data);
  static void WriteScale(Engine::RectTransform* rect, const ITweenTargetData& data);

 private:
  Engine::Ref<Engine::RectTransform> m_rect;
};

}  // namespace Orvane::Tween
