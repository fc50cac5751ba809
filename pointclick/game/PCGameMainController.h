// The game scene's one scene controller: collects the parts of the scene below it (inventory,
// diary, close-ups, screens, the scene flow...) in hierarchy order, starts and ticks them, and gives
// the picking components their collaborators.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "orvane/core/ISceneController.h"
#include "orvane/puzzle/IPuzzleHintSource.h"
#include "pointclick/game/IMainGameController.h"
#include "pointclick/picking/IPCPickingControllers.h"

namespace Orvane::Audio {
class SfxManager;
}
namespace Orvane::Serialization {
class GamePersisters;
}

namespace Orvane::PointClick {

class PCGameMainController : public Engine::Component,
                             public Core::ISceneController,
                             public IMainGameController,
                             public IPCPickingControllers,
                             public Puzzle::IPuzzleHintSource {
 public:
  template <class F>
  static void Describe(F&) {}

  void InitSceneController(Core::ISceneStarter&) override {}
  // Fetches the persisters and the sound effects, collects every active part on this object and
  // below it, then starts each in that order.
  void StartSceneController(Core::ISceneStarter& sceneStarter) override;
  void UpdateSceneController(float dt) override;

  // Bound to the pause screen's button: all sound stops, everything is saved, the title loads.
  void ToMainMenu();
  // Everything is saved, consistently (a puzzle in its solving phase as solved); also when the app
  // is leaving (window closed, gone to the background).
  void SaveGame();
  void OnDestroyed() override;

  InventoryController* GetInventoryController() override;
  DiaryController* GetDiaryController() override;
  ZoomNoteController* GetZoomNoteController() override;
  ZoomDiaryController* GetZoomDiaryController() override;
  // The puzzle-hint screen, or null (quietly: a scene may have no puzzle hints).
  Puzzle::IPuzzleHintPresenter* GetPuzzleHintPresenter() override;

  Serialization::GamePersisters* Persisters() const { return m_persisters; }

 protected:
  size_t SubControllerCount() const override { return m_subControllers.size(); }
  ISubGameController* SubControllerAt(size_t index) const override;

 private:
  struct Part {
    ISubGameController* controller;
    Engine::Ref<Engine::Component> life;
  };
  std::vector<Part> m_subControllers;
  Serialization::GamePersisters* m_persisters = nullptr;
  Audio::SfxManager* m_sfxManager = nullptr;
  int m_suspendListener = 0;
};

}  // namespace Orvane::PointClick
