// The two-ways rotation puzzle built from a document and played by taps on its areas: linear turns to
// whole degrees, taps refused while a turn runs, a wheel shared by two areas, targets met on the
// circle (a wheel turned to 360 meets a target of 0) with their tweens and sounds, the solved delay,
// and boards that cannot be played.
#include <gtest/gtest.h>

#include <string>

#include "engine/ui/Picture.h"
#include "engine/ui/RectTransform.h"
#include "orvane/puzzle/IPuzzleableCore.h"
#include "orvane/puzzle/PuzzleableData.h"
#include "orvane/puzzle/types/twoways/PuzzleTwoWaysRotation.h"
#include "orvane/puzzle/types/twoways/TwoWaysRotationComponents.h"
#include "orvane/puzzle/types/twoways/TwoWaysRotationTapArea.h"
#include "orvane/puzzle/types/twoways/TwoWaysRotationUnit.h"
#include "tests/orvane/puzzle/PuzzleTestKit.h"

using namespace Orvane::Puzzle;

namespace {

// Stands in for the puzzleable: only CanPlay matters to the puzzle.
class FakePuzzleable : public IPuzzleableCore {
 public:
  bool canPlay = true;
  IPuzzleEntity* PuzzleEntity() const override { return nullptr; }
  PuzzleableData& PuzzleData() override { return m_data; }
  const PuzzleableData& PuzzleData() const override { return m_data; }
  void SetPuzzleData(PuzzleableData&) override {}
  bool CanPlay() const override { return canPlay; }
  bool IsBusy() const override { return false; }
  void SetIsBusy(bool) override {}
  void BroadcastUnsolved() override {}

 private:
  PuzzleableData m_data;
};

// Two wheels: A (step 90, at `angleA`) and B (step 45, at 0). Left turns A and B counter-clockwise,
// Right turns B clockwise; each turn takes one second. A's lamp fades in when its target is met.
std::string Document(float angleA, const std::string& targets, float solvedDelay = 0.0f,
                     const std::string& leftUnits = R"(["A", "B"])") {
  return R"({"name": "Scope", "components": [{"type": "PuzzleTwoWaysRotation", "m_solvedDelay": )" +
         std::to_string(solvedDelay) + R"(, "m_onTapSfx": [{"m_sfxName": "tap"}], "m_target": )" + targets +
         R"(}], "children": [
    {"name": "A", "rect": {"size": [300, 300], "rotation": )" + std::to_string(angleA) + R"(},
     "components": [{"type": "Picture"}, {"type": "TwoWaysRotationUnit", "m_rotation": 90, "m_duration": 1}]},
    {"name": "B", "rect": {"size": [200, 200]},
     "components": [{"type": "Picture"}, {"type": "TwoWaysRotationUnit", "m_rotation": 45, "m_duration": 1}]},
    {"name": "Lamp", "components": [{"type": "Picture", "color": [1, 1, 1, 0]},
      {"type": "TweenFade", "m_tweenData": {"m_id": "lit"}, "m_type": 0, "m_fadeData": [{"m_alpha": 1.0,
        "m_tween": {"m_tweenType": 0, "m_easeType": 0, "m_timeData": {"m_duration": {"m_min": 0.5, "m_max": 0.5}}}}]}]},
    {"name": "Left", "rect": {"size": [120, 120]}, "components": [{"type": "Picture"},
      {"type": "TwoWaysRotationTapArea", "m_units": )" + leftUnits + R"(, "m_isClockWise": false}]},
    {"name": "Right", "rect": {"size": [120, 120]}, "components": [{"type": "Picture"},
      {"type": "TwoWaysRotationTapArea", "m_units": ["B"], "m_isClockWise": true}]}]})";
}

std::string TargetA(float angle, const char* tween = "lit") {
  return R"([{"m_unit": "A", "m_rotation": )" + std::to_string(angle) + R"(, "m_onReachedTween": ")" + tween +
         R"(", "m_tweenObjs": ["Lamp"], "m_reachedSfx": [{"m_sfxName": "brass"}]}])";
}

struct TwoWaysPuzzle : PuzzleTest::PuzzleWorld {
  FakePuzzleable puzzleable;
  Engine::SceneObject* root = nullptr;
  PuzzleTwoWaysRotation* puzzle = nullptr;

  TwoWaysPuzzle() {
    Engine::ComponentRegistry& registry = Engine::ComponentRegistry::Default();
    if (!registry.Find("PuzzleTwoWaysRotation")) RegisterTwoWaysRotationComponents(registry);
    BuildHost();
  }

  void Start(const std::string& document) {
    root = Engine::DocumentLoader(world).InstantiateText(document, "templates/TestScope");
    ASSERT_NE(root, nullptr);
    puzzle = root->GetComponent<PuzzleTwoWaysRotation>();
    ASSERT_NE(puzzle, nullptr);
    puzzle->StartVariant(starter, puzzleable);
  }
  void Step(float dt = kFrame) {
    if (puzzle) puzzle->UpdateVariant(dt);
    world.Update(dt);
    device.Advance(dt);
    world.EndFrame();
  }
  void Wait(float seconds) {
    for (float t = 0; t < seconds - 1e-4f; t += kFrame) Step();
  }
  // Destroys the board and silences every effect, for the next case.
  void DropBoard() {
    root->Destroy();
    root = nullptr;
    puzzle = nullptr;
    Step();
    if (Orvane::Audio::SfxManager* sfx = Sfx()) sfx->StopAllAudio();
    Step();
  }
  void TapOn(const char* area) { PuzzleTest::Tap(root->Find(area)); }
  float Angle(const char* wheel) const { return root->Find(wheel)->GetRect()->GetWorldRotation(); }
  float LampAlpha() const { return root->Find("Lamp")->GetComponent<Engine::Picture>()->GetAlpha(); }
};

TEST_F(TwoWaysPuzzle, ATapTurnsTheAreasWheelsLinearlyAndRefusesTapsUntilEveryOneHasStopped) {
  Start(Document(10.4f, TargetA(180)));
  TapOn("Left");
  Step();
  EXPECT_EQ(Plays("tap"), 1);
  EXPECT_TRUE(puzzle->GetLocked());
  Wait(0.45f);  // about half way: A from 10 towards 100, B from 0 towards 45, both at the same pace
  const float partA = (Angle("A") - 10.0f) / 90.0f, partB = Angle("B") / 45.0f;
  EXPECT_GT(partA, 0.3f);
  EXPECT_LT(partA, 0.7f);
  EXPECT_NEAR(partA, partB, 0.01f);
  // Refused while turning: B does not set off clockwise.
  TapOn("Right");
  TapOn("Left");
  Wait(0.6f);
  EXPECT_FALSE(puzzle->GetLocked());
  // 10.4 + 90 ends on the whole degree 100.
  EXPECT_NEAR(Angle("A"), 100.0f, 1e-3f);
  EXPECT_NEAR(Angle("B"), 45.0f, 1e-3f);
  // Now the right area takes its tap: B goes back clockwise, below 0 to 315... via 0.
  TapOn("Right");
  Wait(1.1f);
  EXPECT_NEAR(Angle("A"), 100.0f, 1e-3f);
  EXPECT_NEAR(Angle("B"), 0.0f, 1e-3f);
  TapOn("Right");
  Wait(0.5f);
  // A wheel shared by two areas is advanced once a frame, by the area turning it: about half way at
  // half time, not at its end.
  EXPECT_GT(Angle("B"), 325.0f);
  EXPECT_LT(Angle("B"), 350.0f);
  Wait(0.6f);
  EXPECT_NEAR(Angle("B"), 315.0f, 1e-3f);
  EXPECT_FALSE(puzzle->HasSolved());
}

TEST_F(TwoWaysPuzzle, AWheelTurnedOntoItsTargetMeetsItOnTheCircleWithItsTweenAndSound) {
  // A from 270 counter-clockwise ends on 360, read back near 0 or near 360: it meets a target of 0
  // and one of 360 alike. From 265 it ends on 355, five degrees short of 0: not met.
  struct Case {
    float start, target;
    int taps;
    bool met;
  };
  for (const Case& c : {Case{270, 0, 1, true}, Case{270, 360, 1, true}, Case{-450, 0, 1, true}, Case{720, 0, 4, true},
                        Case{720, 0, 1, false}, Case{265, 0, 1, false}}) {
    SCOPED_TRACE(std::to_string(c.start) + " to " + std::to_string(c.target));
    Start(Document(c.start, TargetA(c.target)));
    for (int i = 0; i < c.taps; ++i) {
      TapOn("Left");
      Wait(1.1f);
    }
    EXPECT_EQ(puzzle->HasSolved(), c.met);
    EXPECT_EQ(puzzle->m_target.empty(), c.met);
    Step();
    EXPECT_EQ(Plays("brass"), c.met ? 1 : 0);
    Wait(0.6f);
    EXPECT_NEAR(LampAlpha(), c.met ? 1.0f : 0.0f, 1e-3f);
    DropBoard();
  }
}

TEST_F(TwoWaysPuzzle, TwoTargetsMetAtTheEndOfOneTurnEachPlayTheirTweenToTheEnd) {
  // A to 90 and B to 45 on the same tap; B's target also lights the lamp, with its own tween.
  Start(Document(0, R"([{"m_unit": "A", "m_rotation": 90, "m_onReachedTween": "lit", "m_tweenObjs": ["Lamp"]},
                        {"m_unit": "B", "m_rotation": 45, "m_onReachedTween": "lit", "m_tweenObjs": ["Lamp"]}])"));
  TapOn("Left");
  Wait(1.1f);
  EXPECT_TRUE(puzzle->HasSolved());
  Wait(0.6f);
  EXPECT_NEAR(LampAlpha(), 1.0f, 1e-3f);
}

TEST_F(TwoWaysPuzzle, ATargetNotReachedByThisTurnWaitsAndOneMetStaysMet) {
  Start(Document(0, R"([{"m_unit": "A", "m_rotation": 90}, {"m_unit": "B", "m_rotation": 0}])"));
  TapOn("Left");  // A on 90: met; B on 45
  Wait(1.1f);
  ASSERT_EQ(puzzle->m_target.size(), 1u);
  TapOn("Left");  // A leaves 90; B on 90
  Wait(1.1f);
  EXPECT_EQ(puzzle->m_target.size(), 1u);
  TapOn("Right");
  Wait(1.1f);
  TapOn("Right");  // B back on 0
  Wait(1.1f);
  EXPECT_TRUE(puzzle->HasSolved());
  // Solved: no more taps.
  TapOn("Left");
  Step();
  EXPECT_FALSE(puzzle->GetLocked());
}

TEST_F(TwoWaysPuzzle, WithASolvedDelayTheSolveWaitsAndTapsAreRefusedMeanwhile) {
  Start(Document(0, TargetA(90), 1.5f));
  TapOn("Left");
  Wait(1.1f);
  EXPECT_TRUE(puzzle->IsInSolvedDelay());
  EXPECT_FALSE(puzzle->HasSolved());
  TapOn("Right");
  Step();
  EXPECT_FALSE(puzzle->GetLocked());
  Wait(1.2f);
  EXPECT_FALSE(puzzle->HasSolved());
  Wait(0.4f);
  EXPECT_TRUE(puzzle->HasSolved());
  EXPECT_FALSE(puzzle->IsInSolvedDelay());
}

TEST_F(TwoWaysPuzzle, TapsAreRefusedWhileThePuzzleableCannotBePlayed) {
  Start(Document(0, TargetA(90)));
  puzzleable.canPlay = false;
  TapOn("Left");
  Wait(1.1f);
  EXPECT_NEAR(Angle("A"), 0.0f, 1e-3f);
  EXPECT_EQ(Plays("tap"), 0);
  puzzleable.canPlay = true;
  TapOn("Left");
  Wait(1.1f);
  EXPECT_TRUE(puzzle->HasSolved());
}

TEST_F(TwoWaysPuzzle, ABoardThatCannotBePlayedIsLoggedAndTakesNoTaps) {
  // An area without wheels would wait for ever; one naming a wheel twice would stop once of two.
  for (const std::string& units : {std::string("[]"), std::string(R"(["A", "A"])")}) {
    SCOPED_TRACE(units);
    log.Clear();
    Start(Document(0, TargetA(90), 0.0f, units));
    EXPECT_TRUE(puzzle->IsInert());
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "the puzzle does not play"));
    EXPECT_EQ(root->Find("Left")->GetComponent<Engine::EventTrigger>(), nullptr);
    DropBoard();
  }
  Start(Document(0, R"([{"m_unit": null, "m_rotation": 90}])"));
  EXPECT_TRUE(puzzle->IsInert());
  EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "m_target 0 names no wheel"));
}

}  // namespace
