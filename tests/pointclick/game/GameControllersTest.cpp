// The game scene's controllers around the scene flow: the main controller's collection of parts,
// the screen switcher (refusals during a move, what each screen does to the HUD and the particle
// cameras), the picture fit for narrow screens, and the look-up of puzzles solved in other places.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/platform/Screen.h"
#include "engine/ui/RectTransform.h"
#include "pointclick/game/PCCameraManager.h"
#include "pointclick/game/PCScaleController.h"
#include "pointclick/navigation/PCOtherPuzzleLookup.h"
#include "pointclick/navigation/PCPuzzleablePlayBlocker.h"
#include "tests/pointclick/game/GameSceneFixture.h"

// Parts live in a named namespace: their dotted names appear in the look-up's log line.
namespace GameControllersTest {

// Runs the game scene's controllers one group at a time, mostly by calling them directly instead
// of waiting for the scene to do so. Probe parts append a line to this shared list whenever they
// are started or updated, so order and membership are compared as plain text, and whoever reads
// the list clears it first. The screen tests run in the full game scene, which must be idle before
// a screen may change. The scale tests need a bare world, and the look-up tests need just the host
// and its records.
std::vector<std::string> g_calls;

// Being a component lets a document attach it, and being a sub controller lets the main controller
// collect it.
class ProbePart : public Engine::Component, public Orvane::PointClick::ISubGameController {
 public:
  std::string m_name;
  template <class F>
  static void Describe(F& f) {
    f.Field("m_name", &ProbePart::m_name);
  }
  void StartSubGameController(Orvane::Core::ISceneStarter&, Orvane::PointClick::IMainGameController& main) override {
    g_calls.push_back("start " + m_name);
    m_main = &main;
  }
  void UpdateSubGameController(float) override { g_calls.push_back("update " + m_name); }
  Orvane::PointClick::IMainGameController* m_main = nullptr;
};
// Inherits the field and the logging, so a search for OtherPart has to pass over plain probes
// while a search for ProbePart may stop at either type.
class OtherPart : public ProbePart {};
// Has no tie to the sub controller interface and is attached nowhere, so a search for it must
// fail.
class AbsentPart {
 public:
  virtual ~AbsentPart() = default;
};

}  // namespace GameControllersTest

namespace {

using namespace GameSceneTest;
using namespace GameControllersTest;
using Orvane::PointClick::PCGameMainController;
using Orvane::PointClick::PCLookupData;
using Orvane::PointClick::PCOtherPuzzleLookup;
using Orvane::UI::ViewState;

void RegisterParts() {
  // The registry is shared by the whole process while a fixture is made for each test, so the
  // static initialiser lets the registration run once.
  static const bool done = [] {
    Engine::ComponentRegistry::Default().Register<ProbePart>("GameTestProbePart");
    Engine::ComponentRegistry::Default().Register<OtherPart>("GameTestOtherPart");
    return true;
  }();
  (void)done;
}

// Part("own") gives {"type": "GameTestProbePart", "m_name": "own"}. Nothing is escaped, so a name
// must not contain quotes.
std::string Part(const std::string& name, const std::string& type = "GameTestProbePart") {
  return R"({"type": ")" + type + R"(", "m_name": ")" + name + R"("})";
}

struct GameMainParts : GameScene {
  PuzzleTest::FakeStarter starter;
  PCGameMainController* main = nullptr;

  GameMainParts() {
    RegisterParts();
    // The list is global and would otherwise still hold the lines of the previous test.
    g_calls.clear();
  }
  // A main controller with parts on itself, below it (one inactive branch) and beside it.
  void BuildParts() {
    // Asleep and Beside are there to be left out. Nested lies two levels below Main, so looking at
    // direct children alone would miss it.
    SceneObject* root = Engine::DocumentLoader(world).InstantiateText(
        R"({"name": "Scene", "children": [
             {"name": "Main", "components": [{"type": "PCGameMainController"}, )" + Part("own") + R"(],
              "children": [
                {"name": "First", "components": [)" + Part("first") + R"(], "children": [
                  {"name": "Nested", "components": [)" + Part("nested", "GameTestOtherPart") + R"(]}]},
                {"name": "Asleep", "active": false, "components": [)" + Part("asleep") + R"(]},
                {"name": "Second", "components": [)" + Part("second") + R"(]}]},
             {"name": "Beside", "components": [)" + Part("beside") + R"(]}]})",
        "scenes/Parts");
    ASSERT_NE(root, nullptr);
    main = root->Find("Main")->GetComponent<PCGameMainController>();
  }
};

TEST_F(GameMainParts, StartsTheActivePartsBelowItInHierarchyOrderAndTicksThem) {
  BuildParts();
  // No frame has run yet, so the list holds the lines of this call alone. A parent comes before
  // its children, and a child's own branch before the next sibling: first, nested, second.
  main->StartSceneController(starter);
  EXPECT_EQ(g_calls, (Lines{"start own", "start first", "start nested", "start second"}));
  g_calls.clear();
  main->UpdateSceneController(kFrame);
  EXPECT_EQ(g_calls, (Lines{"update own", "update first", "update nested", "update second"}));

  // A part destroyed later is no longer ticked.
  world.Find("Scene/Main/First")->Destroy();
  // A full frame lets the destruction take effect, and the clear after it drops anything logged
  // meanwhile. Nested disappears from the expected lines too, because it was a child of First.
  Frame();
  g_calls.clear();
  main->UpdateSceneController(kFrame);
  EXPECT_EQ(g_calls, (Lines{"update own", "update second"}));
}

TEST_F(GameMainParts, GetSubControllerFindsTheFirstOfATypeOrLogsTheDottedName) {
  BuildParts();
  main->StartSceneController(starter);
  // The search is made through the const interface, which is how a part sees its main controller.
  const Orvane::PointClick::IMainGameController& asMain = *main;
  ASSERT_NE(asMain.GetSubController<ProbePart>(), nullptr);
  // Several parts match, and the first in start order wins. For OtherPart below, own and first
  // come earlier but are of the wrong type, so nested is found.
  EXPECT_EQ(asMain.GetSubController<ProbePart>()->m_name, "own");
  ASSERT_NE(asMain.GetSubController<OtherPart>(), nullptr);
  EXPECT_EQ(asMain.GetSubController<OtherPart>()->m_name, "nested");
  // Cleared so that the error checked below can only come from the failed search.
  log.Clear();
  EXPECT_EQ(asMain.GetSubController<AbsentPart>(), nullptr);
  // The C++ scope marks appear as a dot in the message, so moving AbsentPart to another namespace
  // changes the expected text.
  EXPECT_TRUE(HasError("cant find sub controller in PCGameMainController, type:GameControllersTest.AbsentPart"))
      << LogText();
}

// The screen switcher in the built game scene, with a spy on the screen manager.
struct GameScreens : GameScene {
  ScreenSpy spy;
  void SetUp() override {
    BuildGame();
    // The first place is still fading in after BuildGame, and screens are refused while the flow
    // is busy.
    FramesUntilIdle();
    // Four frames of 0.05 s make 0.2 s, twice the 0.1 s a screen fade lasts.
    Frame(4);  // the default screen's own fade
    // Added last, so the spy holds nothing about the default screen's first appearance.
    screenManager->AddScreenListener(spy);
  }
  SceneObject* Object(const std::string& path) const { return world.Find(path); }
};

TEST_F(GameScreens, ScreensAreRefusedDuringAMoveButPauseStillTaps) {
  // The move keeps the flow busy until its fades end, so the calls that follow all fall inside it.
  ASSERT_TRUE(flow->SetNextScene("e3"));
  EXPECT_FALSE(screens->CanSwitchScreen());
  screens->ShowDiary();
  screens->ShowPause();
  EXPECT_FALSE(screens->ShowScreen("diary"));
  Frame();
  EXPECT_EQ(Plays("tap"), 1) << "the tap sounds even when the switch is refused";
  EXPECT_EQ(Plays("page_turn"), 0);
  EXPECT_FALSE(spy.Saw("diary", ViewState::WillAppear));
  EXPECT_FALSE(spy.Saw("pause", ViewState::WillAppear));

  // The same pause call is honoured once the flow is idle, so the refusal leaves nothing locked.
  FramesUntilIdle();
  EXPECT_TRUE(screens->CanSwitchScreen());
  screens->ShowPause();
  Frame();
  EXPECT_TRUE(spy.Saw("pause", ViewState::WillAppear));
}

TEST_F(GameScreens, ScreensAreRefusedWhileTheShownEntityIsBusy) {
  // The hall is the first entity of e1 and so the one shown. One busy puzzleable in it is enough
  // to refuse the screen.
  PuzzleableAt("Hall/Clock")->SetIsBusy(true);
  EXPECT_FALSE(screens->ShowScreen("diary"));
  Frame();
  EXPECT_FALSE(spy.Saw("diary", ViewState::WillAppear));
  PuzzleableAt("Hall/Clock")->SetIsBusy(false);
  // No frame passes between the release and this call, so the busy state has to be read at the
  // moment of asking.
  EXPECT_TRUE(screens->ShowScreen("diary"));
  Frame();
  EXPECT_TRUE(spy.Saw("diary", ViewState::WillAppear));
}

TEST_F(GameScreens, OnlyTheMainScreenKeepsTheHudAndTheParticleCameras) {
  SceneObject* hud = Object("Game/Screens/Main/Hud");
  auto* cameras = host->GetSystem<Orvane::PointClick::PCCameraManager>();
  ASSERT_NE(cameras, nullptr);
  // Stops the test before the two index accesses below if the cameras were not resolved.
  ASSERT_EQ(cameras->m_particleCameras.size(), 2u);
  SceneObject* sparks = cameras->m_particleCameras[0];
  SceneObject* dust = cameras->m_particleCameras[1];
  ASSERT_NE(hud, nullptr);
  ASSERT_NE(sparks, nullptr);
  // Shown first, since a bar that was already hidden would pass the check below without proving
  // anything.
  inventory->SetShowing(true);

  // Calls the listener directly, so one state can be sent on its own without the rest of a screen
  // change.
  screens->OnChangeVisibility("diary", ViewState::WillAppear);
  EXPECT_FALSE(hud->IsActiveSelf());
  EXPECT_FALSE(inventory->IsShowing()) << "the bar is hidden at once";
  EXPECT_FALSE(sparks->IsActiveSelf());
  EXPECT_FALSE(dust->IsActiveSelf());

  // Only a screen about to appear counts.
  for (ViewState state : {ViewState::DidAppear, ViewState::WillDisappear, ViewState::DidDisappear}) {
    screens->OnChangeVisibility("main", state);
    EXPECT_FALSE(hud->IsActiveSelf());
    EXPECT_FALSE(sparks->IsActiveSelf());
  }

  screens->OnChangeVisibility("main", ViewState::WillAppear);
  EXPECT_TRUE(hud->IsActiveSelf());
  EXPECT_TRUE(sparks->IsActiveSelf());
  EXPECT_TRUE(dust->IsActiveSelf());

  // Through the screen manager, as the buttons do it.
  screens->ShowPause();
  Frame();
  EXPECT_FALSE(hud->IsActiveSelf());
  EXPECT_FALSE(sparks->IsActiveSelf());
}

// Area and reference have the same shape: 1500/1800 and 1000/1200 both give 0.833. Tests on this
// area therefore cannot tell a width ratio from a height ratio; the authored area further down
// can.
struct GameScale : ::testing::Test {
  Engine::World world;
  Engine::LogCapture log;
  Orvane::PointClick::PCScaleController* scale = nullptr;
  Engine::RectTransform* area = nullptr;
  Engine::RectTransform* reference = nullptr;

  GameScale() {
    SceneObject* picture = world.CreateObject("Picture");
    area = picture->GetRect();
    area->SetSize({1500.0f, 1000.0f});
    SceneObject* bg = world.CreateObject("Background");
    reference = bg->GetRect();
    reference->SetSize({1800.0f, 1200.0f});
    scale = picture->AddComponent<Orvane::PointClick::PCScaleController>();
    scale->m_bgSize = reference;
    // Screen width over height is compared with this, and a screen at or below it is scaled.
    scale->m_minAspecRatio = 1.5f;
  }
};

TEST_F(GameScale, NarrowScreensScaleTheAreaByItsHeightOverTheReference) {
  struct Case {
    int width, height;
    float expected;
  };
  // The ratios are 1.333, 1.5 and 1.778 against a minimum of 1.5, so the middle case pins the
  // boundary as inclusive.
  const Case cases[] = {
      {1024, 768, 1000.0f / 1200.0f},  // 4:3
      {1500, 1000, 1000.0f / 1200.0f},  // exactly the ratio
      {1920, 1080, 1.0f},               // wide: left alone
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
    // The cases share one area, and without this reset the wide case would still see the 0.833
    // left by the case before it.
    area->SetLocalScale({1.0f, 1.0f});
    scale->m_areaToScale = nullptr;  // its own rectangle
    Engine::Screen screen(c.width, c.height);
    world.GetServices().screen = &screen;
    PuzzleTest::FakeEntity entity;
    PuzzleTest::FakeStarter starter;
    scale->InitObserver(entity, starter);
    EXPECT_FLOAT_EQ(area->GetLocalScale().x, c.expected);
    EXPECT_FLOAT_EQ(area->GetLocalScale().y, c.expected);
    // The screen is a local of this pass, so the service pointer must be dropped before it goes
    // out of scope.
    world.GetServices().screen = nullptr;
  }
}

TEST_F(GameScale, AnAuthoredAreaIsScaledInsteadOfItsOwnRectangle) {
  SceneObject* other = world.CreateObject("Other");
  Engine::RectTransform* otherArea = other->GetRect();
  otherArea->SetSize({800.0f, 600.0f});
  scale->m_areaToScale = otherArea;
  // Takes the screen size as arguments, so no screen service is set up here.
  scale->FitTo(1024.0f, 768.0f);
  // The height gives 600/1200 = 0.5, while the width would give 800/1800 = 0.444, so this shows
  // that height decides.
  EXPECT_FLOAT_EQ(otherArea->GetLocalScale().y, 600.0f / 1200.0f);
  EXPECT_FLOAT_EQ(area->GetLocalScale().y, 1.0f);
}

// The look-up over the live place records of the game scene's host.
struct GameLookup : GameScene {
  // The records belong to the host, so the game scene itself is not built.
  void SetUp() override { BuildHost(); }
  bool Lookup(std::vector<PCLookupData> lookups) const { return PCOtherPuzzleLookup(scenes, std::move(lookups)).DoLookup(); }
};

TEST_F(GameLookup, TrueOnlyWhenEveryNamedPuzzleExistsAndIsSolved) {
  // The flags are set on the records in memory with no save, and they are what the look-up reads.
  scenes->GetPuzzleEntityData("e2", "cellar")->m_hasSolved = true;
  scenes->GetPuzzleableData("e1", "gate")->m_hasSolved = true;
  struct Case {
    const char* name;
    std::vector<PCLookupData> lookups;
    bool expected;
  };
  // Each entry is a place id, then entity ids, then puzzleable ids. The cellar is solved, yet
  // asking e1 for it fails because names are searched within the given place. A misspelt name
  // counts as unsolved instead of being skipped.
  const Case cases[] = {
      {"empty list", {}, true},
      {"solved entity of another place", {{"e2", {"cellar"}, {}}}, true},
      {"solved puzzleable", {{"e1", {}, {"gate"}}}, true},
      {"both kinds", {{"e2", {"cellar"}, {}}, {"e1", {}, {"gate"}}}, true},
      {"unsolved entity", {{"e1", {"hall"}, {}}}, false},
      {"unsolved puzzleable after solved ones", {{"e2", {"cellar"}, {}}, {"e1", {}, {"gate", "clock"}}}, false},
      {"unknown entity name", {{"e2", {"celar"}, {}}}, false},
      {"unknown puzzleable name", {{"e1", {}, {"gat"}}}, false},
      {"entity named in the wrong place", {{"e1", {"cellar"}, {}}}, false},
      {"unknown place", {{"e9", {"cellar"}, {}}}, false},
  };
  for (const Case& c : cases) EXPECT_EQ(Lookup(c.lookups), c.expected) << c.name;
}

TEST_F(GameLookup, WithoutPlaceRecordsOnlyAnEmptyListHolds) {
  // With nothing to look up the missing records do not matter. One named entity is enough to make
  // the answer false and log an error.
  EXPECT_TRUE(PCOtherPuzzleLookup(nullptr, {}).DoLookup());
  EXPECT_FALSE(PCOtherPuzzleLookup(nullptr, {{"e2", {"cellar"}, {}}}).DoLookup());
  EXPECT_TRUE(HasError("PCOtherPuzzleLookup")) << LogText();
}

TEST_F(GameLookup, PlayBlockerAsksTheHostsRecordsAtEveryCheck) {
  Orvane::PointClick::PCPuzzleablePlayBlocker* blocker =
      world.CreateObject("Blocker")->AddComponent<Orvane::PointClick::PCPuzzleablePlayBlocker>();
  blocker->m_puzEntLookups = {{"e2", {"cellar"}, {}}};
  EXPECT_FALSE(blocker->CanPlayPuzzleable()) << "blocked before it is set up";
  PuzzleTest::FakeStarter starter;
  // The blocker reaches the place records through the starter's engine.
  starter.m_engine = host;
  PuzzleTest::FakeEntity entity;
  blocker->InitPlayCondition(starter, entity);
  EXPECT_FALSE(blocker->CanPlayPuzzleable());
  // The blocker is not set up again after this change, so its next answer must come from the live
  // record.
  scenes->GetPuzzleEntityData("e2", "cellar")->m_hasSolved = true;
  EXPECT_TRUE(blocker->CanPlayPuzzleable());

  blocker->m_puzEntLookups = {};
  // Set up again after the list changes, so the new list is the one in force.
  blocker->InitPlayCondition(starter, entity);
  EXPECT_TRUE(blocker->CanPlayPuzzleable()) << "an empty list blocks nothing";
}

}  // namespace
