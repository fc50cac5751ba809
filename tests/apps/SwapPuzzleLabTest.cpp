// The puzzle lab over the swap puzzles: the coat rack is proved from every start it deals, none of
// them dealt solved; the clock figures from their authored ring; and a rack whose hats cannot all
// hang right is refused with the field that says so.
#include "apps/puzzlelab/PuzzleLab.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

#include "orvane/puzzle/types/swap/SwapRules.h"

namespace {

using Orvane::Puzzle::RulesJson;

const PuzzleLab::PlacedPuzzle* Find(const std::vector<PuzzleLab::PlacedPuzzle>& placed, const std::string& where) {
  for (const PuzzleLab::PlacedPuzzle& p : placed)
    if (p.where.rfind(where, 0) == 0) return &p;
  return nullptr;
}

TEST(SwapPuzzleLabTest, TheCoatRackIsProvedFromEveryStartItDealsAndNoneIsSolved) {
  const std::vector<PuzzleLab::PlacedPuzzle> placed = PuzzleLab::FindPlacedPuzzles(BRACKMERE_ASSETS_DIR);
  const Orvane::Puzzle::SwapRules rules(Orvane::Puzzle::SwapBoard::Goal::Places);
  for (const char* where : {"templates/puzzles/Swapping.json: ", "templates/workshop/CoatRack.json: "}) {
    SCOPED_TRACE(where);
    const PuzzleLab::PlacedPuzzle* rack = Find(placed, where);
    ASSERT_NE(rack, nullptr);
    EXPECT_EQ(rack->type, "Swapping");
    // As authored every hat hangs over its own coat; the deals are what the player meets.
    EXPECT_TRUE(rules.IsSolved(rack->start));
    ASSERT_EQ(rack->dealt.size(), static_cast<size_t>(PuzzleLab::kDealtSeeds));
    std::set<std::string> starts;
    for (const RulesJson& start : rack->dealt) {
      EXPECT_FALSE(rules.IsSolved(start)) << start.dump();
      starts.insert(start.dump());
    }
    EXPECT_GT(starts.size(), 100u);
  }
  for (const char* where : {"templates/puzzles/SwapOrder.json: ", "templates/workshop/ClockFigures.json: "}) {
    const PuzzleLab::PlacedPuzzle* figures = Find(placed, where);
    ASSERT_NE(figures, nullptr) << where;
    EXPECT_EQ(figures->type, "SwapOrder");
    EXPECT_TRUE(figures->dealt.empty());
    EXPECT_EQ(figures->start, RulesJson::parse(R"({"order": [0, 3, 2, 1], "places": [0, 1, 2, 3]})"));
  }
}

TEST(SwapPuzzleLabTest, ARackWhoseHatsCannotAllHangRightIsNotSolvable) {
  const std::filesystem::path assets = std::filesystem::temp_directory_path() / "swaplab_misfit";
  std::filesystem::remove_all(assets);
  std::filesystem::create_directories(assets / "templates" / "puzzles");
  std::ofstream(assets / "templates" / "puzzles" / "TwoRedHats.json") << R"({
    "name": "TwoRedHats",
    "children": [{"name": "Board", "components": [{"type": "PuzzleSwapping", "m_randomizeAtStart": true}],
                  "children": [{"name": "A", "components": [{"type": "SwapUnit", "m_correctOrders": [0]}]},
                               {"name": "B", "components": [{"type": "SwapUnit", "m_correctOrders": [0]}]}]}]})";
  std::ostringstream out, err;
  EXPECT_EQ(PuzzleLab::Run({"check", assets.string()}, out, err), PuzzleLab::kUnsolvable);
  EXPECT_EQ(out.str(),
            "templates/puzzles/TwoRedHats.json: PuzzleLab/TwoRedHats/Board: Swapping: NOT SOLVABLE: its start cannot be "
            "read: m_correctOrders of its SwapUnits: no arrangement puts every piece on a right place at once\n");
  std::filesystem::remove_all(assets);
}

}  // namespace
