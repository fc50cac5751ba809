// The puzzle lab program: its check over the game's assets and over an unsolvable fixture, playing
// a state with moves, and its exit statuses.
#include "apps/puzzlelab/PuzzleLab.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace {

struct LabRun {
  int status = -1;
  std::string out, err;
};

LabRun RunLab(const std::vector<std::string>& args) {
  std::ostringstream out, err;
  LabRun run;
  run.status = PuzzleLab::Run(args, out, err);
  run.out = out.str();
  run.err = err.str();
  return run;
}

size_t Lines(const std::string& text) { return static_cast<size_t>(std::count(text.begin(), text.end(), '\n')); }

// A state file in the test's temporary folder.
std::string StateFile(const std::string& name, const std::string& text) {
  const std::filesystem::path path = std::filesystem::temp_directory_path() / ("puzzlelab_" + name + ".json");
  std::ofstream(path) << text;
  return path.string();
}

TEST(PuzzleLabTest, CheckProvesEveryPlacedPuzzleOfTheGameSolvable) {
  const LabRun run = RunLab({"check", BRACKMERE_ASSETS_DIR});
  EXPECT_EQ(run.status, PuzzleLab::kOk) << run.out << run.err;
  for (const char* place : {"templates/places/E3Laser.json: ", "templates/places/E2Planter.json: ",
                            "templates/places/E6Dresser.json: ", "templates/places/E6SpiceShelf.json: ",
                            "templates/places/E6LarderLock.json: ", "templates/places/E6Stove.json: ",
                            "templates/places/E6Crossword.json: ", "templates/places/E6TeaStacks.json: ",
                            "templates/places/E5Weights.json: ", "templates/places/E5CoilBench.json: ",
                            "templates/workshop/LaserPath.json: ", "templates/workshop/TicTacToe.json: ",
                            "templates/workshop/Dresser.json: ", "templates/workshop/SpiceShelf.json: ",
                            "templates/workshop/Scrabble.json: ",
                            "templates/workshop/GridRolling.json: ",
                            "templates/workshop/Peg.json: ",
                            "templates/workshop/PrismRails.json: ",
                            "templates/workshop/SlideGrid.json: ",
                            "templates/workshop/BrackmereSlideGrid.json: "})
    EXPECT_NE(run.out.find(place), std::string::npos) << place << "\n" << run.out;
  EXPECT_EQ(run.out.find("NOT SOLVABLE"), std::string::npos) << run.out;
  // One line per puzzle, each found by the game's loader with its authored start.
  const std::vector<PuzzleLab::PlacedPuzzle> placed = PuzzleLab::FindPlacedPuzzles(BRACKMERE_ASSETS_DIR);
  EXPECT_EQ(Lines(run.out), placed.size());
  for (const PuzzleLab::PlacedPuzzle& p : placed) EXPECT_TRUE(p.error.empty()) << p.where << ": " << p.error;
}

TEST(PuzzleLabTest, CheckFailsOnAnUnsolvableTemplate) {
  const LabRun run = RunLab({"check", BRACKMERE_TEST_FIXTURES "/puzzlelab"});
  EXPECT_EQ(run.status, PuzzleLab::kUnsolvable);
  EXPECT_EQ(run.out,
            "templates/puzzles/Unsolvable.json: PuzzleLab/Unsolvable/Board: LaserPath: NOT SOLVABLE: no solution: every "
            "one of the 2 reachable states is unsolved\n");
}

// Each misfit fixture and the line the check gives it (the lines come in file order). The game would
// play the rolling stage without its obstacle, and the rails without their connection to a place
// that does not exist; the check fails on them all the same. The lighter weight
// authored first: the first peg refuses the heavier one, which is then on no peg. The barometer's
// mark lies outside the arc its limits keep it to.
TEST(PuzzleLabTest, CheckFailsOnEveryMisfit) {
  const LabRun run = RunLab({"check", BRACKMERE_TEST_FIXTURES "/puzzlelab-misfits"});
  EXPECT_EQ(run.status, PuzzleLab::kUnsolvable);
  std::vector<std::string> expected = {
      "templates/puzzles/BadGauges.json: PuzzleLab/BadGauges/Board: Swiping: NOT SOLVABLE: its start cannot be "
      "read: a circular unit's mark 270 lies outside its limits 300..60",
      "templates/puzzles/BadPegs.json: PuzzleLab/BadPegs/Board: Peg: NOT SOLVABLE: no solution: every one of the 1 "
      "reachable positions is unsolved",
      "templates/puzzles/BadRails.json: PuzzleLab/BadRails/Board: LinearMove: NOT SOLVABLE: its start cannot be "
      "read: place 0 (PuzzleLab/BadRails/Board/P0): m_nextUnitIndex names place 5, but there are 2 places; that "
      "connection is left out",
      "templates/puzzles/BadRolling.json: PuzzleLab/BadRolling/Board: GridRolling: NOT SOLVABLE: its start cannot "
      "be read: stage 0: obstacle 0 [5, 0] lies off the floor of [3, 1]; it is left out",
      "templates/puzzles/BadWeights.json: PuzzleLab/BadWeights/Board: Hanoi: NOT SOLVABLE: its start cannot be "
      "read: disk 1 stands on no peg",
      "templates/puzzles/BadWire.json: PuzzleLab/BadWire/Board: WireTracking: NOT SOLVABLE: its start cannot be "
      "read: m_groupPoint holds no points",
  };
  std::sort(expected.begin(), expected.end());
  std::string lines;
  for (const std::string& line : expected) lines += line + "\n";
  EXPECT_EQ(run.out, lines);
}

// Two tiles of a small sliding grid authored changed round: no start dealt from that order can
// reach the solved one, and the check says so for the first seed.
TEST(PuzzleLabTest, CheckFailsOnASlideGridWhoseDealtStartsCannotBeSolved) {
  const LabRun run = RunLab({"check", BRACKMERE_TEST_FIXTURES "/puzzlelab-dealt"});
  EXPECT_EQ(run.status, PuzzleLab::kUnsolvable);
  EXPECT_EQ(run.out,
            "templates/puzzles/SwappedTiles.json: PuzzleLab/SwappedTiles/Board: SlideGrid: NOT SOLVABLE: the start "
            "dealt from seed 0: no solution: the solved order cannot be reached from this start (none of the 12 "
            "states it can be reached from is this one)\n");
  const std::vector<PuzzleLab::PlacedPuzzle> placed = PuzzleLab::FindPlacedPuzzles(BRACKMERE_TEST_FIXTURES "/puzzlelab-dealt");
  ASSERT_EQ(placed.size(), 1u);
  EXPECT_EQ(placed[0].dealt.size(), static_cast<size_t>(PuzzleLab::kDealtSeeds));
}

TEST(PuzzleLabTest, PlaysMovesAndSolvesFromAState) {
  const std::string state = StateFile("ttt", R"({"cells":[0,0,-1,1,1,-1,-1,-1,-1]})");
  const LabRun moved = RunLab({"TicTacToe", "--state", state, "--move", R"({"cell":2,"reply":-1})"});
  EXPECT_EQ(moved.status, PuzzleLab::kOk) << moved.err;
  EXPECT_EQ(moved.out,
            "move: {\"cell\":2,\"reply\":-1}\n"
            "state: {\"cells\":[0,0,0,1,1,-1,-1,-1,-1]}\n"
            "legal moves: (none)\n"
            "solved: yes\n");
  const LabRun solved = RunLab({"TicTacToe", "--state", state, "--solve"});
  EXPECT_EQ(solved.status, PuzzleLab::kOk) << solved.err;
  EXPECT_NE(solved.out.find("solved: no\nsolution: 1 moves: {\"cell\":2,\"reply\":-1}\n"), std::string::npos) << solved.out;
}

TEST(PuzzleLabTest, ListNamesTheTypes) {
  const LabRun run = RunLab({"list"});
  EXPECT_EQ(run.status, PuzzleLab::kOk);
  // One line per registered type, in the registry's (sorted) order.
  std::string names;
  for (const std::string& name : Orvane::Puzzle::RulesRegistry::Game().Names()) names += name + "\n";
  EXPECT_EQ(run.out, names);
  for (const char* type : {"LaserPath", "StackTokens", "TicTacToe"})
    EXPECT_NE(run.out.find(std::string(type) + "\n"), std::string::npos) << type;
}

TEST(PuzzleLabTest, BadInputGivesOneErrorLineAndStatusTwo) {
  const std::string good = StateFile("good", R"({"cells":[-1,-1,-1,-1,-1,-1,-1,-1,-1]})");
  const std::string notJson = StateFile("notjson", "{cells");
  const std::string badState = StateFile("bad", R"({"cells":[5]})");
  struct Case {
    std::vector<std::string> args;
    const char* says;
  };
  for (const Case& c : std::vector<Case>{
           {{"NoSuchType", "--state", good}, "no puzzle type 'NoSuchType'"},
           {{"TicTacToe", "--state", notJson}, "is not valid JSON"},
           {{"TicTacToe", "--state", badState}, "bad TicTacToe state"},
           {{"TicTacToe", "--state", "/nonexistent/state.json"}, "cannot read the state file"},
           {{"TicTacToe"}, "needs --state"},
           {{"TicTacToe", "--state", good, "--move", "{cell"}, "not valid JSON"},
           {{"TicTacToe", "--state", good, "--move", R"({"turn":[0,0]})"}, "bad move"},
           {{"TicTacToe", "--state", good, "--move", R"({"cell":4,"reply":4})"}, "refused"},
           {{"TicTacToe", "--state", good, "--bogus"}, "unexpected argument"},
           {{"check", "/nonexistent/assets"}, "no assets folder"},
           {{}, "usage"},
       }) {
    SCOPED_TRACE(c.says);
    const LabRun run = RunLab(c.args);
    EXPECT_EQ(run.status, PuzzleLab::kBadInput);
    EXPECT_NE(run.err.find(c.says), std::string::npos) << run.err;
    if (!c.args.empty()) {
      EXPECT_EQ(Lines(run.err), 1u) << run.err;
    }
    EXPECT_TRUE(run.out.empty()) << run.out;
  }
}

}  // namespace
