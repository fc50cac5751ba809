// The game scene's story hints: the hint button shows the first hint left on the hint screen, and
// the HUD shows the unlimited-hints mark in place of a counter.
#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Label.h"
#include "orvane/audio/SfxData.h"
#include "pointclick/game/ISubGameController.h"

namespace Orvane::Audio {
class SfxManager;
}
namespace Orvane::Locale {
class LocalizationManager;
}

namespace Orvane::PointClick {

class HintPersister;
class HintView;
class PCGameScreenController;

class HintController : public Engine::Component, public ISubGameController {
 public:
  // The allowance: hints are never used up.
  static constexpr int32_t UnlimitedHints = -1;

  template <class F>
  static void Describe(F& f) {
    f.Field("m_hintView", &HintController::m_hintView);
    f.Field("m_txtHint", &HintController::m_txtHint);
    f.Field("m_infinite", &HintController::m_infinite);
    f.Field("m_onUseSound", &HintController::m_onUseSound);
  }

  // Shown once every story hint has been passed.
  static inline const std::string NoHintLocaleId = "hint_none";

  HintView* m_hintView = nullptr;
  // The counter label and the unlimited mark of the HUD.
  Engine::Label* m_txtHint = nullptr;
  Engine::SceneObject* m_infinite = nullptr;
  Audio::SfxData m_onUseSound;

  // Fetches the screen switcher, the localization system, the hint persister (from GamePersisters)
  // and the sound effects, then starts as Start does. Each missing one is logged and left out.
  void StartSubGameController(Core::ISceneStarter& sceneStarter, IMainGameController& gameController) override;
  // Sets the view up when there is one and renders the counter. Any collaborator may be missing:
  // without a screen switcher the view is filled but no screen is changed.
  void Start(PCGameScreenController* screenController, Locale::LocalizationManager* locManager,
             HintPersister* hintPersister, Audio::SfxManager* sfxManager);
  // Renders the counter when the allowance differs from the one last rendered.
  void UpdateSubGameController(float dt) override;

  // Bound to the hint button: nothing while the screens cannot be switched; otherwise plays the use
  // sound and shows the first hint left, with its text, on the hint screen.
  void ShowView();
  // Forwards to the persister: false when the hint is not left (or there is no persister).
  bool RemoveHint(const std::string& hintId);

  // The allowance last rendered.
  int32_t CurHint() const { return m_curHint; }

 private:
  void RenderCounter();

  int32_t m_curHint = 0;
  PCGameScreenController* m_screenController = nullptr;
  Locale::LocalizationManager* m_locManager = nullptr;
  HintPersister* m_hintPersister = nullptr;
  Audio::SfxManager* m_sfxManager = nullptr;
};

}  // namespace Orvane::PointClick
