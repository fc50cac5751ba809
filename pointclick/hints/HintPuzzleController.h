// The game scene's puzzle hints: a puzzle's hint button shows the text its puzzleable names on the
// puzzle hint screen. It is the scene's hint presenter for puzzleables.
#pragma once

#include <string>

#include "engine/core/Component.h"
#include "orvane/puzzle/IPuzzleHintPresenter.h"
#include "pointclick/game/ISubGameController.h"

namespace Orvane::Locale {
class LocalizationManager;
}

namespace Orvane::PointClick {

class HintPuzzleView;
class PCGameScreenController;

class HintPuzzleController : public Engine::Component,
                             public ISubGameController,
                             public Puzzle::IPuzzleHintPresenter {
 public:
  template <class F>
  static void Describe(F& f) {
    f.Field("View", &HintPuzzleController::View);
  }

  HintPuzzleView* View = nullptr;

  // Fetches the localization system and the screen switcher, then starts as Start does.
  void StartSubGameController(Core::ISceneStarter& sceneStarter, IMainGameController& gameController) override;
  // Clears the view's text. Either collaborator may be missing.
  void Start(Locale::LocalizationManager* locManager, PCGameScreenController* screenController);
  void UpdateSubGameController(float) override {}

  // Puts the localized text of localeId in the view and opens the puzzle hint screen (with its page
  // sound).
  void ShowHint(const std::string& localeId) override;

 private:
  void SetText(const std::string& text);

  Locale::LocalizationManager* m_locManager = nullptr;
  PCGameScreenController* m_screenController = nullptr;
};

}  // namespace Orvane::PointClick
