/*
 * Turns button presses and the back key into screen switches, and adjusts the scene when a view is
 * about to appear. Requests pass through ShowScreen, which refuses them while the
 * PCPuzzleController is busy. View changes come back through OnChangeVisibility, which matches the
 * inventory and particle cameras to the view. StartSubGameController has to run first, as it
 * fetches the collaborators used here.
 */
#include "pointclick/game/PCGameScreenController.h"

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/input/EventSystem.h"
#include "orvane/audio/AudioSystem.h"
#include "orvane/audio/SfxManager.h"
#include "orvane/core/ISceneStarter.h"
#include "orvane/core/OrvaneEngine.h"
#include "orvane/ui/CScreenManager.h"
#include "pointclick/PCConstants.h"
#include "pointclick/diary/DiaryController.h"
#include "pointclick/game/IMainGameController.h"
#include "pointclick/game/PCCameraManager.h"
#include "pointclick/game/PCPuzzleController.h"
#include "pointclick/inventory/InventoryController.h"
#include "pointclick/map/MapController.h"

namespace Orvane::PointClick {

void PCGameScreenController::StartSubGameController(Core::ISceneStarter& sceneStarter,
                                                    IMainGameController& gameController) {
  m_screenManager = sceneStarter.GetController<UI::CScreenManager>(true);
  // Registered before the inventory and cameras are fetched; a notification arriving in between
  // finds null pointers, which OnChangeVisibility checks for.
  if (m_screenManager) m_screenManager->AddScreenListener(*this);
  if (Core::OrvaneEngine* engine = sceneStarter.Engine()) {
    // Particle cameras are optional: a scene without effects has none.
    m_cameraManager = engine->GetSystem<PCCameraManager>();
    if (auto* audio = engine->GetSystem<Audio::AudioSystem>(true)) m_sfxManager = audio->GetManager<Audio::SfxManager>();
  }
  m_inventoryController = gameController.GetSubController<InventoryController>();
  m_diaryController = gameController.GetSubController<DiaryController>();
  m_puzzleController = gameController.GetSubController<PCPuzzleController>();
  // The quiet lookup, so a scene without a map logs no error.
  m_mapController = gameController.FindSubController<MapController>();
  if (Engine::EventSystem* events = GetWorld()->GetServices().events)
    m_keyListener = events->AddKeyListener([this](Engine::Key key) { return key == Engine::Key::Escape && OnBackKey(); });
}

void PCGameScreenController::OnDestroyed() {
  // Zero means no listener was added. Otherwise it must be removed here, because the callback
  // captures this.
  if (m_keyListener == 0) return;
  if (Engine::EventSystem* events = GetWorld()->GetServices().events) events->RemoveKeyListener(m_keyListener);
}

bool PCGameScreenController::OnBackKey() {
  if (!m_screenManager) return false;
  const std::string top = m_screenManager->TopScreenId();
  // An empty id counts as the playing view, so the key opens pause. With the diary or the pause
  // screen on top, it goes back to the game instead.
  if (top.empty() || top == PCConstants::ScreenGameId) ShowPause();
  else ShowGame();
  // Reports the key as handled even if ShowScreen refused the switch.
  return true;
}

// Without a PCPuzzleController there is nothing to wait for, so switching is allowed.
bool PCGameScreenController::CanSwitchScreen() const { return !m_puzzleController || !m_puzzleController->IsBusy(); }

bool PCGameScreenController::ShowScreen(const std::string& id) {
  if (!CanSwitchScreen()) return false;
  if (m_screenManager) m_screenManager->ShowScreen(id, true);
  return true;
}

void PCGameScreenController::PlayTap() {
  if (m_sfxManager) m_sfxManager->PlaySound(m_onTapSound);
}

void PCGameScreenController::ShowPause() {
  PlayTap();
  ShowScreen(PCConstants::ScreenPauseId);
}

void PCGameScreenController::ShowGame() {
  PlayTap();
  ShowScreen(PCConstants::ScreenGameId);
}

void PCGameScreenController::ShowDiary() {
  // A refused switch ends here, so no page sound plays and the diary keeps its page.
  if (!ShowScreen(PCConstants::ScreenDiaryId) || !m_diaryController) return;
  m_diaryController->PlayTurnPageSound();
  m_diaryController->ShowLastOrCurrent();
}

void PCGameScreenController::ShowMap() {
  // Unlike pause and game, the tap sounds only once the switch has been allowed.
  if (!ShowScreen(PCConstants::ScreenMapId)) return;
  PlayTap();
  if (m_mapController) m_mapController->ShowMap();
}

void PCGameScreenController::ShowZoomNote() { ShowScreen(PCConstants::ScreenZoomNoteId); }

void PCGameScreenController::ShowZoomDiary() { ShowScreen(PCConstants::ScreenZoomDiaryId); }

void PCGameScreenController::ShowHintPuzzle() {
  if (m_sfxManager) m_sfxManager->PlaySound("page_turn");
  ShowScreen(PCConstants::ScreenHintPuzzleId);
}

void PCGameScreenController::OnChangeVisibility(const std::string& viewId, UI::ViewState state) {
  // Acts only on the way in, so the view about to appear decides the state and one that is leaving
  // changes nothing.
  if (state != UI::ViewState::WillAppear) return;
  const bool isMain = viewId == PCConstants::ScreenGameId;
  if (m_inventoryController) {
    m_inventoryController->ShowHud(isMain);
    // Returning to the playing view brings back the HUD but does not reopen the inventory. For the
    // diary, isMain is false: HUD hidden, inventory closed, particle cameras off.
    if (!isMain) m_inventoryController->ShowInventory(false, true);
  }
  if (m_cameraManager) m_cameraManager->ShowParticleCamera(isMain);
}

}  // namespace Orvane::PointClick
