// Objects that give items: tapped or automatic picks, and objects already picked.
#include <gtest/gtest.h>

#include <cstdint>

#include "engine/ui/Canvas.h"
#include "engine/ui/Picture.h"
#include "engine/ui/RectTransform.h"
#include "orvane/puzzle/IPuzzleablePlayCondition.h"
#include "pointclick/inventory/InventoryTrigger.h"
#include "pointclick/inventory/InventoryView.h"
#include "pointclick/picking/PCPickFlight.h"
#include "pointclick/picking/PCPickInventory.h"
#include "tests/pointclick/picking/PickingFixture.h"

namespace PickingTest {
namespace {

using PickInventory = PickingScene;

// Fills the authored fields, so call it between Make and Init. The coin's 2 is what tests later
// read back as m_extraLife. Returns the pick so that the call can wrap Make.
PCPickInventory* Author(PCPickInventory* pick, bool autoPick) {
  pick->m_inventoryData = InventoryUnitData("key");
  pick->m_otherInventoriesData = {InventoryUnitData("rope"), InventoryUnitData("coin", 2)};
  pick->m_isAutoPick = autoPick;
  return pick;
}

TEST_F(PickInventory, TapGivesTheMainItemFirstThenTheOthersAndHidesTheObject) {
  auto* pick = Author(Make<PCPickInventory>("shelf"), false);
  Init(pick);
  EXPECT_FALSE(pick->HasSolved());

  // Goes through the EventTrigger that Init has put on the object.
  Tap(pick);

  EXPECT_EQ(HeldIds(), (Ids{"key", "rope", "coin"}));
  // The main item comes first and the others follow in authored order, so key is 0, rope is 1 and
  // coin is 2.
  EXPECT_EQ(inventory->Inventories()[2].m_extraLife, 2);
  EXPECT_TRUE(pick->HasSolved());
  EXPECT_FALSE(pick->GetSceneObject()->IsActiveSelf());
  // No sound name was authored, so this one was filled in by the component.
  EXPECT_EQ(pick->m_pickSound.m_sfxName, "pick_inventory");
}

TEST_F(PickInventory, CustomSoundIsKeptAndDefaultReplacesAnAuthoredName) {
  auto* custom = Author(Make<PCPickInventory>("a"), false);
  // Both objects author the same name, "clink"; this flag is the one difference between them and
  // decides whether Init keeps it.
  custom->m_useCustomPickSound = true;
  custom->m_pickSound.m_sfxName = "clink";
  auto* plain = Author(Make<PCPickInventory>("b"), false);
  plain->m_pickSound.m_sfxName = "clink";
  Init(custom);
  Init(plain);
  EXPECT_EQ(custom->m_pickSound.m_sfxName, "clink");
  EXPECT_EQ(plain->m_pickSound.m_sfxName, "pick_inventory");
}

TEST_F(PickInventory, AutomaticPickWaitsUntilThePuzzleableCanBePlayed) {
  auto* pick = Author(Make<PCPickInventory>("floor"), true);
  Init(pick);
  EXPECT_EQ(pick->GetSceneObject()->GetComponent<Engine::EventTrigger>(), nullptr) << "no tap for an automatic pick";
  // Busy is asked again on later updates, so setting it after Init still holds the pick back.
  entity.m_busy = true;
  Tick(pick, 0.05f, 5);
  EXPECT_TRUE(HeldIds().empty());
  EXPECT_FALSE(pick->HasSolved());

  entity.m_busy = false;
  // One update is enough once the entity is free, since no delay is authored.
  Tick(pick);
  EXPECT_EQ(HeldIds(), (Ids{"key", "rope", "coin"}));
  Tick(pick, 0.05f, 3);
  EXPECT_EQ(HeldIds().size(), 3u) << "picked once only";
}

TEST_F(PickInventory, TapWhileBusyGivesNothingAndForceSolvePicksLikeATap) {
  auto* pick = Author(Make<PCPickInventory>("shelf"), false);
  Init(pick);
  entity.m_busy = true;
  // The object still has its EventTrigger while busy, so Tap's own assertion passes; the click
  // itself is what gets refused.
  Tap(pick);
  EXPECT_TRUE(HeldIds().empty());
  EXPECT_TRUE(pick->GetSceneObject()->IsActiveSelf());

  entity.m_busy = false;
  // No tap is involved here: ForceSolve has to give the same three items in the same order.
  pick->ForceSolve();
  EXPECT_EQ(HeldIds(), (Ids{"key", "rope", "coin"}));
  EXPECT_TRUE(pick->HasSolved());
}

TEST_F(PickInventory, AnAlreadyPickedObjectStaysHiddenAndGivesNothingAgain) {
  // The true marks the record as already solved. It has to reach Make, because Init reads the
  // record and hides the object. Make replaces the id with "shelf".
  auto* pick = Author(Make<PCPickInventory>("shelf", 1, PuzzleableData("", true)), false);
  Init(pick);
  EXPECT_FALSE(pick->GetSceneObject()->IsActiveSelf());
  pick->ForceSolve();
  EXPECT_TRUE(HeldIds().empty());
}

}  // namespace
}  // namespace PickingTest

namespace PickingTest {
namespace {

// Holds its puzzleable back until told otherwise, as another puzzle still unsolved does.
struct HeldBack : Engine::Component, Orvane::Puzzle::IPuzzleablePlayCondition {
  // Read afresh on each CanPlayPuzzleable call, so a test can release the puzzleable without
  // another Init.
  bool allow = false;
  void InitPlayCondition(Orvane::Core::ISceneStarter&, Orvane::Puzzle::IPuzzleEntity&) override {}
  bool CanPlayPuzzleable() const override { return allow; }
};

// A tap that a play condition holds back tells the observers (a state text says why); a tap refused
// only because the place is busy tells nobody.
TEST_F(PickInventory, AHeldBackTapIsToldToTheObserversAndABusyOneIsNot) {
  auto* pick = Author(Make<PCPickInventory>("planter_gem"), false);
  // Sits on the same object as the puzzleable and is added before Init, so it is in place when the
  // puzzleable is set up.
  auto* blocker = pick->GetSceneObject()->AddComponent<HeldBack>();
  Init(pick);
  Tap(pick);
  // Unsolved sums over the observers and Make adds one by default, so 1 means a single message.
  EXPECT_EQ(Unsolved(pick), 1);
  EXPECT_TRUE(HeldIds().empty());

  entity.m_busy = true;
  // The blocker still refuses at this point, so both reasons apply at once; busy wins, and the
  // count stays at 1.
  Tap(pick);
  EXPECT_EQ(Unsolved(pick), 1) << "busy, not held back";

  entity.m_busy = false;
  blocker->allow = true;
  Tap(pick);
  EXPECT_EQ(HeldIds(), (Ids{"key", "rope", "coin"}));
  // A tap that succeeds sends no unsolved message, so the count is still the one from the first
  // tap.
  EXPECT_EQ(Unsolved(pick), 1);
}

// The picked item's picture flies from where it lay to the satchel, shrinking, and is gone after
// the flight; the item is in the inventory (and the object hidden) from the tap on.
TEST_F(PickInventory, APickedItemFliesToTheSatchelAndLeavesNothingBehind) {
  Engine::SceneObject* canvas = world.CreateObject("Canvas");
  canvas->AddComponent<Engine::Canvas>();
  canvas->GetRect()->SetSize({1920.0f, 1080.0f});
  Engine::SceneObject* bag = canvas->CreateChild("Bag");
  bag->GetRect()->SetAnchoredPosition({-800.0f, -400.0f});
  // The view's object is not put under the canvas, which matters for the count of canvas children
  // at the end.
  auto* view = world.CreateObject("Bar")->AddComponent<InventoryView>();
  view->m_inventoryTrigger = bag->AddComponent<InventoryTrigger>();
  // Links inventory, view and trigger to the bag, whose position the flight must end at. The
  // fixture leaves this unset, so the other tests here have no satchel.
  inventory->m_inventoryView = view;

  auto* pick = Author(Make<PCPickInventory>("shelf"), false);
  // Parented before it is placed, so that the anchored position is relative to the canvas.
  pick->GetSceneObject()->SetParent(canvas);
  pick->GetSceneObject()->GetRect()->SetAnchoredPosition({500.0f, 200.0f});
  pick->GetSceneObject()->GetRect()->SetSize({100.0f, 100.0f});
  // A single opaque red pixel, four bytes for 1 x 1; the size on screen comes from the rect, not
  // the sprite.
  const uint8_t rgba[4] = {255, 0, 0, 255};
  pick->GetSceneObject()->AddComponent<Engine::Picture>()->SetSprite(Engine::Sprite::FromPixels("gem", 1, 1, rgba));
  Init(pick);
  // Both positions are copied before the tap, which hides the object and starts the flight.
  const Engine::Vec2 lay = pick->GetSceneObject()->GetRect()->GetWorldPosition();
  const Engine::Vec2 satchel = bag->GetRect()->GetWorldPosition();

  Tap(pick);
  EXPECT_EQ(HeldIds().size(), 3u) << "the inventory does not wait for the flight";
  EXPECT_FALSE(pick->GetSceneObject()->IsActiveSelf());
  Engine::SceneObject* flight = canvas->Find("PickFlight");
  ASSERT_NE(flight, nullptr);
  ASSERT_EQ(canvas->Children().back().get(), flight) << "drawn over the rest of the screen";
  EXPECT_NEAR(flight->GetRect()->GetWorldPosition().x, lay.x, 0.5f);
  EXPECT_NEAR(flight->GetRect()->GetWorldPosition().y, lay.y, 0.5f);

  float t = 0.0f;
  // Stops short of the end: the last pass starts with t below Duration - 0.06 and adds 0.05, so t
  // ends below Duration - 0.01 and the flight must still exist.
  for (; t < PCPickFlight::Duration - 0.06f; t += 0.05f) {
    world.Update(0.05f);
    world.EndFrame();
  }
  ASSERT_NE(canvas->Find("PickFlight"), nullptr) << "still in flight at " << t << " s";
  EXPECT_LT(flight->GetRect()->GetLocalScale().x, 1.0f);
  bool arrived = false;
  // At most about 0.06 s is left here, which two steps of 0.05 cover; the third is margin.
  for (int i = 0; i < 3 && !arrived; ++i) {
    world.Update(0.05f);
    // Checked between Update and EndFrame, while a destroyed object can still be read for its
    // final position and scale. The loop then ends, so flight is not touched after EndFrame.
    if (flight->IsDestroyed()) {
      arrived = true;
      EXPECT_NEAR(flight->GetRect()->GetWorldPosition().x, satchel.x, 0.5f);
      EXPECT_NEAR(flight->GetRect()->GetWorldPosition().y, satchel.y, 0.5f);
      EXPECT_NEAR(flight->GetRect()->GetLocalScale().x, PCPickFlight::EndScale, 1e-4f);
    }
    world.EndFrame();
  }
  EXPECT_TRUE(arrived);
  EXPECT_EQ(canvas->Find("PickFlight"), nullptr) << "gone once it has reached the satchel";
  EXPECT_EQ(canvas->Children().size(), 2u) << "the satchel and the emptied item place, nothing more";
}

}  // namespace
}  // namespace PickingTest
