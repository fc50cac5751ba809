/*
 * Runs the title screen from start-up to the loading of the game scene. StartSceneController looks
 * up the engine's systems and the saved records, then hooks up the listeners; the handlers rely on
 * those pointers and test them, so a missing system turns off its own feature and leaves the rest
 * working. Whether a game exists is read from the saved name alone, which decides the buttons
 * shown. EnterName stores and saves a name before ToGame loads the scene, while ResetGame wipes
 * the records after a confirmation and refreshes the buttons. Settings take a separate, smaller
 * save path.
 */
#include "pointclick/menu/PCMenuController.h"

#include "engine/content/SceneManager.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/input/EventSystem.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/TextInputField.h"
#include "orvane/audio/AudioSystem.h"
#include "orvane/audio/BgmManager.h"
#include "orvane/audio/SfxManager.h"
#include "orvane/core/ISceneStarter.h"
#include "orvane/core/OrvaneEngine.h"
#include "orvane/locale/LocalizationManager.h"
#include "orvane/serialization/GamePersisters.h"
#include "orvane/ui/AlertManager.h"
#include "orvane/ui/AlertWindow.h"
#include "orvane/ui/CScreenManager.h"
#include "pointclick/PCConstants.h"
#include "pointclick/PCSettingsPersister.h"
#include "pointclick/PCSystem.h"
#include "pointclick/game/PCCameraManager.h"
#include "pointclick/menu/CharacterName.h"
#include "pointclick/menu/IPCNamePersister.h"

namespace Orvane::PointClick {

void PCMenuController::StartSceneController(Core::ISceneStarter& sceneStarter) {
  m_screenManager = sceneStarter.GetController<UI::CScreenManager>();
  if (m_screenManager) m_screenManager->AddScreenListener(*this);
  // OnBackKey runs for Escape only, and its result is handed back to the event system: false when
  // no screen was closed.
  if (Engine::EventSystem* events = GetWorld()->GetServices().events)
    m_keyListener = events->AddKeyListener([this](Engine::Key key) { return key == Engine::Key::Escape && OnBackKey(); });
  // The title changes only the settings; they are kept if the app leaves now.
  m_suspendListener = GetWorld()->AddSuspendListener([this] { SaveSettings(); });
  // The systems come before everything below: the records are found through m_persisters, and the
  // buttons and sliders then read those records.
  if (Core::OrvaneEngine* engine = sceneStarter.Engine()) {
    m_system = engine->GetSystem<PCSystem>(true);
    m_persisters = engine->GetSystem<Serialization::GamePersisters>(true);
    m_alertSystem = engine->GetSystem<UI::AlertManager>(true);
    m_cameraManager = engine->GetSystem<PCCameraManager>();
    m_localeManager = engine->GetSystem<Locale::LocalizationManager>(true);
    if (auto* audio = engine->GetSystem<Audio::AudioSystem>(true)) {
      m_bgmManager = audio->GetManager<Audio::BgmManager>();
      m_sfxManager = audio->GetManager<Audio::SfxManager>();
    }
  } else {
    Engine::Log::Error("PCMenuController: the title scene has no OrvaneEngine; nothing is saved");
  }
  if (m_persisters) {
    m_namePersister = m_persisters->GetPersister<IPCNamePersister>();
    m_settingsPersister = m_persisters->GetPersister<PCSettingsPersister>();
  }
  if (!m_namePersister) Engine::Log::Error("PCMenuController: no character-name persister; a new game cannot start");
  // Needs m_namePersister, so it follows the lookup; with none, the play button shows, but
  // EnterName stops before starting a game.
  SetStartButtons();
  if (m_moreGameButton && m_moreGameButton->GetRect()) m_moreGameButton->GetRect()->SetAnchoredX(0.0f);
  // A build with no links to other games has nothing to show there.
  if (m_moreGameButton) m_moreGameButton->SetActive(HasMoreGames());

  // The sliders show the saved volumes before they listen, so setting them changes nothing.
  if (m_settingsPersister) {
    // A slider is hooked up only when there is a settings record. Moving it changes the playing
    // volume at once and the record in memory; the file is written later by SaveSettings or a full
    // save.
    if (m_bgmSlider) {
      m_bgmSlider->SetValueWithoutNotify(m_settingsPersister->BgmVolume());
      m_bgmSlider->AddListener([this](float volume) {
        if (m_bgmManager) m_bgmManager->SetVolume(volume);
        if (m_settingsPersister) m_settingsPersister->SetBgmVolume(volume);
      });
    }
    if (m_sfxSlider) {
      m_sfxSlider->SetValueWithoutNotify(m_settingsPersister->SfxVolume());
      m_sfxSlider->AddListener([this](float volume) {
        if (m_sfxManager) m_sfxManager->SetVolume(volume);
        if (m_settingsPersister) m_settingsPersister->SetSfxVolume(volume);
      });
    }
  }
  if (m_cameraManager) m_cameraManager->ShowParticleCamera(true);
  ShowNameMessage("");
  // The reason a name was refused goes as soon as the player types again.
  if (m_charName) m_charName->AddChangeListener([this](const std::string&) { ShowNameMessage(""); });
}

void PCMenuController::OnDestroyed() {
  // An id of 0 means that nothing was registered. This removal comes before the key listener's
  // early return, so it happens even when there was no event system to listen to. The callback
  // captures this and must not outlive the controller.
  if (m_suspendListener != 0) GetWorld()->RemoveSuspendListener(m_suspendListener);
  if (m_keyListener == 0) return;
  if (Engine::EventSystem* events = GetWorld()->GetServices().events) events->RemoveKeyListener(m_keyListener);
}

bool PCMenuController::OnBackKey() {
  if (!m_screenManager) return false;
  const std::string top = m_screenManager->TopScreenId();
  // With no screen on top, or with the base screen there, nothing is closed and the key is left
  // unhandled.
  if (top.empty() || top == PCConstants::ScreenGameId) return false;
  m_screenManager->ShowScreen(top, false);
  return true;
}

void PCMenuController::UpdateSceneController(float) {
  // A language picked on the title screen is kept even if the program ends right after.
  if (m_settingsPersister && m_localeManager && m_localeManager->Lang() != m_settingsPersister->Lang()) {
    // Copying the language into the record makes the two equal again, so the comparison made on
    // each update leads to one write per change, not one per frame.
    m_settingsPersister->SetLang(m_localeManager->Lang());
    SaveSettings();
  }
}

void PCMenuController::OnChangeVisibility(const std::string& viewId, UI::ViewState state) {
  if (viewId != PCConstants::ScreenSettingsId && viewId != PCConstants::ScreenMoreGamesId) return;
  // The particles come back only at DidDisappear. Any other state, WillDisappear included, keeps
  // them off, so they stay hidden while the screen is still leaving.
  if (m_cameraManager) m_cameraManager->ShowParticleCamera(state == UI::ViewState::DidDisappear);
  if (viewId == PCConstants::ScreenSettingsId && state == UI::ViewState::WillDisappear) SaveSettings();
}

void PCMenuController::SaveSettings() {
  if (!m_settingsPersister || !m_persisters) return;
  // The language is copied here as well, so a save on suspend holds the current one even if no
  // update has run since it was picked.
  if (m_localeManager) m_settingsPersister->SetLang(m_localeManager->Lang());
  m_settingsPersister->Save(m_persisters->GetSerializer());
}

void PCMenuController::SetStartButtons() {
  // A missing name persister counts as no game, the same as an empty name.
  const bool hasGame = m_namePersister && !m_namePersister->CurrentName().empty();
  if (m_continueButton) m_continueButton->SetActive(hasGame);
  if (m_resetButton) m_resetButton->SetActive(hasGame);
  if (m_playButton) m_playButton->SetActive(!hasGame);
}

void PCMenuController::PlayTap() {
  if (m_sfxManager) m_sfxManager->PlaySound(m_tapSound);
}

void PCMenuController::ToGame() {
  PlayTap();
  // A second press while the game loads would load it twice.
  if (m_loadingGame) return;
  // Set before the load is requested and not cleared in this class, so later presses only play the
  // tap sound.
  m_loadingGame = true;
  if (Engine::SceneManager* scenes = GetWorld()->GetServices().scenes) scenes->LoadScene(PCConstants::SceneGameId);
}

void PCMenuController::ShowNameMessage(const std::string& localeId) {
  if (!m_nameMessage) return;
  // An empty id clears the label, and so does a missing localization manager, so a raw id is not
  // shown to the player.
  m_nameMessage->SetText(localeId.empty() || !m_localeManager ? std::string() : m_localeManager->GetLocalizedText(localeId));
}

void PCMenuController::EnterName() {
  PlayTap();
  if (!m_charName || !m_namePersister) return;
  // Clean trims and caps the text: "  Ann  " gives "Ann", while three spaces give nullopt and lead
  // to the message below.
  const std::optional<std::string> name = CharacterName::Clean(m_charName->GetText());
  if (!name) {
    ShowNameMessage(NameNeededLocaleId);
    // Pressing Start took the focus from the field; the player types the name next.
    m_charName->BeginEditing();
    return;
  }
  ShowNameMessage("");
  // Name and language go into their records first, then SaveAll writes them, and only then does
  // the scene load. Saving earlier would leave the new name out of the files.
  m_namePersister->SetCurrentName(*name);
  if (m_settingsPersister && m_localeManager) m_settingsPersister->SetLang(m_localeManager->Lang());
  if (m_persisters) m_persisters->SaveAll();
  ToGame();
}

void PCMenuController::ResetGame() {
  PlayTap();
  UI::AlertWindow* window = m_alertSystem ? m_alertSystem->Window() : nullptr;
  if (!window) {
    Engine::Log::Error("PCMenuController: the reset needs the alert window");
    return;
  }
  // The window outlives the scene: its callbacks check that this controller is still there.
  Engine::Ref<PCMenuController> self(this);
  // This call only sets up the question and returns; the wipe happens in the Yes callback, which
  // may run much later.
  window->ShowLocalizedAlert(m_resetGameLocaleId)
      .SetLocalizedTitle("alert_reset_title")
      .SetCallbackYes(
          true,
          [self] {
            PCMenuController* menu = self.Get();
            if (!menu) return;
            // The reset comes before SetStartButtons, which reads the name again: once that is
            // empty, play replaces continue and reset.
            if (menu->m_persisters) menu->m_persisters->ResetPersisters();
            menu->SetStartButtons();
          },
          true, false)
      .SetCallbackNo(true, nullptr, true);
}

const std::string& PCMenuController::MoreGamesLink(int index) const {
  // Reads m_system without a test, so callers check it first. Index 3 is served by the default
  // case, as is any other number outside 1 and 2.
  const bool amazon = m_system->IsAmazon;
  switch (index) {
    case 1: return amazon ? m_system->MoreAmazon1 : m_system->MoreAndroid1;
    case 2: return amazon ? m_system->MoreAmazon2 : m_system->MoreAndroid2;
    default: return amazon ? m_system->MoreAmazon3 : m_system->MoreAndroid3;
  }
}

void PCMenuController::OpenMoreGames(int index) {
  if (m_system) Core::OrvaneEngine::OpenURLiOS(MoreGamesLink(index));
}

bool PCMenuController::HasMoreGames() const {
  if (!m_system) return false;
  // One filled link for the current market is enough. With all three empty, the Facebook field
  // alone decides.
  for (int index = 1; index <= 3; ++index)
    if (!MoreGamesLink(index).empty()) return true;
  return !m_system->Facebook.empty();
}

void PCMenuController::OnFacebook() {
  if (m_system) Core::OrvaneEngine::OpenURLiOS(m_system->Facebook);
}

}  // namespace Orvane::PointClick
