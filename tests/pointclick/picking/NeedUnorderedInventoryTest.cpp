// Objects that need several items in any order: per-item tweens and sounds, the saved tags, and the
// state shown again when the scene is built anew.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/Math.h"
#include "engine/ui/RectTransform.h"
#include "orvane/tween/Easing.h"
#include "orvane/tween/ScaleData.h"
#include "orvane/tween/TweenScale.h"
#include "pointclick/picking/PCNeedUnorderedInventory.h"
#include "tests/pointclick/picking/PickingFixture.h"

namespace PickingTest {
namespace {

using Model = PCNeedUnorderedInventory::Model;
using Orvane::Tween::TweenScale;

// A solved tween scales a piece to 2, a completed one to 3, each over half a second.
void AddScale(Engine::SceneObject* piece, const std::string& id, float to) {
  // Statue leaves the tween ids of its models at their defaults, so the ids passed in here must
  // match those for the tweens to be found.
  auto* tween = piece->AddComponent<TweenScale>();
  tween->m_tweenData.m_id = id;
  // The tween works on the rect's scale, the same value ScaleOf reads, so the piece needs its
  // RectTransform.
  tween->m_type = Orvane::Tween::TargetType::Rect;
  tween->m_scaleData = {Orvane::Tween::ScaleData(Engine::Vec2{to, to}, 0.5f, Orvane::Tween::Easing::Linear, 0.0f)};
}

// The wrong-item notices the inventory sends.
struct Notices : IInventoryListener {
  // Holds the notice ids in order of arrival, with an empty string for the general notice.
  std::vector<std::string> got;
  void OnAddInventory(const AddInventoryEvent&) override {}
  void OnWrongInventory(const std::string& id) override { got.push_back(id); }
};

// Builds the statue and gives the tests short ways to use an item, let time pass and read a
// piece's scale. Entry i of pieces belongs to entry i of the statue's Inventories.
struct NeedUnordered : PickingScene {
  std::vector<Engine::SceneObject*> pieces;

  // A statue that needs "a", "b" and "c"; each model animates a piece of its own.
  PCNeedUnorderedInventory* Statue(PuzzleableData record = {}, int observers = 1, bool withTweens = true) {
    auto* statue = Make<PCNeedUnorderedInventory>("statue", observers, std::move(record));
    // Some tests build a statue repeatedly; clearing keeps indexes 0 to 2 on the pieces of the
    // latest one.
    pieces.clear();
    for (const char* id : {"a", "b", "c"}) {
      Engine::SceneObject* piece = statue->GetSceneObject()->CreateChild(std::string("piece_") + id);
      piece->AddComponent<Engine::RectTransform>();
      if (withTweens) {
        AddScale(piece, "onsolve", 2.0f);
        // The different end values tell the tests which tween ran: 2 means the item was just used,
        // 3 means the state was restored from a record.
        AddScale(piece, "oncomplete", 3.0f);
      }
      pieces.push_back(piece);
      Model model;
      model.InventoryId = id;
      model.TweenObjs = {piece};
      statue->Inventories.push_back(model);
    }
    // The statue also takes b, so this notice would show up if a taken item were ever treated as a
    // wrong one.
    statue->ExceptionalInventories = {{"b", "notif_b"}};
    return statue;
  }
  float ScaleOf(size_t i) const { return pieces[i]->GetRect()->GetLocalScale().x; }
  // Long enough for any solved tween to end and call back.
  void Settle(PCNeedUnorderedInventory* statue) { Tick(statue, 0.25f, 6); }
  // A used item leaves nothing selected, so each use selects again before tapping. An empty id
  // stands for tapping with no selection.
  void Use(PCNeedUnorderedInventory* statue, const std::string& id) {
    inventory->SetSelectedInventory(id);
    Tap(statue);
  }
};

// Follows each item from the tap through the middle of its tween to its end, checking that the
// other pieces stay put and that only the third item solves the statue.
TEST_F(NeedUnordered, ItemsInTheOrderTwoZeroOneEachPlayTheirOwnTweenAndTheThirdSolves) {
  auto* statue = Statue();
  Init(statue);
  Hold({"a", "b", "c"});

  std::vector<std::string> used;
  // The order of use is c, a, b, which differs from the order of the models, so the tags below can
  // show which of the two is kept.
  for (size_t index : {2u, 0u, 1u}) {
    const std::string id = statue->Inventories[index].InventoryId;
    SCOPED_TRACE(id);
    EXPECT_FALSE(statue->HasSolved());
    Use(statue, id);
    used.push_back(id);
    EXPECT_TRUE(statue->IsAnimating());
    EXPECT_TRUE(Puzzle(statue)->IsBusy()) << "the entity may not switch while the piece moves";
    Tick(statue, 0.05f);
    // Together with the tick before, 0.25 of the tween's 0.5 seconds have passed, so the moving
    // piece must be strictly between 1 and 2.
    Tick(statue, 0.2f);
    for (size_t other = 0; other < 3; ++other) {
      // Pieces used in earlier passes already rest at 2, so only those not yet used are expected
      // at 1.
      const bool done = other != index && std::find(used.begin(), used.end(), statue->Inventories[other].InventoryId) != used.end();
      if (other == index) {
        EXPECT_GT(ScaleOf(other), 1.0f);
        EXPECT_LT(ScaleOf(other), 2.0f);
      } else if (!done) {
        EXPECT_FLOAT_EQ(ScaleOf(other), 1.0f) << "piece " << other << " moved with " << id;
      }
    }
    Settle(statue);
    EXPECT_FLOAT_EQ(ScaleOf(index), 2.0f);
    // Index 1 is the last item used. After it the statue is solved and hidden, so the checks for a
    // statue still in play apply only to the first two.
    if (index != 1u) {
      EXPECT_FALSE(statue->IsAnimating());
      EXPECT_TRUE(statue->GetSceneObject()->IsActiveSelf());
    }
  }
  EXPECT_TRUE(statue->HasSolved());
  EXPECT_FALSE(statue->GetSceneObject()->IsActiveSelf());
  EXPECT_EQ(Record(statue).tags, (Ids{"c", "a", "b"}));
  EXPECT_EQ(entity.tagged, (Ids{"room/statue/c", "room/statue/a", "room/statue/b"}));
  EXPECT_TRUE(HeldIds().empty());
}

// No time passes between the two uses, so b is tapped while the piece of a still moves: b stays
// held and leaves no tag.
TEST_F(NeedUnordered, TapsWhileAPieceMovesAreIgnored) {
  auto* statue = Statue();
  Init(statue);
  Hold({"a", "b"});
  Use(statue, "a");
  Use(statue, "b");
  EXPECT_EQ(HeldIds(), (Ids{"b"}));
  EXPECT_EQ(Record(statue).tags, (Ids{"a"}));
}

// Nothing is ticked in this test. With no tween to call back, each use has to finish within the
// tap itself, or the entity would stay busy.
TEST_F(NeedUnordered, AMissingSolvedTweenFinishesAtOnceInsteadOfHoldingTheEntity) {
  auto* statue = Statue({}, 1, /*withTweens=*/false);
  Init(statue);
  Hold({"a", "b", "c"});
  Use(statue, "a");
  EXPECT_FALSE(statue->IsAnimating());
  EXPECT_FALSE(Puzzle(statue)->IsBusy());
  EXPECT_TRUE(Puzzle(statue)->CanPlay());
  Use(statue, "b");
  Use(statue, "c");
  EXPECT_TRUE(statue->HasSolved());
}

TEST_F(NeedUnordered, AnEmptySolvedTweenIdChecksCompletionAtOnce) {
  auto* statue = Statue();
  // The pieces still have their tweens; only the reference to them is emptied, so a scale that
  // stays at 1 proves that none was played.
  for (auto& model : statue->Inventories) model.SolvedTwId.clear();
  Init(statue);
  Hold({"a", "b", "c"});
  // The three uses can follow each other without ticks because no animation blocks the next tap.
  for (const char* id : {"b", "c", "a"}) Use(statue, id);
  EXPECT_FALSE(statue->IsAnimating());
  EXPECT_TRUE(statue->HasSolved());
  EXPECT_FLOAT_EQ(ScaleOf(0), 1.0f);
}

// Two of a are held, and the first use takes one. The second finds its model already used, so it
// counts as a failed attempt and must not count towards the three items needed.
TEST_F(NeedUnordered, ASecondItemForAnAlreadyUsedModelIsNotUsedUp) {
  auto* statue = Statue();
  Init(statue);
  Hold({"a", "a", "b", "c"});
  Use(statue, "a");
  Settle(statue);

  Use(statue, "a");
  EXPECT_EQ(HeldIds(), (Ids{"a", "b", "c"})) << "the second a is kept";
  EXPECT_EQ(Unsolved(statue), 1);
  EXPECT_EQ(Record(statue).tags, (Ids{"a"}));
  EXPECT_FALSE(statue->HasSolved());

  Use(statue, "b");
  Settle(statue);
  EXPECT_FALSE(statue->HasSolved());
  Use(statue, "c");
  Settle(statue);
  EXPECT_TRUE(statue->HasSolved());
}

// A wrong item also gets the wrong-item notice: its own when it has one, else the general one ("").
TEST_F(NeedUnordered, NothingSelectedOrNoModelGivesFeedbackAndConsumesNothing) {
  auto* statue = Statue();
  // Added to the notice for b, so that the shell has its own notice while the spoon falls back to
  // the general one.
  statue->ExceptionalInventories.push_back({"shell", "notif_shell"});
  Init(statue);
  Notices notices;
  inventory->AddInventoryListener(&notices);
  Hold({"spoon", "shell"});
  Use(statue, "");
  EXPECT_EQ(Unsolved(statue), 1);
  EXPECT_TRUE(notices.got.empty()) << "nothing selected is no wrong item";
  Use(statue, "spoon");
  Use(statue, "shell");
  // The count runs on from the empty tap: one for that, then one each for the spoon and the shell.
  EXPECT_EQ(Unsolved(statue), 3);
  EXPECT_EQ(notices.got, (Ids{"", "notif_shell"}));
  EXPECT_EQ(HeldIds(), (Ids{"spoon", "shell"}));
  EXPECT_TRUE(Record(statue).tags.empty());
  // The listener is a local variable, so it must be unregistered before it goes out of scope, or
  // the inventory would keep a dangling pointer.
  inventory->RemoveInventoryListener(&notices);
}

// One comparison, ignoring letter case and surrounding blanks, both finds the model and uses the item
// up: an item the object takes is never refused as a wrong one afterwards.
TEST_F(NeedUnordered, AnItemIsTakenAndUsedUpByOneComparisonIgnoringCaseAndBlanks) {
  struct Case {
    const char* modelId;
    const char* heldId;
  };
  // The first row puts blanks and a capital on the model's side, the third a tab on the item's
  // side; trimmed and in lower case, both sides are b in every row.
  const Case cases[] = {{" B ", "b"}, {"b", "B"}, {"b", "b\t"}, {"b", "b"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string("model '") + c.modelId + "', item '" + c.heldId + "'");
    records.clear();
    auto* statue = Statue();
    // Index 1 is the model for b, and b still has its exceptional notice, so a stricter comparison
    // in that step would send one.
    statue->Inventories[1].InventoryId = c.modelId;
    Init(statue);
    Notices notices;
    inventory->AddInventoryListener(&notices);
    inventory->RemoveAll();
    Hold({"a", c.heldId});
    Use(statue, c.heldId);
    EXPECT_EQ(Unsolved(statue), 0);
    EXPECT_TRUE(notices.got.empty()) << "no wrong-item notice for the item the object took";
    EXPECT_EQ(HeldIds(), (Ids{"a"})) << "the selected item is the one used up";
    EXPECT_EQ(Record(statue).tags, (Ids{c.modelId})) << "tagged with the model's own id";
    EXPECT_TRUE(statue->IsAnimating());
    EXPECT_TRUE(inventory->SelectedInventory().empty());
    inventory->RemoveInventoryListener(&notices);
    // Every pass builds an object of the same name, so the old one is removed first; EndFrame lets
    // the requested destruction take place.
    world.RequestDestroy(statue->GetSceneObject());
    world.EndFrame();
  }
}

// The tag of a stands for the item itself: it is not held any more, and b and c alone must
// complete the statue.
TEST_F(NeedUnordered, RebuildingWithOneItemUsedShowsItsCompletedStateAndStillNeedsTheOthers) {
  PuzzleableData record;
  record.tags = {"a"};
  auto* statue = Statue(record);
  Init(statue);
  // Read straight after Init with no tick, so the completed tween must have been put at its end
  // rather than played.
  EXPECT_FLOAT_EQ(ScaleOf(0), 3.0f) << "shown at the end of its completed tween";
  EXPECT_FLOAT_EQ(ScaleOf(1), 1.0f);
  EXPECT_FLOAT_EQ(ScaleOf(2), 1.0f);
  EXPECT_FALSE(statue->IsAnimating());
  EXPECT_TRUE(statue->GetSceneObject()->IsActiveSelf());

  Hold({"b", "c"});
  Use(statue, "b");
  Settle(statue);
  EXPECT_FALSE(statue->HasSolved());
  Use(statue, "c");
  Settle(statue);
  EXPECT_TRUE(statue->HasSolved());
  EXPECT_EQ(Record(statue).tags, (Ids{"a", "b", "c"}));
}

// A save made while the last item's piece still moved holds every tag but not the solved flag, and
// the items are gone from the inventory: built again, the object is solved, not waiting for them.
TEST_F(NeedUnordered, ARecordWithEveryItemInButNotYetSolvedIsSolvedWhenBuilt) {
  PuzzleableData record;
  record.tags = {"b", "c", "a"};
  auto* statue = Statue(record);
  Init(statue);
  EXPECT_TRUE(statue->HasSolved());
  EXPECT_FALSE(statue->GetSceneObject()->IsActiveSelf());
  // The component is solved as soon as it is initialised, but the puzzleable still needs a few
  // updates to go through its solving phase.
  Tick(statue, 0.05f, 3);
  EXPECT_TRUE(Puzzle(statue)->HasSolved()) << "the puzzleable plays its solving out and is solved";
  EXPECT_EQ(Record(statue).tags, (Ids{"b", "c", "a"}));
}

// The first record is solved but holds only b. Building adds the missing a and c in model order,
// giving b, a, c, and the later builds must leave that list unchanged.
TEST_F(NeedUnordered, ASolvedRecordRebuiltAgainAndAgainKeepsEachTagOnce) {
  PuzzleableData saved("", true);
  saved.tags = {"b"};
  for (int build = 0; build < 3; ++build) {
    SCOPED_TRACE(build);
    records.clear();
    auto* statue = Statue(saved, /*observers=*/3);
    Init(statue);
    EXPECT_TRUE(statue->HasSolved());
    EXPECT_FALSE(statue->GetSceneObject()->IsActiveSelf());
    EXPECT_EQ(Record(statue).tags, (Ids{"b", "a", "c"}));
    for (float scale : {ScaleOf(0), ScaleOf(1), ScaleOf(2)}) EXPECT_FLOAT_EQ(scale, 3.0f);
    // Feeds the completed record into the next pass, as saving and loading would; it is taken
    // before the records are cleared.
    saved = Record(statue);
    world.RequestDestroy(statue->GetSceneObject());
    world.EndFrame();
  }
}

TEST_F(NeedUnordered, ForceSolveTagsTheMissingModels) {
  auto* statue = Statue();
  Init(statue);
  Hold({"a"});
  Use(statue, "a");
  Settle(statue);
  statue->ForceSolve();
  // The second call must add nothing: a was tagged by its use, b and c by the first call.
  statue->ForceSolve();
  EXPECT_TRUE(statue->HasSolved());
  EXPECT_EQ(Record(statue).tags, (Ids{"a", "b", "c"}));
}

}  // namespace
}  // namespace PickingTest
