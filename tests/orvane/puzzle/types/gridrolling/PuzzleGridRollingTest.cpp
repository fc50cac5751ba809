// The rolling puzzle through real pointer routing on its arrow buttons: the stage laid out, a roll
// along the cells with its sound, one stopped before an obstacle, one that meets the edge at once
// and changes nothing (not even the next roll), one over the edge that starts the stage over with
// its fade-in, the goal that loads the next stage or solves, input held while it rolls or fades,
// and authored stages that do not fit: left out with an error line, or the puzzle inert.
#include "orvane/puzzle/types/gridrolling/PuzzleGridRolling.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/content/MethodRegistry.h"
#include "engine/ui/CanvasGroup.h"
#include "orvane/puzzle/types/gridrolling/GridFloor.h"
#include "orvane/puzzle/types/gridrolling/GridRollingComponents.h"
#include "tests/orvane/puzzle/types/hanoi/DragSoundWorld.h"

using namespace DragSound;
using Orvane::Core::GridData;
using Orvane::Puzzle::GridFloor;
using Orvane::Puzzle::PuzzleGridRolling;

namespace {

Json Cell(int across, int down) { return {{"m_row", across}, {"m_col", down}}; }

// Two stages on a floor 5 across and 3 down of 100-unit cells, whose top left cell is at
// (-500, 100) from the canvas centre ('#' an obstacle, 'S' the start, 'G' the goal):
//   stage 0:  . . G . .     stage 1:  . . . . #
//             S . . # .               . . . . .
//             . # . . .               . . G . S
// Three obstacle pictures; the arrow buttons stand right of the floor.
Json Stages() {
  return Json::array({{{"m_initial", Cell(0, 1)}, {"m_goal", Cell(2, 0)}, {"m_obstacles", {Cell(3, 1), Cell(1, 2)}}},
                      {{"m_initial", Cell(4, 2)}, {"m_goal", Cell(2, 2)}, {"m_obstacles", {Cell(4, 0)}}}});
}

Vec2 CellAt(int across, int down) { return {-500.0f + 100.0f * across, 100.0f - 100.0f * down}; }

constexpr Vec2 kUp{300, 150}, kDown{300, -150}, kLeft{150, 0}, kRight{450, 0};

Json Box(const std::string& name, Vec2 at, Vec2 size, Json components = Json::array()) {
  return {{"name", name},
          {"rect", {{"position", {at.x, at.y}}, {"size", {size.x, size.y}}}},
          {"components", std::move(components)}};
}

Json Document(const Json& stages, int cells = 15, Json width = Cell(5, 3), bool withBall = true) {
  Json floor = Json::array();
  for (int i = 0; i < cells; ++i)
    floor.push_back(Box("C" + std::to_string(i), CellAt(i % 5, i / 5), {100, 100}, {{{"type", "GridFloor"}}}));
  Json pieces = Json::array({Box("Goal", {0, 0}, {100, 100}, {{{"type", "Picture"}}})});
  for (int i = 0; i < 3; ++i) pieces.push_back(Box("Rock" + std::to_string(i), {0, 0}, {100, 100}, {{{"type", "Picture"}}}));
  pieces.push_back(Box("Ball", {0, 0}, {80, 80}, {{{"type", "Picture"}}}));
  Json puzzle = {{"type", "PuzzleGridRolling"},
                 {"m_width", width},
                 {"m_floorGroup", "Board/Floor"},
                 {"m_objectGroup", "Board/Pieces"},
                 {"m_obstacles", {"Board/Pieces/Rock0:Picture", "Board/Pieces/Rock1:Picture", "Board/Pieces/Rock2:Picture"}},
                 {"m_goal", "Board/Pieces/Goal:Picture"},
                 {"m_stages", stages},
                 {"m_rollSound", {{"m_sfxName", "drop"}}}};
  if (withBall) puzzle["m_target"] = "Board/Pieces/Ball";
  const auto arrow = [](const std::string& name, Vec2 at, const std::string& method) {
    return Box(name, at, {120, 120},
               {{{"type", "Picture"}},
                {{"type", "Button"}, {"onClick", {{{"target", "Board:PuzzleGridRolling"}, {"method", method}}}}}});
  };
  Json board = Box("Board", {0, 0}, {1600, 900}, {puzzle});
  board["children"] = {Box("Floor", {0, 0}, {1600, 900}), Box("Pieces", {0, 0}, {1600, 900}, {{{"type", "CanvasGroup"}}}),
                       arrow("Up", kUp, "OnMoveUp"), arrow("Down", kDown, "OnMoveDown"),
                       arrow("Left", kLeft, "OnMoveLeft"), arrow("Right", kRight, "OnMoveRight")};
  board["children"][0]["children"] = floor;
  board["children"][1]["children"] = pieces;
  // The paths above start from the document's root.
  return {{"name", "Holder"}, {"rect", {{"size", {1600, 900}}}}, {"children", {board}}};
}

struct Rolling : DragSoundWorld {
  void SetUp() override {
    DragSoundWorld::SetUp();
    Engine::ComponentRegistry& registry = Engine::ComponentRegistry::Default();
    if (!registry.Find("PuzzleGridRolling"))
      Orvane::Puzzle::RegisterGridRollingComponents(registry, Engine::MethodRegistry::Default());
  }
  void Build(const Json& document = Document(Stages())) {
    holder = Engine::DocumentLoader(world).InstantiateJson(document, "rolling", canvas);
    ASSERT_NE(holder, nullptr);
    board = holder->Find("Board");
    ASSERT_NE(board, nullptr);
    puzzle = board->GetComponent<PuzzleGridRolling>();
    ASSERT_NE(puzzle, nullptr);
    Layout();
    puzzle->StartVariant(starter, puzzleable);
  }
  // A finger on a button, then frames enough for any roll and fade-in to end.
  void Press(Vec2 button, int frames = 60) {
    Tap(button);
    Frames(frames, puzzle);
  }
  SceneObject* Piece(const std::string& name) const { return board->Find("Pieces/" + name); }
  Vec2 At(const std::string& name) const { return Piece(name)->GetRect()->GetAnchoredPosition(); }
  float GroupAlpha() const { return board->Find("Pieces")->GetComponent<Engine::CanvasGroup>()->m_alpha; }
  ::testing::AssertionResult On(const std::string& name, int across, int down) const {
    const Vec2 at = At(name), cell = CellAt(across, down);
    if (std::abs(at.x - cell.x) < 0.01f && std::abs(at.y - cell.y) < 0.01f) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << name << " is at (" << at.x << ", " << at.y << "), not on cell [" << across
                                         << ", " << down << "] at (" << cell.x << ", " << cell.y << ")";
  }
  int Occupied() const {
    int n = 0;
    for (int a = 0; a < 5; ++a)
      for (int d = 0; d < 3; ++d) n += puzzle->FloorAt(GridData(a, d))->IsOccupied;
    return n;
  }

  SceneObject* holder = nullptr;
  SceneObject* board = nullptr;
  PuzzleGridRolling* puzzle = nullptr;
};

}  // namespace

TEST_F(Rolling, AStageStartsWithItsPiecesOnTheirCellsTheSpareObstacleHiddenAndAFadeIn) {
  Build();
  EXPECT_FALSE(puzzle->IsInert());
  EXPECT_TRUE(On("Ball", 0, 1));
  EXPECT_TRUE(On("Rock0", 3, 1));
  EXPECT_TRUE(On("Rock1", 1, 2));
  EXPECT_FALSE(Piece("Rock2")->IsActiveSelf());
  EXPECT_TRUE(On("Goal", 2, 0));
  // The floor is listed line by line: cell 8 of 15 is the fourth of the second line.
  EXPECT_EQ(puzzle->FloorAt(GridData(3, 1))->GetSceneObject()->GetName(), "C8");
  EXPECT_TRUE(puzzle->FloorAt(GridData(3, 1))->IsOccupied);
  EXPECT_TRUE(puzzle->FloorAt(GridData(2, 0))->IsOccupied);
  EXPECT_EQ(Occupied(), 3);
  EXPECT_EQ(puzzle->FloorAt(GridData(5, 0)), nullptr);
  EXPECT_TRUE(puzzle->IsFadingIn());
  EXPECT_FLOAT_EQ(GroupAlpha(), 0.0f);
  Frames(3, puzzle);
  EXPECT_GT(GroupAlpha(), 0.0f);
  Frames(10, puzzle);
  EXPECT_FALSE(puzzle->IsFadingIn());
  EXPECT_FLOAT_EQ(GroupAlpha(), 1.0f);
  EXPECT_EQ(logged.Count(Engine::LogLevel::Error), 0);
}

TEST_F(Rolling, ARollRunsAlongTheCellsWithItsSoundAndStopsBeforeAnObstacle) {
  Build();
  Frames(10, puzzle);
  Tap(kRight);
  EXPECT_TRUE(puzzle->IsRolling());
  Frames(2, puzzle);
  EXPECT_EQ(Playing("drop"), 1);
  // Ten cells a second: a third of a cell after two frames, on the line of the start.
  EXPECT_NEAR(At("Ball").x, CellAt(0, 1).x + 100.0f * 2 / 6, 0.5f);
  EXPECT_NEAR(At("Ball").y, CellAt(0, 1).y, 0.01f);
  Frames(8, puzzle);
  EXPECT_GT(At("Ball").x, CellAt(1, 1).x);
  Frames(6, puzzle);
  EXPECT_FALSE(puzzle->IsRolling());
  EXPECT_TRUE(On("Ball", 2, 1));
  EXPECT_EQ(puzzle->Cur(), GridData(2, 1));
  EXPECT_EQ(puzzle->CurStage(), 0);
  EXPECT_FALSE(puzzle->IsFadingIn());

  // The obstacle right beside the ball: nothing moves and nothing more sounds.
  Press(kRight);
  EXPECT_TRUE(On("Ball", 2, 1));
  EXPECT_FALSE(puzzle->IsRolling());
  EXPECT_EQ(Playing("drop"), 1);
}

// A move off the floor from an edge cell changes nothing, and leaves no mark behind that would
// start the stage over at the end of the next, ordinary, roll.
TEST_F(Rolling, AMoveOffTheFloorFromTheEdgeIsIgnoredAndTheNextRollDoesNotRestartTheStage) {
  Build();
  Frames(10, puzzle);
  Press(kLeft, 2);
  EXPECT_FALSE(puzzle->IsRolling());
  EXPECT_TRUE(On("Ball", 0, 1));
  EXPECT_EQ(Playing("drop"), 0);
  Press(kRight);
  EXPECT_TRUE(On("Ball", 2, 1));
  EXPECT_FALSE(puzzle->IsFadingIn());
  EXPECT_FLOAT_EQ(GroupAlpha(), 1.0f);
  EXPECT_EQ(puzzle->Cur(), GridData(2, 1));
  EXPECT_EQ(puzzle->Board().Ball(), GridData(2, 1));
}

TEST_F(Rolling, ARollOverTheEdgeRunsToTheEdgeCellThenTheStageStartsOverWithItsFadeIn) {
  Build();
  Frames(10, puzzle);
  Press(kRight);
  Press(kLeft);
  EXPECT_TRUE(On("Ball", 0, 1));
  EXPECT_FALSE(puzzle->IsFadingIn());
  // From the start up to the top edge, and on over it.
  Tap(kUp);
  Frames(4, puzzle);
  EXPECT_TRUE(puzzle->IsRolling());
  EXPECT_EQ(puzzle->Cur(), GridData(0, 0));
  EXPECT_NEAR(At("Ball").y, CellAt(0, 1).y + 100.0f * 4 / 6, 0.5f);
  Frames(4, puzzle);
  EXPECT_FALSE(puzzle->IsRolling());
  EXPECT_TRUE(On("Ball", 0, 1));
  EXPECT_EQ(puzzle->Cur(), GridData(0, 1));
  EXPECT_TRUE(puzzle->IsFadingIn());
  EXPECT_LT(GroupAlpha(), 1.0f);
  EXPECT_EQ(puzzle->CurStage(), 0);
  // No roll while the stage fades in.
  Tap(kRight);
  EXPECT_FALSE(puzzle->IsRolling());
  Frames(10, puzzle);
  EXPECT_FALSE(puzzle->IsFadingIn());
  Press(kRight);
  EXPECT_TRUE(On("Ball", 2, 1));
}

TEST_F(Rolling, TheGoalLoadsTheNextStageAndTheLastOneSolvesItEvenWhereTheFloorGoesOn) {
  Build();
  Frames(10, puzzle);
  Press(kRight);
  EXPECT_FALSE(puzzle->HasSolved());
  Press(kUp, 8);
  // Stage 1: its one obstacle on the first picture, the others hidden, its goal and start.
  EXPECT_EQ(puzzle->CurStage(), 1);
  EXPECT_TRUE(On("Ball", 4, 2));
  EXPECT_TRUE(On("Rock0", 4, 0));
  EXPECT_FALSE(Piece("Rock1")->IsActiveSelf());
  EXPECT_FALSE(Piece("Rock2")->IsActiveSelf());
  EXPECT_TRUE(On("Goal", 2, 2));
  EXPECT_FALSE(puzzle->FloorAt(GridData(3, 1))->IsOccupied);
  EXPECT_EQ(Occupied(), 2);
  EXPECT_TRUE(puzzle->IsFadingIn());
  Frames(10, puzzle);
  // Two cells of the floor go on past the goal; the ball stops on it.
  Press(kLeft);
  EXPECT_TRUE(On("Ball", 2, 2));
  EXPECT_TRUE(puzzle->HasSolved());
  EXPECT_FALSE(puzzle->IsFadingIn());
  // Solved: no more rolls.
  Press(kUp);
  EXPECT_TRUE(On("Ball", 2, 2));
  EXPECT_FALSE(puzzle->IsRolling());
}

TEST_F(Rolling, NoRollStartsWhileOneRunsOrWhileThePuzzleCannotBePlayed) {
  Build();
  Frames(10, puzzle);
  Tap(kRight);
  Frames(2, puzzle);
  Tap(kUp);
  Frames(30, puzzle);
  EXPECT_TRUE(On("Ball", 2, 1));
  EXPECT_EQ(puzzle->CurStage(), 0);
  puzzleable.canPlay = false;
  Press(kUp);
  EXPECT_TRUE(On("Ball", 2, 1));
  EXPECT_EQ(puzzle->CurStage(), 0);
  puzzleable.canPlay = true;
  Press(kUp);
  EXPECT_EQ(puzzle->CurStage(), 1);
}

TEST_F(Rolling, ForceSolveSolvesWithoutMovingAnythingAndStopsTheArrows) {
  Build();
  Frames(10, puzzle);
  puzzle->ForceSolve();
  puzzle->ForceSolve();
  EXPECT_TRUE(puzzle->HasSolved());
  Press(kRight);
  EXPECT_TRUE(On("Ball", 0, 1));
  EXPECT_EQ(puzzle->CurStage(), 0);
  EXPECT_EQ(Playing("drop"), 0);
}

// An obstacle off the floor, or one beyond the pictures, is left out with one error line and the
// rest plays: the next obstacle takes its picture, and the ball rolls over the cell left out.
TEST_F(Rolling, ObstaclesOffTheFloorOrBeyondThePicturesAreLeftOutWithOneErrorLineEach) {
  Json stages = Stages();
  stages[0]["m_obstacles"] = {Cell(7, 1), Cell(1, 2)};
  stages[1]["m_obstacles"] = {Cell(4, 0), Cell(0, 0), Cell(1, 0), Cell(3, 2)};
  Build(Document(stages));
  EXPECT_FALSE(puzzle->IsInert());
  EXPECT_EQ(logged.Count(Engine::LogLevel::Error), 2);
  EXPECT_TRUE(logged.Contains(Engine::LogLevel::Error, "stage 0: obstacle 0 [7, 1] lies off the floor"));
  EXPECT_TRUE(logged.Contains(Engine::LogLevel::Error, "stage 1: obstacles from 3 on have none of the 3"));
  EXPECT_TRUE(On("Rock0", 1, 2));
  EXPECT_FALSE(Piece("Rock1")->IsActiveSelf());
  Frames(10, puzzle);
  // Nothing at [3, 1] now: the ball rolls on to the edge and the stage starts over.
  Press(kRight);
  EXPECT_TRUE(On("Ball", 0, 1));
  EXPECT_EQ(puzzle->CurStage(), 0);
  EXPECT_EQ(logged.Count(Engine::LogLevel::Error), 2);  // logged once, not at each stage start
}

TEST_F(Rolling, AFloorOrStagesThatDoNotFitLeaveThePuzzleInertWithOneErrorLine) {
  struct Case {
    const char* what;
    Json document;
    const char* says;
  };
  Json startOff = Stages();
  startOff[1]["m_initial"] = Cell(4, 3);
  Json goalOff = Stages();
  goalOff[0]["m_goal"] = Cell(-1, 0);
  const std::vector<Case> cases = {
      {"fourteen cells for a floor of 5 x 3", Document(Stages(), 14), "found 14 floor cells for a floor of 5 x 3"},
      {"a start off the floor", Document(startOff), "stage 1: its start [4, 3] lies off the floor of [5, 3]"},
      {"a goal off the floor", Document(goalOff), "stage 0: its goal [-1, 0] lies off"},
      {"no stages", Document(Json::array()), "there are no stages"},
      {"a floor without cells", Document(Stages(), 15, Cell(0, 3)), "1 x 1 cells or more"},
      {"no ball", Document(Stages(), 15, Cell(5, 3), false), "m_target names no ball"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    logged.Clear();
    Build(c.document);
    EXPECT_TRUE(puzzle->IsInert());
    EXPECT_EQ(logged.Count(Engine::LogLevel::Error), 1);
    EXPECT_TRUE(logged.Contains(Engine::LogLevel::Error, c.says)) << (logged.Lines().empty() ? "" : logged.Lines()[0].text);
    EXPECT_TRUE(logged.Contains(Engine::LogLevel::Error, "the puzzle does not play"));
    Press(kRight);
    Press(kUp);
    EXPECT_FALSE(puzzle->IsRolling());
    EXPECT_FALSE(puzzle->HasSolved());
    EXPECT_EQ(Playing("drop"), 0);
    holder->Destroy();
    world.EndFrame();
  }
}
