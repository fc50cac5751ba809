// The star chart (the grid board path puzzle) built from its authored template under a puzzleable:
// picking stars by tapping them, trails drawn cell by cell and stepped back, the taps the rules
// refuse (silently, the star staying picked), a tap on the cell a star stands on, the drawing
// order of the stars, solving it, the skip, a rebuilt solved record, a busy entity, and boards
// authored wrong.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Picture.h"
#include "engine/ui/RectTransform.h"
#include "orvane/puzzle/Puzzleable.h"
#include "orvane/puzzle/types/gridboard/GridBoardComponents.h"
#include "orvane/puzzle/types/gridboard/GridBoardPiece.h"
#include "orvane/puzzle/types/gridboard/GridBoardUnit.h"
#include "orvane/puzzle/types/gridboard/PuzzleGridBoard.h"
#include "tests/orvane/puzzle/PuzzleTestKit.h"

using namespace Orvane::Puzzle;
using Engine::LogLevel;
using Engine::SceneObject;

namespace {

// A chart address, row first, with row 0 at the top and column 0 at the left. Move, TapCell and
// the other helpers take the two numbers in the same order.
struct Cell {
  int r, c;
};

// The chart's solution, star by star from its start cell (see the template).
const std::vector<std::pair<std::string, std::vector<Cell>>> kSolution = {
    {"Gold", {{1, 3}, {0, 3}, {0, 4}, {1, 4}, {2, 4}, {3, 4}, {4, 4}, {4, 3}}},
    {"Blue", {{1, 1}, {0, 1}, {0, 0}, {1, 0}, {2, 0}, {3, 0}}},
    {"Red", {{2, 3}, {3, 3}, {3, 2}, {4, 2}, {4, 1}, {4, 0}}},
    {"Green", {{0, 2}, {1, 2}, {2, 2}, {2, 1}, {3, 1}}},
};

// Drives the chart the way a player does. The constructor fills the content folder, Start builds
// the board, the tap helpers go through the real objects, and Step runs the frames that sounds,
// fades and the solved state need. A tap changes picks, trails and occupiers at once, so tests
// read those without a frame between.
struct StarChart : PuzzleTest::PuzzleWorld {
  // The id is the first half of the journal entry the tests count, watchroom/starchart. The second
  // half is the record id set in StartPuzzle.
  PuzzleTest::FakeEntity entity{"watchroom"};
  SceneObject* root = nullptr;
  // Null until StartPuzzle finds it, and Step uses it unchecked, so no frame may run before a
  // puzzle has been started.
  Puzzleable* puzzleable = nullptr;
  PuzzleGridBoard* puzzle = nullptr;

  StarChart() {
    Engine::ComponentRegistry& registry = Engine::ComponentRegistry::Default();
    // The default registry is shared by the tests of one process, so only the first fixture
    // registers the types and later ones find them there.
    if (!registry.Find("PuzzleGridBoard")) RegisterGridBoardComponents(registry);
    namespace fs = std::filesystem;
    const fs::path assets = BRACKMERE_ASSETS_DIR;
    // copy_file does not create the folder it copies into, so the folder has to exist first.
    // create_directories accepts one that is already there.
    fs::create_directories(content.root / "templates" / "puzzles");
    fs::copy_file(assets / "templates" / "puzzles" / "GridBoard.json", content.root / "templates" / "puzzles" / "GridBoard.json",
                  fs::copy_options::overwrite_existing);
    fs::create_directories(content.root / "pictures" / "puzzles" / "gridboard");
    fs::copy(assets / "pictures" / "puzzles" / "gridboard", content.root / "pictures" / "puzzles" / "gridboard",
             fs::copy_options::recursive | fs::copy_options::overwrite_existing);
    // These are the two clips the tests count by name through Sounds, one for a step and one for
    // solving.
    content.Clip("audio/sfx/star_step.wav", 0.3);
    content.Clip("audio/sfx/success.wav", 0.5);
    BuildHost();
  }

  // Builds the authored template and starts its puzzle. Tests with their own small board set root
  // themselves and call StartPuzzle directly. The ASSERT macros return from the function they
  // stand in, which is why these helpers return void.
  void Start(bool solvedRecord = false) {
    root = Build("templates/puzzles/GridBoard");
    ASSERT_NE(root, nullptr);
    StartPuzzle("Puzzle", solvedRecord);
  }
  // Finds both components under root, hooks up the journal, hands over the record and only then
  // calls Init. With solvedRecord true the puzzle starts from a record that is solved already, as
  // when a finished room is built again.
  void StartPuzzle(const std::string& path, bool solvedRecord = false) {
    puzzleable = Obj(path)->GetComponent<Puzzleable>();
    puzzle = Obj(path)->GetComponent<PuzzleGridBoard>();
    ASSERT_NE(puzzleable, nullptr);
    ASSERT_NE(puzzle, nullptr);
    // The event log is attached and the journal emptied before Init, so that anything logged
    // during start-up is kept and nothing from an earlier test is counted.
    Obj(path)->AddComponent<PuzzleTest::TestEventLog>();
    PuzzleTest::Journal().clear();
    entity.m_data.m_puzzleables = {PuzzleableData("starchart", solvedRecord)};
    puzzleable->SetPuzzleData(entity.m_data.m_puzzleables[0]);
    puzzleable->Init(starter, entity);
    // One frame runs before the test gets control, so every test begins with a puzzle that has
    // been updated once.
    Step();
  }

  SceneObject* Obj(const std::string& path) const { return root->Find(path); }
  // Row and column are joined without a separator, so (0, 3) becomes Puzzle/Cell03. This holds
  // while both are single digits, as on a 5 x 5 chart.
  SceneObject* CellObj(int r, int c) const { return Obj("Puzzle/Cell" + std::to_string(r) + std::to_string(c)); }
  GridBoardUnit* Unit(int r, int c) const { return CellObj(r, c)->GetComponent<GridBoardUnit>(); }
  GridBoardPiece* Star(const std::string& name) const { return Obj("Puzzle/" + name)->GetComponent<GridBoardPiece>(); }
  // The alpha of the cell's own picture: 1 while a trail covers the cell and 0 while it is free.
  float Highlight(int r, int c) const { return CellObj(r, c)->GetComponent<Engine::Picture>()->GetAlpha(); }
  Engine::Color StarColor(const std::string& name) const { return Star(name)->Image()->GetColor(); }
  Engine::Vec2 At(const std::string& name) const { return Obj("Puzzle/" + name)->GetRect()->GetAnchoredPosition(); }
  Engine::Vec2 CellAt(int r, int c) const { return CellObj(r, c)->GetRect()->GetAnchoredPosition(); }
  // The length counts the start cell, so a star that has not moved gives 1 and one step makes it
  // 2.
  size_t TrailOf(const std::string& name) const { return Star(name)->Moves().size(); }

  void TapStar(const std::string& name) { PuzzleTest::Tap(Obj("Puzzle/" + name)); }
  void TapCell(int r, int c) { PuzzleTest::Tap(CellObj(r, c)); }
  // A pick and a tap, as the player moves a star one cell.
  void Move(const std::string& name, int r, int c) {
    // The first tap toggles the pick, so Move needs a star that is not picked. After a refused
    // move the star stays picked, and a second Move would unpick it and then tap the cell with
    // nothing picked. Tests go on with TapCell in that case.
    TapStar(name);
    TapCell(r, c);
  }

  // Counts the sources still active with the given clip. A sound is counted in every frame until
  // its source goes inactive, so a test that expects a fresh count calls WaitForQuiet first.
  int Sounds(const std::string& name) const {
    int n = 0;
    for (Orvane::Audio::CSound* source : Sfx()->GetSources()) {
      const std::string clip = source->GetAudioName();
      // A source may carry the short name or the file the name is mapped to, so both are compared.
      // The bool adds 0 or 1 to the count. A name the map does not hold makes at() throw.
      n += source->GetSceneObject()->IsActiveSelf() && (clip == name || clip == Sfx()->GetAudioClips().at(name));
    }
    return n;
  }
  int StepSounds() const { return Sounds("star_step"); }
  void WaitForQuiet() {
    // The limit of 100 frames keeps a sound that never ends from hanging the test. The assertion
    // after the loop reports it instead.
    for (int i = 0; i < 100 && StepSounds() > 0; ++i) Step();
    ASSERT_EQ(StepSounds(), 0);
  }

  // One frame in a fixed order: the scene, then the puzzle, then the audio device, all by the same
  // dt, and last the end of the frame. A sound started by a tap is looked for only after a Step.
  void Step(float dt = kFrame) {
    world.Update(dt);
    puzzleable->UpdatePuzzleable(dt);
    device.Advance(dt);
    world.EndFrame();
  }
  void Steps(int count) {
    for (int i = 0; i < count; ++i) Step();
  }
  // HasSolved can turn true some frames after the board is covered as meant. The loop gives up
  // after 100 frames without failing, so callers check HasSolved themselves.
  void WaitUntilSolved() {
    for (int i = 0; i < 100 && !puzzleable->HasSolved(); ++i) Step();
  }
};

// Compares all four channels, alpha included, with a difference of less than 0.01. One step of
// 1/255 is about 0.004 and passes, three steps are about 0.012 and fail.
bool Near(const Engine::Color& a, const Engine::Color& b) {
  return std::abs(a.r - b.r) < 0.01f && std::abs(a.g - b.g) < 0.01f && std::abs(a.b - b.b) < 0.01f &&
         std::abs(a.a - b.a) < 0.01f;
}

}  // namespace

TEST_F(StarChart, EachStarStandsOnItsStartCellWhichShowsItsTrail) {
  Start();
  EXPECT_FALSE(log.Contains(LogLevel::Error, "")) << "the template builds cleanly";
  EXPECT_FALSE(puzzle->IsInert());
  // One condition for each cell of the 5 x 5 chart. The stars add none of their own.
  EXPECT_EQ(puzzleable->SolveConditions().size(), 25u);
  for (const auto& [name, trail] : kSolution) {
    SCOPED_TRACE(name);
    const Cell start = trail.front();
    EXPECT_EQ(At(name), CellAt(start.r, start.c));
    EXPECT_EQ(TrailOf(name), 1u);
    // The cell holds the star's id, which is lower case (gold), while the object is named Gold.
    // Only the object name works in paths.
    EXPECT_EQ(Unit(start.r, start.c)->OccupierId(), Star(name)->m_id);
    EXPECT_EQ(Highlight(start.r, start.c), 1.0f);
    EXPECT_TRUE(Near(StarColor(name), GridBoardPiece::kUnfocusedColor));
  }
  // The top left cell is meant for blue but lies two steps from its start, so it begins free and
  // unlit.
  EXPECT_EQ(Highlight(0, 0), 0.0f);
  EXPECT_EQ(Unit(0, 0)->OccupierId(), "");
  EXPECT_FALSE(puzzleable->CheckPuzzleableSolved());
}

TEST_F(StarChart, ATapPicksAStarASecondUnpicksItAndAnotherTakesThePick) {
  Start();
  TapStar("Gold");
  EXPECT_EQ(puzzle->TappedPiece(), Star("Gold"));
  EXPECT_TRUE(Near(StarColor("Gold"), GridBoardPiece::kFocusedColor));
  TapStar("Gold");
  EXPECT_EQ(puzzle->TappedPiece(), nullptr);
  EXPECT_TRUE(Near(StarColor("Gold"), GridBoardPiece::kUnfocusedColor));
  TapStar("Gold");
  TapStar("Blue");
  // There is at most one pick: tapping blue takes it from gold, and both colours have to follow.
  EXPECT_EQ(puzzle->TappedPiece(), Star("Blue"));
  EXPECT_TRUE(Near(StarColor("Gold"), GridBoardPiece::kUnfocusedColor));
  EXPECT_TRUE(Near(StarColor("Blue"), GridBoardPiece::kFocusedColor));
  // A cell tapped with nothing picked does nothing.
  TapStar("Blue");
  TapCell(0, 1);
  EXPECT_EQ(TrailOf("Blue"), 1u);
  Step();
  EXPECT_EQ(StepSounds(), 0);
}

TEST_F(StarChart, AMoveDrawsTheTrailOnInTheStarsColourAndUnpicksIt) {
  Start();
  Move("Gold", 0, 3);
  // Position, trail, occupier and pick are checked before any frame runs, because the tap itself
  // changes them. Only the sound and the fade below need time.
  EXPECT_EQ(At("Gold"), CellAt(0, 3));
  EXPECT_EQ(TrailOf("Gold"), 2u);
  EXPECT_EQ(Unit(0, 3)->OccupierId(), "gold");
  EXPECT_EQ(puzzle->TappedPiece(), nullptr);
  EXPECT_TRUE(Near(StarColor("Gold"), GridBoardPiece::kUnfocusedColor));
  Step();
  EXPECT_EQ(StepSounds(), 1);
  Steps(10);  // the colour fades in
  const Engine::Color gold = CellObj(0, 3)->GetComponent<Engine::Picture>()->GetColor();
  // The start cell already shows the star's full colour, so a match means the new cell's fade has
  // ended on that same colour.
  EXPECT_TRUE(Near(gold, CellObj(1, 3)->GetComponent<Engine::Picture>()->GetColor()));
  // Comparing two channels tells gold from blue without tying the test to the exact authored
  // shade.
  EXPECT_GT(gold.r, gold.b) << "a gold trail";
  EXPECT_EQ(Highlight(0, 3), 1.0f);
  Move("Blue", 0, 1);
  Steps(10);
  const Engine::Color blue = CellObj(0, 1)->GetComponent<Engine::Picture>()->GetColor();
  EXPECT_GT(blue.b, blue.r) << "a blue trail";
}

// Each refused tap is silent, changes no trail, and leaves the star picked for another try.
TEST_F(StarChart, RefusedTapsLeaveTheStarPickedAndPlayNoSound) {
  Start();
  // Gold stands on (1, 3). (0, 4) differs in row and column, (3, 3) is two rows down, (2, 3) is
  // the start cell of red, and (1, 3) is the cell gold is on.
  const struct {
    const char* what;
    Cell cell;
  } refused[] = {
      {"diagonal to the trail's end", {0, 4}},
      {"two cells away", {3, 3}},
      {"on another star's trail", {2, 3}},
      {"the cell the star stands on", {1, 3}},
  };
  // One pick serves the whole loop and the good tap after it, which works only because a refused
  // tap leaves the pick alone.
  TapStar("Gold");
  for (const auto& tap : refused) {
    SCOPED_TRACE(tap.what);
    TapCell(tap.cell.r, tap.cell.c);
    EXPECT_EQ(puzzle->TappedPiece(), Star("Gold"));
    EXPECT_TRUE(Near(StarColor("Gold"), GridBoardPiece::kFocusedColor));
    EXPECT_EQ(At("Gold"), CellAt(1, 3));
    EXPECT_EQ(TrailOf("Gold"), 1u);
    Step();
    EXPECT_EQ(StepSounds(), 0);
  }
  EXPECT_EQ(Unit(2, 3)->OccupierId(), "red");
  EXPECT_EQ(Unit(0, 4)->OccupierId(), "");
  // The pick still moves the star.
  TapCell(0, 3);
  EXPECT_EQ(At("Gold"), CellAt(0, 3));
}

// A tap on the start cell the star stands on, twice over, neither counts the cell again nor frees
// it: it keeps its star and its highlight, and no sound plays.
TEST_F(StarChart, TheCellAStarStandsOnIsNotSteppedOntoAgain) {
  Start();
  // Each round picks, is refused and unpicks, so blue ends every round unpicked and the next round
  // can start with a pick again.
  for (int i = 0; i < 2; ++i) {
    TapStar("Blue");
    TapCell(1, 1);
    TapStar("Blue");  // still picked after the refused tap: this unpicks it
    EXPECT_EQ(TrailOf("Blue"), 1u);
  }
  TapStar("Blue");
  TapCell(1, 1);
  TapCell(1, 1);
  Step();
  EXPECT_EQ(TrailOf("Blue"), 1u);
  // The trail is kept in the rules board as well as in the star's own Moves. Both are read, so a
  // cell counted twice in either one shows.
  EXPECT_EQ(puzzle->Board().m_pieces[1].m_trail.size(), 1u);
  EXPECT_EQ(Unit(1, 1)->OccupierId(), "blue");
  EXPECT_EQ(Highlight(1, 1), 1.0f);
  EXPECT_EQ(StepSounds(), 0);
  // Stepping out and back leaves the start cell held as well.
  TapCell(0, 1);
  // The tap on (0, 1) used up the pick that the refused taps had left, so the way back needs a
  // fresh one. The trail goes from 1 cell to 2 and back to 1.
  Move("Blue", 1, 1);
  EXPECT_EQ(TrailOf("Blue"), 1u);
  EXPECT_EQ(Unit(1, 1)->OccupierId(), "blue");
  EXPECT_EQ(Highlight(1, 1), 1.0f);
  EXPECT_EQ(Unit(0, 1)->OccupierId(), "");
}

TEST_F(StarChart, SteppingBackFreesTheLastCellAndOnlyTheCellTheTrailCameFromWorks) {
  Start();
  Move("Gold", 0, 3);
  Move("Gold", 0, 4);
  Move("Gold", 1, 4);
  // The three steps may still be sounding. Without this wait their sounds would be counted against
  // the refused move below.
  WaitForQuiet();
  // Gold's own trail, but not the cell it came from.
  Move("Gold", 0, 3);
  Step();
  EXPECT_EQ(StepSounds(), 0);
  // The trail is (1, 3), (0, 3), (0, 4), (1, 4). Only (0, 4), the cell before the end, takes gold
  // back, and the refused tap leaves all four in place.
  EXPECT_EQ(TrailOf("Gold"), 4u);
  EXPECT_EQ(puzzle->TappedPiece(), Star("Gold"));
  TapCell(0, 4);
  EXPECT_EQ(At("Gold"), CellAt(0, 4));
  EXPECT_EQ(TrailOf("Gold"), 3u);
  EXPECT_EQ(Unit(1, 4)->OccupierId(), "");
  EXPECT_EQ(Highlight(1, 4), 0.0f);
  Step();
  EXPECT_EQ(StepSounds(), 1);
  // Ten frames are what the other tests give a colour to fade in, so a tween still working on the
  // freed cell would show by now.
  Steps(10);
  EXPECT_EQ(Highlight(1, 4), 0.0f) << "the freed cell's colour does not fade back in";
  EXPECT_EQ(Unit(0, 4)->OccupierId(), "gold");
  // The freed cell can be taken by another star.
  Move("Red", 3, 3);
  // This cell and the two after it are meant for gold. A trail may enter any free neighbouring
  // cell, whoever it is meant for, and only the solved check looks at the meaning.
  Move("Red", 3, 4);
  Move("Red", 2, 4);
  Move("Red", 1, 4);
  EXPECT_EQ(Unit(1, 4)->OccupierId(), "red");
}

TEST_F(StarChart, LowerStarsAreDrawnOverHigherOnes) {
  Start();
  // The pieces in drawing order stand from the highest to the lowest, and are drawn in that order.
  const auto expectLowestLast = [&] {
    // Starts below the first possible sibling index, 0, so the first piece passes as well.
    int last = -1;
    std::vector<float> ys;
    for (const GridBoardPiece* piece : puzzle->Pieces()) {
      EXPECT_GT(piece->GetSceneObject()->GetSiblingIndex(), last);
      last = piece->GetSceneObject()->GetSiblingIndex();
      ys.push_back(piece->Position().y);
    }
    // Larger y is higher on the chart. Equal heights count as sorted, so stars in one row, as gold
    // and blue at the start, may come in either order.
    EXPECT_TRUE(std::is_sorted(ys.begin(), ys.end(), std::greater<float>()));
  };
  expectLowestLast();
  // Green drops below the others, then gold below green.
  Move("Green", 1, 2);
  Move("Green", 2, 2);
  Move("Green", 2, 1);
  Move("Green", 3, 1);
  EXPECT_EQ(puzzle->Pieces().back(), Star("Green"));
  expectLowestLast();
  // Gold goes round the east side to (4, 4), one row below green at (3, 1), so the last place in
  // the drawing order has to change hands.
  for (const Cell& cell : std::vector<Cell>{{0, 3}, {0, 4}, {1, 4}, {2, 4}, {3, 4}, {4, 4}}) Move("Gold", cell.r, cell.c);
  EXPECT_EQ(puzzle->Pieces().back(), Star("Gold"));
  expectLowestLast();
}

TEST_F(StarChart, TrailsFillingEveryConstellationSolveIt) {
  Start();
  for (const auto& [name, trail] : kSolution)
    for (size_t i = 1; i < trail.size(); ++i) {
      // The four trails take 7, 5, 5 and 4 steps, 21 in all. The chart has to read as unsolved
      // before each of them, the last included.
      EXPECT_FALSE(puzzleable->CheckPuzzleableSolved());
      Move(name, trail[i].r, trail[i].c);
      Step();
    }
  // The check reads the board as it is now, while HasSolved follows over the next frames. That is
  // why one is tested before the wait and the other after it.
  EXPECT_TRUE(puzzleable->CheckPuzzleableSolved());
  WaitUntilSolved();
  EXPECT_TRUE(puzzleable->HasSolved());
  EXPECT_EQ(PuzzleTest::JournalCount("log.SolvedPuzzleable:watchroom/starchart"), 1);
  EXPECT_GE(Sounds("success"), 1);
  // Solved, the stars no longer take taps.
  WaitForQuiet();
  TapStar("Gold");
  TapCell(4, 3);
  EXPECT_EQ(puzzle->TappedPiece(), nullptr);
  // Eight cells are gold's whole trail, start cell included.
  EXPECT_EQ(TrailOf("Gold"), 8u);
}

// Every cell covered, but the blue star took a cell meant for the green one: not solved.
TEST_F(StarChart, ACoveredBoardIsNotSolvedUntilEachCellHoldsItsOwnStar) {
  Start();
  for (const auto& [name, trail] : kSolution) {
    // Green is played by hand below and stops one cell short, so that (3, 1) is still free for
    // blue to take.
    if (name == "Green") continue;
    for (size_t i = 1; i < trail.size(); ++i) Move(name, trail[i].r, trail[i].c);
  }
  Move("Green", 1, 2);
  Move("Green", 2, 2);
  Move("Green", 2, 1);
  // The blue star's trail ends at (3, 0): it reaches into green's last cell.
  Move("Blue", 3, 1);
  for (int r = 0; r < 5; ++r)
    for (int c = 0; c < 5; ++c) EXPECT_NE(Unit(r, c)->OccupierId(), "") << r << ", " << c;
  // The frames give the puzzle time to declare itself solved, which it must not do while blue
  // holds a cell meant for green.
  Steps(3);
  EXPECT_FALSE(puzzleable->CheckPuzzleableSolved());
  EXPECT_FALSE(puzzleable->HasSolved());
  // Blue steps back and green takes its cell.
  Move("Blue", 3, 0);
  // Blue has to step back first: while its trail holds (3, 1), green is refused there. With the
  // cell freed, this one step completes the board.
  Move("Green", 3, 1);
  EXPECT_TRUE(puzzleable->CheckPuzzleableSolved());
}

TEST_F(StarChart, TheSkipSolvesItAndLeavesTheChartAsItIs) {
  Start();
  Move("Gold", 0, 3);
  Obj("Skip")->GetComponent<Engine::Button>()->OnPointerClick(Engine::PointerEventData{});
  // The alert is looked for one frame after the click, and the skip takes effect only once Yes is
  // pressed.
  Step();
  ASSERT_TRUE(AlertOpen());
  PressAlert("Yes");
  WaitUntilSolved();
  EXPECT_TRUE(puzzleable->HasSolved());
  EXPECT_EQ(PuzzleTest::JournalCount("log.SolvedPuzzleable:watchroom/starchart"), 1);
  // Skipping lays no trails. Gold keeps its two cells and (0, 4) stays unlit, yet every cell
  // reports itself solved below.
  EXPECT_EQ(TrailOf("Gold"), 2u);
  EXPECT_EQ(At("Gold"), CellAt(0, 3));
  EXPECT_EQ(Highlight(0, 4), 0.0f);
  for (const GridBoardUnit* unit : puzzle->Units()) EXPECT_TRUE(unit->HasSolved()) << unit->GetSceneObject()->GetPath();
}

TEST_F(StarChart, ARebuiltSolvedRecordIsSolvedAndTakesNoTaps) {
  Start(true);
  // The solved check passes although each star still stands on its start cell, so the answer comes
  // from the record and not from the trails.
  EXPECT_TRUE(puzzleable->CheckPuzzleableSolved());
  EXPECT_FALSE(puzzleable->CanPlay());
  Move("Gold", 0, 3);
  Steps(3);
  EXPECT_EQ(TrailOf("Gold"), 1u);
  EXPECT_EQ(StepSounds(), 0);
  EXPECT_THAT(PuzzleTest::JournalOf("log."), ::testing::IsEmpty()) << "no solved event for a rebuilt record";
  // The constellations are drawn over the chart.
  Steps(2);
  // By now six frames have run since Init: one in StartPuzzle, three after the ignored move and
  // two here.
  EXPECT_EQ(Obj("Puzzle/Lines")->GetComponent<Engine::CanvasGroup>()->m_alpha, 1.0f);
}

TEST_F(StarChart, WhileTheEntityIsBusyTapsChangeNothing) {
  Start();
  TapStar("Gold");
  // Gold is picked before the entity turns busy, so the tap on the cell is refused for the busy
  // state and not for want of a pick.
  entity.m_busy = true;
  TapCell(0, 3);
  EXPECT_EQ(TrailOf("Gold"), 1u);
  // The picked star tapped now shows unpicked, and is unpicked.
  TapStar("Gold");
  EXPECT_TRUE(Near(StarColor("Gold"), GridBoardPiece::kUnfocusedColor));
  EXPECT_EQ(puzzle->TappedPiece(), nullptr);
  TapStar("Red");
  // While the entity is busy a pick can be given up but not made.
  EXPECT_EQ(puzzle->TappedPiece(), nullptr);
  entity.m_busy = false;
  // Nothing is picked here. If the tap on red or the second tap on gold had left a hidden pick
  // behind, it would show now as a moved star.
  TapCell(0, 3);
  EXPECT_EQ(TrailOf("Gold"), 1u);
  Move("Gold", 0, 3);
  EXPECT_EQ(TrailOf("Gold"), 2u);
}

// A small board whose ids name the piece in another case: the same piece, its tweens included.
TEST_F(StarChart, IdsAndTweenIdsMatchIgnoringCase) {
  // The piece is star, while the cells ask for STAR and Star and the tween is named STAR. An exact
  // comparison would leave the row unsolved or the second cell without its blue.
  root = Engine::DocumentLoader(world).InstantiateText(R"({"name": "Row", "children": [{"name": "Board", "components": [
        {"type": "Puzzleable", "m_data": {"m_id": "row"}}, {"type": "PuzzleGridBoard"}], "children": [
      {"name": "A", "components": [{"type": "Picture"}, {"type": "GridBoardUnit", "m_location": {"m_row": 0, "m_col": 0},
        "m_correctOccupierId": "STAR"}]},
      {"name": "B", "components": [{"type": "Picture"}, {"type": "GridBoardUnit", "m_location": {"m_row": 0, "m_col": 1},
        "m_correctOccupierId": "Star"},
        {"type": "TweenColor", "m_tweenData": {"m_id": "STAR"}, "m_type": 0, "m_colorData": [{"m_color": [0, 0, 1, 1],
         "m_tween": {"m_tweenType": 0, "m_easeType": 0, "m_timeData": {"m_duration": {"m_min": 0.1, "m_max": 0.1}}}}]}]},
      {"name": "Piece", "components": [{"type": "Picture"}, {"type": "GridBoardPiece", "m_initialUnit": "Board/A:GridBoardUnit",
        "m_id": "star"}]}]}]})",
                                                       "row");
  ASSERT_NE(root, nullptr);
  StartPuzzle("Board");
  EXPECT_FALSE(log.Contains(LogLevel::Error, ""));
  // The piece already covers A as meant, so only B is open, and the one step below has to solve
  // the row.
  EXPECT_FALSE(puzzleable->CheckPuzzleableSolved());
  PuzzleTest::Tap(Obj("Board/Piece"));
  PuzzleTest::Tap(Obj("Board/B"));
  // The tween is authored to last 0.1 seconds, and these frames let it reach full blue before the
  // colour is read.
  Steps(5);
  EXPECT_TRUE(puzzleable->CheckPuzzleableSolved());
  EXPECT_TRUE(Near(Obj("Board/B")->GetComponent<Engine::Picture>()->GetColor(), {0, 0, 1, 1}));
}

// Boards the rules refuse do not play: each is named in one error line, taps change nothing, and
// the skip still solves them.
TEST_F(StarChart, ABoardAuthoredWrongStaysInertAndCanBeSkipped) {
  const struct {
    const char* what;
    // Raw JSON that continues inside the second cell's GridBoardUnit. Its first closing brackets
    // end the unit, the component list and cell B, and the pieces follow as further children of
    // Board.
    const char* second;  // the second cell's address and meant piece, and the second piece
    const char* error;
  } cases[] = {
      {"two pieces on one start cell",
       R"("m_location": {"m_row": 0, "m_col": 1}, "m_correctOccupierId": "a"}]},
          {"name": "P", "components": [{"type": "Picture"}, {"type": "GridBoardPiece", "m_initialUnit": "Board/A:GridBoardUnit", "m_id": "a"}]},
          {"name": "Q", "components": [{"type": "Picture"}, {"type": "GridBoardPiece", "m_initialUnit": "Board/A:GridBoardUnit", "m_id": "b"}]})",
       "lies twice on the trails"},
      {"two cells at one address",
       R"("m_location": {"m_row": 0, "m_col": 0}, "m_correctOccupierId": "a"}]},
          {"name": "P", "components": [{"type": "Picture"}, {"type": "GridBoardPiece", "m_initialUnit": "Board/A:GridBoardUnit", "m_id": "a"}]})",
       "two cells stand at [0, 0]"},
      {"a start cell that is none of the cells",
       R"("m_location": {"m_row": 0, "m_col": 1}, "m_correctOccupierId": "a"}]},
          {"name": "P", "components": [{"type": "Picture"}, {"type": "GridBoardPiece", "m_id": "a"}]})",
       "m_initialUnit names none of the board's cells"},
      {"a cell meant for a piece there is not",
       R"("m_location": {"m_row": 0, "m_col": 1}, "m_correctOccupierId": "z"}]},
          {"name": "P", "components": [{"type": "Picture"}, {"type": "GridBoardPiece", "m_initialUnit": "Board/A:GridBoardUnit", "m_id": "a"}]})",
       "meant for z, which is none of the pieces"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // Exactly one error is expected for each board, so the lines of the case before must not be
    // counted.
    log.Clear();
    // The text before the case's part opens Board and cell A and stops in the middle of cell B.
    // The brackets added after it close the children of Board, Board, the children of Bad and Bad.
    const std::string text =
        std::string(R"({"name": "Bad", "children": [{"name": "Board", "components": [
          {"type": "Puzzleable", "m_data": {"m_id": "bad"}}, {"type": "PuzzleGridBoard"}, {"type": "PuzzleableSounds"}], "children": [
        {"name": "A", "components": [{"type": "Picture"}, {"type": "GridBoardUnit", "m_location": {"m_row": 0, "m_col": 0},
          "m_correctOccupierId": "a"}]},
        {"name": "B", "components": [{"type": "Picture"}, {"type": "GridBoardUnit", )") +
        c.second + "]}]}";
    root = Engine::DocumentLoader(world).InstantiateText(text, "bad");
    ASSERT_NE(root, nullptr);
    StartPuzzle("Board");
    EXPECT_TRUE(puzzle->IsInert());
    EXPECT_EQ(log.Count(LogLevel::Error), 1);
    EXPECT_TRUE(log.Contains(LogLevel::Error, c.error));
    PuzzleTest::Tap(Obj("Board/P"));
    PuzzleTest::Tap(Obj("Board/B"));
    EXPECT_EQ(puzzle->TappedPiece(), nullptr);
    // B is free at the start in every case, so an empty occupier shows that the two taps moved
    // nothing.
    EXPECT_EQ(Obj("Board/B")->GetComponent<GridBoardUnit>()->OccupierId(), "");
    // These boards have no skip button, so each cell is forced directly. That has to satisfy the
    // solved check even on an inert puzzle.
    for (GridBoardUnit* unit : puzzle->Units()) unit->ForceSolve();
    EXPECT_TRUE(puzzleable->CheckPuzzleableSolved());
    // The board is taken down before the next case builds one with the same names. puzzle and
    // puzzleable keep their old values until StartPuzzle sets them again, so the frame is ended
    // directly and not through Step, which would use puzzleable.
    root->Destroy();
    world.EndFrame();
  }
}
