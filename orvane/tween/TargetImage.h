// Tween target over a picture element: its rectangle (move, rotation, scale) and its colour (fade,
// colour).
#pragma once

#include "engine/core/Component.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Picture.h"
#include "engine/ui/RectTransform.h"
#include "orvane/tween/ITweenTarget.h"
#include "orvane/tween/ITweenTargetData.h"

namespace Orvane::Tween {

class TargetImage : public ITweenTarget<TweenMoveData>,
                    public ITweenTarget<TweenRotationData>,
                    public ITweenTarget<TweenScaleData>,
                    public ITweenTarget<TweenFadeData>,
                    public ITweenTarget<TweenColorData> {
 public:
  // Logs an error when the object has no picture; the tween then changes nothing.
  explicit TargetImage(Engine::SceneObject* go);

  TweenMoveData& GetTargetData(TweenMoveData& data) override;
  void SetTargetData(const TweenMoveData& data) override;
  TweenRotationData& GetTargetData(TweenRotationData& data) override;
  void SetTargetData(const TweenRotationData& data) override;
  TweenScaleData& GetTargetData(TweenScaleData& data) override;
  void SetTargetData(const TweenScaleData& data) override;
  TweenFadeData& GetTargetData(TweenFadeData& data) override;
  void SetTargetData(const TweenFadeData& data) override;
  TweenColorData& GetTargetData(TweenColorData& data) override;
  void SetTargetData(const TweenColorData& data) override;

  Engine::Picture* GetPicture() const { return m_picture.Get(); }

 private:
  Engine::RectTransform* Rect() const { return m_picture ? m_rect.Get() : nullptr; }

  Engine::Ref<Engine::Picture> m_picture;
  Engine::Ref<Engine::RectTransform> m_rect;  // the picture's rectangle
};

}  // namespace Orvane::Tween
