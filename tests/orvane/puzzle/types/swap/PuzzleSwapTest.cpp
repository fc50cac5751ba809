// The swap puzzles' components through real pointer routing and a real effect manager: a tap
// selects a piece and the next one swaps it with the piece tapped, tapping the selected piece puts
// it down, taps are refused while play is blocked or the piece's tweens run, the pieces take on
// the place's rotation, scale and drawing order as authored, the ring's solve test, the shuffled
// start and the save record that brings an arrangement back, and boards that cannot be solved.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "engine/input/EventSystem.h"
#include "engine/input/PointerEvents.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiLayout.h"
#include "orvane/puzzle/types/swap/PuzzleSwapOrder.h"
#include "orvane/puzzle/types/swap/PuzzleSwapping.h"
#include "orvane/puzzle/types/swap/SwapComponents.h"
#include "orvane/puzzle/types/swap/SwapOrderUnit.h"
#include "orvane/puzzle/types/swap/SwapUnit.h"
#include "tests/orvane/puzzle/types/laser/LaserPuzzleFixture.h"

using Engine::Json;
using Engine::SceneObject;
using Engine::Vec2;
using namespace Orvane::Puzzle;

namespace {

std::string LogText(const Engine::LogCapture& log) {
  std::string text;
  for (const Engine::LogCapture::Line& line : log.Lines()) text += line.text + "\n";
  return text;
}
constexpr float kSelectTime = 0.1f;

Json Scale(const std::string& id, float to) {
  return {{"type", "TweenScale"}, {"m_tweenData", {{"m_id", id}}}, {"m_type", 2},
          {"m_scaleData", Json::array({{{"m_scale", {to, to}}, {"m_tween", LaserTest::Timed(kSelectTime)}}})}};
}

// One piece 120 units square at (x, y), grown a little while selected, with a mark that lights
// for a right place ("oncorrect") and goes dark for a wrong one ("onwrong").
Json Piece(const std::string& type, int i, Vec2 at, Json fields = Json::object()) {
  Json unit = {{"type", type}};
  unit.update(fields);
  if (type == "SwapUnit" && !unit.contains("m_correctTweenObjs")) {
    unit["m_isUsingCorrectTween"] = true;
    unit["m_correctTweenObjs"] = {"P" + std::to_string(i) + "/Mark"};
  }
  return {{"name", "P" + std::to_string(i)},
          {"rect", {{"position", {at.x, at.y}}, {"size", {120, 120}}}},
          {"components", Json::array({{{"type", "Picture"}}, unit, Scale("onselect", 1.2f), Scale("onunselect", 1.0f)})},
          {"children", Json::array({{{"name", "Mark"},
                                     {"components", Json::array({{{"type", "Picture"}, {"color", {1, 1, 1, 0}}},
                                                                 LaserTest::Fade("oncorrect", 1.0f),
                                                                 LaserTest::Fade("onwrong", 0.0f)})}}})}};
}

struct Swap : LaserTest::LaserPuzzle {
  Swap() {
    static const bool registered = [] {
      RegisterSwapComponents(Engine::ComponentRegistry::Default());
      return true;
    }();
    (void)registered;
    canvas = world.CreateObject("canvas");
    canvas->AddComponent<Engine::Canvas>();
  }

  // The board with `pieces` under a puzzle component of `type` with `fields`.
  void Build(const std::string& type, Json fields, Json pieces) {
    Json puzzleComponent = {{"type", type}, {"m_swapSound", {{"m_sfxName", "tap"}}}};
    puzzleComponent.update(fields);
    board = Engine::DocumentLoader(world).InstantiateJson(
        {{"name", "Board"}, {"rect", {{"size", {1600, 900}}}}, {"components", Json::array({puzzleComponent})},
         {"children", pieces}},
        "templates/TestSwap", canvas);
    ASSERT_NE(board, nullptr);
    puzzle = board->GetComponent<PuzzleSwapBase>();
    ASSERT_NE(puzzle, nullptr);
    Layout();
  }
  // Four hats in a row at x = -300, -100, 100, 300, each belonging on `correct`'s places.
  void BuildHats(const std::vector<Json>& correct, bool randomize = false) {
    Json pieces = Json::array();
    for (int i = 0; i < 4; ++i)
      pieces.push_back(Piece("SwapUnit", i, {-300.0f + 200.0f * i, 0.0f}, {{"m_correctOrders", correct[i]}}));
    Build("PuzzleSwapping", {{"m_randomizeAtStart", randomize}}, pieces);
  }
  // Four figures round a ring, places 0..3 at the top, right, bottom and left.
  void BuildRing(Json order, Json pieceFields = Json::object()) {
    const Vec2 at[] = {{0, 250}, {250, 0}, {0, -250}, {-250, 0}};
    Json pieces = Json::array();
    for (int i = 0; i < 4; ++i) pieces.push_back(Piece("SwapOrderUnit", i, at[i], pieceFields));
    Build("PuzzleSwapOrder", {{"m_correctOrder", order}}, pieces);
  }
  void Start() {
    puzzle->StartVariant(starter, puzzleable);
    Layout();
  }
  void Layout() { Engine::LayoutWorld(world, {1920.0f, 1080.0f}); }
  void Frame(float dt = LaserTest::kFrame) {
    puzzle->UpdateVariant(dt);
    world.Update(dt);
    world.EndFrame();
    Layout();
  }
  void Frames(float seconds) {
    for (float t = 0.0f; t < seconds - 1e-4f; t += LaserTest::kFrame) Frame();
  }
  // A finger down and up on the piece's centre, then the frames of the select look.
  void TapPiece(int i) {
    const Vec2 at = Engine::CachedScreenBounds(*P(i)).Center();
    events.Feed({Engine::PointerInput::Phase::Down, 0, at});
    events.Feed({Engine::PointerInput::Phase::Up, 0, at});
    Frames(0.2f);
  }
  void SwapPieces(int a, int b) {
    TapPiece(a);
    TapPiece(b);
  }

  SceneObject* P(int i) const { return board->Find("P" + std::to_string(i)); }
  Vec2 Pos(int i) const { return P(i)->GetRect()->GetAnchoredPosition(); }
  float Scale(int i) const { return P(i)->GetRect()->GetLocalScale().x; }
  float Mark(int i) const { return P(i)->Find("Mark")->GetComponent<Engine::Picture>()->GetAlpha(); }
  SwapUnitBase* Unit(int i) const { return P(i)->GetComponent<SwapUnitBase>(); }
  std::vector<int32_t> Places() const {
    std::vector<int32_t> places;
    for (int i = 0; i < 4; ++i) places.push_back(Unit(i)->Place());
    return places;
  }
  std::vector<std::string>& Tags() { return puzzleable.PuzzleData().tags; }
  void TurnRingAndSwap() {
    board->GetRect()->SetLocalRotation(45.0f);
    P(1)->GetRect()->SetLocalRotation(90.0f);
    Layout();
    Start();
    SwapPieces(0, 1);
    EXPECT_EQ(Places(), (std::vector<int32_t>{1, 0, 2, 3}));
    EXPECT_NEAR(P(0)->GetRect()->GetLocalRotation(), 90.0f, 0.01f);
    EXPECT_NEAR(P(1)->GetRect()->GetLocalRotation(), 0.0f, 0.01f);
  }

  // The places dealt on a board of four hats whose record has `id`, with the world's generator at
  // `seed`; the world's generator is left as it was.
  std::vector<int32_t> DealtOn(uint64_t seed, const std::string& id) {
    Engine::Random random(seed);
    world.GetServices().random = &random;
    puzzleable.PuzzleData().m_id = id;
    Tags().clear();
    BuildHats({{0}, {1}, {2}, {3}}, true);
    Start();
    const std::vector<int32_t> places = Places();
    EXPECT_EQ(random.NextBits(), Engine::Random(seed).NextBits()) << "the deal drew from the world's generator";
    EXPECT_FALSE(puzzle->Board().IsSolved());
    board->Destroy();
    world.EndFrame();
    world.GetServices().random = nullptr;
    return places;
  }

  Engine::EventSystem events{world};
  SceneObject* canvas = nullptr;
  SceneObject* board = nullptr;
  PuzzleSwapBase* puzzle = nullptr;
};

}  // namespace

TEST_F(Swap, ATapSelectsAPieceAndATapOnAnotherSwapsThem) {
  BuildHats({{1}, {0}, {2}, {3}});
  Start();
  TapPiece(0);
  EXPECT_TRUE(Unit(0)->IsSelected());
  EXPECT_NEAR(Scale(0), 1.2f, 0.01f);
  EXPECT_EQ(Playing("tap"), 0);
  EXPECT_EQ(Pos(0).x, -300.0f);

  TapPiece(1);
  EXPECT_FALSE(Unit(0)->IsSelected());
  EXPECT_NEAR(Scale(0), 1.0f, 0.01f);
  EXPECT_EQ(Pos(0).x, -100.0f);
  EXPECT_EQ(Pos(1).x, -300.0f);
  EXPECT_EQ(Places(), (std::vector<int32_t>{1, 0, 2, 3}));
  EXPECT_EQ(puzzle->Board().m_places, Places());
  EXPECT_EQ(Playing("tap"), 1);
  EXPECT_EQ(puzzle->Selected(), -1);
  // Both now stand right and light their marks; the hats that were not swapped show nothing yet.
  EXPECT_EQ(Mark(0), 1.0f);
  EXPECT_EQ(Mark(1), 1.0f);
  EXPECT_EQ(Mark(2), 0.0f);
  EXPECT_TRUE(P(0)->GetComponent<SwapUnit>()->HasSolved());
  EXPECT_EQ(Tags(), (std::vector<std::string>{"places:1,0,2,3"}));
}

TEST_F(Swap, TappingTheSelectedPieceAgainPutsItDownWithTheSoundAndItsLook) {
  BuildHats({{0}, {2}, {1}, {3}});
  Start();
  TapPiece(1);
  TapPiece(1);
  EXPECT_FALSE(Unit(1)->IsSelected());
  EXPECT_NEAR(Scale(1), 1.0f, 0.01f);
  EXPECT_EQ(Places(), (std::vector<int32_t>{0, 1, 2, 3}));
  EXPECT_EQ(Playing("tap"), 1);
  // Hat 1 is not on its place: its wrong look plays (its mark stays dark); hat 0 was never swapped.
  P(1)->Find("Mark")->GetComponent<Engine::Picture>()->SetAlpha(0.5f);
  TapPiece(1);
  TapPiece(1);
  EXPECT_EQ(Mark(1), 0.0f);
  // A wrong swap: hat 1 onto place 3, hat 3 onto place 1, both wrong.
  SwapPieces(1, 3);
  EXPECT_EQ(Places(), (std::vector<int32_t>{0, 3, 2, 1}));
  EXPECT_EQ(Mark(1), 0.0f);
  EXPECT_EQ(Mark(3), 0.0f);
}

TEST_F(Swap, TapsAreRefusedWhilePlayIsBlockedOrThePieceIsStillAnimating) {
  BuildHats({{1}, {0}, {2}, {3}});
  Start();
  puzzleable.canPlay = false;
  TapPiece(0);
  EXPECT_FALSE(Unit(0)->IsSelected());
  puzzleable.canPlay = true;
  // The second tap lands while the select look still plays: it is not the piece's to take.
  const Vec2 at = Engine::CachedScreenBounds(*P(0)).Center();
  events.Feed({Engine::PointerInput::Phase::Down, 0, at});
  events.Feed({Engine::PointerInput::Phase::Up, 0, at});
  Frame();
  events.Feed({Engine::PointerInput::Phase::Down, 0, at});
  events.Feed({Engine::PointerInput::Phase::Up, 0, at});
  EXPECT_TRUE(Unit(0)->IsSelected());
  EXPECT_EQ(Playing("tap"), 0);
  Frames(0.2f);
  TapPiece(1);
  EXPECT_EQ(Places(), (std::vector<int32_t>{1, 0, 2, 3}));
}

TEST_F(Swap, APieceTakesThePlacesRotationScaleAndDrawingOrderAsAuthored) {
  // Places 0 and 1 turned and scaled differently; pieces 0 and 1 take the place's rotation and
  // drawing order, piece 1 keeps its own scale (the default) and piece 0 takes the place's.
  Json pieces = Json::array(
      {Piece("SwapUnit", 0, {-300, 0}, {{"m_correctOrders", {1}}, {"m_scaleRemain", false}, {"m_isSwapSiblingIndex", true}}),
       Piece("SwapUnit", 1, {300, 0}, {{"m_correctOrders", {2}}, {"m_isSwapSiblingIndex", true}}),
       Piece("SwapUnit", 2, {0, 300}, {{"m_correctOrders", {0}}, {"m_rotationRemain", true}})});
  // Without select looks, which would scale the pieces back.
  for (Json& piece : pieces) {
    piece["components"].erase(3);
    piece["components"].erase(2);
  }
  pieces[0]["rect"]["rotation"] = 30.4f;
  pieces[1]["rect"]["rotation"] = -90.0f;
  pieces[1]["rect"]["scale"] = {0.5f, 0.5f};
  pieces[2]["rect"]["rotation"] = 12.5f;
  Build("PuzzleSwapping", Json::object(), pieces);
  Start();
  EXPECT_EQ(Unit(0)->GetSwapData().m_rotation, 30.0f);
  EXPECT_EQ(Unit(1)->GetSwapData().m_rotation, 270.0f);
  EXPECT_EQ(Unit(2)->GetSwapData().m_rotation, 12.0f);  // halves to even
  SwapPieces(0, 1);
  EXPECT_NEAR(P(0)->GetRect()->GetWorldRotation(), 270.0f, 0.01f);
  EXPECT_NEAR(P(1)->GetRect()->GetWorldRotation(), 30.0f, 0.01f);
  EXPECT_NEAR(P(0)->GetRect()->GetLocalScale().x, 0.5f, 1e-4f);
  EXPECT_NEAR(P(1)->GetRect()->GetLocalScale().x, 0.5f, 1e-4f);
  EXPECT_EQ(P(0)->GetSiblingIndex(), 1);
  EXPECT_EQ(P(1)->GetSiblingIndex(), 0);
  // Piece 2 keeps its own turn wherever it goes.
  SwapPieces(2, 1);
  EXPECT_EQ(Unit(1)->Place(), 2);
  EXPECT_NEAR(P(2)->GetRect()->GetWorldRotation(), 12.5f, 0.01f);
  EXPECT_EQ(Pos(2).x, -300.0f);
}

// On a ring turned by 45 degrees, piece 0 stands upright and piece 1 turned by 90 in the ring's
// frame; swapped, each takes the other's turn in that frame, read in the screen's frame or the ring's.
TEST_F(Swap, OnATurnedRingAPieceTakesThePlacesTurnReadInTheScreensFrame) {
  BuildRing(Json::array({0, 2, 1, 3}));
  TurnRingAndSwap();
}

TEST_F(Swap, OnATurnedRingAPieceTakesThePlacesTurnReadInTheRingsFrame) {
  BuildRing(Json::array({0, 2, 1, 3}), {{"m_isUseLocalRotation", true}});
  TurnRingAndSwap();
}

TEST_F(Swap, TheRingIsSolvedWhenThePiecesFollowTheOrderFromPieceZero) {
  // The order (0, 2, 1, 3): places 0..3 holding 1, 3, 0, 2 follow it (from piece 0 on place 2, the
  // next places 3, 0, 1 hold 2, 1, 3).
  BuildRing(Json::array({0, 2, 1, 3}));
  Start();
  auto* ring = dynamic_cast<PuzzleSwapOrder*>(puzzle);
  ASSERT_NE(ring, nullptr);
  EXPECT_FALSE(ring->HasSolved());
  SwapPieces(0, 2);  // places hold 2, 1, 0, 3
  EXPECT_FALSE(ring->HasSolved());
  SwapPieces(1, 3);  // 2, 3, 0, 1
  EXPECT_FALSE(ring->HasSolved());
  SwapPieces(2, 1);  // 1, 3, 0, 2
  EXPECT_EQ(Places(), (std::vector<int32_t>{2, 0, 3, 1}));
  EXPECT_TRUE(ring->HasSolved());
  // It stays solved whatever the pieces do after.
  SwapPieces(0, 1);
  EXPECT_TRUE(ring->HasSolved());
}

TEST_F(Swap, AFigureSetAsideIsNoPartOfTheRing) {
  Json pieces = Json::array();
  const Vec2 at[] = {{0, 250}, {250, 0}, {0, -250}};
  for (int i = 0; i < 3; ++i) pieces.push_back(Piece("SwapOrderUnit", i, at[i]));
  pieces.push_back(Piece("SwapOrderUnit", 3, {-250, 0}));
  pieces[3]["active"] = false;
  Build("PuzzleSwapOrder", {{"m_correctOrder", {0, 2, 1}}}, pieces);
  Start();
  EXPECT_FALSE(puzzle->IsInert());
  EXPECT_EQ(puzzle->UnitCount(), 3u);
  SwapPieces(1, 2);
  EXPECT_TRUE(dynamic_cast<PuzzleSwapOrder*>(puzzle)->HasSolved());
}

TEST_F(Swap, AShuffledStartComesFromTheSeedAndTheIdWithoutDrawingFromTheWorldsGenerator) {
  bool differs = false;
  for (uint64_t seed : {1u, 7u, 42u, 99u}) {
    SCOPED_TRACE(seed);
    const std::vector<int32_t> dealt = DealtOn(seed, "rack");
    EXPECT_EQ(DealtOn(seed, "rack"), dealt);
    differs |= DealtOn(seed, "other_rack") != dealt;
  }
  EXPECT_TRUE(differs) << "two puzzles deal alike on every seed";
}

TEST_F(Swap, AShuffledStartIsSavedAndComesBackWithoutANewDeal) {
  Engine::Random random(7);
  world.GetServices().random = &random;
  BuildHats({{0}, {1}, {2}, {3}}, true);
  Start();
  const std::vector<int32_t> dealt = Places();
  EXPECT_EQ(puzzle->Board().m_places, dealt);
  const float x[] = {-300, -100, 100, 300};
  for (int i = 0; i < 4; ++i) EXPECT_EQ(Pos(i).x, x[dealt[static_cast<size_t>(i)]]) << i;
  // No look is shown before a piece takes part in a swap.
  for (int i = 0; i < 4; ++i) EXPECT_EQ(Mark(i), 0.0f);
  ASSERT_EQ(Tags().size(), 1u);
  const std::string saved = Tags()[0];
  // Built again over the same record on another seed, the pieces stand as they were left.
  board->Destroy();
  world.EndFrame();
  random.Seed(8);
  BuildHats({{0}, {1}, {2}, {3}}, true);
  Start();
  EXPECT_EQ(Places(), dealt);
  EXPECT_EQ(Tags(), std::vector<std::string>{saved});
  world.GetServices().random = nullptr;
}

TEST_F(Swap, ASavedRecordThatDoesNotFitIsDroppedAndThePuzzleDealsAnew) {
  for (const char* bad : {"places:0,1,2", "places:0,1,1,3", "places:0,1,2,x", "places:0,1,2,4", "places:"}) {
    SCOPED_TRACE(bad);
    Tags() = {"other", bad};
    log.Clear();
    BuildHats({{0}, {1}, {2}, {3}}, true);
    Start();
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "does not fit")) << LogText(log);
    EXPECT_FALSE(puzzle->Board().IsSolved());
    ASSERT_EQ(Tags().size(), 2u);
    EXPECT_EQ(Tags()[0], "other");
    EXPECT_NE(Tags()[1], bad);
    board->Destroy();
    world.EndFrame();
  }
  Tags().clear();
}

TEST_F(Swap, APuzzleOfASolvedRecordIsNotShuffled) {
  puzzleable.PuzzleData().m_hasSolved = true;
  BuildHats({{0}, {1}, {2}, {3}}, true);
  Start();
  EXPECT_EQ(Places(), (std::vector<int32_t>{0, 1, 2, 3}));
}

TEST_F(Swap, ASkippedPieceCountsRightWithoutMoving) {
  BuildHats({{1}, {0}, {2}, {3}});
  Start();
  auto* hat = P(0)->GetComponent<SwapUnit>();
  EXPECT_FALSE(hat->HasSolved());
  hat->ForceSolve();
  EXPECT_TRUE(hat->HasSolved());
  EXPECT_EQ(hat->Place(), 1);
  EXPECT_EQ(Pos(0).x, -300.0f);
}

TEST_F(Swap, BoardsThatCannotBeSolvedAreLoggedAndDoNotPlay) {
  struct Case {
    const char* name;
    std::function<void(Swap&)> build;
    const char* why;
  };
  const Case cases[] = {
      {"two hats for one place", [](Swap& s) { s.BuildHats({{0}, {0}, {2}, {3}}); },
       "m_correctOrders of its SwapUnits: no arrangement"},
      {"a place past the rack", [](Swap& s) { s.BuildHats({{0}, {1}, {2}, {4}}); }, "right place 4"},
      {"an order of three for four figures", [](Swap& s) { s.BuildRing(Json::array({0, 1, 2})); },
       "m_correctOrder: 3 pieces in the order for 4"},
      {"an order that does not begin with piece 0", [](Swap& s) { s.BuildRing(Json::array({1, 2, 3, 0})); },
       "must begin with piece 0"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    log.Clear();
    c.build(*this);
    Start();
    EXPECT_TRUE(puzzle->IsInert());
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, c.why)) << LogText(log);
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "Board")) << LogText(log);
    TapPiece(0);
    EXPECT_FALSE(Unit(0)->IsSelected());
    board->Destroy();
    world.EndFrame();
  }
}
