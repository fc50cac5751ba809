// Showing the current story hint and keeping the HUD's hint mark.
#include "pointclick/hints/HintController.h"

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Label.h"
#include "orvane/audio/AudioSystem.h"
#include "orvane/audio/SfxManager.h"
#include "orvane/core/ISceneStarter.h"
#include "orvane/core/OrvaneEngine.h"
#include "orvane/locale/LocalizationManager.h"
#include "orvane/serialization/GamePersisters.h"
#include "pointclick/PCConstants.h"
#include "pointclick/game/IMainGameController.h"
#include "pointclick/game/PCGameScreenController.h"
#include "pointclick/hints/HintPersister.h"
#include "pointclick/hints/HintView.h"

namespace Orvane::PointClick {

void HintController::StartSubGameController(Core::ISceneStarter& sceneStarter, IMainGameController& gameController) {
  PCGameScreenController* screenController = gameController.GetSubController<PCGameScreenController>();
  Core::OrvaneEngine* engine = sceneStarter.Engine();
  if (!engine) {
    Engine::Log::Error("HintController: the scene has no OrvaneEngine; there are no story hints");
    // Start still runs with nothing to work with, so the view is cleared, its pictures are hidden
    // and the HUD mark is rendered.
    Start(screenController, nullptr, nullptr, nullptr);
    return;
  }
  HintPersister* persister = nullptr;
  if (auto* persisters = engine->GetSystem<Serialization::GamePersisters>(true))
    persister = persisters->GetPersister<HintPersister>();
  if (!persister) Engine::Log::Error("HintController: no HintPersister, there are no story hints");
  Audio::SfxManager* sfx = nullptr;
  if (auto* audio = engine->GetSystem<Audio::AudioSystem>(true)) sfx = audio->GetManager<Audio::SfxManager>();
  Start(screenController, engine->GetSystem<Locale::LocalizationManager>(true), persister, sfx);
}

void HintController::Start(PCGameScreenController* screenController, Locale::LocalizationManager* locManager,
                           HintPersister* hintPersister, Audio::SfxManager* sfxManager) {
  m_screenController = screenController;
  m_locManager = locManager;
  m_hintPersister = hintPersister;
  m_sfxManager = sfxManager;
  // The view must be set up before the first ShowView, because this builds the picture lookup that
  // ShowView searches.
  if (m_hintView) m_hintView->SetupHintView();
  RenderCounter();
}

void HintController::UpdateSubGameController(float) {
  // m_curHint begins at 0, which differs from UnlimitedHints (-1), so the first update stores -1
  // and renders once; later updates return here.
  if (m_curHint == UnlimitedHints) return;
  m_curHint = UnlimitedHints;
  RenderCounter();
}

void HintController::RenderCounter() {
  // The allowance is always unlimited: the mark stands where a count would.
  if (m_txtHint && m_txtHint->GetSceneObject()) m_txtHint->GetSceneObject()->SetActive(false);
  if (m_infinite) m_infinite->SetActive(true);
}

void HintController::ShowView() {
  // Checked before anything else, so a refused tap plays no sound and leaves the text and picture
  // on the hint screen as they were.
  if (m_screenController && !m_screenController->CanSwitchScreen()) return;
  // The id is empty when no hint is left and also when there is no persister; both cases lead to
  // the NoHintLocaleId text below.
  const std::string hintId = m_hintPersister ? m_hintPersister->CurHintId() : std::string();
  if (m_sfxManager && !m_onUseSound.m_sfxName.empty()) m_sfxManager->PlaySound(m_onUseSound);
  // With every hint passed there is no id to look up, which would show the missing-text marks:
  // the player is told there is nothing more to tell instead.
  const std::string textId = hintId.empty() ? NoHintLocaleId : hintId;
  const std::string text = m_locManager ? m_locManager->GetLocalizedText(textId) : std::string();
  if (m_screenController) m_screenController->ShowScreen(PCConstants::ScreenHintId);
  // The view gets the hint id and not the text id, since pictures are registered under hint ids.
  // With no hint left it therefore receives an empty id along with the NoHintLocaleId text.
  if (m_hintView) m_hintView->ShowView(hintId, text);
}

// ShowView does not call this, so showing a hint leaves it in the list and the same one comes up
// again until it is removed here.
bool HintController::RemoveHint(const std::string& hintId) {
  return m_hintPersister && m_hintPersister->RemoveHint(hintId);
}

}  // namespace Orvane::PointClick
