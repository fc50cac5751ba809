// The close-up of a found diary note. Like the note close-up, it closes as soon as it is asked for.
#pragma once

#include "pointclick/game/ISubGameController.h"
#include <string>

#include "engine/core/Component.h"
#include "engine/ui/Label.h"

namespace Orvane::UI {
class CScreenManager;
}

namespace Orvane::PointClick {

class InventoryController;

class ZoomDiaryController : public Engine::Component, public ISubGameController {
 public:
  template <class F>
  static void Describe(F& f) {
    f.Field("m_diaryText", &ZoomDiaryController::m_diaryText);
  }

  Engine::Label* m_diaryText = nullptr;

  // Either collaborator may be missing.
  void Setup(UI::CScreenManager* screenManager, InventoryController* inventoryController);
  // Takes the scene's screens and the inventory.
  void StartSubGameController(Core::ISceneStarter& sceneStarter, IMainGameController& gameController) override;
  void UpdateSubGameController(float) override {}

  // Closes the close-up at once.
  void Show(const std::string& id);
  // Shows the playing view and announces the new entry.
  void Hide();

 protected:
  virtual void ShowPlayingView();
  virtual void AnnounceNewEntry();

 private:
  UI::CScreenManager* m_screenManager = nullptr;
  InventoryController* m_inventoryController = nullptr;
};

}  // namespace Orvane::PointClick
