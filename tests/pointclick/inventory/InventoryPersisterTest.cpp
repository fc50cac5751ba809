// The inventory file through the real GamePersisters and Storage in a temporary folder.
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/platform/Storage.h"
#include "orvane/serialization/GamePersisters.h"
#include "pointclick/inventory/InventoryPersister.h"
#include "tests/engine/platform/TempFolder.h"

namespace Orvane::PointClick {
namespace {

// Checks what the inventory file and the persister's memory hold after loading, saving, resetting
// and damage. Each test puts its file in the temporary folder, or leaves it missing, and then
// calls Start(), which adds the persister beside GamePersisters and loads it. A file written after
// that would miss the read, which is why Start() is not part of the constructor.
struct InventoryFiles : ::testing::Test {
  TempFolder temp;
  Engine::Storage storage{temp / "data"};
  Engine::LogCapture log;
  Engine::World world;
  Serialization::GamePersisters* persisters = nullptr;
  InventoryPersister* inventory = nullptr;

  void Start() {
    world.GetServices().storage = &storage;
    Engine::SceneObject* root = world.CreateObject("GamePersisters");
    persisters = root->AddComponent<Serialization::GamePersisters>();
    inventory = root->AddComponent<InventoryPersister>();
    persisters->InitPersisters();
  }
  std::string File() const { return temp.Read("data/inventorydata.txt"); }
};

TEST_F(InventoryFiles, FirstRunWritesAnEmptyInventory) {
  Start();
  EXPECT_TRUE(log.Contains(Engine::LogLevel::Info, "inventory data doesnt exist, create new"));
  EXPECT_EQ(File(), R"({"m_inventories":[]})");
  EXPECT_TRUE(inventory->Inventories().m_inventories.empty());
}

TEST_F(InventoryFiles, SavedItemsComeBackInOrderAndSaveUnchanged) {
  // Written exactly as the persister writes it, with the same field order and no spaces, so the
  // final comparison can be byte for byte.
  const std::string saved =
      R"({"m_inventories":[{"m_inventoryId":"key","m_extraLife":0},{"m_inventoryId":"rope","m_extraLife":2}]})";
  temp.Write("data/inventorydata.txt", saved);
  Start();
  const auto& items = inventory->Inventories().m_inventories;
  ASSERT_EQ(items.size(), 2u);
  EXPECT_EQ(items[0], InventoryUnitData("key"));
  EXPECT_EQ(items[1], InventoryUnitData("rope", 2));
  persisters->SaveAll();
  EXPECT_EQ(File(), saved);
}

TEST_F(InventoryFiles, ItemWithoutIdIsDroppedWithAnError) {
  temp.Write("data/inventorydata.txt",
             R"({"m_inventories":[{"m_inventoryId":"key"},{"m_inventoryId":""},{"m_extraLife":3}]})");
  Start();
  ASSERT_EQ(inventory->Inventories().m_inventories.size(), 1u);
  EXPECT_EQ(inventory->Inventories().m_inventories[0].m_inventoryId, "key");
  EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "without an id, dropped"));
  persisters->SaveAll();
  EXPECT_EQ(File(), R"({"m_inventories":[{"m_inventoryId":"key","m_extraLife":0}]})");
}

TEST_F(InventoryFiles, UnreadableFileStartsEmptyAndKeepsTheOldBytes) {
  temp.Write("data/inventorydata.txt", R"({"m_inventories":[{"m_invent)");
  Start();
  EXPECT_TRUE(inventory->Inventories().m_inventories.empty());
  // The cut-off text moves to the ".corrupt" file unchanged, and the main file is rewritten during
  // Start(), without a SaveAll().
  EXPECT_EQ(File(), R"({"m_inventories":[]})");
  EXPECT_EQ(temp.Read("data/inventorydata.txt.corrupt"), R"({"m_inventories":[{"m_invent)");
}

TEST_F(InventoryFiles, ResetEmptiesAndWritesAtOnce) {
  temp.Write("data/inventorydata.txt", R"({"m_inventories":[{"m_inventoryId":"key"}]})");
  Start();
  // Unlike adding items, a reset reaches the disk without a separate save.
  persisters->ResetPersisters();
  EXPECT_TRUE(inventory->Inventories().m_inventories.empty());
  EXPECT_EQ(File(), R"({"m_inventories":[]})");
}

}  // namespace
}  // namespace Orvane::PointClick
