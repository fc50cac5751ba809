// The rotating circles puzzle built from its authored template (the garden's fountain) under a
// puzzleable, played with taps through the engine's pointer routing: moves into the ring before and
// after, turns, the fixed outer basin, refused taps while something moves, the turn's angle across
// 0/360 and round more than once, a tap on the centre, the whole solution, a solved record, and
// authoring that leaves the puzzle inert.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/input/EventSystem.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiLayout.h"
#include "orvane/puzzle/Angle.h"
#include "orvane/puzzle/Puzzleable.h"
#include "orvane/puzzle/types/rotatingcircle/PuzzleRotatingCircle.h"
#include "orvane/puzzle/types/rotatingcircle/RotatingCircleComponents.h"
#include "orvane/puzzle/types/rotatingcircle/RotatingCircleContainer.h"
#include "orvane/puzzle/types/rotatingcircle/RotatingCircleRules.h"
#include "orvane/puzzle/types/rotatingcircle/RotatingCircleUnit.h"
#include "tests/orvane/puzzle/PuzzleTestKit.h"

using namespace Orvane::Puzzle;
using Engine::LogLevel;
using Engine::SceneObject;

namespace {

constexpr Engine::Vec2 kScreen{1920.0f, 1080.0f};

RulesJson J(const char* text) { return RulesJson::parse(text); }

struct FountainPuzzle : PuzzleTest::PuzzleWorld {
  Engine::EventSystem events{world};
  PuzzleTest::FakeEntity entity{"garden"};
  SceneObject* canvas = nullptr;
  SceneObject* root = nullptr;
  Puzzleable* puzzleable = nullptr;
  PuzzleRotatingCircle* puzzle = nullptr;

  FountainPuzzle() {
    Engine::ComponentRegistry& registry = Engine::ComponentRegistry::Default();
    if (!registry.Find("PuzzleRotatingCircle")) RegisterRotatingCircleComponents(registry);
    namespace fs = std::filesystem;
    const fs::path assets = BRACKMERE_ASSETS_DIR;
    fs::create_directories(content.root / "templates" / "puzzles");
    fs::copy_file(assets / "templates" / "puzzles" / "RotatingCircle.json",
                  content.root / "templates" / "puzzles" / "RotatingCircle.json", fs::copy_options::overwrite_existing);
    fs::create_directories(content.root / "pictures" / "puzzles" / "rotatingcircle");
    fs::copy(assets / "pictures" / "puzzles" / "rotatingcircle", content.root / "pictures" / "puzzles" / "rotatingcircle",
             fs::copy_options::recursive | fs::copy_options::overwrite_existing);
    for (const char* clip : {"stone_slide", "success"}) content.Clip(std::string("audio/sfx/") + clip + ".wav", 0.5);
    BuildHost();
    canvas = world.CreateObject("Canvas");
    canvas->AddComponent<Engine::Canvas>();
  }

  // Builds the template on the canvas (again, in place of an earlier one) and starts its
  // puzzleable with a record holding `tags`, as the entity would.
  void Start(bool solvedRecord = false, std::vector<std::string> tags = {}) {
    if (root) {
      root->Destroy();
      Step();
    }
    root = Build("templates/puzzles/RotatingCircle", canvas);
    ASSERT_NE(root, nullptr);
    puzzleable = Obj("Puzzle")->GetComponent<Puzzleable>();
    puzzle = Obj("Puzzle")->GetComponent<PuzzleRotatingCircle>();
    ASSERT_NE(puzzleable, nullptr);
    ASSERT_NE(puzzle, nullptr);
    entity.m_data.m_puzzleables = {PuzzleableData("fountain", solvedRecord)};
    entity.m_data.m_puzzleables[0].tags = std::move(tags);
    puzzleable->SetPuzzleData(entity.m_data.m_puzzleables[0]);
    puzzleable->Init(starter, entity);
    Step();
  }
  const std::vector<std::string>& Tags() const { return entity.m_data.m_puzzleables[0].tags; }

  SceneObject* Obj(const std::string& path) const { return root->Find(path); }
  SceneObject* Ring(int r) const { return Obj("Puzzle/Ring" + std::to_string(r)); }
  RotatingCircleContainer* Container(int r) const { return Ring(r)->GetComponent<RotatingCircleContainer>(); }
  // The slot of that name, in whichever ring it lies now.
  SceneObject* Slot(const std::string& name) const {
    for (int r = 0; r < 3; ++r)
      if (SceneObject* found = Ring(r)->Find(name)) return found;
    return nullptr;
  }
  RotatingCircleUnit* Unit(const std::string& name) const { return Slot(name)->GetComponent<RotatingCircleUnit>(); }
  // A token of the ring whose tap turns the ring, or "".
  std::string TurningToken(int r) const {
    for (const auto& ref : Container(r)->Units()) {
      const RotatingCircleUnit* unit = ref.Get();
      if (unit && !unit->IsEmpty &&
          puzzle->Board()->WhatTapDoes(r, unit->UnitIdx).m_kind == RotatingCircleTap::Kind::Turn)
        return unit->GetSceneObject()->GetName();
    }
    return {};
  }
  RulesJson Shown() const { return RotatingCircleRules().StateToJson(*puzzle->Board()); }
  float Angle(int r) const { return Ring(r)->GetRect()->GetLocalRotation(); }
  Engine::Vec2 OnScreen(const std::string& name) const { return Engine::CachedScreenBounds(*Slot(name)).Center(); }

  void TapAtPoint(Engine::Vec2 at) {
    Engine::LayoutWorld(world, kScreen);
    events.Feed({Engine::PointerInput::Phase::Down, 0, at});
    events.Feed({Engine::PointerInput::Phase::Up, 0, at});
  }
  // A finger's tap at the middle of the slot, hit-tested and routed like any other.
  void Tap(const std::string& name) {
    ASSERT_NE(Slot(name), nullptr) << name;
    Engine::LayoutWorld(world, kScreen);
    TapAtPoint(OnScreen(name));
  }
  int Sounds(const std::string& name) const {
    int n = 0;
    for (Orvane::Audio::CSound* source : Sfx()->GetSources()) {
      const std::string clip = source->GetAudioName();
      n += source->GetSceneObject()->IsActiveSelf() && (clip == name || clip == Sfx()->GetAudioClips().at(name));
    }
    return n;
  }
  void WaitForQuiet() {
    for (int i = 0; i < 200 && Sounds("stone_slide"); ++i) Step();
  }
  void Steps(float seconds) {
    for (float t = 0.0f; t < seconds; t += kFrame) Step();
  }
  void Step() {
    world.Update(kFrame);
    if (puzzleable && !puzzleable->IsDestroyed()) puzzleable->UpdatePuzzleable(kFrame);
    device.Advance(kFrame);
    world.EndFrame();
    Engine::LayoutWorld(world, kScreen);
  }
  // A tap and the time for its move or turn to finish, with the sound it made counted first.
  int TapAndSettle(const std::string& name) {
    WaitForQuiet();
    Tap(name);
    Step();
    const int sounded = Sounds("stone_slide");
    Steps(0.6f);
    return sounded;
  }
};

constexpr const char* kAuthored = R"({"rings": [
    {"static": false, "slots": [-1, -1, 2, -1, -1, 1]},
    {"static": false, "slots": [-1, 0, -1, 2, -1, -1]},
    {"static": true, "slots": [-1, 0, -1, -1, -1, 1]}]})";

}  // namespace

TEST_F(FountainPuzzle, StartsFromTheAuthoredRingsWithEverySlotASolveCondition) {
  Start();
  EXPECT_FALSE(log.Contains(LogLevel::Error, "")) << "the template builds cleanly";
  ASSERT_TRUE(puzzle->IsReady());
  EXPECT_EQ(Shown(), J(kAuthored));
  std::string error;
  ASSERT_TRUE(puzzle->AuthoredBoard(error)) << error;
  EXPECT_EQ(*puzzle->AuthoredBoard(error), *puzzle->Board());
  EXPECT_EQ(puzzleable->SolveConditions().size(), 18u);
  EXPECT_FALSE(puzzleable->CheckPuzzleableSolved());
  EXPECT_EQ(Unit("Teal1")->ContainerIdx, 0);
  EXPECT_EQ(Unit("Teal1")->UnitIdx, 2);
  EXPECT_EQ(Unit("Rose2")->ContainerIdx, 2);
  // Every slot a finger must hit is at least a fingertip wide.
  for (const char* name : {"Teal1", "Rose1", "Gold1", "Place1"}) {
    const Engine::Rect bounds = Engine::CachedScreenBounds(*Slot(name));
    EXPECT_GE(bounds.width, 96.0f) << name;
    EXPECT_GE(bounds.height, 96.0f) << name;
  }
}

TEST_F(FountainPuzzle, ATokenMovesIntoTheNeighbouringRingAndTheEmptyPlaceTakesItsPosition) {
  Start();
  const Engine::Vec2 tealWas = OnScreen("Teal1");
  const Engine::Vec2 roomWas = OnScreen("Place6");
  // The inner ring has no ring before it: the shell goes out into the middle ring's empty place.
  Tap("Teal1");
  Step();
  EXPECT_EQ(Sounds("stone_slide"), 1);
  EXPECT_TRUE(puzzle->IsBusy());
  EXPECT_EQ(Slot("Teal1")->GetParent(), Ring(1));
  EXPECT_EQ(Slot("Place6")->GetParent(), Ring(0));
  EXPECT_FALSE(Unit("Teal1")->HasSolved()) << "not while it moves";
  // A tap while it moves is refused without a sound of its own.
  ASSERT_TRUE(puzzle->IsBusy());
  Tap("Gold1");
  Step();
  EXPECT_EQ(Sounds("stone_slide"), 1);
  EXPECT_EQ(Slot("Gold1")->GetParent(), Ring(1));
  Steps(0.4f);
  EXPECT_FALSE(puzzle->IsBusy());
  // They have changed places on screen; the slot position is the same in both rings.
  EXPECT_NEAR(OnScreen("Teal1").x, roomWas.x, 0.5f);
  EXPECT_NEAR(OnScreen("Teal1").y, roomWas.y, 0.5f);
  EXPECT_NEAR(OnScreen("Place6").x, tealWas.x, 0.5f);
  EXPECT_NEAR(OnScreen("Place6").y, tealWas.y, 0.5f);
  EXPECT_EQ(Unit("Teal1")->ContainerIdx, 1);
  EXPECT_EQ(Unit("Teal1")->UnitIdx, 2);
  EXPECT_EQ(Unit("Place6")->UnitIdx, 2);
  EXPECT_EQ(Shown()["rings"][0]["slots"], J("[-1, -1, -1, -1, -1, 1]"));
  EXPECT_EQ(Shown()["rings"][1]["slots"], J("[-1, 0, 2, 2, -1, -1]"));
  // The middle ring's gold shell has room in the ring before and goes in: that is its own basin.
  EXPECT_EQ(TapAndSettle("Gold1"), 1);
  EXPECT_EQ(Slot("Gold1")->GetParent(), Ring(0));
  EXPECT_TRUE(Unit("Gold1")->HasSolved());
}

TEST_F(FountainPuzzle, TapsThatChangeNothingFromATableOfCases) {
  Start();
  const RulesJson start = Shown();
  // An empty place: nothing, and no sound.
  EXPECT_EQ(TapAndSettle("Place1"), 0);
  EXPECT_EQ(Shown(), start);
  // The fountain's centre holds no slot.
  WaitForQuiet();
  TapAtPoint(Engine::CachedScreenBounds(*Obj("Puzzle")).Center());
  Step();
  EXPECT_EQ(Sounds("stone_slide"), 0);
  EXPECT_EQ(Shown(), start);
  // A shell of the fixed outer basin with the middle ring full at its position: the sound plays,
  // and neither the basin nor anything else moves.
  EXPECT_EQ(TapAndSettle("Gold2"), 1);
  EXPECT_EQ(Shown(), start);
  EXPECT_EQ(Angle(2), 0.0f);
  EXPECT_FALSE(puzzle->IsBusy());
  // While the puzzle cannot be played (here: solved), a tap is refused without a sound.
  entity.m_data.m_puzzleables[0].m_hasSolved = true;
  EXPECT_EQ(TapAndSettle("Teal1"), 0);
  EXPECT_EQ(Shown(), start);
}

TEST_F(FountainPuzzle, AFullNeighbourTurnsTheRingBySlotOnTheCircleAcrossZeroAndRoundAgain) {
  Start();
  // Teal1 out, Gold1 in, Gold2 into the middle: now the inner ring's gold shell has no room
  // beside it at its position, and its ring turns.
  for (const char* name : {"Teal1", "Gold1", "Gold2"}) ASSERT_EQ(TapAndSettle(name), 1) << name;
  const RulesJson before = Shown();
  ASSERT_EQ(before["rings"][0]["slots"], J("[-1, 0, -1, -1, -1, 1]"));
  struct Case {
    float angleBefore;  // what the ring reads before the turn
    float expected;     // where it ends, on the circle
  };
  // Rings read back after many turns, or set by hand, may stand anywhere on the circle.
  const std::vector<Case> cases = {{0.0f, -60.0f}, {359.99997f, -60.0f}, {720.0f, -60.0f}, {-450.0f, -150.0f},
                                   {-180.0f, 120.0f}};
  RulesJson expect = before;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.angleBefore);
    Ring(0)->GetRect()->SetLocalRotation(c.angleBefore);
    WaitForQuiet();
    const std::string token = TurningToken(0);
    ASSERT_FALSE(token.empty());
    Tap(token);
    Step();
    EXPECT_EQ(Sounds("stone_slide"), 1);
    EXPECT_TRUE(Container(0)->IsTurning());
    // Half-way it stands between its start and its end, on the short way: no spin round.
    Steps(0.25f);
    EXPECT_LE(AngleDistanceDeg(Angle(0), c.angleBefore - 30.0f), 6.0f) << Angle(0);
    // A tap during the turn is refused without a sound.
    WaitForQuiet();
    if (Container(0)->IsTurning()) {
      Tap("Rose1");
      Step();
      EXPECT_EQ(Sounds("stone_slide"), 0);
    }
    Steps(0.5f);
    EXPECT_FALSE(Container(0)->IsTurning());
    EXPECT_TRUE(SameAngleDeg(Angle(0), c.expected)) << Angle(0);
    // Every slot position of the ring has advanced by one; the other rings are as they were.
    std::vector<int32_t> slots = expect["rings"][0]["slots"].get<std::vector<int32_t>>();
    std::rotate(slots.rbegin(), slots.rbegin() + 1, slots.rend());
    expect["rings"][0]["slots"] = slots;
    EXPECT_EQ(Shown(), expect);
    EXPECT_FALSE(puzzleable->CheckPuzzleableSolved()) << "a turn never solves";
  }
}

TEST_F(FountainPuzzle, TheSolutionPlayedAsTapsSolvesThePuzzleOnlyOnTheLastMove) {
  Start();
  const std::vector<std::string> taps = {"Teal1", "Gold1", "Gold2", "Gold1", "Rose1",
                                         "Gold2", "Gold1", "Teal1", "Teal2", "Rose2"};
  for (size_t i = 0; i < taps.size(); ++i) {
    SCOPED_TRACE(taps[i]);
    EXPECT_EQ(TapAndSettle(taps[i]), 1);
    if (i + 1 < taps.size()) {
      EXPECT_FALSE(puzzleable->CheckPuzzleableSolved());
    }
  }
  EXPECT_TRUE(puzzleable->CheckPuzzleableSolved());
  EXPECT_TRUE(RotatingCircleRules().IsSolved(Shown())) << Shown().dump();
  Steps(1.5f);
  EXPECT_TRUE(entity.m_data.m_puzzleables[0].m_hasSolved);
  // Once solved, the shells stay where they are.
  const RulesJson solved = Shown();
  EXPECT_EQ(TapAndSettle("Rose2"), 0);
  EXPECT_EQ(Shown(), solved);
}

TEST_F(FountainPuzzle, TheLayoutIsSavedAfterEachTapAndLaidOutAgainOnTheNextStart) {
  Start();
  EXPECT_TRUE(Tags().empty());
  // Two moves and a turn of the inner ring.
  for (const char* name : {"Teal1", "Gold1", "Gold2", "Gold1"}) ASSERT_EQ(TapAndSettle(name), 1) << name;
  ASSERT_EQ(Tags().size(), 1u);
  EXPECT_EQ(Tags()[0].rfind(PuzzleRotatingCircle::kLayoutTag, 0), 0u) << Tags()[0];
  const std::vector<std::string> saved = Tags();
  const RulesJson layout = Shown();
  std::vector<std::pair<std::string, Engine::Vec2>> places;
  for (const char* name : {"Teal1", "Teal2", "Gold1", "Gold2", "Rose1", "Rose2", "Place1", "Place6", "Place9"})
    places.emplace_back(name, OnScreen(name));
  const float turned = Angle(0);

  Start(false, saved);
  EXPECT_FALSE(log.Contains(LogLevel::Error, ""));
  EXPECT_EQ(Shown(), layout);
  EXPECT_TRUE(SameAngleDeg(Angle(0), turned)) << Angle(0);
  for (const auto& [name, at] : places) {
    SCOPED_TRACE(name);
    EXPECT_NEAR(OnScreen(name).x, at.x, 0.5f);
    EXPECT_NEAR(OnScreen(name).y, at.y, 0.5f);
  }
  // Play goes on from there: the rest of the solution solves it.
  for (const char* name : {"Rose1", "Gold2", "Gold1", "Teal1", "Teal2", "Rose2"}) ASSERT_EQ(TapAndSettle(name), 1) << name;
  EXPECT_TRUE(puzzleable->CheckPuzzleableSolved());
  // A solved record with its layout shows every shell in its basin.
  const std::vector<std::string> solvedLayout = Tags();
  Start(true, solvedLayout);
  EXPECT_TRUE(RotatingCircleRules().IsSolved(Shown())) << Shown().dump();
  EXPECT_EQ(Slot("Teal1")->GetParent(), Ring(2));
}

TEST_F(FountainPuzzle, ASavedLayoutThatDoesNotFitIsDroppedAndTheRingsStartAsAuthored) {
  // The authored layout, as the tag writes it: no turns, then each slot's ring and position.
  const std::string fits = "circles:0,0,0,0,0,0,1,0,2,0,3,0,4,0,5,1,0,1,1,1,2,1,3,1,4,1,5,2,0,2,1,2,2,2,3,2,4,2,5";
  struct Case {
    const char* what;
    std::string tag;
    const char* why;
  };
  const std::vector<Case> cases = {
      {"too few numbers", "circles:0,0,0,0,0", "it holds 5 numbers, the rings need 39"},
      {"a ring turned past its slots", "circles:6" + fits.substr(std::string("circles:0").size()), "ring 0 has turned by 6"},
      {"two slots on one place", "circles:0,0,0,0,0,0,0,0,2,0,3,0,4,0,5,1,0,1,1,1,2,1,3,1,4,1,5,2,0,2,1,2,2,2,3,2,4,2,5",
       "slot 1 stands at ring 0 position 0, which is not free"},
      {"no such ring", "circles:0,0,0,3,0,0,1,0,2,0,3,0,4,0,5,1,0,1,1,1,2,1,3,1,4,1,5,2,0,2,1,2,2,2,3,2,4,2,5",
       "slot 0 stands at ring 3"},
      {"not a number", "circles:0,0,x", "is not a number"},
      {"a negative number", "circles:-1,0,0", "is not a number"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    log.Clear();
    Start(false, {c.tag});
    EXPECT_TRUE(log.Contains(LogLevel::Error, c.why));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "the rings start as authored"));
    EXPECT_EQ(Shown(), J(kAuthored));
    EXPECT_TRUE(Tags().empty());
  }
  log.Clear();
  Start(false, {fits});
  EXPECT_FALSE(log.Contains(LogLevel::Error, ""));
  EXPECT_EQ(Shown(), J(kAuthored));
}

TEST_F(FountainPuzzle, ASolvedRecordCountsEveryShellInItsBasinWithoutMovingOne) {
  Start(true);
  EXPECT_TRUE(puzzleable->CheckPuzzleableSolved());
  EXPECT_EQ(Unit("Teal1")->ContainerIdx, 2);
  EXPECT_EQ(Slot("Teal1")->GetParent(), Ring(0)) << "nothing moves on screen";
  EXPECT_EQ(TapAndSettle("Teal1"), 0);
}

TEST_F(FountainPuzzle, RingsThatDoNotStandAsAPuzzleLeaveItInert) {
  root = Build("templates/puzzles/RotatingCircle", canvas);
  ASSERT_NE(root, nullptr);
  // Two slots of the middle ring at one slot position.
  Obj("Puzzle/Ring1/Place5")->GetComponent<RotatingCircleUnit>()->m_startIndex = 1;
  puzzleable = Obj("Puzzle")->GetComponent<Puzzleable>();
  puzzle = Obj("Puzzle")->GetComponent<PuzzleRotatingCircle>();
  entity.m_data.m_puzzleables = {PuzzleableData("fountain", false)};
  puzzleable->SetPuzzleData(entity.m_data.m_puzzleables[0]);
  puzzleable->Init(starter, entity);
  Step();
  EXPECT_TRUE(log.Contains(LogLevel::Error, "ring 1 slot Gold1: m_startIndex 1 is repeated"));
  EXPECT_FALSE(puzzle->IsReady());
  EXPECT_FALSE(puzzle->Board());
  EXPECT_EQ(TapAndSettle("Teal1"), 0);
  EXPECT_EQ(Slot("Teal1")->GetParent(), Ring(0));
}
