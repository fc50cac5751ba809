// Objects that give items: tapped or automatic picks, and objects already picked.
#include <gtest/gtest.h>

#include "pointclick/picking/PCPickInventory.h"
#include "tests/pointclick/picking/PickingFixture.h"

namespace PickingTest {
namespace {

using PickInventory = PickingScene;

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

  Tap(pick);

  EXPECT_EQ(HeldIds(), (Ids{"key", "rope", "coin"}));
  EXPECT_EQ(inventory->Inventories()[2].m_extraLife, 2);
  EXPECT_TRUE(pick->HasSolved());
  EXPECT_FALSE(pick->GetSceneObject()->IsActiveSelf());
  EXPECT_EQ(pick->m_pickSound.m_sfxName, "pick_inventory");
}

TEST_F(PickInventory, CustomSoundIsKeptAndDefaultReplacesAnAuthoredName) {
  auto* custom = Author(Make<PCPickInventory>("a"), false);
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
  entity.m_busy = true;
  Tick(pick, 0.05f, 5);
  EXPECT_TRUE(HeldIds().empty());
  EXPECT_FALSE(pick->HasSolved());

  entity.m_busy = false;
  Tick(pick);
  EXPECT_EQ(HeldIds(), (Ids{"key", "rope", "coin"}));
  Tick(pick, 0.05f, 3);
  EXPECT_EQ(HeldIds().size(), 3u) << "picked once only";
}

TEST_F(PickInventory, TapWhileBusyGivesNothingAndForceSolvePicksLikeATap) {
  auto* pick = Author(Make<PCPickInventory>("shelf"), false);
  Init(pick);
  entity.m_busy = true;
  Tap(pick);
  EXPECT_TRUE(HeldIds().empty());
  EXPECT_TRUE(pick->GetSceneObject()->IsActiveSelf());

  entity.m_busy = false;
  pick->ForceSolve();
  EXPECT_EQ(HeldIds(), (Ids{"key", "rope", "coin"}));
  EXPECT_TRUE(pick->HasSolved());
}

TEST_F(PickInventory, AnAlreadyPickedObjectStaysHiddenAndGivesNothingAgain) {
  auto* pick = Author(Make<PCPickInventory>("shelf", 1, PuzzleableData("", true)), false);
  Init(pick);
  EXPECT_FALSE(pick->GetSceneObject()->IsActiveSelf());
  pick->ForceSolve();
  EXPECT_TRUE(HeldIds().empty());
}

}  // namespace
}  // namespace PickingTest
