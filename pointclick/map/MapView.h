// The map screen's content: shows the entered scenes in colour and the current one under the glow.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"

namespace Orvane::PointClick {

class MapContainer;

class MapView : public Engine::Component {
 public:
  template <class F>
  static void Describe(F& f) {
    f.Field("m_mapContainer", &MapView::m_mapContainer);
  }

  MapContainer* m_mapContainer = nullptr;

  // Sets the container up: every marker registered and grayed.
  void Setup();
  // Colours the marker of every opened id (ids without one are skipped), then puts the glow on the
  // current scene. Markers coloured earlier stay coloured.
  void ShowMapView(const std::vector<std::string>& openedIds, const std::string& curSceneId);
  void UpdateView(float dt);
};

}  // namespace Orvane::PointClick
