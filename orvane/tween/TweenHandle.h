// A tween held by a chainer, a group or a wrapper without ever pointing at one that is gone: a tween
// component is followed through its life token, a tween handed over as a shared pointer is kept
// alive, and any other tween must outlive its holder (in practice its owner owns both).
#pragma once

#include <memory>
#include <utility>

#include "engine/core/Component.h"
#include "orvane/tween/ITween.h"

namespace Orvane::Tween {

class TweenHandle {
 public:
  TweenHandle() = default;
  explicit TweenHandle(ITween* tween) : m_tween(tween) {
    if (auto* component = dynamic_cast<Engine::Component*>(tween)) {
      m_token = component->LifeToken();
      m_followed = true;
    }
  }
  explicit TweenHandle(std::shared_ptr<ITween> tween) : m_tween(tween.get()), m_owned(std::move(tween)) {}

  // The tween, or null once a followed component is gone.
  ITween* Get() const {
    if (!m_followed) return m_tween;
    const std::shared_ptr<bool> alive = m_token.lock();
    return alive && *alive ? m_tween : nullptr;
  }
  // True when this holds `tween` and it is still there. A gone component never matches, so a new
  // tween built at its address is not taken for it.
  bool Is(const ITween* tween) const { return tween && tween == m_tween && Get(); }

 private:
  ITween* m_tween = nullptr;
  std::weak_ptr<bool> m_token;
  std::shared_ptr<ITween> m_owned;
  bool m_followed = false;
};

}  // namespace Orvane::Tween
