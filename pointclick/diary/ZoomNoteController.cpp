// Closing the note close-up and handing the player back to the playing view.
#include "pointclick/diary/ZoomNoteController.h"

#include "orvane/core/ISceneStarter.h"
#include "orvane/ui/CScreenManager.h"
#include "pointclick/game/IMainGameController.h"
#include "pointclick/inventory/InventoryController.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Picture.h"
#include "pointclick/PCConstants.h"

namespace Orvane::PointClick {

void ZoomNoteController::StartSubGameController(Core::ISceneStarter& sceneStarter, IMainGameController& gameController) {
  Setup(sceneStarter.GetController<UI::CScreenManager>(true), gameController.GetSubController<InventoryController>());
}

void ZoomNoteController::Setup(UI::CScreenManager* screenManager, InventoryController* inventoryController) {
  m_screenManager = screenManager;
  m_inventoryController = inventoryController;
}

void ZoomNoteController::UpdateSubGameController(float dt) {
  // Hide drops the chainer, so ticks that come after it pass by here without doing anything.
  if (m_chainer) m_chainer->Update(dt);
}

void ZoomNoteController::Show(const std::string&, const std::vector<DiaryUnitData>&) { Hide(); }

void ZoomNoteController::Hide() {
  // Empty slots in the list are skipped. Opacity goes back to 1 because switching the object off
  // does not reset it: a picture left at 0.4 would still be at 0.4 when next activated.
  for (Engine::Picture* picture : m_solutionImgs) {
    if (!picture) continue;
    picture->GetSceneObject()->SetActive(false);
    picture->SetAlpha(1.0f);
  }
  ShowPlayingView();
  AnnounceNewEntry();
  if (m_chainer) {
    // Stopped while it still exists, then destroyed by the reset. HasChainer is false from here
    // on, and a second Hide skips this block.
    m_chainer->Stop();
    m_chainer.reset();
  }
}

void ZoomNoteController::ShowPlayingView() {
  if (m_screenManager) m_screenManager->ShowScreen(PCConstants::ScreenGameId, true);
}

void ZoomNoteController::AnnounceNewEntry() {
  if (m_inventoryController) m_inventoryController->OnAddNewDiary();
}

}  // namespace Orvane::PointClick
