// Closing the diary close-up and handing the player back to the playing view.
#include "pointclick/diary/ZoomDiaryController.h"

#include "orvane/core/ISceneStarter.h"
#include "orvane/ui/CScreenManager.h"
#include "pointclick/game/IMainGameController.h"
#include "pointclick/inventory/InventoryController.h"
#include "pointclick/PCConstants.h"

namespace Orvane::PointClick {

void ZoomDiaryController::StartSubGameController(Core::ISceneStarter& sceneStarter, IMainGameController& gameController) {
  // The scene supplies the screen manager, while the inventory is the first matching part of the
  // main controller. If no part matches, that lookup logs an error and gives null, which Setup
  // stores as it is.
  Setup(sceneStarter.GetController<UI::CScreenManager>(true), gameController.GetSubController<InventoryController>());
}

void ZoomDiaryController::Setup(UI::CScreenManager* screenManager, InventoryController* inventoryController) {
  m_screenManager = screenManager;
  m_inventoryController = inventoryController;
}

void ZoomDiaryController::Show(const std::string&) { Hide(); }

void ZoomDiaryController::Hide() {
  // The playing view is requested before the inventory is told. Each step tests its own pointer,
  // so a missing screen manager does not keep the announcement from being made.
  ShowPlayingView();
  AnnounceNewEntry();
}

void ZoomDiaryController::ShowPlayingView() {
  if (m_screenManager) m_screenManager->ShowScreen(PCConstants::ScreenGameId, true);
}

void ZoomDiaryController::AnnounceNewEntry() {
  if (m_inventoryController) m_inventoryController->OnAddNewDiary();
}

}  // namespace Orvane::PointClick
