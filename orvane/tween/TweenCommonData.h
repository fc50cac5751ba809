// What every authored tween component shares: the tween id that chainers and views match, and the
// object to animate when it is not the component's own.
#pragma once

#include <string>
#include <utility>

#include "engine/content/Fields.h"
#include "engine/core/Component.h"
#include "engine/core/SceneObject.h"

namespace Orvane::Tween {

class TweenCommonData {
 public:
  std::string m_id;
  // Optional. Once the object is gone it reads as not set.
  Engine::Ref<Engine::SceneObject> m_otherTarget;

  TweenCommonData() = default;
  explicit TweenCommonData(std::string id, Engine::SceneObject* otherTarget = nullptr)
      : m_id(std::move(id)), m_otherTarget(otherTarget) {}

  // The object to animate: the other target when set, otherwise `obj`.
  Engine::SceneObject* GetTweenObject(Engine::SceneObject* obj) const {
    Engine::SceneObject* other = m_otherTarget.Get();
    return other ? other : obj;
  }

  template <class F>
  static void Describe(F& f) {
    f.Field("m_id", &TweenCommonData::m_id);
    f.Field("m_otherTarget", &TweenCommonData::m_otherTarget);
  }
};

}  // namespace Orvane::Tween
