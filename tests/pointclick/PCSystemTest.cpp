// The saved settings reaching the game: volumes kept in range when loaded or set, and the game
// system applying language and volumes at start through a host built from system templates.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <limits>
#include <sstream>
#include <string>
#include <vector>

#include "RecordsFixture.h"
#include "engine/audio/AudioDevice.h"
#include "engine/content/Document.h"
#include "orvane/audio/AudioSystem.h"
#include "orvane/audio/BgmManager.h"
#include "orvane/audio/SfxManager.h"
#include "orvane/core/OrvaneEngine.h"
#include "orvane/locale/LocalizationManager.h"
#include "pointclick/PCSystem.h"

using namespace RecordsTest;
using namespace Orvane::PointClick;
using Engine::LogLevel;
using Engine::TemplateAsset;

namespace {

using SettingsTest = RecordsFolders;

// Binary mode keeps the bytes as they are on disk. A file that cannot be opened gives an empty
// string instead of a failure here, so a wrong assets path only shows once the text is used as a
// template.
std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// The name is placed under templates/systems/, the same form of path that the shipped PCSystem
// template is given below.
std::shared_ptr<TemplateAsset> Template(const std::string& name, const std::string& text) {
  return TemplateAsset::FromText(text, "templates/systems/" + name);
}

// The systems of the game in their start-up order, the game system from its shipped template.
std::vector<std::shared_ptr<TemplateAsset>> GameSystems() {
  // PCSystem stands last, behind the three systems it moves values between: audio, localization
  // and the persisters. The position matters to the tests as well, since the last one replaces
  // index 2, GamePersisters. The persisters sit on a child object named Records, not on the root
  // that holds GamePersisters.
  return {
      Template("Audio", R"({"name": "Audio", "components": [{"type": "AudioSystem"}], "children": [
                 {"name": "Music", "components": [{"type": "BgmManager", "m_sourceSound": "Music/Source:CSound", "m_path": "audio/music"}],
                  "children": [{"name": "Source", "active": false, "components": [{"type": "AudioSource"}, {"type": "CSound"}]}]},
                 {"name": "Effects", "components": [{"type": "SfxManager", "m_path": "audio/sfx"}]}]})"),
      Template("Localization", R"({"name": "Localization", "components": [{"type": "LocalizationManager",
                 "m_languages": [{"m_code": 0}, {"m_code": 7}], "m_defaultLanguage": "en"}]})"),
      Template("GamePersisters", R"({"name": "GamePersisters", "components": [{"type": "GamePersisters"}],
                 "children": [{"name": "Records", "components": [
                   {"type": "PCScenePersister"}, {"type": "PCProgressPersister"}, {"type": "PCSettingsPersister"}]}]})"),
      TemplateAsset::FromText(ReadFile(std::string(BRACKMERE_ASSETS_DIR) + "/templates/systems/PCSystem.json"),
                              "templates/systems/PCSystem"),
  };
}

// The world is given plain pointers to the device here and to the resources and storage of the
// base. Members go in reverse order and the base goes last, so the world is destroyed before
// anything it points to.
struct GameStart : RecordsFolders {
  Engine::SimulatedAudioDevice device;
  Engine::World world;
  Orvane::Core::OrvaneEngine* host = nullptr;

  GameStart() {
    // The component types must be known before Launch builds objects from templates that name
    // them.
    EnsureRegistered();
    // The engine instance outlives a single test, so it is reset here and again in the destructor.
    // Neither an earlier test's host nor this one can leak into the next start.
    Orvane::Core::OrvaneEngine::ResetInstanceForTests();
    // Both tables hold the same key with different text, so one lookup tells which of them is
    // loaded. There is no table for any other code, which the 'xx' test relies on.
    temp.Write("content/locale/locale_en.txt", R"({"menu_play": "Play"})");
    temp.Write("content/locale/locale_fr.txt", R"({"menu_play": "Jouer"})");
    // These match the m_path values of the two audio managers in the templates; the folders exist
    // but hold no sounds.
    std::filesystem::create_directories(temp / "content/audio/music");
    std::filesystem::create_directories(temp / "content/audio/sfx");
    AuthorFirstPlaces();
    world.GetServices().resources = &resources;
    world.GetServices().storage = &storage;
    world.GetServices().audio = &device;
  }
  ~GameStart() override { Orvane::Core::OrvaneEngine::ResetInstanceForTests(); }

  // Anything written with Saved must be on disk before this call, because the settings are read
  // while the systems start. The templates are handed over before EndConstruction, so the tests
  // can query running systems as soon as this returns.
  void Launch() {
    world.BeginConstruction();
    host = world.CreateObject("Host")->AddComponent<Orvane::Core::OrvaneEngine>();
    host->SetSystemTemplates(GameSystems());
    world.EndConstruction();
  }
  // This and the three accessors below go through host, which is null until a launch has set it.
  Orvane::Locale::LocalizationManager* Locale() const { return host->GetSystem<Orvane::Locale::LocalizationManager>(); }
  // The volume is read from the manager that plays the sound, not from the settings persister, so
  // it shows what was really applied.
  float Music() const { return host->GetSystem<Orvane::Audio::AudioSystem>()->GetManager<Orvane::Audio::BgmManager>()->GetVolume(); }
  float Effects() const { return host->GetSystem<Orvane::Audio::AudioSystem>()->GetManager<Orvane::Audio::SfxManager>()->GetVolume(); }
  PCSettingsPersister* Settings() const {
    return host->GetSystem<Orvane::Serialization::GamePersisters>()->GetPersister<PCSettingsPersister>();
  }
};

}  // namespace

TEST_F(SettingsTest, LoadedVolumesAreKeptWithinZeroToOne) {
  struct Case {
    std::string file;
    float fx, bgm;
    bool warned;
  };
  // One value out of range is enough for a warning: 5 becomes 1 and -1 becomes 0 in the third
  // case, while in the fourth only 1.5 is cut. The ends 0 and 1 themselves are in range and stay
  // silent.
  const std::vector<Case> cases = {
      {R"({"FxVolume":0.3,"BgmVolume":0.7,"Lang":"en"})", 0.3f, 0.7f, false},
      {R"({"FxVolume":0.0,"BgmVolume":1.0,"Lang":"en"})", 0.0f, 1.0f, false},
      {R"({"FxVolume":5,"BgmVolume":-1,"Lang":"en"})", 1.0f, 0.0f, true},
      {R"({"FxVolume":1.5,"Lang":"en"})", 1.0f, 1.0f, true},  // a missing volume keeps the default
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    // Loading happens while a run is built, so each case writes the file first and then starts a
    // fresh run. The log is cleared in between, or a warning from an earlier case would count for
    // this one.
    Saved("settingsdata.txt", c.file);
    log.Clear();
    auto run = Start();
    EXPECT_EQ(run->settings->SfxVolume(), c.fx);
    EXPECT_EQ(run->settings->BgmVolume(), c.bgm);
    EXPECT_EQ(log.Count(LogLevel::Warning) > 0, c.warned);
  }
}

TEST_F(SettingsTest, SetVolumesAreKeptWithinZeroToOneAndANonNumberGivesOne) {
  auto run = Start();
  // Comparisons with NaN are false, so clamping by comparison alone does not settle what it
  // becomes; the rule here is 1. The infinities simply go to the nearer end.
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const float inf = std::numeric_limits<float>::infinity();
  const std::vector<std::pair<float, float>> cases = {{0.4f, 0.4f}, {2.0f, 1.0f},  {-0.5f, 0.0f},
                                                      {nan, 1.0f},  {inf, 1.0f},   {-inf, 0.0f}};
  for (const auto& [set, expected] : cases) {
    SCOPED_TRACE(set);
    run->settings->SetSfxVolume(set);
    run->settings->SetBgmVolume(set);
    EXPECT_EQ(run->settings->SfxVolume(), expected);
    EXPECT_EQ(run->settings->BgmVolume(), expected);
  }
  // The last pair of the loop, minus infinity, left both volumes at 0. Only the effects volume is
  // set again, so the saved text shows 1.0 from the NaN beside 0.0 for the music.
  run->settings->SetSfxVolume(nan);
  run->persisters->SaveAll();
  EXPECT_EQ(Data("settingsdata.txt"), R"({"FxVolume":1.0,"BgmVolume":0.0,"Lang":"en"})");
}

// The two volumes differ, so applying one to the wrong manager would fail the test.
TEST_F(GameStart, TheSavedLanguageAndVolumesAreAppliedWhenTheSystemsStart) {
  Saved("settingsdata.txt", R"({"FxVolume":0.25,"BgmVolume":0.5,"Lang":"fr"})");
  Launch();

  EXPECT_EQ(log.Count(LogLevel::Error), 0) << FirstError();
  ASSERT_NE(host->GetSystem<PCSystem>(), nullptr);
  EXPECT_EQ(Locale()->Lang(), "fr");
  EXPECT_EQ(Locale()->GetLocalizedText("menu_play"), "Jouer");
  EXPECT_FLOAT_EQ(Music(), 0.5f);
  EXPECT_FLOAT_EQ(Effects(), 0.25f);
}

TEST_F(GameStart, AFirstStartUsesEnglishAndFullVolume) {
  Launch();

  EXPECT_EQ(log.Count(LogLevel::Error), 0) << FirstError();
  // No settings were saved beforehand, so this file was written by the start itself, without a
  // call to SaveAll.
  EXPECT_EQ(Data("settingsdata.txt"), kStartSettings);
  EXPECT_EQ(Locale()->Lang(), "en");
  EXPECT_FLOAT_EQ(Music(), 1.0f);
  EXPECT_FLOAT_EQ(Effects(), 1.0f);
}

TEST_F(GameStart, ASavedLanguageWithoutTableGivesTheDefaultLanguageWithAWarning) {
  // Two bad values at once: the unknown language falls back to the template's default, and the
  // volume of 5 is still cut to 1. Neither keeps the valid music volume from being applied.
  Saved("settingsdata.txt", R"({"FxVolume":5,"BgmVolume":0.5,"Lang":"xx"})");
  Launch();

  EXPECT_EQ(Locale()->Lang(), "en");
  EXPECT_EQ(Locale()->GetLocalizedText("menu_play"), "Play");
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "'xx'"));
  EXPECT_FLOAT_EQ(Effects(), 1.0f);
  EXPECT_FLOAT_EQ(Music(), 0.5f);
}

TEST_F(GameStart, TheLanguageChosenBeforeASceneLoadIsWrittenWithTheNextSave) {
  Launch();
  Locale()->SetLang("fr");
  // The scene change copies the current language into the settings persister, which is checked
  // before SaveAll writes it to disk.
  host->GetSystem<PCSystem>()->OnChangeScene(1);

  EXPECT_EQ(Settings()->Lang(), "fr");
  host->GetSystem<Orvane::Serialization::GamePersisters>()->SaveAll();
  EXPECT_EQ(Data("settingsdata.txt"), R"({"FxVolume":1.0,"BgmVolume":1.0,"Lang":"fr"})");
}

TEST_F(GameStart, WithoutTheSettingsPersisterTheSystemsStartUntouchedAfterAnError) {
  std::vector<std::shared_ptr<TemplateAsset>> systems = GameSystems();
  // Only the child with the persisters is left out, so GamePersisters itself is still found and
  // the lookup of PCSettingsPersister is what fails. The launch is spelled out below because
  // Launch always uses the full list.
  systems[2] = Template("GamePersisters", R"({"name": "GamePersisters", "components": [{"type": "GamePersisters"}]})");
  world.BeginConstruction();
  host = world.CreateObject("Host")->AddComponent<Orvane::Core::OrvaneEngine>();
  host->SetSystemTemplates(systems);
  world.EndConstruction();

  EXPECT_TRUE(log.Contains(LogLevel::Error, "PCSettingsPersister"));
  // With no settings to read, English comes from the default in the Localization template.
  EXPECT_EQ(Locale()->Lang(), "en");
  host->GetSystem<PCSystem>()->OnChangeScene(0);  // nothing to copy into, and no crash
}
