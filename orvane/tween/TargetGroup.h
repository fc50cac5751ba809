// Tween target over a group's common opacity; the group accepts input only while fully opaque.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/CanvasGroup.h"
#include "orvane/tween/ITweenTarget.h"
#include "orvane/tween/ITweenTargetData.h"

namespace Orvane::Tween {

class TargetGroup : public ITweenTarget<TweenFadeData> {
 public:
  // Adds a group to the object when it has none.
  explicit TargetGroup(Engine::SceneObject* go);

  TweenFadeData& GetTargetData(TweenFadeData& data) override;
  // Writes the opacity; at 1 or more the group and everything under it take input again, below 1
  // they ignore it.
  void SetTargetData(const TweenFadeData& data) override;

  Engine::CanvasGroup* GetGroup() const { return m_group.Get(); }

 private:
  Engine::Ref<Engine::CanvasGroup> m_group;
};

}  // namespace Orvane::Tween
