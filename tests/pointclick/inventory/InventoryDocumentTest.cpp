// The inventory's components as an author writes them in a document.
#include <gtest/gtest.h>

#include "engine/content/BuiltinComponents.h"
#include "engine/content/ComponentRegistry.h"
#include "engine/content/Document.h"
#include "engine/core/World.h"
#include "engine/ui/RectTransform.h"
#include "pointclick/inventory/InventoryBar.h"
#include "pointclick/inventory/InventoryController.h"
#include "pointclick/inventory/InventoryDiary.h"
#include "pointclick/inventory/InventoryItem.h"
#include "pointclick/inventory/InventoryLog.h"
#include "pointclick/inventory/InventoryPersister.h"
#include "pointclick/inventory/InventoryTrigger.h"
#include "pointclick/inventory/InventoryView.h"

namespace Orvane::PointClick {
namespace {

// Loads small JSON scenes through the document loader and checks the inventory components that
// come out. The first test follows references from controller to view to page to canvas group; the
// second takes a loaded view through several HUD widths and reads the bar's scale. Both register
// component types under the names used in "type" before loading, and both stop at a null result
// because the next lines dereference it.
TEST(InventoryDocument, AuthoredReferencesReachTheirComponents) {
  Engine::ComponentRegistry registry;
  Engine::RegisterBuiltinComponents(registry);
  registry.Register<InventoryPersister>("InventoryPersister");
  registry.Register<InventoryController>("InventoryController");
  registry.Register<InventoryView>("InventoryView");
  registry.Register<InventoryBar>("InventoryBar");
  registry.Register<InventoryItem>("InventoryItem");
  registry.Register<InventoryTrigger>("InventoryTrigger");
  registry.Register<InventoryDiary>("InventoryDiary");
  registry.Register<InventoryLog>("InventoryLog");

  Engine::World world;
  Engine::DocumentLoader loader(world, registry);
  // Paths start below the root, so "Hud/Bar" leaves out "Inventory". The controller names an
  // object that appears only later in the text, so references must resolve once the children
  // exist. "Hud/Bar/Page0" is used twice and gives an InventoryBar in one field and a CanvasGroup
  // in the other: the field's type picks the component.
  Engine::SceneObject* root = loader.InstantiateText(R"({"name": "Inventory", "components": [
      {"type": "InventoryController", "m_inventoryView": "Hud/Bar",
       "m_showSound": {"m_sfxName": "bar_open"}}],
    "children": [{"name": "Hud", "children": [
      {"name": "Bar", "components": [{"type": "InventoryView", "m_inventoryBars": ["Hud/Bar/Page0"],
                                       "m_sideSpaceWidth": 40}],
       "children": [{"name": "Page0", "components": [{"type": "CanvasGroup"},
                                                     {"type": "InventoryBar", "m_canvasGroup": "Hud/Bar/Page0"}]}]}]}]})",
                                                     "inventory.json");
  ASSERT_NE(root, nullptr);
  auto* controller = root->GetComponent<InventoryController>();
  ASSERT_NE(controller, nullptr);
  ASSERT_NE(controller->m_inventoryView, nullptr);
  EXPECT_EQ(controller->m_showSound.m_sfxName, "bar_open");
  ASSERT_EQ(controller->m_inventoryView->m_inventoryBars.size(), 1u);
  ASSERT_NE(controller->m_inventoryView->m_inventoryBars[0], nullptr);
  EXPECT_NE(controller->m_inventoryView->m_inventoryBars[0]->m_canvasGroup, nullptr);
  EXPECT_FLOAT_EQ(controller->m_inventoryView->m_sideSpaceWidth, 40.0f);
}


// The bar is scaled down to the HUD less its side space where it is too wide, and back to its own
// size when the HUD grows again (a window resized, a phone turned).
TEST(InventoryDocument, TheBarFitsTheHudAsTheHudChangesWidth) {
  Engine::ComponentRegistry registry;
  Engine::RegisterBuiltinComponents(registry);
  registry.Register<InventoryView>("InventoryView");
  Engine::World world;
  Engine::DocumentLoader loader(world, registry);
  Engine::SceneObject* root = loader.InstantiateText(R"({"name": "Game", "children": [
    {"name": "Hud", "rect": {"size": [1920, 1080]},
     "children": [{"name": "Bar", "rect": {"size": [1400, 200]},
                   "components": [{"type": "InventoryView", "m_rectTransform": "Hud/Bar", "m_hud": "Hud",
                                   "m_sideSpaceWidth": 360}]}]}]})",
                                                     "hud.json");
  ASSERT_NE(root, nullptr);
  Engine::SceneObject* hud = root->Find("Hud");
  ASSERT_NE(hud, nullptr);
  auto* view = hud->GetComponentInChildren<InventoryView>();
  ASSERT_NE(view, nullptr);
  Engine::RectTransform* bar = view->m_rectTransform;
  // Fitting needs neither argument, so both are null here.
  view->Init(nullptr, nullptr);

  struct Case {
    float hudWidth;
    float scale;
  };
  // The scale is (HUD width - 360) / 1400, capped at 1. At 1440 that is 1080 / 1400, about 0.77;
  // at 1920 there is room for 1560, so the bar keeps its size. The wide case comes last on
  // purpose: it fails if the scale is worked out from an already shrunken bar or never goes back
  // up.
  for (const Case& c : {Case{1920, 1.0f}, Case{1440, 1080.0f / 1400.0f}, Case{1000, 640.0f / 1400.0f},
                        Case{2560, 1.0f}}) {
    SCOPED_TRACE(c.hudWidth);
    hud->GetRect()->SetSize({c.hudWidth, 1080});
    // The width is read again at each update, so a step of zero time is enough to refit the bar.
    view->UpdateInventoryView(0.0f);
    EXPECT_FLOAT_EQ(bar->GetLocalScale().x, c.scale);
    EXPECT_FLOAT_EQ(bar->GetLocalScale().y, c.scale);
  }
}

}  // namespace
}  // namespace Orvane::PointClick
