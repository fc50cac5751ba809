// Switches the game's full-screen views (playing view, diary, map, pause, close-ups) for the
// buttons, never while the player is moving between places or an entity is busy, and keeps the
// inventory and the particle cameras to the playing view.
#pragma once

#include <string>

#include "engine/core/Component.h"
#include "orvane/audio/SfxData.h"
#include "orvane/ui/IViewListener.h"
#include "pointclick/game/ISubGameController.h"

namespace Orvane::Audio {
class SfxManager;
}
namespace Orvane::UI {
class CScreenManager;
}

namespace Orvane::PointClick {

class DiaryController;
class InventoryController;
class MapController;
class PCCameraManager;
class PCPuzzleController;

class PCGameScreenController : public Engine::Component, public ISubGameController, public UI::IViewListener {
 public:
  template <class F>
  static void Describe(F& f) {
    f.Field("m_onTapSound", &PCGameScreenController::m_onTapSound);
  }

  Audio::SfxData m_onTapSound;

  // Fetches the screens (registering as their listener), the particle cameras, the other parts and
  // the sound effects; each missing one is logged and left out.
  void StartSubGameController(Core::ISceneStarter& sceneStarter, IMainGameController& gameController) override;
  void UpdateSubGameController(float) override {}

  bool CanSwitchScreen() const;
  // Shows the screen when switching is allowed; false, and nothing shown, otherwise.
  bool ShowScreen(const std::string& id);

  // The buttons. Pause and Game tap even when the switch is refused.
  void ShowPause();
  void ShowGame();
  void ShowDiary();
  void ShowMap();
  void ShowZoomNote();
  void ShowZoomDiary();
  void ShowHintPuzzle();

  void OnChangeVisibility(const std::string& viewId, UI::ViewState state) override;
  // Escape (the phone's back key): pause from the playing view, back to it from any other screen.
  bool OnBackKey();
  void OnDestroyed() override;

 private:
  void PlayTap();

  UI::CScreenManager* m_screenManager = nullptr;
  PCCameraManager* m_cameraManager = nullptr;
  InventoryController* m_inventoryController = nullptr;
  DiaryController* m_diaryController = nullptr;
  PCPuzzleController* m_puzzleController = nullptr;
  MapController* m_mapController = nullptr;
  Audio::SfxManager* m_sfxManager = nullptr;
  int m_keyListener = 0;
};

}  // namespace Orvane::PointClick
