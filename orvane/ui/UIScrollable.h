// A strip that the player drags sideways within limits set by how much wider (or narrower) its
// reference content is than the screen's root.
#pragma once

#include <optional>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "orvane/core/Waypoint.h"
#include "orvane/ui/CGestureHandler.h"

namespace Engine {
class RectTransform;
}

namespace Orvane::UI {

class UIScrollable : public Engine::Component {
 public:
  // Authored: the content whose width, against the root's, gives the scroll range.
  Engine::RectTransform* m_reference = nullptr;
  // Authored; not used.
  float m_inertiaRate = 0.0f;

  template <class F>
  static void Describe(F& f) {
    f.Field("m_reference", &UIScrollable::m_reference);
    f.Field("m_inertiaRate", &UIScrollable::m_inertiaRate);
  }

  void OnStart() override;
  // Recomputes the limits when the root's width has changed, and then shows the strip's left end.
  void OnUpdate(float dt) override;

  // The strip's x may range from -Right() to Left().
  float Left() const { return m_left; }
  float Right() const { return m_right; }
  // The last drag step in canvas units.
  Engine::Vec2 Delta() const { return m_delta; }
  CGestureHandler& SwipeHandler() { return m_swipeHandler; }

 private:
  void OnStartSwipe(const SwipeEventData& ev);
  void OnSwiping(const SwipeEventData& ev);
  void OnEndSwipe(const SwipeEventData& ev);

  Engine::RectTransform* m_ownRect = nullptr;
  // The top object of the strip's hierarchy: its scale is pixels per canvas unit.
  Engine::RectTransform* m_rootTransform = nullptr;
  CGestureHandler m_swipeHandler;
  float m_rootWidth = 0.0f;
  float m_left = 0.0f;
  float m_right = 0.0f;
  // Room for a glide after a drag; cleared when a drag starts.
  std::optional<Core::Waypoint> m_inertiaPoint;
  Engine::Vec2 m_delta;
};

}  // namespace Orvane::UI
