// Showing a puzzle's hint text.
#include "pointclick/hints/HintPuzzleController.h"

#include "engine/core/Log.h"
#include "engine/ui/Label.h"
#include "orvane/core/ISceneStarter.h"
#include "orvane/core/OrvaneEngine.h"
#include "orvane/locale/LocalizationManager.h"
#include "pointclick/game/IMainGameController.h"
#include "pointclick/game/PCGameScreenController.h"
#include "pointclick/hints/HintPuzzleView.h"

namespace Orvane::PointClick {

void HintPuzzleController::StartSubGameController(Core::ISceneStarter& sceneStarter,
                                                  IMainGameController& gameController) {
  Locale::LocalizationManager* locManager = nullptr;
  if (Core::OrvaneEngine* engine = sceneStarter.Engine())
    locManager = engine->GetSystem<Locale::LocalizationManager>(true);
  else
    Engine::Log::Error("HintPuzzleController: the scene has no OrvaneEngine; puzzle hints have no text");
  // Runs even without an engine: the screen switcher comes from the game controller, so ShowHint
  // can still open the hint screen, with empty text.
  Start(locManager, gameController.GetSubController<PCGameScreenController>());
}

void HintPuzzleController::Start(Locale::LocalizationManager* locManager, PCGameScreenController* screenController) {
  m_locManager = locManager;
  m_screenController = screenController;
  // Removes any text the label was authored with, so nothing stale stands there before the first
  // ShowHint.
  SetText("");
}

void HintPuzzleController::ShowHint(const std::string& localeId) {
  // The text is set before the screen opens, so the player does not see the previous puzzle's
  // hint. Without a localization system the label is emptied for the same reason.
  SetText(m_locManager ? m_locManager->GetLocalizedText(localeId) : std::string());
  if (m_screenController) m_screenController->ShowHintPuzzle();
}

void HintPuzzleController::SetText(const std::string& text) {
  if (View && View->Text) View->Text->SetText(text);
}

}  // namespace Orvane::PointClick
