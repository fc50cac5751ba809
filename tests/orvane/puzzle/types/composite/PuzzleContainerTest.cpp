// The composite puzzle's components built from small documents: dials that turn once a tap and
// read their angle on the circle, the solved report through validators and items, the forbidden
// combinations, toggles and the resetting container with its sound, and the authored-fault check.
#include "orvane/puzzle/types/composite/PuzzleContainer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/Picture.h"
#include "engine/ui/RectTransform.h"
#include "orvane/puzzle/Angle.h"
#include "orvane/puzzle/types/composite/CompositeComponents.h"
#include "orvane/puzzle/types/composite/PuzzleCompRotatable.h"
#include "orvane/puzzle/types/composite/PuzzleCompSelectable.h"
#include "orvane/puzzle/types/composite/PuzzleContainerResetable.h"
#include "orvane/puzzle/types/composite/PuzzleItem.h"
#include "tests/orvane/puzzle/PuzzleTestKit.h"
#include "tests/orvane/puzzle/types/laser/LaserPuzzleFixture.h"

using namespace Orvane::Puzzle;
using Engine::Json;
using Engine::SceneObject;

namespace {

constexpr float kTurn = 0.2f;

Json Timed(float duration) {
  return {{"m_tweenType", 0}, {"m_easeType", 0}, {"m_timeData", {{"m_duration", {{"m_min", duration}, {"m_max", duration}}}}}};
}

// A dial item: its element turned to `rotation`, turning `delta` per tap.
Json Dial(const std::string& name, float rotation, int delta, std::vector<int> correct) {
  return {{"name", name},
          {"rect", {{"size", {200, 200}}, {"rotation", rotation}}},
          {"components", Json::array({{{"type", "Picture"}},
                                      {{"type", "PuzzleItem"}},
                                      {{"type", "PuzzleCompRotatable"},
                                       {"TapSound", {{"m_sfxName", "tap"}}},
                                       {"CorrectRotations", correct},
                                       {"DeltaRotation", delta},
                                       {"Speed", kTurn}}})}};
}
// A switch item whose "On" picture fades in when selected and out when unselected.
Json Switch(const std::string& name, bool needOn) {
  const auto fade = [](const char* id, float alpha) {
    return Json{{"type", "TweenFade"}, {"m_tweenData", {{"m_id", id}}}, {"m_type", 0},
                {"m_fadeData", Json::array({{{"m_alpha", alpha}, {"m_tween", Timed(0.1f)}}})}};
  };
  return {{"name", name},
          {"rect", {{"size", {150, 300}}}},
          {"components", Json::array({{{"type", "Picture"}},
                                      {{"type", "PuzzleItem"}},
                                      {{"type", "PuzzleCompSelectable"},
                                       {"NeedSelected", needOn},
                                       {"SfxOnToggle", {{"m_sfxName", "turn"}}}}})},
          {"children", Json::array({{{"name", "On"},
                                     {"components", Json::array({{{"type", "Picture"}, {"color", {1, 1, 1, 0}}},
                                                                 fade("onselect", 1.0f), fade("onunselect", 0.0f)})}}})}};
}
Json Forbid(std::vector<std::vector<int>> combos) {
  Json list = Json::array();
  for (const auto& c : combos) list.push_back({{"Combo", c}});
  return {{"type", "PuzzleComboChecker"}, {"Combos", list}};
}

struct Composite : PuzzleTest::PuzzleWorld {
  LaserTest::FakePuzzleable puzzleable;
  SceneObject* root = nullptr;
  PuzzleContainer* container = nullptr;

  Composite() {
    RegisterCompositeComponents(Engine::ComponentRegistry::Default());
    BuildHost();
  }

  // A container of `type` (with its own fields) holding `items`, with more components beside it.
  void Build(std::vector<Json> items, Json extra = Json::array(), Json containerFields = {{"type", "PuzzleContainer"}}) {
    Json components = Json::array({containerFields});
    for (const Json& c : extra) components.push_back(c);
    const Json doc = {{"name", "Box"}, {"components", components}, {"children", items}};
    root = Engine::DocumentLoader(world).InstantiateJson(doc, "templates/TestComposite");
    ASSERT_NE(root, nullptr);
    container = root->GetComponent<PuzzleContainer>();
    ASSERT_NE(container, nullptr);
  }
  void Start() { container->StartVariant(starter, puzzleable); }
  void Step(int frames = 1) {
    for (int i = 0; i < frames; ++i) {
      container->UpdateVariant(kFrame);
      Frame();
    }
  }
  PuzzleCompRotatable* DialAt(const std::string& name) const { return root->Find(name)->GetComponent<PuzzleCompRotatable>(); }
  PuzzleCompSelectable* SwitchAt(const std::string& name) const { return root->Find(name)->GetComponent<PuzzleCompSelectable>(); }
  float Rotation(const std::string& name) const { return root->Find(name)->GetRect()->GetWorldRotation(); }
  float OnAlpha(const std::string& name) const { return root->Find(name + "/On")->GetComponent<Engine::Picture>()->GetAlpha(); }
  // A tap, then the frames of a whole turn.
  void Turn(const std::string& name) {
    PuzzleTest::Tap(root->Find(name));
    Step(static_cast<int>(kTurn / kFrame) + 2);
  }
  void Toggle(const std::string& name) {
    PuzzleTest::Tap(root->Find(name));
    Step(4);
  }
};

}  // namespace

TEST_F(Composite, ADialTurnsOncePerTapAndReportsWhereItStops) {
  Build({Dial("D", 270, 90, {0})});
  Start();
  EXPECT_FALSE(container->HasSolved());
  PuzzleTest::Tap(root->Find("D"));
  EXPECT_EQ(DialAt("D")->DataSource(), 0) << "the logical angle moves at the tap, past 360 onto 0";
  Step();
  EXPECT_EQ(Plays("tap"), 1);
  EXPECT_TRUE(DialAt("D")->IsTurning());
  PuzzleTest::Tap(root->Find("D"));  // while it turns
  EXPECT_EQ(DialAt("D")->DataSource(), 0) << "a tap during a turn is not taken";
  EXPECT_FALSE(container->HasSolved()) << "the report waits for the turn to end";
  Step(static_cast<int>(kTurn / kFrame) + 2);
  EXPECT_FALSE(DialAt("D")->IsTurning());
  EXPECT_NEAR(AngleDistanceDeg(Rotation("D"), 0.0f), 0.0f, 1e-3f) << Rotation("D");
  EXPECT_TRUE(DialAt("D")->HasSolved());
  EXPECT_TRUE(container->HasSolved());
  EXPECT_EQ(Plays("tap"), 1);

  // Turning backwards wraps below 0; a dial the puzzle may not play takes no tap.
  root->Destroy();
  Frame();
  Build({Dial("D", 0, -90, {180})});
  Start();
  Turn("D");
  EXPECT_EQ(DialAt("D")->DataSource(), 270);
  EXPECT_NEAR(AngleDistanceDeg(Rotation("D"), 270.0f), 0.0f, 1e-3f);
  puzzleable.canPlay = false;
  Turn("D");
  EXPECT_EQ(DialAt("D")->DataSource(), 270);
}

TEST_F(Composite, DialsReadTheirAuthoredAngleOnTheCircle) {
  struct Case {
    float rotation;
    int correct;
  };
  // Read as a whole degree and wrapped after rounding: 359.7 is 0, not 360.
  for (const Case& c : {Case{359.7f, 0}, Case{-450.0f, 270}, Case{720.0f, 0}, Case{89.6f, 90}, Case{-0.2f, 0}}) {
    SCOPED_TRACE(c.rotation);
    Build({Dial("D", c.rotation, 90, {c.correct})});
    Start();
    EXPECT_EQ(DialAt("D")->DataSource(), c.correct);
    EXPECT_TRUE(container->HasSolved()) << "a dial authored on its angle reports at start";
    root->Destroy();
    Frame();
  }
  // Every piece authored in place: the last dial's report at start finds all solved.
  Build({Dial("A", 90, 90, {90}), Switch("S", false), Dial("B", 180, 90, {180})});
  Start();
  EXPECT_TRUE(container->HasSolved());
  root->Destroy();
  Frame();

  // Not while the puzzle cannot be played: a solved record is force-solved instead.
  puzzleable.canPlay = false;
  Build({Dial("D", 0, 90, {0})});
  Start();
  EXPECT_FALSE(container->HasSolved());
  container->ForceSolve();
  EXPECT_TRUE(container->HasSolved());
  EXPECT_EQ(DialAt("D")->DataSource(), 0) << "a forced solve moves no piece";
}

TEST_F(Composite, AForbiddenCombinationHoldsThePuzzleUntilADialMovesOn) {
  // Two dials whose faces differ: symbol X stands at 0 on A and at 90 on B, symbol Y at 90 on A and
  // at 180 on B. Either may show either, but not both the same one.
  Build({Dial("A", 270, 90, {0, 90}), Dial("B", 0, 90, {90, 180})}, Json::array({Forbid({{0, 90}, {90, 180}})}));
  Start();
  Turn("A");  // A on X (0); B is still off its symbols
  EXPECT_FALSE(container->HasSolved());
  Turn("B");  // B on X (90): 0, 90 refused though each dial is right
  EXPECT_TRUE(DialAt("A")->HasSolved() && DialAt("B")->HasSolved());
  EXPECT_FALSE(container->HasSolved());
  Turn("B");  // B on Y (180)
  EXPECT_TRUE(container->HasSolved());
  Turn("B");  // B turned on: the puzzle stays solved
  EXPECT_FALSE(DialAt("B")->HasSolved());
  EXPECT_TRUE(container->HasSolved());

  // Entries compare as sets: 90, 180, 180 also refuses 90, 180, 90.
  root->Destroy();
  Frame();
  Build({Dial("A", 90, 90, {90, 180}), Dial("B", 180, 90, {90, 180}), Dial("C", 0, 90, {90, 180})},
        Json::array({Forbid({{90, 180, 180}})}));
  Start();
  Turn("C");  // 90, 180, 90
  EXPECT_FALSE(container->HasSolved());
  Turn("C");  // 90, 180, 180
  EXPECT_FALSE(container->HasSolved());
  Turn("A");  // 180, 180, 180: no 90 left
  EXPECT_TRUE(container->HasSolved());
}

TEST_F(Composite, TheCombinationLeavesOutItemsWithoutAValue) {
  Build({Dial("A", 0, 90, {0, 90}), Switch("S", false), Dial("B", 90, 90, {0, 90})},
        Json::array({Forbid({{0, 90}})}));
  Start();
  EXPECT_FALSE(container->HasSolved()) << "0 and 90 are forbidden; the switch adds nothing to the list";
  Turn("B");
  Turn("B");
  Turn("B");  // B on 0: 0, 0 is allowed
  EXPECT_TRUE(container->HasSolved());
}

TEST_F(Composite, TooManyTogglesAwaySnapAllBackUnlessTheTapSolves) {
  const Json resetting = {{"type", "PuzzleContainerResetable"}, {"ResetCounter", 3}, {"SfxOnReset", {{"m_sfxName", "locked"}}}};
  Build({Switch("A", true), Switch("B", true), Switch("C", false), Switch("D", true)}, Json::array(), resetting);
  auto* resetable = root->GetComponent<PuzzleContainerResetable>();
  Start();
  Toggle("C");
  Toggle("C");  // back to its initial state: no longer counted
  EXPECT_EQ(resetable->SelectedCount(), 0u);
  EXPECT_EQ(Plays("turn"), 2);
  Toggle("A");
  Toggle("C");
  EXPECT_NEAR(OnAlpha("A"), 1.0f, 1e-3f);
  Toggle("B");  // the third away, and the puzzle unsolved: all off
  for (const char* name : {"A", "B", "C", "D"}) {
    SCOPED_TRACE(name);
    EXPECT_FALSE(SwitchAt(name)->IsSelected());
    EXPECT_NEAR(OnAlpha(name), 0.0f, 1e-3f);
  }
  EXPECT_EQ(resetable->SelectedCount(), 0u);
  EXPECT_EQ(Plays("locked"), 1);
  EXPECT_EQ(Plays("turn"), 5) << "the reset throws the switches back silently";
  EXPECT_FALSE(container->HasSolved());

  Toggle("A");
  Toggle("B");
  Toggle("D");  // the third away solves: no reset
  EXPECT_TRUE(container->HasSolved());
  for (const char* name : {"A", "B", "D"}) EXPECT_TRUE(SwitchAt(name)->IsSelected()) << name;
  EXPECT_EQ(Plays("locked"), 1);

  puzzleable.canPlay = false;
  Toggle("C");
  EXPECT_FALSE(SwitchAt("C")->IsSelected()) << "no toggle while the puzzle cannot be played";
}

TEST_F(Composite, ADialThatNeverReachesACorrectAngleIsReportedWithItsField) {
  Build({Dial("Good", 0, 90, {90}), Dial("Odd", 0, 120, {90})});
  std::string error;
  EXPECT_FALSE(PuzzleContainer::ReadBoard(*container, error));
  EXPECT_NE(error.find("Box/Odd"), std::string::npos) << error;
  EXPECT_NE(error.find("DeltaRotation / CorrectRotations"), std::string::npos) << error;
  Start();  // logged, and the rest of the puzzle is built
  EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "never reaches a correct angle"));
  Turn("Good");
  EXPECT_TRUE(DialAt("Good")->HasSolved());

  root->Destroy();
  Frame();
  Build({Dial("A", 0, 90, {90}), Switch("S", true)}, Json::array({Forbid({{90}})}));
  const std::optional<CompositeBoard> board = PuzzleContainer::ReadBoard(*container, error);
  ASSERT_TRUE(board) << error;
  EXPECT_EQ(board->m_pieces.size(), 2u);
  EXPECT_EQ(board->m_forbidden, (std::vector<std::vector<int32_t>>{{90}}));
}
