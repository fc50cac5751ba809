// The chain circles' components through real pointer routing and a real effect manager: a tap turns
// a circle by its delta and hands the pieces where it meets the centre over, taps are refused while
// a circle turns, while play is blocked and once solved, the centre hands the shared pieces round,
// turns go on past 360 the way they turn, a circle without pieces of its own, the solve test at the
// end of a turn, the save record that brings an arrangement back, and circles that make no board.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <numbers>
#include <string>
#include <vector>

#include "engine/input/EventSystem.h"
#include "engine/input/PointerEvents.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiLayout.h"
#include "orvane/puzzle/Angle.h"
#include "orvane/puzzle/types/chaincircle/ChainCircleComponents.h"
#include "orvane/puzzle/types/chaincircle/ChainCircleUnit.h"
#include "orvane/puzzle/types/chaincircle/PuzzleChainCircle.h"
#include "tests/orvane/puzzle/types/laser/LaserPuzzleFixture.h"

using Engine::Json;
using Engine::SceneObject;
using Engine::Vec2;
using namespace Orvane::Puzzle;

namespace {

constexpr float kRadius = 100.0f;  // each circle's track; outer circles touch the centre's
constexpr float kTurnTime = 0.5f;

Vec2 OnCircle(float degrees, float radius = kRadius) {
  const float r = degrees * std::numbers::pi_v<float> / 180.0f;
  return {radius * std::cos(r), radius * std::sin(r)};
}

struct Chain : LaserTest::LaserPuzzle {
  Chain() {
    static const bool registered = [] {
      RegisterChainCircleComponents(Engine::ComponentRegistry::Default());
      return true;
    }();
    (void)registered;
    canvas = world.CreateObject("canvas");
    canvas->AddComponent<Engine::Canvas>();
  }

  // A centre and `outers` outer circles round it, each with `slots` pieces ("O<i>P<s>", slot 0 at
  // the place it touches the centre, slot s one turn of 360 / slots before it) and wanting the
  // pieces `wants[i]` names (without, the next circle's last piece). The centre turns by 360 / outers, handing circle i the piece of i + 1.
  void Build(int outers, int slots, std::vector<std::vector<std::string>> wants = {},
             const std::function<void(Json&)>& edit = nullptr) {
    const float centreDelta = 360.0f / static_cast<float>(outers);
    const float delta = 360.0f / static_cast<float>(slots);
    Json circles = Json::array();
    Json centreOverlaps = Json::array();
    Json units = Json::array({"Centre"});
    for (int i = 0; i < outers; ++i) {
      const std::string ring = "O" + std::to_string(i);
      const float toward = 90.0f - centreDelta * static_cast<float>(i);
      const float overlapAngle = toward + 180.0f;
      Json pieces = Json::array(), initial = Json::array(), want = Json::array();
      for (int s = 0; s < slots; ++s) {
        const std::string name = ring + "P" + std::to_string(s);
        const Vec2 at = OnCircle(overlapAngle - delta * static_cast<float>(s));
        pieces.push_back({{"name", name},
                          {"rect", {{"position", {at.x, at.y}}, {"size", {40, 40}}}},
                          {"components", Json::array({{{"type", "Picture"}, {"raycastTarget", false}}})}});
        if (s > 0) initial.push_back(ring + "/" + name);
      }
      if (static_cast<size_t>(i) < wants.size()) {
        for (const std::string& w : wants[i]) want.push_back(w);
      } else {
        // By default each circle wants the next one's last piece, so the board starts unsolved.
        const std::string next = "O" + std::to_string((i + 1) % outers);
        want.push_back(next + "/" + next + "P" + std::to_string(slots - 1));
      }
      const Vec2 centre = OnCircle(toward, 2.0f * kRadius);
      circles.push_back(
          {{"name", ring},
           {"rect", {{"position", {centre.x, centre.y}}, {"size", {2 * kRadius, 2 * kRadius}}}},
           {"components", Json::array({{{"type", "Picture"}},
                                       {{"type", "ChainCircleUnit"},
                                        {"m_delta", delta},
                                        {"m_initialPiece", initial},
                                        {"m_overlapCircles", Json::array({{{"m_circle", "Centre"},
                                                                           {"m_piece", ring + "/" + ring + "P0"}}})},
                                        {"m_containToWin", want}}})},
           {"children", pieces}});
      centreOverlaps.push_back({{"m_circle", ring}, {"m_piece", ring + "/" + ring + "P0"}});
      units.push_back(ring);
    }
    circles.insert(circles.begin(),
                   Json{{"name", "Centre"},
                        {"rect", {{"size", {2 * kRadius, 2 * kRadius}}}},
                        {"components", Json::array({{{"type", "Picture"}},
                                                    {{"type", "ChainCircleUnit"},
                                                     {"m_isCenter", true},
                                                     {"m_delta", centreDelta},
                                                     {"m_overlapCircles", centreOverlaps}}})}});
    Json doc = {{"name", "Board"},
                {"rect", {{"size", {1600, 1000}}}},
                {"components", Json::array({{{"type", "PuzzleChainCircle"},
                                             {"m_units", units},
                                             {"m_onRotateSound", {{"m_sfxName", "tap"}}}}})},
                {"children", circles}};
    if (edit) edit(doc);
    board = Engine::DocumentLoader(world).InstantiateJson(doc, "templates/TestChain", canvas);
    ASSERT_NE(board, nullptr);
    puzzle = board->GetComponent<PuzzleChainCircle>();
    ASSERT_NE(puzzle, nullptr);
    Layout();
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
  // A finger down and up on the middle of the circle, as a person taps it.
  void TapCircle(const std::string& name) {
    const Vec2 at = Engine::CachedScreenBounds(*board->Find(name)).Center();
    events.Feed({Engine::PointerInput::Phase::Down, 0, at});
    events.Feed({Engine::PointerInput::Phase::Up, 0, at});
  }
  // A tap, then the frames of the whole turn.
  void Turn(const std::string& name) {
    TapCircle(name);
    Frames(kTurnTime + 0.1f);
  }

  SceneObject* Find(const std::string& piece) const {
    for (const auto& circle : board->Children())
      if (SceneObject* found = circle->Find(piece)) return found;
    return nullptr;
  }
  Vec2 Where(const std::string& piece) const { return Engine::CachedScreenBounds(*Find(piece)).Center(); }
  float Angle(const std::string& circle) const { return board->Find(circle)->GetRect()->GetLocalRotation(); }
  std::string ParentOf(const std::string& piece) const { return Find(piece)->GetParent()->GetName(); }
  std::vector<std::string>& Tags() { return puzzleable.PuzzleData().tags; }

  Engine::EventSystem events{world};
  SceneObject* canvas = nullptr;
  SceneObject* board = nullptr;
  PuzzleChainCircle* puzzle = nullptr;
};

void ExpectNear(Vec2 a, Vec2 b, const char* what) {
  EXPECT_NEAR(a.x, b.x, 0.5f) << what;
  EXPECT_NEAR(a.y, b.y, 0.5f) << what;
}

TEST_F(Chain, ATapTurnsAnOuterCircleAndBringsItsNextPieceToTheCentre) {
  Build(2, 4);
  Start();
  const Vec2 overlap = Where("O0P0"), next = Where("O0P1"), last = Where("O0P3");
  TapCircle("O0");
  // The piece at the overlap now turns with the circle, a child of it at scale 1.
  EXPECT_EQ(ParentOf("O0P0"), "O0");
  EXPECT_EQ(Find("O0P0")->GetRect()->GetLocalScale().x, 1.0f);
  Frames(kTurnTime / 2);
  EXPECT_EQ(Playing("tap"), 1);
  EXPECT_NEAR(Angle("O0"), 45.0f, 10.0f);
  // Taps while it turns, on it or another circle, are ignored and silent.
  TapCircle("O0");
  TapCircle("Centre");
  EXPECT_EQ(Playing("tap"), 1);
  Frames(kTurnTime / 2 + 0.1f);
  EXPECT_FLOAT_EQ(Angle("O0"), 90.0f);
  // Turned a quarter counter-clockwise: each piece stands where the one before it stood.
  ExpectNear(Where("O0P1"), overlap, "the next piece at the overlap");
  ExpectNear(Where("O0P2"), next, "the one after it next");
  ExpectNear(Where("O0P0"), last, "the piece from the overlap last");
  EXPECT_EQ(puzzle->Board().m_circles[1].m_overlap, 1);
  std::vector<std::string> own;
  for (const auto& piece : puzzle->Board().m_circles[1].m_own) own.push_back(puzzle->Piece(piece)->GetSceneObject()->GetName());
  EXPECT_EQ(own, (std::vector<std::string>{"O0P2", "O0P3", "O0P0"}));
  ASSERT_EQ(board->Find("O0")->GetComponent<ChainCircleUnit>()->Children().size(), 3u);
  EXPECT_EQ(board->Find("O0")->GetComponent<ChainCircleUnit>()->Children().back().Get(), Find("O0P0")->GetRect());
}

// Four quarter turns bring a circle round to where it began, its pieces on their own places again;
// the fifth goes on from 360 to 450, the way the others turned, not back round from 360 to 90.
TEST_F(Chain, TurnsGoOnPast360TheWayTheyTurn) {
  Build(2, 4);
  Start();
  const std::vector<Vec2> start = {Where("O0P0"), Where("O0P1"), Where("O0P2"), Where("O0P3")};
  for (int i = 0; i < 4; ++i) Turn("O0");
  EXPECT_FLOAT_EQ(Angle("O0"), 360.0f);
  EXPECT_TRUE(SameAngleDeg(Angle("O0"), 0.0f));
  for (int s = 0; s < 4; ++s) ExpectNear(Where("O0P" + std::to_string(s)), start[static_cast<size_t>(s)], "back home");
  EXPECT_EQ(puzzle->Board().m_circles[1].m_overlap, 0);
  TapCircle("O0");
  float previous = Angle("O0");
  for (int f = 0; f < 12; ++f) {
    Frame();
    EXPECT_GE(Angle("O0"), previous);  // never back the long way
    previous = Angle("O0");
  }
  EXPECT_FLOAT_EQ(Angle("O0"), 450.0f);
  // The next turn starts from the angle the circle reports, 450 read as 90.
  Turn("O0");
  EXPECT_FLOAT_EQ(Angle("O0"), 180.0f);
  EXPECT_EQ(Playing("tap"), 6);
}

TEST_F(Chain, TheCentreHandsEachSharedPieceToThePreviousCircleOfItsList) {
  Build(3, 3);
  Start();
  const Vec2 at0 = Where("O0P0"), at1 = Where("O1P0"), at2 = Where("O2P0");
  TapCircle("Centre");
  for (const char* piece : {"O0P0", "O1P0", "O2P0"}) EXPECT_EQ(ParentOf(piece), "Centre") << piece;
  EXPECT_EQ(ParentOf("O0P1"), "O0");  // the circles' own pieces stay
  Frames(kTurnTime + 0.1f);
  EXPECT_FLOAT_EQ(Angle("Centre"), 120.0f);
  ExpectNear(Where("O1P0"), at0, "circle 0 has circle 1's piece");
  ExpectNear(Where("O2P0"), at1, "circle 1 has circle 2's piece");
  ExpectNear(Where("O0P0"), at2, "the last has the first one's");
  // An outer circle turned now carries the piece the centre gave it.
  Turn("O0");
  EXPECT_EQ(ParentOf("O1P0"), "O0");
  EXPECT_EQ(Playing("tap"), 2);
}

TEST_F(Chain, TapsAreRefusedWhilePlayIsBlocked) {
  Build(2, 4);
  Start();
  puzzleable.canPlay = false;
  Turn("O0");
  EXPECT_EQ(Angle("O0"), 0.0f);
  EXPECT_EQ(Playing("tap"), 0);
  EXPECT_EQ(ParentOf("O0P0"), "O0");
  EXPECT_TRUE(Tags().empty());
  puzzleable.canPlay = true;
  Turn("O0");
  EXPECT_FLOAT_EQ(Angle("O0"), 90.0f);
}

// Solved once the turn that brings the last wanted piece home has ended, not when it starts; then
// no circle turns any more.
TEST_F(Chain, SolvedWhenTheTurnThatCompletesEveryCircleEnds) {
  // Circle 0 wants circle 1's shared piece; circle 1 wants circle 0's.
  Build(2, 2, {{"O1/O1P0"}, {"O0/O0P0"}});
  Start();
  EXPECT_FALSE(puzzle->HasSolved());
  TapCircle("Centre");
  Frames(kTurnTime / 2);
  EXPECT_TRUE(puzzle->Board().IsSolved());
  EXPECT_FALSE(puzzle->HasSolved());
  Frames(kTurnTime / 2 + 0.1f);
  EXPECT_TRUE(puzzle->HasSolved());
  Turn("O0");
  Turn("Centre");
  EXPECT_EQ(Angle("O0"), 0.0f);
  EXPECT_FLOAT_EQ(Angle("Centre"), 180.0f);
  EXPECT_EQ(Playing("tap"), 1);
}

TEST_F(Chain, ForceSolveMovesNothing) {
  Build(2, 4, {{"O1/O1P0"}});
  Start();
  const Vec2 at = Where("O0P0");
  puzzle->ForceSolve();
  puzzle->ForceSolve();
  EXPECT_TRUE(puzzle->HasSolved());
  Turn("O0");
  ExpectNear(Where("O0P0"), at, "in place");
  EXPECT_EQ(Playing("tap"), 0);
}

// A circle whose only piece lies where it meets the centre has nothing to bring there: it turns and
// sounds, but the piece stays at the overlap for the centre to take.
TEST_F(Chain, ACircleWithoutPiecesOfItsOwnTurnsAndHandsNothingOver) {
  Build(2, 1);
  Start();
  const Vec2 at = Where("O0P0");
  Turn("O0");
  EXPECT_EQ(Playing("tap"), 1);
  EXPECT_FLOAT_EQ(Angle("O0"), 360.0f);
  ExpectNear(Where("O0P0"), at, "the piece stays at the overlap");
  EXPECT_EQ(puzzle->Board().m_circles[1].m_overlap, 0);
  Turn("Centre");
  ExpectNear(Where("O1P0"), at, "and the centre hands them round");
}

// The arrangement is kept in the record after every turn, and a board built again on that record
// shows the pieces where they were left; a record that does not fit is dropped with an error line.
TEST_F(Chain, TheRecordBringsAnArrangementBack) {
  Build(3, 3);
  Start();
  Turn("O0");
  Turn("Centre");
  Turn("O2");
  ASSERT_EQ(Tags().size(), 1u);
  const std::string tag = Tags()[0];
  EXPECT_EQ(tag.rfind(PuzzleChainCircle::kPiecesTag, 0), 0u) << tag;
  const std::vector<int32_t> arrangement = puzzle->Board().Arrangement();
  std::vector<Vec2> where;
  for (int i = 0; i < 3; ++i)
    for (int s = 0; s < 3; ++s) where.push_back(Where("O" + std::to_string(i) + "P" + std::to_string(s)));

  board->Destroy();
  world.EndFrame();
  Build(3, 3);
  Start();
  EXPECT_EQ(puzzle->Board().Arrangement(), arrangement);
  for (int i = 0, k = 0; i < 3; ++i)
    for (int s = 0; s < 3; ++s, ++k)
      ExpectNear(Where("O" + std::to_string(i) + "P" + std::to_string(s)), where[static_cast<size_t>(k)], "as left");
  // It plays on from there.
  Turn("O1");
  EXPECT_NE(puzzle->Board().Arrangement(), arrangement);

  for (const char* bad : {"chain:0,1,2", "chain:0,1,2,3,4,5,6,7,7", "chain:0,1,2,3,4,5,6,7,9", "chain:a"}) {
    SCOPED_TRACE(bad);
    board->Destroy();
    world.EndFrame();
    Tags() = {bad};
    Build(3, 3);
    Start();
    EXPECT_TRUE(Tags().empty());
    EXPECT_EQ(puzzle->Board().m_circles[1].m_overlap, 0);
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "does not fit")) << bad;
  }
}

TEST_F(Chain, CirclesThatMakeNoBoardLeaveThePuzzleInert) {
  struct Case {
    const char* name;
    std::function<void(Json&)> edit;
    const char* reason;
  };
  const auto outer = [](Json& doc) -> Json& { return doc["children"][1]["components"][1]; };
  for (const Case& c : std::vector<Case>{
           {"no piece at the overlap", [&](Json& doc) { outer(doc)["m_overlapCircles"] = Json::array(); },
            "no piece at its first overlap"},
           {"a piece on two circles",
            [&](Json& doc) { doc["children"][2]["components"][1]["m_initialPiece"][0] = "O0/O0P1"; },
            "lies in two places"},
           {"a wanted piece nowhere", [&](Json& doc) { outer(doc)["m_containToWin"] = {"Centre"}; },
            "no circle carries"},
           {"a missing circle", [&](Json& doc) { doc["components"][0]["m_units"].push_back("Nothing"); },
            "not there"},
       }) {
    SCOPED_TRACE(c.name);
    Build(2, 3, {}, c.edit);
    Start();
    EXPECT_FALSE(puzzle->IsReady());
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, c.reason)) << c.reason;
    TapCircle("O0");
    Frames(kTurnTime);
    EXPECT_EQ(Angle("O0"), 0.0f);
    EXPECT_EQ(Playing("tap"), 0);
    board->Destroy();
    world.EndFrame();
  }
}

}  // namespace
