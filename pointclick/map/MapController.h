// The game scene's map: sets the markers up when the scene starts and, each time the map screen
// opens, shows the scenes entered so far and the one the player is in.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "pointclick/game/ISubGameController.h"

namespace Orvane::Serialization {
class GamePersisters;
}

namespace Orvane::PointClick {

class MapView;

class MapController : public Engine::Component, public ISubGameController {
 public:
  template <class F>
  static void Describe(F& f) {
    f.Field("m_mapView", &MapController::m_mapView);
  }

  // Without one nothing is displayed.
  MapView* m_mapView = nullptr;

  // Fetches GamePersisters from the host, then starts as Start does.
  void StartSubGameController(Core::ISceneStarter& sceneStarter, IMainGameController& gameController) override;
  // Sets the view up (every marker grayed) and keeps the persisters; either may be missing (logged).
  void Start(Serialization::GamePersisters* gamePersisters);
  void UpdateSubGameController(float dt) override;

  // Called by the screen switcher when the map screen opens.
  void ShowMap();

  // The saved list of entered scenes; empty without a MapPersister.
  const std::vector<std::string>& OpenedSceneIds() const;
  // The id of the scene the player is in; empty when that scene has no record.
  std::string CurrentSceneId() const;

 private:
  Serialization::GamePersisters* m_gamePersisters = nullptr;
};

}  // namespace Orvane::PointClick
