// The picking and need-item components as an author writes them in a document.
#include <gtest/gtest.h>

#include "engine/content/BuiltinComponents.h"
#include "engine/content/ComponentRegistry.h"
#include "engine/content/Document.h"
#include "engine/core/World.h"
#include "pointclick/picking/PCNeedInventory.h"
#include "pointclick/picking/PCNeedNoteSolution.h"
#include "pointclick/picking/PCNeedUnorderedInventory.h"
#include "pointclick/picking/PCPickInventory.h"
#include "pointclick/picking/PCPickNote.h"

namespace Orvane::PointClick {
namespace {

TEST(PickingDocument, AuthoredFieldsAndModelDefaultsAreRead) {
  // The document names components by their "type" string, so each name used below is registered
  // before the text is loaded.
  Engine::ComponentRegistry registry;
  Engine::RegisterBuiltinComponents(registry);
  registry.Register<PCPickInventory>("PCPickInventory");
  registry.Register<PCPickNote>("PCPickNote");
  registry.Register<PCNeedInventory>("PCNeedInventory");
  registry.Register<PCNeedUnorderedInventory>("PCNeedUnorderedInventory");
  registry.Register<PCNeedNoteSolution>("PCNeedNoteSolution");

  // Owns the objects the loader creates; root and the component pointers below are valid as long
  // as it lives.
  Engine::World world;
  Engine::DocumentLoader loader(world, registry);
  // One object carries all five components and has a child, so a single load covers the fields of
  // each type. Keys are the C++ member names, which is why some have the m_ prefix and others do
  // not.
  Engine::SceneObject* root = loader.InstantiateText(R"({"name": "Room", "components": [
      {"type": "PCPickInventory", "m_inventoryData": {"m_inventoryId": "key", "m_extraLife": 1},
       "m_otherInventoriesData": [{"m_inventoryId": "rope"}], "m_isAutoPick": true},
      {"type": "PCPickNote", "m_id": "sol_1", "m_type": 1, "m_hideOnPicked": true},
      {"type": "PCNeedInventory", "m_inventoryIds": ["a", "b"],
       "m_exceptionalInventories": [{"m_inventoryId": "c", "m_incorrectNotifId": "notif_c"}]},
      {"type": "PCNeedUnorderedInventory", "Inventories": [
        {"InventoryId": "a", "TweenObjs": ["Piece"], "SolvedSound": [{"m_sfxName": "click"}]},
        {"InventoryId": "b", "SolvedTwId": ""}]},
      {"type": "PCNeedNoteSolution", "m_noteSolutionIds": ["s1", "s2"]}],
    "children": [{"name": "Piece"}]})",
                                                     "room.json");
  // Asserted, not expected, since the lines below dereference root; the component checks do the
  // same for their pointers.
  ASSERT_NE(root, nullptr);
  auto* pick = root->GetComponent<PCPickInventory>();
  ASSERT_NE(pick, nullptr);
  EXPECT_EQ(pick->m_inventoryData, InventoryUnitData("key", 1));
  // The size is asserted where an element is read by index afterwards, so a failed load ends the
  // test instead of reading past the end.
  ASSERT_EQ(pick->m_otherInventoriesData.size(), 1u);
  EXPECT_TRUE(pick->m_isAutoPick);

  auto* note = root->GetComponent<PCPickNote>();
  ASSERT_NE(note, nullptr);
  // Written as the number 1 in the document and read into the enum.
  EXPECT_EQ(note->m_type, DiaryType::NoteSolution);
  // Not in the document, so the default of the C++ member has to survive loading.
  EXPECT_FLOAT_EQ(note->m_pickDelayTime, 0.3f);
  EXPECT_TRUE(note->m_hideOnPicked);

  auto* need = root->GetComponent<PCNeedInventory>();
  ASSERT_NE(need, nullptr);
  EXPECT_EQ(need->m_inventoryIds, (std::vector<std::string>{"a", "b"}));
  ASSERT_EQ(need->m_exceptionalInventories.size(), 1u);
  EXPECT_EQ(need->m_exceptionalInventories[0].m_incorrectNotifId, "notif_c");

  auto* unordered = root->GetComponent<PCNeedUnorderedInventory>();
  ASSERT_NE(unordered, nullptr);
  ASSERT_EQ(unordered->Inventories.size(), 2u);
  const auto& first = unordered->Inventories[0];
  ASSERT_EQ(first.TweenObjs.size(), 1u);
  // The document gives just the name "Piece". It is resolved to the child object, even though
  // "children" is written after the components that refer to it.
  EXPECT_EQ(first.TweenObjs[0], root->Find("Piece"));
  // The first entry writes neither of these two ids, so both come from the defaults.
  EXPECT_EQ(first.SolvedTwId, "onsolve");
  EXPECT_EQ(first.CompleteTwId, "oncomplete");
  ASSERT_EQ(first.SolvedSound.size(), 1u);
  EXPECT_EQ(first.SolvedSound[0].m_sfxName, "click");
  // Here the entry writes SolvedTwId itself, and the authored value must stand over the default
  // "onsolve".
  EXPECT_EQ(unordered->Inventories[1].SolvedTwId, "");

  auto* gate = root->GetComponent<PCNeedNoteSolution>();
  ASSERT_NE(gate, nullptr);
  EXPECT_EQ(gate->m_noteSolutionIds, (std::vector<std::string>{"s1", "s2"}));
}

}  // namespace
}  // namespace Orvane::PointClick
