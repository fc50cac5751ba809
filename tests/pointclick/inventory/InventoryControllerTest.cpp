// The inventory's rules and its bar, over a real inventory file and a bar of two pages built in code.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/platform/Storage.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Label.h"
#include "engine/ui/Picture.h"
#include "engine/ui/RectTransform.h"
#include "orvane/core/OrvaneEngine.h"
#include "orvane/imaging/SpriteManager.h"
#include "orvane/serialization/GamePersisters.h"
#include "pointclick/inventory/InventoryBar.h"
#include "pointclick/inventory/InventoryController.h"
#include "pointclick/inventory/InventoryItem.h"
#include "pointclick/inventory/InventoryLog.h"
#include "pointclick/inventory/InventoryPersister.h"
#include "pointclick/inventory/InventoryView.h"
#include "tests/engine/platform/TempFolder.h"

namespace Orvane::PointClick {
namespace {

// Checks how an inventory controller adds, uses up, matches and selects items, and what the bar,
// log and save file show afterwards. The fixture builds one world per test: the optional bar goes
// in first, then Start() sets up the sprites, loads the file and hands the persister to the
// controller. Tests then act through the controller or by tapping slots, and compare places that
// can differ: the held list, the slots and the bytes on disk. This listener keeps what the
// controller sends; several may share one order vector, so the sequence of calls between them
// shows, and a null order records no sequence.
struct RecordingListener : IInventoryListener {
  std::vector<AddInventoryEvent> added;
  std::vector<std::string> wrong;
  std::vector<std::string>* order = nullptr;
  std::string name;
  void OnAddInventory(const AddInventoryEvent& ev) override {
    added.push_back(ev);
    if (order) order->push_back(name);
  }
  void OnWrongInventory(const std::string& id) override { wrong.push_back(id); }
};

// Fills w * h * 4 bytes with 255, which is opaque white at four bytes a pixel. The sides may
// differ: the fixture asks for 150 by 50, so 30,000 bytes.
std::shared_ptr<Engine::Sprite> Square(const std::string& name, int w, int h) {
  std::vector<uint8_t> pixels(static_cast<size_t>(w * h * 4), 255);
  return Engine::Sprite::FromPixels(name, w, h, pixels.data());
}

// The inventory over its file; with a bar when WithView() is called before Start().
struct Inventory : ::testing::Test {
  // Declared before storage, whose initializer uses it: members are built in declaration order and
  // destroyed in reverse, so the folder outlives the storage.
  TempFolder temp;
  Engine::Storage storage{temp / "data"};
  Engine::LogCapture log;
  Engine::World world;
  Serialization::GamePersisters* persisters = nullptr;
  InventoryPersister* persister = nullptr;
  Imaging::SpriteManager* sprites = nullptr;
  InventoryController* controller = nullptr;
  InventoryView* view = nullptr;
  InventoryLog* inventoryLog = nullptr;
  std::vector<InventoryBar*> bars;
  // Read through the callback given to the controller in Start(). The callback captures this, so a
  // test can change the flag after Start() and the next toggle sees it.
  bool busy = false;

  // The engine instance is shared by the whole process, so it is reset here and again in the
  // destructor to keep one test's engine out of the next. Storage is set on the world before any
  // persister exists to use it.
  Inventory() {
    Core::OrvaneEngine::ResetInstanceForTests();
    world.GetServices().storage = &storage;
    Engine::SceneObject* root = world.CreateObject("GamePersisters");
    persisters = root->AddComponent<Serialization::GamePersisters>();
    persister = root->AddComponent<InventoryPersister>();
    sprites = world.CreateObject("Sprites")->AddComponent<Imaging::SpriteManager>();
    // Only these eight ids have a picture. Tests that show a bar use other ids, such as "ghost"
    // and "nopicture", for the case where the lookup fails.
    for (const char* id : {"a", "b", "c", "d", "e", "f", "g", "h"})
      sprites->m_sprites.emplace_back(id, Square(id, 150, 50));
    controller = world.CreateObject("Inventory")->AddComponent<InventoryController>();
  }
  ~Inventory() override { Core::OrvaneEngine::ResetInstanceForTests(); }

  // Two pages of six slots each, a log, and the bar's area.
  void WithView() {
    Engine::SceneObject* hud = world.CreateObject("Hud");
    Engine::SceneObject* area = hud->CreateChild("Bar");
    view = area->AddComponent<InventoryView>();
    view->m_hud = hud;
    view->m_rectTransform = area->GetRect();
    for (int page = 0; page < 2; ++page) {
      Engine::SceneObject* pageObj = area->CreateChild("Page" + std::to_string(page));
      auto* bar = pageObj->AddComponent<InventoryBar>();
      bar->m_canvasGroup = pageObj->AddComponent<Engine::CanvasGroup>();
      // Tests rely on six slots a page: the seventh item opens page 1, and thirteen items are one
      // more than the two pages can take.
      for (int slot = 0; slot < InventoryBar::MaxInventoryItem; ++slot) {
        Engine::SceneObject* slotObj = pageObj->CreateChild("Slot" + std::to_string(slot));
        auto* item = slotObj->AddComponent<InventoryItem>();
        item->m_border = slotObj->CreateChild("Border")->AddComponent<Engine::Picture>();
        item->m_content = slotObj->CreateChild("Content")->AddComponent<Engine::Picture>();
      }
      bars.push_back(bar);
      // The same bar pointers go to the view and to the fixture's own list, so Slot(page, index)
      // looks at exactly the components the view fills.
      view->m_inventoryBars.push_back(bar);
    }
    Engine::SceneObject* logObj = hud->CreateChild("Log");
    inventoryLog = logObj->AddComponent<InventoryLog>();
    inventoryLog->m_text = logObj->AddComponent<Engine::Label>();
    inventoryLog->m_canvasGroup = logObj->AddComponent<Engine::CanvasGroup>();
    view->m_inventoryLog = inventoryLog;
    controller->m_inventoryView = view;
  }

  // The order matters: sprites come first because the controller looks up pictures for saved
  // items, then InitPersisters() reads the file, and only then does the controller take the loaded
  // items. A test that wants saved items must write the file before this call, and one that wants
  // a bar must call WithView() before it.
  void Start() {
    sprites->InitSystem(*world.CreateObject("Host")->AddComponent<Core::OrvaneEngine>());
    persisters->InitPersisters();
    controller->Start(persister, sprites, nullptr, nullptr, [this] { return busy; });
  }

  // Adds items flagged as new, so listeners get m_isNew set. A failed ASSERT returns from this
  // helper only, not from the test that called it, and it needs a void function to compile.
  void Hold(const std::vector<InventoryUnitData>& items) {
    ASSERT_TRUE(controller->AddInventories(items, true));
  }
  // Keeps the held order and repeats, so comparing the result checks position as well as content.
  std::vector<std::string> HeldIds() const {
    std::vector<std::string> ids;
    for (const auto& item : controller->Inventories()) ids.push_back(item.m_inventoryId);
    return ids;
  }
  InventoryItem* Slot(int page, int index) const { return bars[static_cast<size_t>(page)]->GetInventoryItemByIndex(index); }
  std::string SlotId(int page, int index) const { return Slot(page, index)->InventoryId(); }
  // Reads the bytes on disk, not the persister's memory, so unsaved changes do not appear here.
  std::string File() const { return temp.Read("data/inventorydata.txt"); }
};

// --- Adding ---------------------------------------------------------------------------------

TEST_F(Inventory, AddingAppendsInOrderAndTellsListenersInRegistrationOrder) {
  Start();
  std::vector<std::string> order;
  RecordingListener first, second;
  first.order = second.order = &order;
  first.name = "first";
  second.name = "second";
  controller->AddInventoryListener(&first);
  controller->AddInventoryListener(&second);

  Hold({InventoryUnitData("a")});
  // A batch sends one event carrying all its ids, not one event per item: two batches to two
  // listeners give four entries in order, although three items were added.
  ASSERT_TRUE(controller->AddInventories({InventoryUnitData("b"), InventoryUnitData("c", 1)}, false));

  EXPECT_EQ(HeldIds(), (std::vector<std::string>{"a", "b", "c"}));
  EXPECT_EQ(order, (std::vector<std::string>{"first", "second", "first", "second"}));
  ASSERT_EQ(first.added.size(), 2u);
  EXPECT_TRUE(first.added[0].m_isNew);
  EXPECT_EQ(first.added[1].m_inventoryId, (std::vector<std::string>{"b", "c"}));
  // These records were given no text of their own, so the text ids equal the item ids.
  EXPECT_EQ(first.added[1].m_textId, (std::vector<std::string>{"b", "c"}));
  EXPECT_FALSE(first.added[1].m_isNew);

  EXPECT_TRUE(controller->RemoveInventoryListener(&first));
  // The first removal took the listener out, so the second finds nothing and returns false. The
  // later add then reaches only the other listener, whose count goes from 2 to 3.
  EXPECT_FALSE(controller->RemoveInventoryListener(&first));
  Hold({InventoryUnitData("d")});
  EXPECT_EQ(first.added.size(), 2u);
  EXPECT_EQ(second.added.size(), 3u);
}

TEST_F(Inventory, BatchWithARecordAlreadyHeldAddsNothingAndTellsNobody) {
  Start();
  RecordingListener listener;
  // One record used in both batches. The braces copy it, and the copy still counts as the held
  // record, while a record built afresh with the same id does not.
  const InventoryUnitData key("key");
  Hold({key});
  controller->AddInventoryListener(&listener);

  // The batch is all or nothing: "rope" is not held and stands first, yet it is left out too
  // because "key" fails.
  EXPECT_FALSE(controller->AddNewInventories({InventoryUnitData("rope"), key}, Audio::SfxData("pick")));
  EXPECT_EQ(HeldIds(), (std::vector<std::string>{"key"}));
  EXPECT_TRUE(listener.added.empty());

  // Another record with the same id is another item.
  EXPECT_TRUE(controller->AddNewInventories({InventoryUnitData("key")}, Audio::SfxData("pick")));
  EXPECT_EQ(HeldIds(), (std::vector<std::string>{"key", "key"}));
}

TEST_F(Inventory, ChangesReachTheFileWithTheNextSave) {
  Start();
  Hold({InventoryUnitData("key"), InventoryUnitData("rope", 2)});
  // The empty list is already there because Start() writes a file when none exists.
  EXPECT_EQ(File(), R"({"m_inventories":[]})");  // only a save of all records writes
  persisters->SaveAll();
  EXPECT_EQ(File(), R"({"m_inventories":[{"m_inventoryId":"key","m_extraLife":0},{"m_inventoryId":"rope","m_extraLife":2}]})");
}

// --- Using up -------------------------------------------------------------------------------

TEST_F(Inventory, ItemWithTwoExtraLivesSurvivesTwoUsesAndGoesAtTheThird) {
  Start();
  // Two records share the id "rope", one with two extra lives and one with none. Each use acts on
  // the first match: its lives go 2, 1, 0, and the third use removes it, leaving the other "rope"
  // untouched.
  Hold({InventoryUnitData("a"), InventoryUnitData("rope", 2), InventoryUnitData("rope")});
  controller->RemoveInventory("rope");
  EXPECT_EQ(controller->Inventories()[1].m_extraLife, 1);
  controller->RemoveInventory("rope");
  EXPECT_EQ(controller->Inventories()[1].m_extraLife, 0);
  EXPECT_EQ(HeldIds(), (std::vector<std::string>{"a", "rope", "rope"}));
  controller->RemoveInventory("rope");
  EXPECT_EQ(HeldIds(), (std::vector<std::string>{"a", "rope"}));
  // An id that is not held changes nothing.
  controller->RemoveInventory("nothing");
  EXPECT_EQ(HeldIds(), (std::vector<std::string>{"a", "rope"}));
  controller->RemoveAll();
  EXPECT_TRUE(controller->Inventories().empty());
}

// --- Matching -------------------------------------------------------------------------------

struct MatchCase {
  // Becomes part of the test's name, so it must be unique in the list and made of characters a
  // test name may have.
  const char* name;
  std::string selected;
  std::vector<std::string> candidates;
  // Pairs of an item id and the notice to send when that item is the wrong choice.
  std::vector<ExceptionalNeedInventory> exceptional;
  bool dontRemove;
  // Empty means that no candidate matched.
  std::string result;
  std::vector<std::string> held;    // after the match
  std::vector<std::string> notices;  // wrong-item notices sent
};

class MatchSelected : public Inventory, public ::testing::WithParamInterface<MatchCase> {};

TEST_P(MatchSelected, ReturnsUsesAndNotifiesAsTheCaseSays) {
  const MatchCase& c = GetParam();
  Start();
  RecordingListener listener;
  controller->AddInventoryListener(&listener);
  // Every case starts from the same two items, so a case's held list differs from {"key", "rope"}
  // only where the match used one up.
  Hold({InventoryUnitData("key"), InventoryUnitData("rope")});
  controller->SetSelectedInventory(c.selected);

  EXPECT_EQ(controller->MatchSelectedInventory(c.candidates, c.exceptional, c.dontRemove), c.result);
  EXPECT_EQ(HeldIds(), c.held);
  EXPECT_EQ(listener.wrong, c.notices);
  // A match that uses up its item must also drop the selection. For the other cases the selection
  // is left unchecked.
  if (!c.result.empty() && !c.dontRemove) {
    EXPECT_EQ(controller->SelectedInventory(), "");
  }
}

// The match looks for the selected id among the candidates, so "rope" matches though "key" is
// listed first, and only "rope" is used up. On a mismatch one notice goes out, with the text of
// the last exceptional entry for the selected id: "n_first", then "n_later", gives "n_later", and
// an entry for "key" does not count. With no such entry the notice is empty but still sent. With
// nothing selected there is no notice at all, even though an entry with an empty id is listed.
INSTANTIATE_TEST_SUITE_P(
    Cases, MatchSelected,
    ::testing::Values(
        MatchCase{"NothingSelected", "", {"key"}, {{"", "n"}}, false, "", {"key", "rope"}, {}},
        MatchCase{"MatchUsesUp", "rope", {"key", "rope"}, {}, false, "rope", {"key"}, {}},
        MatchCase{"MatchKept", "rope", {"rope"}, {}, true, "rope", {"key", "rope"}, {}},
        MatchCase{"WrongWithoutNotice", "rope", {"key"}, {{"key", "n_key"}}, false, "", {"key", "rope"}, {""}},
        MatchCase{"WrongListedTwiceGivesTheLater", "rope", {"key"},
                  {{"rope", "n_first"}, {"key", "n_key"}, {"rope", "n_later"}}, false, "", {"key", "rope"}, {"n_later"}},
        MatchCase{"IdsCompareExactly", "Rope", {"rope"}, {}, false, "", {"key", "rope"}, {""}}),
    [](const ::testing::TestParamInfo<MatchCase>& info) { return info.param.name; });

// --- Toggling ---------------------------------------------------------------------------------

TEST_F(Inventory, ToggleIsRefusedWhileTheSceneFlowIsBusy) {
  WithView();
  Start();
  EXPECT_FALSE(controller->IsShowing());
  EXPECT_TRUE(controller->ToggleInventory());
  EXPECT_TRUE(controller->IsShowing());
  busy = true;
  // False has two meanings: refused here, with the bar still open, and closed at the later call.
  // IsShowing() is therefore checked after each toggle.
  EXPECT_FALSE(controller->ToggleInventory());
  EXPECT_TRUE(controller->IsShowing());
  busy = false;
  EXPECT_FALSE(controller->ToggleInventory());
  EXPECT_FALSE(controller->IsShowing());
}

TEST_F(Inventory, BarSlidesInAndOutAndIsHiddenAtStart) {
  WithView();
  // Size and position are set before Start() because the forced hide works from them: resting at y
  // = 40 with a height of 100, the bar hides at 40 - 100 = -60.
  view->GetSceneObject()->GetRect()->SetSize({600, 100});
  view->GetSceneObject()->GetRect()->SetAnchoredPosition({0, 40});
  Start();
  EXPECT_EQ(view->GetSceneObject()->GetRect()->GetAnchoredPosition().y, -60.0f);  // forced hide
  controller->ShowInventory(true, false);
  EXPECT_TRUE(view->Tweener().IsTweenPlaying(InventoryView::ShowBarTweenId));
  // Five steps of 0.1 give the slide half a second, enough to finish. The tween moves only through
  // the controller's update, so without these calls the bar would stay where it is.
  for (int frame = 0; frame < 5; ++frame) controller->UpdateSubGameController(0.1f);
  EXPECT_FLOAT_EQ(view->GetSceneObject()->GetRect()->GetAnchoredPosition().y, 40.0f);
  EXPECT_FALSE(view->Tweener().IsPlaying());
}

// --- The bar ----------------------------------------------------------------------------------

TEST_F(Inventory, SavedItemsAreShownAtStartAndThePicturesFitTheSlot) {
  temp.Write("data/inventorydata.txt", R"({"m_inventories":[{"m_inventoryId":"a"},{"m_inventoryId":"b"}]})");
  WithView();
  Start();
  EXPECT_EQ(SlotId(0, 0), "a");
  EXPECT_EQ(SlotId(0, 1), "b");
  EXPECT_TRUE(Slot(0, 2)->IsAvailable());
  // The 150 by 50 picture is drawn at 75 by 25: both sides are halved, so the 3 to 1 shape is
  // kept.
  const Engine::Vec2 size = Slot(0, 0)->m_content->GetSceneObject()->GetRect()->GetSize();
  EXPECT_FLOAT_EQ(size.x, 75.0f);
  EXPECT_FLOAT_EQ(size.y, 25.0f);
  EXPECT_FALSE(controller->IsShowing());
}

// "ghost" has an id, so the persister accepts it; the controller drops it at start when no picture
// is found. "b" then moves up to slot 1, and the next save writes the shorter list. An item added
// during play without a picture is treated differently: it stays held and merely gets no slot.
TEST_F(Inventory, ASavedItemThatNoPictureNamesIsDroppedWithAnErrorLine) {
  temp.Write("data/inventorydata.txt",
             R"({"m_inventories":[{"m_inventoryId":"a"},{"m_inventoryId":"ghost"},{"m_inventoryId":"b","m_extraLife":1}]})");
  WithView();
  Start();
  EXPECT_EQ(HeldIds(), (std::vector<std::string>{"a", "b"}));
  EXPECT_EQ(SlotId(0, 1), "b");
  EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "'ghost'"));
  persisters->SaveAll();
  EXPECT_EQ(File(), R"({"m_inventories":[{"m_inventoryId":"a","m_extraLife":0},{"m_inventoryId":"b","m_extraLife":1}]})");
}

TEST_F(Inventory, SeventhItemGoesToPageOneAndPagingFollowsTheRules) {
  WithView();
  Start();
  Hold({InventoryUnitData("a"), InventoryUnitData("b"), InventoryUnitData("c"), InventoryUnitData("d"),
        InventoryUnitData("e")});
  // Five of six slots are filled. Moving on needs a full current page and at least one item on the
  // next, and the steps below lift one condition at a time.
  view->ShowNextInventoryBar();  // page 0 not full
  EXPECT_EQ(view->CurShownInventoryBar(), 0);

  Hold({InventoryUnitData("f")});
  view->ShowNextInventoryBar();  // page 0 full, but page 1 empty
  EXPECT_EQ(view->CurShownInventoryBar(), 0);

  Hold({InventoryUnitData("g")});
  EXPECT_EQ(SlotId(1, 0), "g");
  EXPECT_EQ(view->CurShownInventoryBar(), 0);  // after the refresh page 0 is in view
  EXPECT_TRUE(bars[0]->IsShown());
  EXPECT_FALSE(bars[1]->IsShown());

  view->ShowNextInventoryBar();
  EXPECT_EQ(view->CurShownInventoryBar(), 1);
  EXPECT_TRUE(bars[1]->IsShown());
  // Opacity alone would leave the hidden page in the way of taps meant for the shown one, so it
  // must stop blocking raycasts as well.
  EXPECT_EQ(bars[0]->m_canvasGroup->m_alpha, 0.0f);
  EXPECT_FALSE(bars[0]->m_canvasGroup->m_blocksRaycasts);
  view->ShowNextInventoryBar();  // no page 2
  EXPECT_EQ(view->CurShownInventoryBar(), 1);
  view->ShowPrevInventoryBar();
  EXPECT_EQ(view->CurShownInventoryBar(), 0);
}

TEST_F(Inventory, MorePagesThanItemsKeepsTheRestHeldButUnshown) {
  WithView();
  Start();
  std::vector<InventoryUnitData> many;
  // Each pass builds a new record, so the repeated id is not refused as already held. Twelve fill
  // both pages and the thirteenth stays in the list without a slot.
  for (int i = 0; i < 13; ++i) many.emplace_back("a");
  Hold(many);
  EXPECT_EQ(controller->Inventories().size(), 13u);
  EXPECT_TRUE(bars[0]->IsFull());
  EXPECT_TRUE(bars[1]->IsFull());
}

TEST_F(Inventory, ItemWithoutPictureLeavesItsSlotToTheNext) {
  WithView();
  Start();
  Hold({InventoryUnitData("nopicture"), InventoryUnitData("b")});
  EXPECT_EQ(SlotId(0, 0), "b");
  EXPECT_EQ(HeldIds(), (std::vector<std::string>{"nopicture", "b"}));
}

TEST_F(Inventory, TappingSelectsMovesAndDropsTheSelection) {
  WithView();
  Start();
  Hold({InventoryUnitData("a"), InventoryUnitData("b")});
  controller->ShowInventory(true, false);

  Slot(0, 0)->OnSelect();
  EXPECT_EQ(controller->SelectedInventory(), "a");
  EXPECT_TRUE(Slot(0, 0)->IsSelected());
  EXPECT_EQ(inventoryLog->m_text->GetText(), "a");  // no localized name: the id itself

  Slot(0, 1)->OnSelect();
  EXPECT_EQ(controller->SelectedInventory(), "b");
  EXPECT_FALSE(Slot(0, 0)->IsSelected());
  EXPECT_TRUE(Slot(0, 1)->IsSelected());

  // A second tap on the selected slot drops the selection, while a tap on another slot moves it.
  Slot(0, 1)->OnSelect();
  EXPECT_EQ(controller->SelectedInventory(), "");
  EXPECT_FALSE(Slot(0, 1)->IsSelected());

  Slot(0, 2)->OnSelect();  // a free slot
  EXPECT_EQ(controller->SelectedInventory(), "");
}

TEST_F(Inventory, UsingTheSelectedItemRefreshesAndHidesTheBar) {
  WithView();
  Start();
  Hold({InventoryUnitData("a"), InventoryUnitData("b")});
  controller->ShowInventory(true, false);
  Slot(0, 0)->OnSelect();
  EXPECT_EQ(controller->MatchSelectedInventory({"a"}, {}, false), "a");
  // With "a" used up the slots are filled again from the list, so "b" moves from slot 1 to slot 0
  // and slot 1 becomes free.
  EXPECT_EQ(SlotId(0, 0), "b");
  EXPECT_TRUE(Slot(0, 1)->IsAvailable());
  EXPECT_FALSE(controller->IsShowing());
  // The view keeps a selected id of its own beside the controller's, and both must be cleared.
  EXPECT_EQ(view->SelectedInventoryId(), "");
}

TEST_F(Inventory, HidingDropsTheSelection) {
  WithView();
  Start();
  Hold({InventoryUnitData("a")});
  controller->ShowInventory(true, false);
  Slot(0, 0)->OnSelect();
  controller->ShowInventory(false, true);
  EXPECT_EQ(controller->SelectedInventory(), "");
  EXPECT_FALSE(Slot(0, 0)->IsSelected());
  // No frame runs after the hide, so the log must be clear at once rather than fade out.
  EXPECT_EQ(inventoryLog->GetOpacity(), 0.0f);
}

TEST_F(Inventory, LogFadesInThenOutWhenAutoHiding) {
  WithView();
  Start();
  // The checks fit a fade-in of 0.2, a wait of 1.0 and a fade-out of 0.8. After 0.1 the log is
  // half opaque; at 0.25 it is 0.05 into the wait. Adding 1.35 gives 1.4, which is 0.4 past the
  // wait and half way through the fade-out. This works only if time left over from one phase
  // counts towards the next.
  inventoryLog->ShowLog("hello", true, true);
  inventoryLog->UpdateInventoryLog(0.1f);
  EXPECT_NEAR(inventoryLog->GetOpacity(), 0.5f, 1e-4f);
  inventoryLog->UpdateInventoryLog(0.15f);  // fade-in over, waiting
  EXPECT_EQ(inventoryLog->GetOpacity(), 1.0f);
  inventoryLog->UpdateInventoryLog(1.0f + 0.35f);  // 0.4 into the fade-out
  EXPECT_NEAR(inventoryLog->GetOpacity(), 0.5f, 1e-3f);
  inventoryLog->UpdateInventoryLog(1.0f);
  EXPECT_EQ(inventoryLog->GetOpacity(), 0.0f);
  EXPECT_FALSE(inventoryLog->IsFading());
}

TEST_F(Inventory, NewDiaryEntryShowsTheBarAndTheNotice) {
  WithView();
  Start();
  // The bar is hidden after Start(), so this call alone must open it; no toggle is involved.
  controller->OnAddNewDiary();
  EXPECT_TRUE(controller->IsShowing());
  EXPECT_EQ(inventoryLog->m_text->GetText(), "New Diary Entry");
}

}  // namespace
}  // namespace Orvane::PointClick
