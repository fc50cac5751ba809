// The title screen: play (after the character's name is entered) or continue, reset after a
// question (offered only while a game exists), the volume sliders and the language, the links to more games. The volumes and the
// language are saved as soon as they change hands: after a language change and when the settings
// screen goes, not only at the next full save.
#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "engine/ui/TextInputField.h"
#include "orvane/audio/SfxData.h"
#include "orvane/core/ISceneController.h"
#include "orvane/ui/IViewListener.h"

namespace Engine {
class SceneObject;
}
namespace Orvane::Audio {
class BgmManager;
class SfxManager;
}  // namespace Orvane::Audio
namespace Orvane::Locale {
class LocalizationManager;
}
namespace Orvane::Serialization {
class GamePersisters;
}
namespace Orvane::UI {
class AlertManager;
class CScreenManager;
}  // namespace Orvane::UI

namespace Orvane::PointClick {

class IPCNamePersister;
class PCCameraManager;
class PCSettingsPersister;
class PCSystem;

class PCMenuController : public Engine::Component, public Core::ISceneController, public UI::IViewListener {
 public:
  static inline const std::string m_menuParticleId = "fxmenu";
  static inline const std::string m_resetGameLocaleId = "alert_reset_game";
  // Shown on the name entry while the typed name has no visible character.
  static inline const std::string NameNeededLocaleId = "menu_name_needed";

  template <class F>
  static void Describe(F& f) {
    f.Field("m_bgmSlider", &PCMenuController::m_bgmSlider);
    f.Field("m_sfxSlider", &PCMenuController::m_sfxSlider);
    f.Field("m_playButton", &PCMenuController::m_playButton);
    f.Field("m_continueButton", &PCMenuController::m_continueButton);
    f.Field("m_resetButton", &PCMenuController::m_resetButton);
    f.Field("m_moreGameButton", &PCMenuController::m_moreGameButton);
    f.Field("m_charName", &PCMenuController::m_charName);
    f.Field("m_nameMessage", &PCMenuController::m_nameMessage);
    f.Field("m_tapSound", &PCMenuController::m_tapSound);
  }

  Engine::Slider* m_bgmSlider = nullptr;
  Engine::Slider* m_sfxSlider = nullptr;
  Engine::SceneObject* m_playButton = nullptr;
  Engine::SceneObject* m_continueButton = nullptr;
  // Shown with the continue button: with no game saved there is nothing to reset.
  Engine::SceneObject* m_resetButton = nullptr;
  Engine::SceneObject* m_moreGameButton = nullptr;
  Engine::TextInputField* m_charName = nullptr;
  // Says why a name cannot start the game; empty while the name is fine.
  Engine::Label* m_nameMessage = nullptr;
  Audio::SfxData m_tapSound;

  void InitSceneController(Core::ISceneStarter&) override {}
  void StartSceneController(Core::ISceneStarter& sceneStarter) override;
  // Saves the settings alone when the language has changed.
  void UpdateSceneController(float dt) override;
  // The settings screen going saves the settings alone; the particle cameras are off while the
  // settings or more-games screen is on.
  void OnChangeVisibility(const std::string& viewId, UI::ViewState state) override;

  // The buttons.
  void ToGame();
  // Starts a new game with the typed name once cleaned; a name with nothing visible in it says so
  // and starts nothing.
  void EnterName();
  void ResetGame();
  void OnMoreGames1() { OpenMoreGames(1); }
  void OnMoreGames2() { OpenMoreGames(2); }
  void OnMoreGames3() { OpenMoreGames(3); }
  void OnFacebook();

  // Escape (the phone's back key) closes the screen open over the title.
  bool OnBackKey();
  void OnDestroyed() override;

  // Whether the build links to any other game or to the social page.
  bool HasMoreGames() const;

  // Play when no game exists; continue and reset when one does.
  void SetStartButtons();
  // Writes the settings record on its own.
  void SaveSettings();

 private:
  void PlayTap();
  // The build's link of a more-games entry (1 to 3) for its app market; needs m_system.
  const std::string& MoreGamesLink(int index) const;
  void OpenMoreGames(int index);
  void ShowNameMessage(const std::string& localeId);

  PCSystem* m_system = nullptr;
  UI::AlertManager* m_alertSystem = nullptr;
  Serialization::GamePersisters* m_persisters = nullptr;
  IPCNamePersister* m_namePersister = nullptr;
  PCSettingsPersister* m_settingsPersister = nullptr;
  PCCameraManager* m_cameraManager = nullptr;
  Audio::BgmManager* m_bgmManager = nullptr;
  Audio::SfxManager* m_sfxManager = nullptr;
  Locale::LocalizationManager* m_localeManager = nullptr;
  UI::CScreenManager* m_screenManager = nullptr;
  bool m_loadingGame = false;
  int m_keyListener = 0;
  int m_suspendListener = 0;
};

}  // namespace Orvane::PointClick
