// The swap puzzles under a real puzzleable: the puzzleable solves the rack once its last hat is
// right (polling the hats), the ring once its solve test passes, a skip counts every hat right
// without moving one, and a solved puzzle takes no more swaps.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "orvane/puzzle/Puzzleable.h"
#include "orvane/puzzle/types/swap/PuzzleSwapOrder.h"
#include "orvane/puzzle/types/swap/PuzzleSwapping.h"
#include "orvane/puzzle/types/swap/SwapComponents.h"
#include "orvane/puzzle/types/swap/SwapUnit.h"
#include "tests/orvane/puzzle/PuzzleTestKit.h"

using namespace Orvane::Puzzle;
using Engine::SceneObject;

namespace {

// Three hats; hat i belongs on place i; `places` is the arrangement the save record holds.
constexpr const char* kRack = R"({
  "name": "Rack",
  "children": [
    {"name": "Board",
     "components": [{"type": "Puzzleable", "m_data": {"m_id": "rack"}},
                    {"type": "PuzzleSwapping", "m_randomizeAtStart": true, "m_swapSound": {"m_sfxName": "tap"}}],
     "children": [
       {"name": "Hat0", "rect": {"position": [-200, 0], "size": [120, 120]},
        "components": [{"type": "Picture"}, {"type": "SwapUnit", "m_correctOrders": [0]}]},
       {"name": "Hat1", "rect": {"position": [0, 0], "size": [120, 120]},
        "components": [{"type": "Picture"}, {"type": "SwapUnit", "m_correctOrders": [1]}]},
       {"name": "Hat2", "rect": {"position": [200, 0], "size": [120, 120]},
        "components": [{"type": "Picture"}, {"type": "SwapUnit", "m_correctOrders": [2]}]}]},
    {"name": "Skip", "components": [{"type": "Picture"},
        {"type": "Button", "onClick": [{"target": "Board:Puzzleable", "method": "SkipPuzzle"}]}]}]})";

// Three figures round a ring that must read 0, 2, 1.
constexpr const char* kRing = R"({
  "name": "Ring",
  "children": [
    {"name": "Board",
     "components": [{"type": "Puzzleable", "m_data": {"m_id": "ring"}},
                    {"type": "PuzzleSwapOrder", "m_correctOrder": [0, 2, 1], "m_swapSound": {"m_sfxName": "tap"}}],
     "children": [
       {"name": "F0", "components": [{"type": "Picture"}, {"type": "SwapOrderUnit"}]},
       {"name": "F1", "components": [{"type": "Picture"}, {"type": "SwapOrderUnit"}]},
       {"name": "F2", "components": [{"type": "Picture"}, {"type": "SwapOrderUnit"}]}]}]})";

// Fixture for one board per test: `root` and `puzzleable` stay null until `Start` has run, and
// `Step`, `Swap`, `Pos` and `Tags` all rely on it.
struct SwapPuzzleable : PuzzleTest::PuzzleWorld {
  PuzzleTest::FakeEntity entity{"hall"};
  SceneObject* root = nullptr;
  Puzzleable* puzzleable = nullptr;

  SwapPuzzleable() {
    Engine::ComponentRegistry& registry = Engine::ComponentRegistry::Default();
    // The default registry outlives a single test while the fixture is built anew for each, so the
    // swap types are registered only if an earlier test has not done so.
    if (!registry.Find("PuzzleSwapping")) RegisterSwapComponents(registry);
    BuildHost();
  }

  // Returns void because ASSERT_NE needs that. The tags go into the record before `SetPuzzleData`
  // and `Init`, so a saved arrangement is there when the puzzle starts.
  void Start(const char* document, const std::string& id, std::vector<std::string> tags = {}) {
    root = Engine::DocumentLoader(world).InstantiateText(document, "templates/TestSwap");
    ASSERT_NE(root, nullptr);
    puzzleable = root->Find("Board")->GetComponent<Puzzleable>();
    ASSERT_NE(puzzleable, nullptr);
    entity.m_data.m_puzzleables = {PuzzleableData(id, false)};
    entity.m_data.m_puzzleables[0].tags = std::move(tags);
    puzzleable->SetPuzzleData(entity.m_data.m_puzzleables[0]);
    puzzleable->Init(starter, entity);
    Step();
  }
  // Runs one frame by hand; the puzzleable gets its own update after the world's, so it looks at
  // the pieces as that frame left them.
  void Step() {
    world.Update(kFrame);
    puzzleable->UpdatePuzzleable(kFrame);
    device.Advance(kFrame);
    world.EndFrame();
  }
  void Steps(int n) {
    for (int i = 0; i < n; ++i) Step();
  }
  // Picks `a`, then `b`, with a frame between so that the two taps do not fall together. Giving
  // the same name twice taps one piece twice.
  void Swap(const std::string& a, const std::string& b) {
    PuzzleTest::Tap(root->Find("Board/" + a));
    Step();
    PuzzleTest::Tap(root->Find("Board/" + b));
    Steps(2);
  }
  Engine::Vec2 Pos(const std::string& name) const { return root->Find("Board/" + name)->GetRect()->GetAnchoredPosition(); }
  const std::vector<std::string>& Tags() const { return entity.m_data.m_puzzleables[0].tags; }
};

}  // namespace

TEST_F(SwapPuzzleable, TheRackIsSolvedOnceItsLastHatIsRightAndThenTakesNoMoreSwaps) {
  // Saved with hat 0 on place 1 and hat 1 on place 0.
  Start(kRack, "rack", {"places:1,0,2"});
  // Hat 0 is authored at x -200; x 0 is place 1, so the saved arrangement was used, not the
  // authored one or a shuffle.
  EXPECT_EQ(Pos("Hat0").x, 0.0f);
  EXPECT_FALSE(puzzleable->HasSolved());
  Swap("Hat0", "Hat1");
  Steps(3);
  EXPECT_TRUE(puzzleable->HasSolved());
  EXPECT_EQ(Tags(), std::vector<std::string>{"places:0,1,2"});
  // Had this swap been taken, hat 2 would stand at x -200 and the record would read 2,1,0.
  Swap("Hat2", "Hat0");
  EXPECT_EQ(Pos("Hat2").x, 200.0f);
  EXPECT_EQ(Tags(), std::vector<std::string>{"places:0,1,2"});
}

TEST_F(SwapPuzzleable, ASkipCountsEveryHatRightWithoutMovingOne) {
  // Hat 0 is on place 2, hat 1 on place 0 and hat 2 on place 1, so none is right before the skip.
  Start(kRack, "rack", {"places:2,0,1"});
  root->Find("Skip")->GetComponent<Engine::Button>()->OnPointerClick(Engine::PointerEventData{});
  Step();
  ASSERT_TRUE(AlertOpen());
  PressAlert("Yes");
  // The bound of 20 frames lets a skip that never solves fail the check below instead of looping
  // for ever.
  for (int i = 0; i < 20 && !puzzleable->HasSolved(); ++i) Step();
  EXPECT_TRUE(puzzleable->HasSolved());
  for (int i = 0; i < 3; ++i) {
    auto* hat = root->Find("Board/Hat" + std::to_string(i))->GetComponent<SwapUnit>();
    EXPECT_TRUE(hat->HasSolved());
    // `Place` gives the right place, not where the picture is: hat 0 reports 0 while still at x
    // 200.
    EXPECT_EQ(hat->Place(), i);
  }
  EXPECT_EQ(Pos("Hat0").x, 200.0f);
  EXPECT_EQ(Pos("Hat1").x, -200.0f);
  // The save record keeps where the hats were left.
  EXPECT_EQ(Tags(), std::vector<std::string>{"places:2,0,1"});
}

TEST_F(SwapPuzzleable, TheRingIsSolvedByItsOwnTestAfterTheSwap) {
  Start(kRing, "ring");
  // In a ring of three, swapping any two different figures turns 0, 1, 2 into 0, 2, 1 as read from
  // figure 0, so only a swap with itself leaves it unsolved.
  Swap("F0", "F0");
  EXPECT_FALSE(puzzleable->HasSolved());
  Swap("F1", "F2");
  Steps(3);
  EXPECT_TRUE(puzzleable->HasSolved());
}
