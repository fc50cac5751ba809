// The alert system with its authored template, under a host in engine scenes: filling the window
// with chained calls, presses through the engine buttons with their waits, closing and clearing,
// the message setters, the window across a scene load, Escape answering an open window, and a
// program without localization.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "engine/content/AssetLoaders.h"
#include "engine/content/ComponentRegistry.h"
#include "engine/content/Document.h"
#include "engine/content/MethodRegistry.h"
#include "engine/content/SceneManager.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/input/EventSystem.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Label.h"
#include "engine/ui/Picture.h"
#include "orvane/core/CoreComponents.h"
#include "orvane/core/OrvaneEngine.h"
#include "orvane/locale/LocaleComponents.h"
#include "orvane/ui/AlertButton.h"
#include "orvane/ui/AlertManager.h"
#include "orvane/ui/AlertWindow.h"
#include "orvane/ui/UiComponents.h"

using namespace Orvane::UI;
using Engine::LogLevel;
using Engine::SceneObject;
using Orvane::Core::OrvaneEngine;

namespace {

constexpr float kFrame = 0.05f;
const std::filesystem::path kAssets = BRACKMERE_ASSETS_DIR;

// Scene loads and the host use the default registries; bindings call through the default methods.
void RegisterTypes() {
  static const bool done = [] {
    Engine::ComponentRegistry& registry = Engine::ComponentRegistry::Default();
    // Engine types one by one: other test files register some of them on their own.
    if (!registry.Find("Canvas")) registry.Register<Engine::Canvas>("Canvas");
    if (!registry.Find("Picture")) registry.Register<Engine::Picture>("Picture");
    if (!registry.Find("Label")) registry.Register<Engine::Label>("Label");
    if (!registry.Find("Button")) registry.Register<Engine::Button>("Button");
    if (!registry.Find("OrvaneEngine")) Orvane::Core::RegisterCoreComponents(registry);
    if (!registry.Find("LocalizationManager")) Orvane::Locale::RegisterLocaleComponents(registry);
    if (!registry.Find("AlertManager")) RegisterUiComponents(registry, Engine::MethodRegistry::Default());
    return true;
  }();
  (void)done;
}

// A content folder of its own holding the authored alert template and pictures, a locale table and
// two engine scenes, the first with the host.
struct Alerts : ::testing::Test {
  Alerts() {
    RegisterTypes();
    OrvaneEngine::ResetInstanceForTests();
    std::filesystem::create_directories(root / "templates" / "systems");
    std::filesystem::copy_file(kAssets / "templates" / "systems" / "Alert.json", root / "templates" / "systems" / "Alert.json");
    std::filesystem::create_directories(root / "pictures" / "ui");
    std::filesystem::copy(kAssets / "pictures" / "ui", root / "pictures" / "ui", std::filesystem::copy_options::recursive);
    Write("templates/systems/Locale.json",
          R"({"name": "Locale", "components": [{"type": "LocalizationManager", "m_languages": [{"m_code": 0}]}]})");
    Write("locale/locale_en.txt",
          R"({"alert_yes": "Yes", "alert_no": "No", "alert_skip_puzzle": "Skip this puzzle?", "alert_reset_game": "Start over?"})");
    Write("scenes/build.json", R"(["First", "Second"])");
    Write("scenes/Second.json", R"({"roots": [{"name": "Room"}]})");
    Engine::RegisterAssetLoaders(resources);
    world.GetServices().resources = &resources;
    world.GetServices().events = &events;
  }
  ~Alerts() override {
    scenes.reset();
    world.Clear();
    OrvaneEngine::ResetInstanceForTests();
    std::filesystem::remove_all(root);
  }
  void Write(const std::string& path, const std::string& text) {
    std::filesystem::create_directories((root / path).parent_path());
    std::ofstream(root / path) << text;
  }

  // Loads the first scene, whose host builds the systems; the window is then reached through it.
  AlertWindow& Boot(bool withLocale = true) {
    Write("scenes/First.json", std::string(R"({"roots": [{"name": "Engine", "components": [{"type": "OrvaneEngine",
        "m_systemTemplates": [)") + (withLocale ? R"("templates/systems/Locale", )" : "") +
                                   R"("templates/systems/Alert"]}]}]})");
    scenes = std::make_unique<Engine::SceneManager>(world, Engine::SceneManager::ReadBuildList(resources));
    EXPECT_TRUE(scenes->LoadFirstScene());
    Frame();
    host = OrvaneEngine::Instance();
    AlertManager* alerts = host ? host->GetSystem<AlertManager>() : nullptr;
    window = alerts ? alerts->Window() : nullptr;
    if (!window) ADD_FAILURE() << "no alert window";
    return *window;
  }
  void Frame(int count = 1) {
    for (int i = 0; i < count; ++i) {
      world.Update(kFrame);
      world.EndFrame();
    }
  }

  SceneObject* Obj(const std::string& path) const { return world.Find("Engine/Alert/AlertWindow" + path); }
  std::string Text(const std::string& path) const { return Obj(path)->GetComponent<Engine::Label>()->GetText(); }
  bool Shown(const std::string& path) const { return Obj(path)->IsActiveInHierarchy(); }
  AlertButton* Button(const std::string& name) const { return Obj("/Panel/" + name)->GetComponent<AlertButton>(); }
  // A tap on the button as the engine delivers it; only a button on screen can be tapped.
  void Press(const std::string& name) {
    ASSERT_TRUE(Shown("/Panel/" + name)) << name << " is not on screen";
    Obj("/Panel/" + name)->GetComponent<Engine::Button>()->OnPointerClick(Engine::PointerEventData{});
  }
  bool Closed() const { return !Obj("")->IsActiveSelf(); }
  // Closed or open, the window is clear: no texts, no buttons armed or shown, no loading text.
  void ExpectClear() {
    EXPECT_EQ(Text("/Panel/Title"), "");
    EXPECT_EQ(Text("/Panel/Message"), "");
    for (const char* name : {"Yes", "No"}) {
      SCOPED_TRACE(name);
      EXPECT_FALSE(Obj(std::string("/Panel/") + name)->IsActiveSelf());
      EXPECT_FALSE(Button(name)->HasCallback());
      EXPECT_FALSE(Button(name)->IsPending());
    }
    EXPECT_FALSE(Obj("/Panel/Loading")->IsActiveSelf());
  }

  static inline int s_folder = 0;
  std::filesystem::path root = std::filesystem::temp_directory_path() /
                               ("orvane-alert-" + std::to_string(::getpid()) + "-" + std::to_string(++s_folder));
  Engine::LogCapture log;
  Engine::Resources resources{(std::filesystem::create_directories(root), root.string())};
  Engine::World world;
  Engine::EventSystem events{world};
  std::unique_ptr<Engine::SceneManager> scenes;
  OrvaneEngine* host = nullptr;
  AlertWindow* window = nullptr;
};

// Stands for a screen behind the window that closes on Escape (the title's or the game's
// controller): it counts the keys that reach it and takes Escape.
struct BackKeyScreen {
  explicit BackKeyScreen(Engine::EventSystem& events) : events(events) {
    id = events.AddKeyListener([this](Engine::Key key) {
      ++(key == Engine::Key::Escape ? escapes : others);
      return key == Engine::Key::Escape;
    });
  }
  ~BackKeyScreen() { events.RemoveKeyListener(id); }
  Engine::EventSystem& events;
  int id = 0;
  int escapes = 0;
  int others = 0;
};

}  // namespace

TEST_F(Alerts, TheSystemTemplateBuildsAClosedWindowAboveTheSceneCanvases) {
  Boot();
  EXPECT_EQ(log.Count(LogLevel::Error), 0) << (log.Lines().empty() ? "" : log.Lines()[0].text);
  EXPECT_EQ(log.Count(LogLevel::Warning), 0);
  SceneObject* system = world.Find("Engine/Alert");
  ASSERT_NE(system, nullptr);
  EXPECT_EQ(Obj("")->GetComponent<AlertWindow>(), window);
  EXPECT_EQ(system->GetComponent<Engine::Canvas>()->m_sortOrder, 100);
  EXPECT_EQ(system->GetComponent<Engine::Canvas>()->m_referenceResolution, (Engine::Vec2{1280, 720}));
  EXPECT_TRUE(Closed());
  ExpectClear();
  EXPECT_EQ(Button("Yes")->GetAlertWindow(), window);
  EXPECT_EQ(Button("No")->GetAlertWindow(), window);
  // The dimming blocker takes the taps meant for whatever lies below.
  auto* blocker = Obj("/Blocker")->GetComponent<Engine::Picture>();
  EXPECT_EQ(blocker->GetSprite(), nullptr);
  EXPECT_TRUE(blocker->IsRaycastTarget());
  EXPECT_LT(blocker->GetAlpha(), 1.0f);
  EXPECT_GE(Obj("/Panel/Message")->GetComponent<Engine::Label>()->GetFontSize(), 34);
  for (const char* path : {"/Panel", "/Panel/Yes", "/Panel/No"})
    EXPECT_NE(Obj(path)->GetComponent<Engine::Picture>()->GetSprite(), nullptr) << path;
}

TEST_F(Alerts, NoOnTheSkipConfirmationClosesWithoutSkipping) {
  AlertWindow& alert = Boot();
  int skips = 0;
  alert.ShowLocalizedAlert("alert_skip_puzzle").SetCallbackYes(true, [&] { ++skips; }, true, false).SetCallbackNo(true, nullptr, true);
  EXPECT_FALSE(Closed());
  EXPECT_EQ(Text("/Panel/Message"), "Skip this puzzle?");
  EXPECT_EQ(Text("/Panel/Yes/Label"), "Yes");
  EXPECT_EQ(Text("/Panel/No/Label"), "No");
  EXPECT_TRUE(Shown("/Panel/Yes"));
  EXPECT_TRUE(Shown("/Panel/No"));

  Press("No");
  Frame(3);
  EXPECT_EQ(skips, 0);
  EXPECT_TRUE(Closed());
  ExpectClear();
}

struct PressCase {
  const char* name;
  bool showLoading;
  // Frames after the one in which the press is delivered, until the callback runs.
  int framesAfterPress;
};

class AlertPresses : public Alerts, public ::testing::WithParamInterface<PressCase> {};

TEST_P(AlertPresses, YesRunsItsCallbackAfterItsWaitThenClosesAndClears) {
  const PressCase& c = GetParam();
  AlertWindow& alert = Boot();
  int calls = 0;
  alert.ShowAlert("Go on?").SetCallbackYes(true, [&] { ++calls; }, true, c.showLoading);

  Press("Yes");
  EXPECT_EQ(Shown("/Panel/Loading"), c.showLoading);
  Frame();  // the frame the press belongs to
  EXPECT_EQ(calls, 0);
  for (int i = 0; i < c.framesAfterPress - 1; ++i) {
    Frame();
    EXPECT_EQ(calls, 0) << "after frame " << i + 1;
    EXPECT_EQ(Shown("/Panel/Loading"), c.showLoading);
    EXPECT_FALSE(Closed());
  }
  Frame();
  EXPECT_EQ(calls, 1);
  EXPECT_TRUE(Closed());
  ExpectClear();
  Frame(5);
  EXPECT_EQ(calls, 1);
}

// With frames of 0.05 s the loading wait of 0.1 s takes two frames.
INSTANTIATE_TEST_SUITE_P(Waits, AlertPresses,
                         ::testing::Values(PressCase{"NextFrame", false, 1}, PressCase{"WithLoading", true, 2}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Alerts, ANewAlertWhileOneIsOpenReplacesTheMessageAndKeepsTheArmedButtons) {
  AlertWindow& alert = Boot();
  std::string pressed;
  alert.ShowAlert("First?").SetCallbackYes(true, [&] { pressed = "first yes"; }).SetCallbackNo(true, [&] { pressed = "first no"; });
  alert.ShowLocalizedAlert("alert_reset_game");
  EXPECT_EQ(Text("/Panel/Message"), "Start over?");
  EXPECT_TRUE(Shown("/Panel/Yes"));
  EXPECT_TRUE(Shown("/Panel/No"));
  Press("No");
  Frame(2);
  EXPECT_EQ(pressed, "first no");
}

TEST_F(Alerts, AButtonThatKeepsTheWindowOpenStillClearsIt) {
  AlertWindow& alert = Boot();
  bool called = false;
  alert.ShowAlert("Stay?").SetTitle("Title").SetCallbackYes(true, [&] { called = true; }, false);
  Press("Yes");
  Frame(2);
  EXPECT_TRUE(called);
  EXPECT_FALSE(Closed());
  ExpectClear();
}

// The reset follows the callback, so an alert opened from a callback is cleared at once.
TEST_F(Alerts, AnAlertOpenedFromACallbackIsCleared) {
  AlertWindow& alert = Boot();
  bool secondCalled = false;
  alert.ShowAlert("First").SetCallbackYes(true, [&] {
    alert.ShowAlert("Second").SetCallbackYes(true, [&] { secondCalled = true; }, true);
  });
  Press("Yes");
  Frame(2);
  EXPECT_TRUE(Closed());
  ExpectClear();
  EXPECT_FALSE(secondCalled);
}

TEST_F(Alerts, TheTitleAndMessageSettersSetTheirTexts) {
  struct Case {
    const char* name;
    std::function<void(AlertWindow&)> call;
    const char* path;
    const char* text;
  };
  const Case cases[] = {
      {"SetMessage", [](AlertWindow& w) { w.SetMessage("x"); }, "/Panel/Message", "x"},
      {"SetLocalizedMessage", [](AlertWindow& w) { w.SetLocalizedMessage("alert_reset_game"); }, "/Panel/Message", "Start over?"},
      {"SetTitle", [](AlertWindow& w) { w.SetTitle("Careful"); }, "/Panel/Title", "Careful"},
      {"SetLocalizedTitle", [](AlertWindow& w) { w.SetLocalizedTitle("alert_yes"); }, "/Panel/Title", "Yes"},
      {"an unknown id", [](AlertWindow& w) { w.SetLocalizedTitle("alert_nope"); }, "/Panel/Title", "??"},
  };
  AlertWindow& alert = Boot();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    alert.ShowAlert("m");
    c.call(alert);
    EXPECT_EQ(Text(c.path), c.text);
    alert.Hide();
  }
}

TEST_F(Alerts, HideClosesAndClearsAnArmedWindow) {
  AlertWindow& alert = Boot();
  bool called = false;
  alert.ShowAlert("m").SetTitle("t").SetCallbackYes(true, [&] { called = true; }, true, true).SetCallbackNo(true, nullptr).ShowLoadingText(true);
  alert.Hide();
  EXPECT_TRUE(Closed());
  ExpectClear();
  // A later alert arms nothing of the old one: its loading flag is gone too.
  alert.ShowAlert("again").SetCallbackYes(true, nullptr);
  Press("Yes");
  EXPECT_FALSE(Shown("/Panel/Loading"));
  Frame(3);
  EXPECT_FALSE(called);
}

TEST_F(Alerts, AnOpenAlertSurvivesASceneLoadAndStillAnswers) {
  AlertWindow& alert = Boot();
  bool called = false;
  alert.ShowAlert("Still here").SetCallbackYes(true, [&] { called = true; });
  scenes->LoadScene("Second");
  Frame();
  ASSERT_NE(world.Find("Room"), nullptr);
  EXPECT_EQ(host->GetSystem<AlertManager>()->Window(), &alert);
  EXPECT_FALSE(Closed());
  EXPECT_EQ(Text("/Panel/Message"), "Still here");
  Press("Yes");
  Frame(2);
  EXPECT_TRUE(called);
  EXPECT_TRUE(Closed());
}

TEST_F(Alerts, EscapeAnswersNoAndReachesTheScreenBehindOnlyWhileNoAlertIsOpen) {
  AlertWindow& alert = Boot();
  BackKeyScreen screen(events);
  events.FeedKey(Engine::Key::Escape);
  EXPECT_EQ(screen.escapes, 1);

  int skips = 0;
  int declines = 0;
  alert.ShowLocalizedAlert("alert_skip_puzzle").SetCallbackYes(true, [&] { ++skips; }).SetCallbackNo(true, [&] { ++declines; });
  events.FeedKey(Engine::Key::Escape);
  // A second Escape while the answer is pending is taken and changes nothing.
  events.FeedKey(Engine::Key::Escape);
  EXPECT_EQ(screen.escapes, 1);
  Frame(2);
  EXPECT_EQ(declines, 1);
  EXPECT_EQ(skips, 0);
  EXPECT_TRUE(Closed());
  ExpectClear();

  // Closed, the window leaves the key to the screen again; other keys pass it while it is open.
  events.FeedKey(Engine::Key::Escape);
  EXPECT_EQ(screen.escapes, 2);
  alert.ShowAlert("Open").SetCallbackNo(true, nullptr);
  events.FeedKey(Engine::Key::Enter);
  EXPECT_EQ(screen.others, 1);
  alert.Hide();
  events.FeedKey(Engine::Key::Escape);
  EXPECT_EQ(screen.escapes, 3);
}

TEST_F(Alerts, EscapeNeverAgreesToAnAction) {
  struct Case {
    const char* name;
    bool yes;
    bool yesHasAction;
    bool no;
    bool yesRuns;
    bool noRuns;
    bool closes;  // only a press closes the window, so a notice's unarmed OK is seen by this
  };
  const Case cases[] = {
      {"a question", true, true, true, false, true, true},
      {"a notice with an OK", true, false, false, false, false, true},
      {"only a yes with an action", true, true, false, false, false, false},
      {"only a no", false, false, true, false, true, true},
  };
  AlertWindow& alert = Boot();
  BackKeyScreen screen(events);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    bool yesRan = false;
    bool noRan = false;
    AlertWindow::Callback yesAction;
    if (c.yesHasAction) yesAction = [&] { yesRan = true; };
    alert.ShowAlert("m").SetCallbackYes(c.yes, yesAction).SetCallbackNo(c.no, [&] { noRan = true; });
    events.FeedKey(Engine::Key::Escape);
    Frame(2);
    EXPECT_EQ(yesRan, c.yesRuns);
    EXPECT_EQ(noRan, c.noRuns);
    EXPECT_EQ(Closed(), c.closes);
    EXPECT_EQ(screen.escapes, 0) << "the window is modal";
    alert.Hide();
  }
}

TEST_F(Alerts, AnAlertOpenAcrossASceneLoadStillTakesEscapeBeforeTheNewScene) {
  AlertWindow& alert = Boot();
  bool declined = false;
  alert.ShowAlert("Still here").SetCallbackYes(true, nullptr).SetCallbackNo(true, [&] { declined = true; });
  // The new scene's controllers start during the load and listen for Escape from then on.
  std::unique_ptr<BackKeyScreen> screen;
  scenes->AddLoadedListener([&](const std::string&, int) { screen = std::make_unique<BackKeyScreen>(events); });
  scenes->LoadScene("Second");
  Frame();
  ASSERT_NE(screen, nullptr);
  events.FeedKey(Engine::Key::Escape);
  Frame(2);
  EXPECT_TRUE(declined);
  EXPECT_TRUE(Closed());
  EXPECT_EQ(screen->escapes, 0);
  events.FeedKey(Engine::Key::Escape);
  EXPECT_EQ(screen->escapes, 1);
}

TEST_F(Alerts, WithoutLocalizationTheWindowStillWorks) {
  AlertWindow& alert = Boot(false);
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "AlertManager: no LocalizationManager"));
  EXPECT_EQ(log.Count(LogLevel::Error), 0);
  bool called = false;
  alert.ShowLocalizedAlert("alert_skip_puzzle").SetCallbackYes(true, [&] { called = true; });
  EXPECT_EQ(Text("/Panel/Message"), "??");
  EXPECT_EQ(Text("/Panel/Yes/Label"), "??");
  Press("Yes");
  Frame(2);
  EXPECT_TRUE(called);
  EXPECT_TRUE(Closed());
}

TEST_F(Alerts, AManagerWithoutAWindowIsLogged) {
  world.BeginConstruction();
  Engine::SceneObject* obj = world.CreateObject("Alert");
  auto* alerts = obj->AddComponent<AlertManager>();
  world.EndConstruction();
  world.BeginConstruction();
  auto* engine = world.CreateObject("Engine")->AddComponent<OrvaneEngine>();
  world.EndConstruction();
  alerts->StartSystem(*engine);
  EXPECT_EQ(alerts->Window(), nullptr);
  EXPECT_TRUE(log.Contains(LogLevel::Error, "AlertManager: no alert window"));
}
