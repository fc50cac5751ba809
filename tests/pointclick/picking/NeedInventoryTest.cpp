// Objects that need one of a set of items.
#include <gtest/gtest.h>

#include "pointclick/picking/PCNeedInventory.h"
#include "tests/pointclick/picking/PickingFixture.h"

namespace PickingTest {
namespace {

// Keeps the notice ids in the order they arrive; an empty string is the general wrong-item notice.
struct WrongItems : IInventoryListener {
  std::vector<std::string> notices;
  void OnAddInventory(const AddInventoryEvent&) override {}
  void OnWrongInventory(const std::string& id) override { notices.push_back(id); }
};

// The shared door takes either key and has a notice of its own for the hairpin. It is not
// initialised here, so each test can set up the inventory and call Init itself.
struct NeedInventory : PickingScene {
  WrongItems wrong;
  PCNeedInventory* door = nullptr;
  NeedInventory() {
    inventory->AddInventoryListener(&wrong);
    door = Make<PCNeedInventory>("door");
    door->m_inventoryIds = {"brass_key", "iron_key"};
    door->m_exceptionalInventories = {{"hairpin", "notif_too_thin"}};
  }
};

// Each pass uses a new object under its own name, as the one before is already solved and hidden.
TEST_F(NeedInventory, EitherItemSolvesAndTheUsedItemIsTheSavedTag) {
  for (const std::string used : {"brass_key", "iron_key"}) {
    SCOPED_TRACE(used);
    // Records and inventory are shared by both passes, so they are emptied to keep the first key's
    // tag and leftovers out of the second.
    records.clear();
    inventory->RemoveAll();
    auto* need = Make<PCNeedInventory>("door_" + used);
    need->m_inventoryIds = {"brass_key", "iron_key"};
    Init(need);
    // Holding both keys shows that only the selected one is used up: after brass_key, iron_key
    // must remain.
    Hold({"brass_key", "iron_key"});
    inventory->SetSelectedInventory(used);

    Tap(need);

    EXPECT_TRUE(need->HasSolved());
    EXPECT_EQ(Record(need).tags, (Ids{used}));
    EXPECT_FALSE(need->GetSceneObject()->IsActiveSelf());
    EXPECT_EQ(HeldIds(), (Ids{used == "brass_key" ? "iron_key" : "brass_key"}));
  }
}

// The door's key is held but not selected, which is not enough to open it.
TEST_F(NeedInventory, NothingSelectedGivesFailedAttemptFeedbackAndConsumesNothing) {
  Init(door);
  Hold({"brass_key"});
  Tap(door);
  EXPECT_EQ(Unsolved(door), 1);
  EXPECT_FALSE(door->HasSolved());
  EXPECT_EQ(HeldIds(), (Ids{"brass_key"}));
  EXPECT_TRUE(wrong.notices.empty());
}

TEST_F(NeedInventory, AWrongItemIsKeptAndTheInventorySendsItsNotice) {
  Init(door);
  Hold({"hairpin", "spoon"});
  for (const auto& [item, notice] : std::vector<std::pair<std::string, std::string>>{{"hairpin", "notif_too_thin"},
                                                                                      {"spoon", ""}}) {
    inventory->SetSelectedInventory(item);
    Tap(door);
    // Stops the test before back() is called on an empty vector, which is undefined.
    ASSERT_FALSE(wrong.notices.empty());
    EXPECT_EQ(wrong.notices.back(), notice) << item;
  }
  EXPECT_EQ(HeldIds(), (Ids{"hairpin", "spoon"}));
  EXPECT_EQ(Unsolved(door), 0) << "a wrong item is told by its notice, not the failed-attempt feedback";
  EXPECT_FALSE(door->HasSolved());
  EXPECT_TRUE(Record(door).tags.empty());
}

TEST_F(NeedInventory, TapIsIgnoredWhileThePuzzleableCannotBePlayed) {
  Init(door);
  Hold({"brass_key"});
  inventory->SetSelectedInventory("brass_key");
  // A busy entity makes the puzzleable unplayable, so even the right key is neither used up nor
  // answered with feedback.
  entity.m_busy = true;
  Tap(door);
  EXPECT_FALSE(door->HasSolved());
  EXPECT_EQ(HeldIds(), (Ids{"brass_key"}));
  EXPECT_EQ(Unsolved(door), 0);
}

TEST_F(NeedInventory, AUsedObjectStaysHiddenWhenTheSceneIsBuiltAgain) {
  // The record is solved but has no tags, so the solved flag alone must hide the object.
  auto* used = Make<PCNeedInventory>("used", 1, PuzzleableData("", true));
  used->m_inventoryIds = {"brass_key"};
  Init(used);
  EXPECT_FALSE(used->GetSceneObject()->IsActiveSelf());
}

TEST_F(NeedInventory, AnItemUsedOnAnUnsolvedPuzzleableStaysUsedWhenTheSceneIsBuiltAgain) {
  // The puzzleable has another condition still open: its record is unsolved but holds the tag.
  PuzzleableData record("", false);
  // Tags of several components share one record, so the object has to find its own item id among
  // foreign ones such as pegs:0,1.
  record.tags = {"pegs:0,1", "iron_key"};
  auto* used = Make<PCNeedInventory>("used", 1, record);
  used->m_inventoryIds = {"brass_key", "iron_key"};
  Init(used);
  // This is the component's own solved state; the record it was built from is still unsolved.
  EXPECT_TRUE(used->HasSolved());
  EXPECT_FALSE(used->GetSceneObject()->IsActiveSelf());

  // Another component's tag, or an item this object does not take, opens nothing.
  PuzzleableData other("", false);
  other.tags = {"pegs:0,1", "spoon"};
  auto* fresh = Make<PCNeedInventory>("fresh", 1, other);
  fresh->m_inventoryIds = {"brass_key"};
  Init(fresh);
  EXPECT_FALSE(fresh->HasSolved());
  EXPECT_TRUE(fresh->GetSceneObject()->IsActiveSelf());
}

}  // namespace
}  // namespace PickingTest
