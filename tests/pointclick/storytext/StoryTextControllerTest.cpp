// The captions the story text makes of remarks, picked items and wrong items, over a real
// inventory and a real locale table.
#include <gtest/gtest.h>

#include <set>
#include <ostream>
#include <string>
#include <vector>

#include "engine/content/AssetLoaders.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/platform/Random.h"
#include "engine/platform/Storage.h"
#include "engine/resources/Resources.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Label.h"
#include "orvane/core/OrvaneEngine.h"
#include "orvane/locale/LocalizationManager.h"
#include "orvane/serialization/GamePersisters.h"
#include "pointclick/inventory/InventoryController.h"
#include "pointclick/inventory/InventoryPersister.h"
#include "pointclick/storytext/StoryTextController.h"
#include "pointclick/storytext/StoryTextView.h"
#include "tests/engine/platform/TempFolder.h"

namespace Orvane::PointClick {
namespace {

// Each channel is a byte over 255: 0x34 is 52, about 0.204; 0x98 is 152, about 0.596; 0xdb is 219,
// about 0.859.
constexpr Engine::Color kPickBlue{0x34 / 255.0f, 0x98 / 255.0f, 0xdb / 255.0f, 1.0f};

// Resources and storage sit in separate folders under temp, and both are declared before the world
// that points to them, so they outlive it.
struct StoryText : ::testing::Test {
  TempFolder temp;
  Engine::Resources resources{temp / "content"};
  Engine::Storage storage{temp / "data"};
  Engine::LogCapture log;
  Engine::World world;
  // A set seed makes the drawn notices the same on each run.
  Engine::Random random{7};
  InventoryController* inventory = nullptr;
  Locale::LocalizationManager* locale = nullptr;
  StoryTextController* controller = nullptr;
  StoryTextView* view = nullptr;
  Engine::Label* label = nullptr;

  StoryText() {
    Core::OrvaneEngine::ResetInstanceForTests();
    // Written before LoadTables reads it. The singular and plural prefixes differ in wording, so a
    // caption shows which one was chosen.
    temp.Write("content/locale/locale_en.txt", R"({
        "pick_inventory_prefix": "Picked up: ", "pick_inventories_prefix": "Picked up these: ",
        "key": "brass key", "rope": "rope", "lamp": "oil lamp",
        "lamp_remark": "The lamp is cold.", "key_notice": "The key is too small for this lock.",
        "wrong_a": "That does nothing.", "wrong_b": "It does not fit.", "wrong_c": "No."})");
    // The loaders must be known to the resources before the locale asks for its table.
    Engine::RegisterAssetLoaders(resources);
    world.GetServices().resources = &resources;
    world.GetServices().storage = &storage;

    Engine::SceneObject* root = world.CreateObject("GamePersisters");
    auto* persisters = root->AddComponent<Serialization::GamePersisters>();
    auto* persister = root->AddComponent<InventoryPersister>();
    persisters->InitPersisters();
    inventory = world.CreateObject("Inventory")->AddComponent<InventoryController>();
    inventory->Start(persister, nullptr, nullptr, nullptr);

    locale = world.CreateObject("Locale")->AddComponent<Locale::LocalizationManager>();
    // A default language entry is enough to reach locale_en.txt, the one table written above.
    locale->SetLanguages({Locale::LocaleLangData{}});
    locale->LoadTables();

    Engine::SceneObject* caption = world.CreateObject("Caption");
    view = caption->AddComponent<StoryTextView>();
    label = caption->AddComponent<Engine::Label>();
    view->m_text = label;
    view->m_canvasGroup = caption->AddComponent<Engine::CanvasGroup>();
    controller = world.CreateObject("Story")->AddComponent<StoryTextController>();
    controller->m_storyTextView = view;
    // Three distinct notices, so that a draw among them can be told from a fixed choice.
    controller->m_incorrectNotifIds = {"wrong_a", "wrong_b", "wrong_c"};
  }
  ~StoryText() override {
    // Cleared while random, resources and storage still exist, since the controller and the
    // services hold pointers to them.
    world.Clear();
    Core::OrvaneEngine::ResetInstanceForTests();
  }

  // Not part of the constructor, so a test can change the controller or the view first.
  void Start() { controller->Start(inventory, locale, &random); }
  void Tick(float seconds) {
    // The small slack stops float error from adding a step: for 0.6 s it gives 12 steps of 0.05,
    // even if their sum lands just below 0.6.
    for (float t = 0.0f; t < seconds - 1e-4f; t += 0.05f) controller->UpdateSubGameController(0.05f);
  }
  // Picks the items as a pick in the scene does.
  void Pick(const std::vector<std::string>& ids, bool isNew = true) {
    std::vector<InventoryUnitData> items;
    for (const auto& id : ids) items.emplace_back(id);
    // Accepts an empty list too: a pick of nothing must still return true.
    ASSERT_TRUE(inventory->AddInventories(items, isNew));
  }
  // Selects `selected` and tries it on an object that needs "rope".
  void TryOnRopeHook(const std::string& selected, const std::vector<ExceptionalNeedInventory>& exceptional = {}) {
    // The selection has to be set first, as MatchSelectedInventory compares what is selected with
    // the ids the object needs.
    inventory->SetSelectedInventory(selected);
    // The failed match is what makes the inventory tell its listeners of a wrong item; the notice
    // reaches the controller that way, not by a direct call.
    EXPECT_EQ(inventory->MatchSelectedInventory({"rope"}, exceptional, false), "");
  }
  // The label's text counts only while the view is showing, so text left over from an earlier
  // caption is not mistaken for a new one.
  std::string Caption() const { return view->IsShowing() ? label->GetText() : "<none>"; }
};

TEST_F(StoryText, StartHidesTheViewAndShowsRemarksInTheDefaultColour) {
  // Made visible beforehand, so an opacity of 0 afterwards is the work of Start.
  view->m_canvasGroup->m_alpha = 1.0f;
  Start();
  EXPECT_FLOAT_EQ(view->GetOpacity(), 0.0f);
  EXPECT_EQ(Caption(), "<none>");

  controller->ShowStoryText("lamp_remark");
  EXPECT_EQ(Caption(), "The lamp is cold.");
  EXPECT_EQ(label->GetColor(), StoryTextView::DefaultColor);
  Tick(0.6f);  // the controller drives the view's fade
  EXPECT_FLOAT_EQ(view->GetOpacity(), 1.0f);
}

TEST_F(StoryText, UnknownTextIdShowsTheLocaleFallbackAndWithoutLocaleTheIdItself) {
  Start();
  controller->ShowStoryText("nothing_here");
  EXPECT_EQ(Caption(), "??");
  controller->Start(inventory, nullptr, &random);
  controller->ShowStoryText("lamp_remark");
  EXPECT_EQ(Caption(), "lamp_remark");
}

// --- Picked items --------------------------------------------------------------------------

struct PickCase {
  // Becomes the suffix of the test's name, so it must consist of characters GoogleTest accepts
  // there, without spaces.
  const char* name;
  // GoogleTest finds this by argument-dependent lookup and prints the name instead of the raw
  // bytes of the struct.
  friend void PrintTo(const PickCase& c, std::ostream* os) { *os << c.name; }
  std::vector<std::string> items;
  std::string caption;
};

// Joins the fixture with the parameter interface, so TEST_P bodies can use both its helpers and
// GetParam.
class StoryTextPicks : public StoryText, public ::testing::WithParamInterface<PickCase> {};

TEST_P(StoryTextPicks, PickAnnouncesTheItemsInBlue) {
  Start();
  Pick(GetParam().items);
  EXPECT_EQ(Caption(), GetParam().caption);
  EXPECT_EQ(label->GetColor(), kPickBlue);
}

// One item takes the singular prefix, two or more the plural one, with the names joined by commas
// in pick order: lamp, key, rope gives "Picked up these: oil lamp, brass key, rope".
INSTANTIATE_TEST_SUITE_P(
    Items, StoryTextPicks,
    ::testing::Values(PickCase{"OneItem", {"key"}, "Picked up: brass key"},
                      PickCase{"MainItemWithTwoExtras", {"lamp", "key", "rope"},
                               "Picked up these: oil lamp, brass key, rope"},
                      PickCase{"TwoItems", {"rope", "key"}, "Picked up these: rope, brass key"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(StoryText, RestoredItemsAndAnEmptyPickShowNothing) {
  Start();
  // The items do enter the inventory; being marked as not new is what keeps them silent.
  Pick({"key", "rope"}, false);
  EXPECT_EQ(Caption(), "<none>");
  Pick({}, true);
  EXPECT_EQ(Caption(), "<none>");
}

// --- Wrong items ---------------------------------------------------------------------------

TEST_F(StoryText, WrongItemWithItsOwnNoticeShowsThatNotice) {
  Start();
  // Added as not new, so no pick caption is on screen to make the notice below get dropped.
  Pick({"key"}, false);
  // The key's entry comes second, so the notice must be found by item id and not taken from the
  // first entry.
  TryOnRopeHook("key", {{"lamp", "wrong_b"}, {"key", "key_notice"}});
  EXPECT_EQ(Caption(), "The key is too small for this lock.");
  EXPECT_EQ(label->GetColor(), StoryTextView::DefaultColor);
}

TEST_F(StoryText, WrongItemWithoutANoticeDrawsAmongTheGeneralNotices) {
  Start();
  Pick({"key"}, false);
  const std::set<std::string> general = {"That does nothing.", "It does not fit.", "No."};
  std::set<std::string> seen;
  // With three equally likely notices, the chance that 60 draws miss one is about 3 x (2/3)^60,
  // below one in a billion.
  for (int i = 0; i < 60; ++i) {
    // The list names just the lamp, so the key has no notice of its own and a general one is
    // drawn.
    TryOnRopeHook("key", {{"lamp", "wrong_b"}});
    const std::string caption = Caption();
    ASSERT_TRUE(general.count(caption)) << "not a general notice: " << caption;
    seen.insert(caption);
    // A notice is dropped while a caption shows. Without hiding it, each pass would read the first
    // caption again and seen would keep one entry.
    view->SetVisible(false);
  }
  EXPECT_EQ(seen, general);
}

TEST_F(StoryText, WrongItemWithoutNoticesToDrawFromShowsNothing) {
  // Emptied before Start, leaving the controller nothing to draw from when an item has no notice
  // of its own.
  controller->m_incorrectNotifIds.clear();
  Start();
  controller->OnWrongInventory("");
  EXPECT_EQ(Caption(), "<none>");
  // A notice that belongs to the item needs no general list, so it still shows.
  controller->OnWrongInventory("key_notice");
  EXPECT_EQ(Caption(), "The key is too small for this lock.");
}

TEST_F(StoryText, NoticeDuringAPickCaptionIsLostNotQueued) {
  Start();
  Pick({"key"});
  TryOnRopeHook("key", {{"key", "key_notice"}});
  EXPECT_EQ(Caption(), "Picked up: brass key");
  // Long enough for the pick caption to run out; a queued notice would be on screen by now.
  Tick(4.5f);
  EXPECT_EQ(Caption(), "<none>");
}

// A text that answers the player's own tap takes the place of the caption on screen; a plain
// remark is still dropped while one shows.
TEST_F(StoryText, AReplacingTextTakesThePlaceOfTheCaptionOnScreen) {
  Start();
  Pick({"key"});
  controller->ShowStoryText("lamp_remark");
  EXPECT_EQ(Caption(), "Picked up: brass key");
  // The second argument asks for replacement. The colour must change too, or the remark would keep
  // the blue of the pick.
  controller->ShowStoryText("lamp_remark", true);
  EXPECT_EQ(Caption(), "The lamp is cold.");
  EXPECT_EQ(label->GetColor(), StoryTextView::DefaultColor);
}

// --- Listening -----------------------------------------------------------------------------

TEST_F(StoryText, StartingAgainListensOnceAndADestroyedControllerIsNoLongerTold) {
  Start();
  Start();
  EXPECT_TRUE(inventory->RemoveInventoryListener(controller));
  // The first removal succeeds and the second finds nothing, so two Starts made a single
  // registration.
  EXPECT_FALSE(inventory->RemoveInventoryListener(controller));
  // Registers the controller anew, since the removal above took it off the list.
  Start();

  controller->GetSceneObject()->Destroy();
  // Ends the frame so that the destruction is carried out; the removal below then finds nothing,
  // as the controller has left the list by itself.
  world.EndFrame();
  EXPECT_FALSE(inventory->RemoveInventoryListener(controller));
  Pick({"key"});  // would reach a destroyed listener otherwise
}

}  // namespace
}  // namespace Orvane::PointClick
