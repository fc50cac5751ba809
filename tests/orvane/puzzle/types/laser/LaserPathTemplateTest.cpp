// The authored laser board (templates/puzzles/LaserPath) under a real puzzleable: every picture and
// reference loads, tap sequences lead the beam where the board's design says, the three-tap
// solution solves the puzzleable, and the board as drawn at 1280 x 720 shows the beam.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/render/Renderer.h"
#include "orvane/puzzle/Puzzleable.h"
#include "orvane/puzzle/types/laser/LaserComponents.h"
#include "orvane/puzzle/types/laser/LaserPathGrid.h"
#include "orvane/puzzle/types/laser/LaserPathMover.h"
#include "orvane/puzzle/types/laser/PuzzleLaserPath.h"
#include "tests/orvane/puzzle/PuzzleTestKit.h"

using namespace Orvane::Puzzle;
using Engine::LogLevel;
using Engine::SceneObject;

namespace {

struct LaserPathTemplate : PuzzleTest::PuzzleWorld {
  PuzzleTest::FakeEntity entity{"lantern"};
  SceneObject* root = nullptr;
  Puzzleable* puzzleable = nullptr;
  PuzzleLaserPath* puzzle = nullptr;

  LaserPathTemplate() {
    RegisterLaserComponents(Engine::ComponentRegistry::Default());
    namespace fs = std::filesystem;
    const fs::path assets = BRACKMERE_ASSETS_DIR;
    fs::create_directories(content.root / "templates" / "puzzles");
    fs::copy_file(assets / "templates" / "puzzles" / "LaserPath.json",
                  content.root / "templates" / "puzzles" / "LaserPath.json", fs::copy_options::overwrite_existing);
    fs::create_directories(content.root / "pictures" / "puzzles" / "laser");
    fs::copy(assets / "pictures" / "puzzles" / "laser", content.root / "pictures" / "puzzles" / "laser",
             fs::copy_options::recursive | fs::copy_options::overwrite_existing);
    for (const char* clip : {"pick_inventory", "success"}) content.Clip(std::string("audio/sfx/") + clip + ".wav", 2.0);
    BuildHost();
  }

  void Start(SceneObject* parent = nullptr) {
    root = Build("templates/puzzles/LaserPath", parent);
    ASSERT_NE(root, nullptr);
    puzzleable = root->Find("Board")->GetComponent<Puzzleable>();
    puzzle = root->Find("Board")->GetComponent<PuzzleLaserPath>();
    ASSERT_NE(puzzleable, nullptr);
    ASSERT_NE(puzzle, nullptr);
    puzzleable->Init(starter, entity);
  }
  // One frame as the entity runs it: the puzzleable's step, then the world's.
  void Step() {
    puzzleable->UpdatePuzzleable(kFrame);
    Frame();
  }
  // Runs frames while the beam is drawn or a mover turns.
  void WaitWhileLocked() {
    for (int i = 0; i < 600 && puzzle->IsLocked() && !puzzle->HasSolved(); ++i) Step();
    ASSERT_TRUE(!puzzle->IsLocked() || puzzle->HasSolved());
  }
  void TapCell(const std::string& cell) {
    PuzzleTest::Tap(root->Find("Board/C" + cell));
    WaitWhileLocked();
  }
  // Where the beam ends, as "rc".
  std::string BeamEnd() const {
    const LaserPathGrid* last = puzzle->LaserPath().at(0).back();
    return std::to_string(last->Row()) + std::to_string(last->Col());
  }
};

}  // namespace

TEST_F(LaserPathTemplate, TapSequencesLeadTheBeamAsDesigned) {
  struct Case {
    std::vector<std::string> taps;
    const char* end;
    bool solved;
  };
  const Case cases[] = {
      {{}, "42", false},                    // the first mirror sends the beam off the board
      {{"42"}, "23", false},                // up to the shutter, which takes no beam from the side
      {{"42", "23"}, "24", false},          // the shutter opened: on to the right edge
      {{"42", "22"}, "21", false},          // left instead, and down into the stop at (3,1)
      {{"42", "22", "01"}, "21", false},    // a mirror no beam reaches turns alone
      {{"42", "22", "21"}, "04", true},     // up column 1 and along the top row to the crystal
      {{"01", "42", "22", "21"}, "00", false},
  };
  for (const Case& c : cases) {
    std::string name;
    for (const std::string& t : c.taps) name += t + " ";
    SCOPED_TRACE("taps: " + name);
    Start();
    WaitWhileLocked();
    for (const std::string& t : c.taps) TapCell(t);
    EXPECT_EQ(BeamEnd(), c.end);
    EXPECT_EQ(puzzle->HasSolved(), c.solved);
    root->Destroy();
    Frame();
  }
  EXPECT_FALSE(log.Contains(LogLevel::Error, "")) << "every picture, reference and component of the template loads";
}

TEST_F(LaserPathTemplate, TheThreeTapSolutionSolvesThePuzzleable) {
  Start();
  WaitWhileLocked();
  for (const char* cell : {"42", "22", "21"}) TapCell(cell);
  ASSERT_TRUE(puzzle->HasSolved());
  Frame();
  EXPECT_EQ(Plays("pick_inventory"), 1);
  for (int i = 0; i < 100 && !puzzleable->HasSolved(); ++i) Step();
  EXPECT_TRUE(puzzleable->HasSolved());
  Frame();
  EXPECT_EQ(Plays("success"), 1);
  PuzzleTest::Tap(root->Find("Board/C42"));  // a solved board takes no more turns
  EXPECT_FALSE(root->Find("Board/C42")->GetComponent<LaserPathGrid>()->Mover()->IsTurning());
}

// The board as a player sees it, at the start and solved: written to PNGs beside the test run so
// they can be looked at, and checked where the beam must and must not show.
TEST_F(LaserPathTemplate, TheBoardIsDrawnLegibly) {
  auto renderer = Engine::Renderer::Offscreen(1280, 720);
  ASSERT_TRUE(renderer->IsValid());
  SceneObject* canvas = Engine::DocumentLoader(world).InstantiateText(
      R"({"name": "UI", "components": [{"type": "Canvas", "referenceResolution": [1280, 720]}]})", "canvas");
  Start(canvas);
  WaitWhileLocked();
  for (int i = 0; i < 10; ++i) Step();  // the glows settle
  renderer->DrawWorld(world);
  const auto dir = std::filesystem::temp_directory_path();
  EXPECT_TRUE(renderer->SavePng((dir / "laserpath-start.png").string()));

  // A cell centre on screen (y up): the board sits 6 units below the middle.
  const auto centre = [](int row, int col) { return std::pair{640 + (col - 2) * 100, 354 + (2 - row) * 100}; };
  const auto warmth = [&](int row, int col, int dx, int dy) {
    const auto [x, y] = centre(row, col);
    const Engine::Color c = renderer->ReadPixel(x + dx, y + dy);
    return c.r - c.b;
  };
  EXPECT_GT(warmth(4, 1, 0, 0), 0.4f) << "the beam crosses (4,1)";
  EXPECT_LT(warmth(3, 0, 30, 0), 0.2f) << "no beam on (3,0)";
  EXPECT_LT(warmth(0, 2, 0, 0), 0.2f) << "no beam along the top row yet";

  for (const char* cell : {"42", "22", "21"}) TapCell(cell);
  for (int i = 0; i < 10; ++i) Step();
  renderer->DrawWorld(world);
  EXPECT_TRUE(renderer->SavePng((dir / "laserpath-solved.png").string()));
  EXPECT_GT(warmth(0, 2, 0, 0), 0.4f) << "the beam runs along the top row";
  EXPECT_GT(warmth(1, 1, 0, 20), 0.4f) << "and up column 1";
  EXPECT_FALSE(log.Contains(LogLevel::Error, ""));
}

// A container builds a whole entity inactive and starts its puzzles before showing it: the board
// must still find its cells, judged active below the puzzle only. A cell switched off itself stays out.
TEST_F(LaserPathTemplate, ABoardStartedWhileItsEntityIsInactiveFindsItsActiveCells) {
  root = Build("templates/puzzles/LaserPath", nullptr);
  ASSERT_NE(root, nullptr);
  root->SetActive(false);
  puzzleable = root->Find("Board")->GetComponent<Puzzleable>();
  puzzle = root->Find("Board")->GetComponent<PuzzleLaserPath>();
  puzzleable->Init(starter, entity);
  EXPECT_FALSE(puzzle->IsInert());
  root->SetActive(true);
  WaitWhileLocked();
  for (const char* cell : {"42", "22", "21"}) TapCell(cell);
  EXPECT_TRUE(puzzle->HasSolved());

  SceneObject* second = Build("templates/puzzles/LaserPath", nullptr);
  second->SetActive(false);
  second->Find("Board/C33")->SetActive(false);
  Engine::LogCapture log;
  second->Find("Board")->GetComponent<Puzzleable>()->Init(starter, entity);
  EXPECT_TRUE(second->Find("Board")->GetComponent<PuzzleLaserPath>()->IsInert());
  EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "found 24 cells for a board of 5 x 5"));
}
