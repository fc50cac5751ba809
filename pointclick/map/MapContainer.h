// The scrollable map: its markers by scene id, the blinking glow over the marker of the scene the
// player is in, and the scroll that brings that marker into view shortly after the map opens.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/ui/Material.h"
#include "orvane/core/Timer.h"
#include "orvane/tween/CTweenFade.h"

namespace Engine {
class Picture;
class RectTransform;
}  // namespace Engine

namespace Orvane::PointClick {

class MapMark;
class MapUnit;

class MapContainer : public Engine::Component {
 public:
  // One blink of the glow, from opaque to clear; it starts again from opaque.
  static constexpr float GlowFadeDuration = 1.0f;
  // The wait between showing the map and scrolling to the current marker.
  static constexpr float ReposDelay = 0.1f;

  template <class F>
  static void Describe(F& f) {
    f.Field("m_scrollContent", &MapContainer::m_scrollContent);
    f.Field("m_grayscale", &MapContainer::m_grayscale);
    f.Field("m_glow", &MapContainer::m_glow);
    f.Field("m_here", &MapContainer::m_here);
  }

  // How far above the current marker's top edge the "you are here" pin stands.
  static constexpr float HereGap = 6.0f;

  Engine::RectTransform* m_scrollContent = nullptr;
  // How markers of scenes not entered are drawn.
  Engine::Material m_grayscale = Engine::Material::Grayscale();
  // Shares its parent with the markers: it is placed at a marker's anchored position.
  Engine::Picture* m_glow = nullptr;
  // The "you are here" pin, shown standing on the current marker's top edge (shares its parent).
  Engine::Picture* m_here = nullptr;

  // Registers every marker below the container (inactive ones too) under its scene id, in
  // hierarchy order; a second marker for an id is logged and left out. Then sets every marker up
  // and grays it; hides every mark below it (inactive ones too). Forgets any earlier selection,
  // glow blink and pending scroll.
  void Setup();
  // Colours (or grays) the marker of the scene; nothing for an id without a marker.
  void SetEnableMapUnit(const std::string& sceneId, bool isEnabled);
  // Colours or grays the scene's marker and picks its drawing: the solved one only for a place both
  // entered and solved, so that the map never gives away how a place the player has not seen ends up.
  void SetPlaceState(const std::string& sceneId, bool isEntered, bool isSolved);
  // Selects the scene's marker, starts the glow blinking over it, stands the pin on it and schedules
  // the scroll to it.
  // For an id without a marker the glow is hidden and nothing is selected, so the map never
  // points at a place the player has left.
  void SetGlowPos(const std::string& sceneId);
  // Advances the blink, keeps the glow on the selected marker and, once the delay has run out,
  // scrolls the content to the marker (once).
  void UpdateContainer(float dt);

  // The marker registered for the id, or null.
  MapUnit* GetMapUnit(const std::string& sceneId) const;
  MapUnit* SelectedUnit() const { return m_selectedUnit; }
  const std::map<std::string, MapUnit*>& Units() const { return m_units; }
  // The marks below the container, in hierarchy order, as found at Setup.
  const std::vector<MapMark*>& Marks() const { return m_marks; }
  bool IsRepositioning() const { return m_reposTimer.has_value(); }

 private:
  void HideGlow();
  void PlaceHere(const MapUnit& unit);
  void ScrollTo(const MapUnit& unit);

  std::map<std::string, MapUnit*> m_units;
  std::vector<MapMark*> m_marks;
  MapUnit* m_selectedUnit = nullptr;
  std::unique_ptr<Tween::CTweenFade> m_tweenGlow;
  std::optional<Core::Timer> m_reposTimer;
};

}  // namespace Orvane::PointClick
