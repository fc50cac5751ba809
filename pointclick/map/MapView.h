// The map screen's content: shows the entered scenes in colour and the current one under the glow.
#pragma once

#include <functional>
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
  // Whether a scene's puzzleable (by scene id and puzzleable id) is solved.
  using SolvedCheck = std::function<bool(const std::string& sceneId, const std::string& puzzleableId)>;

  // Colours the marker of every opened id (ids without one are skipped), with its solved drawing
  // when `isSolved` says its puzzle is done, then puts the glow and the pin on the current scene.
  // Markers coloured earlier stay coloured. A mark shows while its scene is entered and `isSolved`
  // says its puzzleable is solved, and is hidden otherwise.
  void ShowMapView(const std::vector<std::string>& openedIds, const std::string& curSceneId,
                   const SolvedCheck& isSolved = {});
  void UpdateView(float dt);
};

}  // namespace Orvane::PointClick
