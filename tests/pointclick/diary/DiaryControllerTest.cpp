// The diary's rules over a small book: recording notes and their pages, opening the book, turning
// pages, and the pictures and texts of its units, with the real note persisters on disk.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/content/AssetLoaders.h"
#include "engine/content/Binding.h"
#include "engine/content/BuiltinComponents.h"
#include "engine/content/ComponentRegistry.h"
#include "engine/content/Document.h"
#include "engine/content/MethodRegistry.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Picture.h"
#include "engine/ui/RectTransform.h"
#include "orvane/locale/LocalizationManager.h"
#include "pointclick/diary/DiaryComponents.h"
#include "pointclick/diary/DiaryController.h"
#include "pointclick/diary/DiaryText.h"
#include "pointclick/diary/DiaryUnit.h"
#include "pointclick/diary/DiaryView.h"
#include "pointclick/diary/PageUnit.h"
#include "tests/pointclick/diary/DiaryFixture.h"

using Orvane::PointClick::DiaryController;
using Orvane::PointClick::DiaryText;
using Orvane::PointClick::DiaryType;
using Orvane::PointClick::DiaryUnit;
using Orvane::PointClick::DiaryView;
using Orvane::PointClick::PageUnit;

namespace {

// Records every sound instead of playing it.
class HeardDiaryController : public DiaryController {
 public:
  // Sound names in the order they were asked for, so a test can check both their number and their
  // sequence. Tests that care only about later steps clear it first.
  std::vector<std::string> heard;

 protected:
  // Only the name is kept, so two sounds can be told apart only if SetUp gives them different
  // names, as it does with page_turn and shine.
  void PlaySfx(const Orvane::Audio::SfxData& sound) override { heard.push_back(sound.m_sfxName); }
};

// The book: the diary has pages 0 (d_a, d_b with a text), 1 (d_c) and 2 (d_d); the note solutions
// have pages 0 (s_a, a picture loaded when shown) and 1 (s_b). Pages are authored inactive.
struct DiaryBook : DiaryTest::NotesFolders {
  // Owns the world, and with it the objects behind the raw pointers below. As a member of the
  // derived fixture it is destroyed before the base's resources and storage, which the world's
  // services point to.
  std::unique_ptr<DiaryTest::NotesRun> run;
  Orvane::Locale::LocalizationManager* locale = nullptr;
  HeardDiaryController* controller = nullptr;
  DiaryView* diaryView = nullptr;
  DiaryView* solutionView = nullptr;
  // Filled by Book() for both sections together, so ids must be unique across the books: a
  // repeated id would replace the earlier pointer.
  std::map<std::string, DiaryUnit*> units;

  // Builds the locale, both books and the controller but does not start the controller. Tests can
  // therefore still change its delay, its views or their buttons before Start runs.
  void SetUp() override {
    // The table has to be on disk before LoadTables is called further down.
    temp.Write("content/locale/locale_en.txt", R"({"txt_b":"The gardener lied."})");
    // The picture is named after its unit and lies in the folder that the unit reports as its
    // directory name. It is 8 wide and 4 high, and the width is what the picture test checks on
    // the loaded sprite.
    temp.Write("content/notesolutions/s_a.svg",
               R"(<svg xmlns="http://www.w3.org/2000/svg" width="8" height="4"><rect width="8" height="4"/></svg>)");
    Engine::RegisterAssetLoaders(resources);
    run = Start();
    Engine::World& world = run->world;
    locale = world.CreateObject("Locale")->AddComponent<Orvane::Locale::LocalizationManager>();
    locale->SetLanguages({Orvane::Locale::LocaleLangData{}});
    locale->LoadTables();

    Engine::SceneObject* diaryBook = Book(world, "DiaryBook", DiaryType::Diary, {{"d_a", "d_b"}, {"d_c"}, {"d_d"}});
    diaryView = diaryBook->GetComponent<DiaryView>();
    // The label and the text component sit on the unit's own object. The text holds only the id
    // txt_b here; the label is expected to read "The gardener lied." once the controller has
    // started.
    Engine::SceneObject* b = units["d_b"]->GetSceneObject();
    b->AddComponent<Engine::Label>();
    b->AddComponent<DiaryText>()->SetTextId("txt_b");
    Engine::SceneObject* solutionBook = Book(world, "SolutionBook", DiaryType::NoteSolution, {{"s_a"}, {"s_b"}});
    solutionView = solutionBook->GetComponent<DiaryView>();
    // s_a is the one unit set to load its picture from the content folder, which lets the picture
    // test follow a single load and release.
    units["s_a"]->SetLoadFromResources(true);
    units["s_a"]->GetSceneObject()->AddComponent<Engine::Picture>();
    // A position with two different values and signs, so the look-up test would notice swapped or
    // default coordinates.
    units["s_a"]->GetSceneObject()->GetRect()->SetAnchoredPosition({30.0f, -12.0f});

    controller = world.CreateObject("Diary")->AddComponent<HeardDiaryController>();
    // The controller is given the book objects, not their DiaryView components, and the test with
    // a repeated section relies on the order: the first view of a section is the one kept.
    controller->m_diaryViews = {diaryBook, solutionBook};
    controller->m_turnPageSound.m_sfxName = "page_turn";
    controller->m_shineSound.m_sfxName = "shine";
  }

  // Builds the tree book > Pages > PageN > unit, with one inner list of ids per page. No page gets
  // an id here: those are worked out from the section and the page's index when the controller
  // starts. The view must know its type and unit group before that.
  Engine::SceneObject* Book(Engine::World& world, const std::string& name, DiaryType type,
                            const std::vector<std::vector<std::string>>& pages) {
    Engine::SceneObject* book = world.CreateObject(name);
    Engine::SceneObject* group = book->CreateChild("Pages");
    auto* view = book->AddComponent<DiaryView>();
    view->SetType(type);
    view->SetUnitGroup(group);
    for (size_t i = 0; i < pages.size(); ++i) {
      Engine::SceneObject* page = group->CreateChild("Page" + std::to_string(i));
      page->AddComponent<PageUnit>();
      // Only the page is switched off. A unit's own flag, the one Shown reads, is left alone here,
      // so the first test can check that starting the controller hides the units themselves.
      page->SetActive(false);
      for (const std::string& id : pages[i]) {
        auto* unit = page->CreateChild(id)->AddComponent<DiaryUnit>();
        unit->SetId(id);
        units[id] = unit;
      }
    }
    return book;
  }

  // Passes the run's two persisters, so recorded notes land in the same model the tests read
  // through run.
  void StartDiary() { controller->Start(run->diary, run->solutions, nullptr, locale); }
  // Reads the unit's own flag, not the hierarchy, so it can be true while the page or the section
  // around the unit is hidden. An id that is not in the map throws.
  bool Shown(const std::string& unitId) const { return units.at(unitId)->GetSceneObject()->IsActiveSelf(); }
  // Gives a printable name even when no page is open, so a failed comparison stays readable and no
  // null is followed.
  static std::string PageShown(const DiaryView* view) {
    return view->GetCurShowing() ? view->GetCurShowing()->GetId() : "<none>";
  }
  // Returns the recorded page ids in the order they were recorded, which is the order that turning
  // follows. This can differ from the order of the pages in the book.
  std::vector<std::string> Pages(DiaryType type) const {
    std::vector<std::string> ids;
    const auto& section = type == DiaryType::Diary ? run->diary->GetModel() : run->solutions->GetModel();
    for (const auto& page : section.m_pageUnits) ids.push_back(page.m_id);
    return ids;
  }
};

// An id is "page", the section's name and the index within that section, so the index starts again
// at 0 in the second book. The page holding d_c is at index 1 of the diary and becomes pageDiary1.
TEST_F(DiaryBook, SetUpNamesPagesBySectionAndIndexHidesUnitsAndFillsTexts) {
  StartDiary();

  std::vector<std::string> diaryPages, solutionPages;
  for (PageUnit* page : diaryView->GetPages()) diaryPages.push_back(page->GetId());
  for (PageUnit* page : solutionView->GetPages()) solutionPages.push_back(page->GetId());
  EXPECT_EQ(diaryPages, (std::vector<std::string>{"pageDiary0", "pageDiary1", "pageDiary2"}));
  EXPECT_EQ(solutionPages, (std::vector<std::string>{"pageNoteSolution0", "pageNoteSolution1"}));
  EXPECT_EQ(units["d_c"]->GetPageId(), "pageDiary1");
  // Every unit must be off by its own flag, because nothing has been found yet; an inactive page
  // alone would not satisfy this check.
  for (const auto& [id, unit] : units) EXPECT_FALSE(Shown(id)) << id;
  EXPECT_EQ(units["d_b"]->GetSceneObject()->GetComponent<Engine::Label>()->GetText(), "The gardener lied.");
  // The fixture never sets a folder name, yet this unit ends up with the folder in which SetUp
  // wrote s_a.svg.
  EXPECT_EQ(units["s_a"]->GetDirName(), "notesolutions");
  // The default section is the only one shown.
  EXPECT_TRUE(diaryView->GetSceneObject()->IsActiveSelf());
  EXPECT_FALSE(solutionView->GetSceneObject()->IsActiveSelf());
  // Being the active section is not the same as showing: Start alone switches the section's object
  // on but opens nothing and plays nothing.
  EXPECT_FALSE(diaryView->IsDiaryShowing());
  EXPECT_TRUE(controller->heard.empty());
}

TEST_F(DiaryBook, PagesAreRecordedOnceInTheOrderFirstReachedWithSoundsOnlyWhenAsked) {
  StartDiary();
  // d_d is on page 2, so pageDiary2 is recorded first. d_a then adds pageDiary0, and d_b, also on
  // page 0, adds no further page. Three units therefore give two pages.
  controller->AddDiary(DiaryType::Diary, "d_d", true);
  controller->AddDiary(DiaryType::Diary, "d_a", false);
  controller->AddDiary(DiaryType::Diary, "d_b", true);

  EXPECT_EQ(Pages(DiaryType::Diary), (std::vector<std::string>{"pageDiary2", "pageDiary0"}));
  EXPECT_EQ(run->diary->GetDiaryUnits().size(), 3u);
  EXPECT_TRUE(run->solutions->GetDiaryUnits().empty());
  // Two of the three calls ask for sound, and each gives page_turn followed by shine. d_b is heard
  // although its page was already recorded, so the sound does not depend on the page being new.
  EXPECT_EQ(controller->heard, (std::vector<std::string>{"page_turn", "shine", "page_turn", "shine"}));
}

TEST_F(DiaryBook, AUnitOnNoPageIsRecordedButAddsNoPageAndNoSound) {
  StartDiary();
  controller->AddDiary(DiaryType::Diary, "s_a", true);  // a note-solution unit is on no diary page
  // No unit in either book has this id. The persister still takes it, since it stores ids without
  // knowing the book.
  controller->AddDiary(DiaryType::NoteSolution, "lost", true);

  EXPECT_TRUE(run->diary->Exists("s_a"));
  EXPECT_TRUE(run->solutions->Exists("lost"));
  EXPECT_TRUE(Pages(DiaryType::Diary).empty());
  EXPECT_TRUE(Pages(DiaryType::NoteSolution).empty());
  // Both calls asked for sound, but the sounds depend on finding a page for the unit.
  EXPECT_TRUE(controller->heard.empty());

  // Found units but no page: opening the diary shows nothing.
  controller->ShowLastOrCurrent();
  EXPECT_EQ(PageShown(diaryView), "<none>");
  EXPECT_EQ(PageShown(solutionView), "<none>");
  EXPECT_TRUE(controller->heard.empty());
}

TEST_F(DiaryBook, TheFirstOpeningShowsThePageRecordedLastWithOnlyItsFoundUnits) {
  StartDiary();
  controller->AddDiary(DiaryType::Diary, "d_b", false);  // page 0
  controller->AddDiary(DiaryType::Diary, "d_c", false);  // page 1, recorded last
  controller->AddDiary(DiaryType::Diary, "d_a", false);  // the latest note, back on page 0
  controller->AddDiary(DiaryType::NoteSolution, "s_b", false);

  controller->ShowLastOrCurrent();

  // The recorded pages are pageDiary0 and pageDiary1. The note d_a came last, but its page was
  // already in the list, so the last entry, index 1, is still pageDiary1.
  EXPECT_EQ(PageShown(diaryView), "pageDiary1");
  // Checked through the whole hierarchy: the unit, its page, the group and the book must all be
  // active, although the page was authored inactive.
  EXPECT_TRUE(units["d_c"]->GetSceneObject()->IsActiveInHierarchy());
  EXPECT_FALSE(diaryView->GetPage("pageDiary0")->GetSceneObject()->IsActiveSelf());
  EXPECT_FALSE(Shown("d_a"));
  // One opening call prepares both sections, including the one whose tab is not open, so each
  // shows its own last page.
  EXPECT_EQ(PageShown(solutionView), "pageNoteSolution1");
  EXPECT_TRUE(Shown("s_b"));
  EXPECT_FALSE(Shown("s_a"));
  // One page sound for each section that had a page to show. The notes themselves were added
  // silently.
  EXPECT_EQ(controller->heard, (std::vector<std::string>{"page_turn", "page_turn"}));

  // Back one page: the found units there show, the one not found stays hidden.
  controller->ShowPrev(DiaryType::Diary);
  EXPECT_EQ(PageShown(diaryView), "pageDiary0");
  EXPECT_TRUE(Shown("d_a"));
  EXPECT_TRUE(Shown("d_b"));
  // d_c has been found, but its page was left. Leaving a page switches its units off as well, not
  // just the page object.
  EXPECT_FALSE(Shown("d_c"));
}

TEST_F(DiaryBook, ALaterOpeningShowsThePageOpenBeforeNotTheNewestOne) {
  StartDiary();
  controller->AddDiary(DiaryType::Diary, "d_a", false);
  controller->AddDiary(DiaryType::Diary, "d_c", false);
  controller->ShowLastOrCurrent();
  controller->ShowPrev(DiaryType::Diary);
  // Pages 0 and 1 are recorded, the first opening showed index 1 and the turn went back to index
  // 0. This call adds a third page at index 2, and the next opening must still stay at index 0.
  controller->AddDiary(DiaryType::Diary, "d_d", false);

  controller->ShowLastOrCurrent();

  EXPECT_EQ(PageShown(diaryView), "pageDiary0");
}

TEST_F(DiaryBook, TurningPastEitherEndDoesNothingAndPlaysNoSound) {
  StartDiary();
  controller->AddDiary(DiaryType::Diary, "d_a", false);
  // Page 1 is never found, so the recorded list is pageDiary0, pageDiary2. Turning walks this list
  // and goes straight from page 2 to page 0.
  controller->AddDiary(DiaryType::Diary, "d_d", false);
  controller->ShowLastOrCurrent();
  // Opening plays the page sound as well, so it is dropped here to count only the turns below.
  controller->heard.clear();

  // Already on the last recorded page, so this call must leave both the page and the sound list
  // alone.
  controller->ShowNext(DiaryType::Diary);
  EXPECT_EQ(PageShown(diaryView), "pageDiary2");
  // The first of these two calls turns from index 1 to index 0 and the second has nowhere to go.
  // That gives one sound for the three diary calls.
  controller->ShowPrev(DiaryType::Diary);
  controller->ShowPrev(DiaryType::Diary);
  EXPECT_EQ(PageShown(diaryView), "pageDiary0");
  EXPECT_EQ(controller->heard, (std::vector<std::string>{"page_turn"}));
  // A section with no pages at all cannot be turned either.
  controller->ShowNext(DiaryType::NoteSolution);
  controller->ShowPrev(DiaryType::NoteSolution);
  EXPECT_EQ(PageShown(solutionView), "<none>");
  EXPECT_EQ(controller->heard.size(), 1u);
}

TEST_F(DiaryBook, ASecondArrowTapWithinTheTurnDelayIsIgnored) {
  controller->m_turnPageDelay = 0.5f;
  StartDiary();
  for (const char* id : {"d_a", "d_c", "d_d"}) controller->AddDiary(DiaryType::Diary, id, false);
  controller->ShowLastOrCurrent();  // opening starts the delay too
  // 0.6 outlasts the 0.5 delay that opening started. The zero-length update gives the controller
  // one more frame, after which the timer must read as stopped; otherwise the first tap below
  // would be swallowed.
  controller->UpdateSubGameController(0.6f);
  controller->UpdateSubGameController(0.0f);
  ASSERT_FALSE(controller->IsTurnPageTimerRunning());

  controller->ShowPrev(DiaryType::Diary);
  // The first tap turned from pageDiary2 to pageDiary1 and restarted the delay. At 0.3 of 0.5 the
  // second tap is ignored, not queued; at 0.6 the third one turns to pageDiary0.
  controller->UpdateSubGameController(0.3f);
  controller->ShowPrev(DiaryType::Diary);
  EXPECT_EQ(PageShown(diaryView), "pageDiary1");
  controller->UpdateSubGameController(0.3f);
  controller->ShowPrev(DiaryType::Diary);
  EXPECT_EQ(PageShown(diaryView), "pageDiary0");
  // The view's arrows go through the same rule.
  diaryView->ShowNext();
  // No time has passed since the last successful turn, so this tap is ignored too. Had the view
  // turned by itself, pageDiary1 would be showing.
  EXPECT_EQ(PageShown(diaryView), "pageDiary0");
}

// The delay keeps its default here. Opening lands on the third page, and two taps with no update
// between them reach the first, so neither the opening nor a tap may leave a timer running.
TEST_F(DiaryBook, WithoutADelayEveryTapTurns) {
  StartDiary();
  for (const char* id : {"d_a", "d_c", "d_d"}) controller->AddDiary(DiaryType::Diary, id, false);
  controller->ShowLastOrCurrent();
  diaryView->ShowPrev();
  diaryView->ShowPrev();
  EXPECT_EQ(PageShown(diaryView), "pageDiary0");
  EXPECT_FALSE(controller->IsTurnPageTimerRunning());
}

TEST_F(DiaryBook, AfterANewGameBothSectionsAreEmptyAndTheDiaryOpensOnNoPage) {
  StartDiary();
  controller->AddDiary(DiaryType::Diary, "d_a", false);
  controller->AddDiary(DiaryType::NoteSolution, "s_b", false);
  // Saving first puts the notes on disk, so the empty files checked below must come from the reset
  // and not from the first start.
  run->persisters->SaveAll();

  run->persisters->ResetPersisters();
  controller->heard.clear();
  // The controller is not started again after the reset. It has to read the emptied persisters at
  // this call instead of relying on anything it kept from before.
  controller->ShowLastOrCurrent();

  EXPECT_EQ(Data("notediarydata.txt"), DiaryTest::kEmptySection);
  EXPECT_EQ(Data("notesolutiondata.txt"), DiaryTest::kEmptySection);
  EXPECT_EQ(PageShown(diaryView), "<none>");
  EXPECT_EQ(PageShown(solutionView), "<none>");
  EXPECT_TRUE(controller->heard.empty());
}

TEST_F(DiaryBook, TabsSwitchTheVisibleSectionWithThePageSound) {
  StartDiary();
  // The diary is the default section, so this is a real switch. No note has been recorded, which
  // shows that the tabs work without any page to open.
  controller->ShowNoteSolution();
  EXPECT_FALSE(diaryView->GetSceneObject()->IsActiveSelf());
  EXPECT_TRUE(solutionView->GetSceneObject()->IsActiveSelf());
  controller->ShowNoteDiary();
  EXPECT_TRUE(diaryView->GetSceneObject()->IsActiveSelf());
  EXPECT_FALSE(solutionView->GetSceneObject()->IsActiveSelf());
  EXPECT_EQ(controller->heard, (std::vector<std::string>{"page_turn", "page_turn"}));
}

TEST_F(DiaryBook, APictureUnitHoldsItsPictureOnlyWhileShown) {
  StartDiary();
  controller->AddDiary(DiaryType::NoteSolution, "s_a", false);
  controller->AddDiary(DiaryType::NoteSolution, "s_b", false);
  controller->ShowLastOrCurrent();
  // The last recorded page is the one with s_b, so s_a is found but not on the open page, and its
  // picture must not be loaded yet.
  ASSERT_EQ(PageShown(solutionView), "pageNoteSolution1");
  EXPECT_EQ(solutionView->GetUnitSprite("s_a"), nullptr);

  controller->ShowPrev(DiaryType::NoteSolution);
  // Turning to the unit's page loads the picture. The assert stops the test here if that failed,
  // because the next line reads through the pointer.
  ASSERT_NE(solutionView->GetUnitSprite("s_a"), nullptr);
  EXPECT_EQ(solutionView->GetUnitSprite("s_a")->GetWidth(), 8);

  controller->ShowNext(DiaryType::NoteSolution);
  EXPECT_EQ(solutionView->GetUnitSprite("s_a"), nullptr);
  // An empty cache shows that the picture was really released, and that the unit did not just stop
  // reporting it.
  EXPECT_EQ(resources.CachedCount(), 0u);
}

TEST_F(DiaryBook, UnitLookUpsAnswerForAnyPageAndNothingForUnknownIds) {
  StartDiary();
  // Nothing has been recorded or opened at this point, so positions are answered for units that
  // are hidden and not found.
  EXPECT_EQ(solutionView->GetUnitPos("s_a").x, 30.0f);
  EXPECT_EQ(solutionView->GetUnitPos("s_a").y, -12.0f);
  // An unknown id gives zero, so a caller cannot tell it from a unit placed at x 0.
  EXPECT_EQ(solutionView->GetUnitPos("nope").x, 0.0f);
  EXPECT_EQ(solutionView->GetUnitSprite("nope"), nullptr);
  EXPECT_EQ(controller->GetPageByDiaryUnitId(DiaryType::Diary, "d_c"), diaryView->GetPage("pageDiary1"));
  // The look-up stays within the section asked for: s_a exists, but only in the note solutions.
  EXPECT_EQ(controller->GetPageByDiaryUnitId(DiaryType::Diary, "s_a"), nullptr);
}

TEST_F(DiaryBook, SamePageUnitsAreTheFoundOnesInPageOrder) {
  StartDiary();
  // d_a is on a page, but neither it nor its neighbour has been found, so the list is empty.
  EXPECT_TRUE(controller->GetSamePageUnits(DiaryType::Diary, "d_a").empty());
  // Recorded in the reverse of their order on the page, so that the result below can only come
  // from the page order.
  controller->AddDiary(DiaryType::Diary, "d_b", false);
  controller->AddDiary(DiaryType::Diary, "d_a", false);

  EXPECT_EQ(controller->GetSamePageUnits(DiaryType::Diary, "d_b"),
            (std::vector<DiaryUnit*>{units["d_a"], units["d_b"]}));
  // The page of d_d exists, but d_d has not been found; an unknown id gives the same empty answer.
  EXPECT_TRUE(controller->GetSamePageUnits(DiaryType::Diary, "d_d").empty());
  EXPECT_TRUE(controller->GetSamePageUnits(DiaryType::Diary, "nope").empty());
}

TEST_F(DiaryBook, WithoutPersistersOrWithARepeatedSectionNothingBreaks) {
  Engine::SceneObject* second = Book(run->world, "SecondDiary", DiaryType::Diary, {{"x"}});
  // Adds a second view of a section that SetUp already supplied, then an empty slot. The first
  // view must stay in use, the repeat is logged as an error and the null is passed over.
  controller->m_diaryViews.push_back(second);
  controller->m_diaryViews.push_back(nullptr);
  controller->Start(nullptr, nullptr, nullptr, nullptr);

  EXPECT_EQ(controller->GetDiaryView(DiaryType::Diary), diaryView);
  EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "second view of section Diary"));
  // Sound is asked for, but with no persister to record the note the call has to end without
  // playing anything.
  controller->AddDiary(DiaryType::Diary, "d_a", true);
  controller->ShowLastOrCurrent();
  controller->ShowNext(DiaryType::Diary);
  EXPECT_EQ(PageShown(diaryView), "<none>");
  EXPECT_TRUE(controller->heard.empty());
  // Without a localization system a text is empty rather than the id.
  EXPECT_EQ(controller->GetLocaleText("txt_b"), "");
}

TEST(DiaryDocument, ABookWrittenAsADocumentTurnsThroughItsArrowBindings) {
  // The default registries are shared by the whole test program. Each group of components is
  // registered only if one of its names is missing, so the test works alone and after tests that
  // registered them already.
  Engine::ComponentRegistry& registry = Engine::ComponentRegistry::Default();
  if (!registry.Find("Label")) Engine::RegisterBuiltinComponents(registry);
  if (!registry.Find("DiaryController"))
    Orvane::PointClick::RegisterDiaryComponents(registry, Engine::MethodRegistry::Default());
  TempFolder temp;
  Engine::Resources resources(temp / "content");
  Engine::Storage storage(temp / "data");
  // Must be written before NotesRun is built, because its constructor initialises the persisters
  // and they read this file then. With both pages recorded, the diary will open on the second.
  storage.WriteText(
      "notediarydata.txt",
      R"({"m_units":[{"m_id":"d_a"},{"m_id":"d_b"}],"m_pageUnits":[{"m_id":"pageDiary0"},{"m_id":"pageDiary1"}]})");
  DiaryTest::NotesRun run(resources, storage);
  Engine::DocumentLoader loader(run.world);
  // The controller and the view refer to other objects by path from the root, such as Book/Pages.
  // The pages carry no ids, since these come from the section and index at Start. Unit B has a
  // folder name of its own, which loading must keep.
  Engine::SceneObject* root = loader.InstantiateText(R"({"name": "DiaryScreen",
    "components": [{"type": "DiaryController", "m_diaryViews": ["Book"], "m_defaultShowing": 0,
                    "m_turnPageSound": {"m_sfxName": "page_turn"}, "m_turnPageDelay": 0.25}],
    "children": [{"name": "Book", "components": [{"type": "DiaryView", "m_unitGroup": "Book/Pages", "m_type": 0}],
      "children": [{"name": "Pages", "children": [
        {"name": "P0", "components": [{"type": "PageUnit"}],
         "children": [{"name": "A", "components": [{"type": "DiaryUnit", "m_id": "d_a"}]}]},
        {"name": "P1", "components": [{"type": "PageUnit"}],
         "children": [{"name": "B", "components": [{"type": "DiaryUnit", "m_id": "d_b", "m_dirName": "drawings"}]}]}]}]}]})",
                                                     "diary-screen");
  ASSERT_NE(root, nullptr);
  auto* controller = root->GetComponent<DiaryController>();
  auto* view = root->Find("Book")->GetComponent<DiaryView>();
  ASSERT_NE(controller, nullptr);
  EXPECT_EQ(controller->m_turnPageDelay, 0.25f);
  EXPECT_EQ(controller->m_turnPageSound.m_sfxName, "page_turn");
  EXPECT_EQ(root->Find("Book/Pages/P1/B")->GetComponent<DiaryUnit>()->GetDirName(), "drawings");
  controller->Start(run.diary, run.solutions, nullptr, nullptr);
  controller->ShowLastOrCurrent();
  // Opening starts the 0.25 delay, and 0.3 runs past it. Without this update the arrow below would
  // be ignored.
  controller->UpdateSubGameController(0.3f);
  ASSERT_EQ(view->GetCurShowing()->GetId(), "pageDiary1");

  // Calls the view's method by name, as a button in a document would, so it fails if ShowPrev is
  // not registered for the view. The turn then goes through the controller as usual.
  Engine::Binding arrow;
  arrow.m_target = view;
  arrow.m_method = "ShowPrev";
  EXPECT_TRUE(arrow.Invoke());
  EXPECT_EQ(view->GetCurShowing()->GetId(), "pageDiary0");
  EXPECT_TRUE(root->Find("Book/Pages/P0/A")->IsActiveSelf());
}

}  // namespace

// The arrows of each section are enabled only towards a page there is to turn to, and drawn faint
// otherwise; the open section's tab takes the open picture, the other the closed one.
TEST_F(DiaryBook, ArrowsAreEnabledOnlyTowardsAPageAndTheOpenTabLooksOpen) {
  // What the pixels look like does not matter: the tab checks compare which sprite is set, not its
  // contents.
  const uint8_t rgba[4] = {255, 255, 255, 255};
  auto closed = Engine::Sprite::FromPixels("tab", 1, 1, rgba);
  auto open = Engine::Sprite::FromPixels("tab_open", 1, 1, rgba);
  struct Arrows {
    Engine::Button* prev;
    Engine::Button* next;
    Engine::Picture* tab;
  };
  std::map<DiaryView*, Arrows> arrows;
  for (DiaryView* view : {diaryView, solutionView}) {
    Engine::SceneObject* book = view->GetSceneObject();
    Arrows a{};
    // Each pair holds the address of a field in a, so the same loop body builds both buttons and
    // stores them in the right place. The picture is needed because the faint look is read from
    // its alpha.
    for (auto [button, name] : {std::pair{&a.prev, "Prev"}, std::pair{&a.next, "Next"}}) {
      Engine::SceneObject* obj = book->CreateChild(name);
      obj->AddComponent<Engine::Picture>();
      *button = obj->AddComponent<Engine::Button>();
    }
    a.tab = run->world.CreateObject("Tab")->AddComponent<Engine::Picture>();
    // The buttons, tab and sprites are handed over before StartDiary, because the first checks
    // look at the state that Start itself leaves.
    view->m_prevButton = a.prev;
    view->m_nextButton = a.next;
    view->m_tab = a.tab;
    view->m_tabSprite = closed;
    view->m_tabOpenSprite = open;
    arrows[view] = a;
  }
  // Returns the two arrows as "prev/next". Each call also checks that the alpha agrees with the
  // enabled flag, so every state check below covers the faint look too.
  auto state = [&](DiaryView* view) {
    const Arrows& a = arrows[view];
    auto one = [](Engine::Button* b) {
      const float alpha = b->GetSceneObject()->GetComponent<Engine::Picture>()->GetAlpha();
      EXPECT_EQ(alpha, b->m_interactable ? 1.0f : DiaryView::DisabledArrowAlpha);
      return std::string(b->m_interactable ? "on" : "off");
    };
    return one(a.prev) + "/" + one(a.next);
  };

  StartDiary();
  EXPECT_EQ(state(diaryView), "off/off") << "nothing found yet";
  EXPECT_EQ(state(solutionView), "off/off");
  EXPECT_EQ(arrows[diaryView].tab->GetSprite(), open) << "the default section is open";
  EXPECT_EQ(arrows[solutionView].tab->GetSprite(), closed);

  // Three recorded pages opened at index 2 leave only a way back, on/off. One turn to index 1
  // gives on/on, and another to index 0 gives off/on.
  for (const char* id : {"d_a", "d_c", "d_d"}) controller->AddDiary(DiaryType::Diary, id, false);
  controller->AddDiary(DiaryType::NoteSolution, "s_a", false);
  controller->ShowLastOrCurrent();
  EXPECT_EQ(state(diaryView), "on/off") << "on the last page";
  EXPECT_EQ(state(solutionView), "off/off") << "one page only";
  controller->ShowPrev(DiaryType::Diary);
  EXPECT_EQ(state(diaryView), "on/on");
  controller->ShowPrev(DiaryType::Diary);
  EXPECT_EQ(state(diaryView), "off/on") << "on the first page";

  // Both tabs must change on a switch: the new section takes the open sprite and the old one goes
  // back to closed.
  controller->ShowNoteSolution();
  EXPECT_EQ(arrows[solutionView].tab->GetSprite(), open);
  EXPECT_EQ(arrows[diaryView].tab->GetSprite(), closed);
}
