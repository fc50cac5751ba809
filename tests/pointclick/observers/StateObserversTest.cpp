// The game's state observers in a built game scene: the music, the HUD, the translated label and
// the moves to another place, each at the moment of the puzzleable's life cycle it reacts to.
#include <gtest/gtest.h>

#include <string>

#include "orvane/puzzle/Puzzleable.h"
#include "tests/orvane/puzzle/PuzzleTestKit.h"
#include "tests/pointclick/observers/ObserverSceneFixture.h"

using namespace ObserverTest;

namespace {

// Holds the solving phase for a few frames, so the start and the end of a solve can be told apart.
const std::string kHold = R"({"type": "PuzzleTestObserver", "m_name": "hold", "m_holdFrames": 3})";

// The hall with the gate carrying `observer`, the clock, and a label; the study as usual.
void HallWithGate(ObserverScene& scene, const std::string& observer, const std::string& gateChildren = "") {
  // The names Hall and Gate form the path Hall/Gate that the tests look up, and passing true keeps
  // the gate's test condition, which StartSolve switches on. The clock is a second puzzle that
  // stays open.
  scene.Place("Hall", Entity("Hall", Puzzle("Gate", "gate", kHold + ", " + observer, true, gateChildren) + ", " +
                                         Gate("Clock", "clock")));
}

// Gives the JSON literals true and false for splicing into a document piece; std::to_string would
// give 1 or 0.
std::string Bool(bool b) { return b ? "true" : "false"; }

// The first four fields are copied into the component and work in pairs: isOn says whether that
// moment acts at all, flagOn says what it does, true to resume and false to stop. The last two are
// the expected results.
struct BgmCase {
  const char* name;
  bool isOnStart, flagOnStart, isOnDone, flagOnDone;
  bool stoppedBefore;  // the music is stopped before the solve
  bool playsWhileSolving, playsWhenSolved;
};
// In the first row the start acts with a false flag, so the music falls silent during the solve,
// and the end acts with a true flag, so it plays again. The last row sets both flags but neither
// isOn, so music that was stopped beforehand must stay stopped.
const BgmCase kBgmCases[] = {
      {"stop at start, resume when solved", true, false, true, true, false, false, true},
      {"resume at start", true, true, false, false, true, true, true},
      {"stop when solved", false, false, true, false, false, true, false},
      {"flags alone change nothing", false, true, false, true, true, false, false},
};
struct StateBgm : ObserverScene, ::testing::WithParamInterface<BgmCase> {};

// Drives one solve through its two observable moments, listening once while the solve is held and
// once after it has ended.
TEST_P(StateBgm, StopsOrResumesTheMusicAtTheStartAndTheEndOfTheSolve) {
  const BgmCase& c = GetParam();
  {
    HallWithGate(*this, R"({"type": "PCStateBgm", "m_isOnStart": )" + Bool(c.isOnStart) + R"(, "m_flagOnStart": )" +
                            Bool(c.flagOnStart) + R"(, "m_isOnDone": )" + Bool(c.isOnDone) + R"(, "m_flagOnDone": )" +
                            Bool(c.flagOnDone) + "}");
    // The place has to be authored before this call, because Open builds the game scene and plays
    // it until the first place has faded in.
    Open();
    // Starting from silence is what lets a wrongly obeyed resume flag be noticed; with the theme
    // already playing it would change nothing.
    if (c.stoppedBefore) music->Stop();
    Frame();
    ASSERT_EQ(MusicPlays(), !c.stoppedBefore);
    StartSolve("Hall/Gate");
    // Gives the start reaction time to take effect; kHold is there to keep the end reaction from
    // arriving before the check.
    Frame(2);
    EXPECT_EQ(MusicPlays(), c.playsWhileSolving);
    // FramesUntilSolved gives -1 when its 20 frames run out, so a positive count means the gate
    // really solved.
    ASSERT_GT(FramesUntilSolved("Hall/Gate"), 0);
    Frame(3);  // a resumed track fades the old one out first
    EXPECT_EQ(MusicPlays(), c.playsWhenSolved);
  }
}
// CaseName replaces each character that is not a letter or digit, so "stop at start, resume when
// solved" becomes stop_at_start__resume_when_solved. Case names must still differ after that.
INSTANTIATE_TEST_SUITE_P(Observers, StateBgm, ::testing::ValuesIn(kBgmCases), CaseName<BgmCase>);

// When setVisibilityOnDone is set, isOnDoneVisible decides the final state; otherwise isVisible
// does. The last row has isVisible true but the override set to false, so the HUD ends hidden.
struct HudCase {
  const char* name;
  bool isVisible, setVisibilityOnDone, isOnDoneVisible;
  bool shownWhenSolved;
};
const HudCase kHudCases[] = {
      {"nothing set: stays hidden", false, false, false, false},
      {"visible: shown again", true, false, false, true},
      {"set on done, visible", false, true, true, true},
      {"set on done, hidden, wins over visible", true, true, false, false},
};
struct StateHud : ObserverScene, ::testing::WithParamInterface<HudCase> {};

// The HUD must disappear during the solve in every row, even where isVisible is true; only the
// state after solving differs between rows.
TEST_P(StateHud, HidesTheHudWhileSolvingAndSetsItWhenSolved) {
  const HudCase& c = GetParam();
  {
    HallWithGate(*this, R"({"type": "PCStateHud", "m_isVisible": )" + Bool(c.isVisible) + R"(, "m_setVisibilityOnDone": )" +
                            Bool(c.setVisibilityOnDone) + R"(, "m_isOnDoneVisible": )" + Bool(c.isOnDoneVisible) + "}");
    Open();
    SceneObject* hud = world.Find("Game/Screens/Main/Hud");
    ASSERT_NE(hud, nullptr);
    // Without a HUD that is shown at first, the later check that the solve hides it would pass for
    // nothing.
    ASSERT_TRUE(hud->IsActiveSelf());
    StartSolve("Hall/Gate");
    EXPECT_FALSE(hud->IsActiveSelf());
    ASSERT_GT(FramesUntilSolved("Hall/Gate"), 0);
    EXPECT_EQ(hud->IsActiveSelf(), c.shownWhenSolved);
  }
}
INSTANTIATE_TEST_SUITE_P(Observers, StateHud, ::testing::ValuesIn(kHudCases), CaseName<HudCase>);

// whileSolving is the label text expected once the solve has started: the entry of the locale
// table for id, or the authored "closed" when id is empty.
struct LocaleCase {
  const char* name;
  const char* id;
  const char* whileSolving;
};
const LocaleCase kLocaleCases[] = {
      {"an id", "door_open", "The door is open"},
      {"an empty id leaves the label", "", "closed"},
};
struct StateLocaleText : ObserverScene, ::testing::WithParamInterface<LocaleCase> {};

TEST_P(StateLocaleText, WritesTheTranslationWhenTheSolveStarts) {
  const LocaleCase& c = GetParam();
  {
    // The component refers to its label by the path Gate/Display:Label, so the child must be
    // called Display and carry a Label.
    HallWithGate(*this,
                 R"({"type": "PCStateLocaleText", "m_text": "Gate/Display:Label", "m_startSolveLocaleId": ")" + std::string(c.id) + R"("})",
                 Child("Display", R"({"type": "Label", "text": "closed"})"));
    Open();
    EXPECT_EQ(LabelText("Hall/Gate/Display"), "closed") << "the unsolved state leaves it";
    StartSolve("Hall/Gate");
    EXPECT_EQ(LabelText("Hall/Gate/Display"), c.whileSolving);
  }
}
INSTANTIATE_TEST_SUITE_P(Observers, StateLocaleText, ::testing::ValuesIn(kLocaleCases), CaseName<LocaleCase>);

// The route is e1, e2 after the failed attempt, back to e1 by hand, then e3 after the solve. Both
// events sit on one component, so each must react only to its own moment.
TEST_F(ObserverScene, StateNavigatorMovesOnAFailedAttemptAndWhenSolved) {
  HallWithGate(*this, R"({"type": "PCStateNavigator", "m_onUnsolvedEv": {"m_sceneId": "e2"}, "m_onSolvedEv": {"m_sceneId": "e3"}})");
  Open();
  // Reports a failed attempt without touching the condition, so the gate stays unsolved and can
  // still be solved later in the test.
  PuzzleableAt("Hall/Gate")->BroadcastUnsolved();
  EXPECT_EQ(CurrentScene(), "e2");
  // The scene id changes at once but the move itself takes frames, so it has to finish before the
  // next one is requested.
  ASSERT_GT(FramesUntilIdle(), 0);

  flow->SetNextScene("e1");
  ASSERT_GT(FramesUntilIdle(), 0);
  StartSolve("Hall/Gate");
  EXPECT_EQ(CurrentScene(), "e1") << "not while the solve is presented";
  ASSERT_GT(FramesUntilSolved("Hall/Gate"), 0);
  EXPECT_EQ(CurrentScene(), "e3");
}

// Covers two forms of a missing target: the unsolved event has an empty scene id, and the solved
// event is left out of the document altogether.
TEST_F(ObserverScene, StateNavigatorWithoutSceneIdsStaysInThePlace) {
  HallWithGate(*this, R"({"type": "PCStateNavigator", "m_onUnsolvedEv": {"m_sceneId": ""}})");
  Open();
  PuzzleableAt("Hall/Gate")->BroadcastUnsolved();
  StartSolve("Hall/Gate");
  ASSERT_GT(FramesUntilSolved("Hall/Gate"), 0);
  EXPECT_EQ(CurrentScene(), "e1");
  // The id alone would not reveal a move that led back to e1; an idle flow shows that none is
  // under way.
  EXPECT_FALSE(flow->IsBusy());
}

// The saved record has the gate solved but the clock still open, so the hall itself is unsolved.
// Restoring the solved state must not count as solving it now.
TEST_F(ObserverScene, StateNavigatorOfARebuiltSolvedPuzzleDoesNotMove) {
  // The record must be written before Open, which builds the puzzles from it.
  Saved("e1.txt",
        R"({"m_sceneId":"e1","m_puzzleEntitiesData":[)"
        R"({"m_id":"hall","m_isAlwaysAccessible":false,"m_prefabName":"Hall","m_hasSolved":false,"m_puzzleables":[)"
        R"({"m_id":"gate","m_hasSolved":true,"tags":[]},{"m_id":"clock","m_hasSolved":false,"tags":[]}]},)"
        R"({"m_id":"study","m_isAlwaysAccessible":false,"m_prefabName":"Study","m_hasSolved":false,"m_puzzleables":[)"
        R"({"m_id":"safe","m_hasSolved":false,"tags":[]}]}]})");
  HallWithGate(*this, R"({"type": "PCStateNavigator", "m_onSolvedEv": {"m_sceneId": "e3"}})");
  Open();
  ASSERT_TRUE(PuzzleableAt("Hall/Gate")->HasSolved());
  // Leaves time for a move that would start some frames after the build.
  Frame(5);
  EXPECT_EQ(CurrentScene(), "e1");
}

// Without the host's systems and the game's controllers the observers present nothing and the
// puzzle still solves.
TEST(StateObserversAlone, WithoutSystemsOrControllersThePuzzleStillSolves) {
  // This test does not use the ObserverScene fixture, so it registers the types itself.
  PuzzleTest::RegisterPuzzleTestTypes();
  EnsureObserversRegistered();
  Engine::World world;
  Engine::LogCapture log;
  PuzzleTest::FakeEntity entity;
  PuzzleTest::FakeStarter starter;
  SceneObject* object = world.CreateObject("Gate");
  auto* puzzle = object->AddComponent<Puzzleable>();
  auto* condition = object->AddComponent<PuzzleTest::TestCondition>();
  auto* bgm = object->AddComponent<Orvane::PointClick::PCStateBgm>();
  bgm->m_isOnStart = bgm->m_isOnDone = true;
  object->AddComponent<Orvane::PointClick::PCStateHud>()->m_isVisible = true;
  auto* text = object->AddComponent<Orvane::PointClick::PCStateLocaleText>();
  // There is no document to resolve a path here, so the label is assigned directly.
  text->m_text = object->AddComponent<Engine::Label>();
  text->m_text->SetText("closed");
  text->m_startSolveLocaleId = "door_open";
  puzzle->Init(starter, entity);
  condition->m_solved = true;
  // No observer holds the solve here, so three updates are enough to get from the met condition to
  // solved.
  for (int i = 0; i < 3; ++i) puzzle->UpdatePuzzleable(0.05f);
  EXPECT_TRUE(puzzle->HasSolved());
  EXPECT_EQ(text->m_text->GetText(), "closed");
  EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "IMainGameController")) << "the missing controller is reported";
}

}  // namespace
