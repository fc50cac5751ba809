// The record of a diary section: what is recorded, the walk through its pages, and its two files.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "pointclick/diary/NotePersister.h"
#include "tests/pointclick/diary/DiaryFixture.h"
#include "tests/engine/platform/SaveFaults.h"

using Engine::FaultyFileSystem;
using Engine::LogLevel;
using Orvane::PointClick::DiaryUnitData;
using Orvane::PointClick::NoteDiaryData;
using Orvane::PointClick::NotePersister;
using Orvane::PointClick::PageUnitData;

namespace {

// Turns a missing page into plain text, so tests compare strings and never read an empty optional.
std::string IdOf(const std::optional<PageUnitData>& page) { return page ? page->m_id : "<none>"; }

// A section with units and the given pages recorded, as a run would have left it.
void Fill(NotePersister& persister, const std::vector<std::string>& pages) {
  // A unit is needed first, because the walk gives no page while the unit list is empty, however
  // many pages are recorded.
  persister.AddDiaryUnit(DiaryUnitData("u"));
  for (const auto& page : pages) persister.AddPageUnit(PageUnitData(page));
}

TEST(NotePersisterWalk, PagesAreRecordedOnceInTheOrderFirstReached) {
  NotePersister persister;
  // Five calls leave three pages. The second pageDiary2 and the second pageDiary0 are dropped, and
  // each page keeps the place of its first call.
  for (const char* page : {"pageDiary2", "pageDiary0", "pageDiary2", "pageDiary1", "pageDiary0"})
    persister.AddPageUnit(PageUnitData(page));

  EXPECT_EQ(
      persister.GetModel().m_pageUnits,
      (std::vector<PageUnitData>{PageUnitData("pageDiary2"), PageUnitData("pageDiary0"), PageUnitData("pageDiary1")}));
}

TEST(NotePersisterWalk, UnitsMayRepeatAndAreLookedUpExactly) {
  NotePersister persister;
  EXPECT_TRUE(persister.AddDiaryUnit(DiaryUnitData("note_a")));
  // Unlike a page, a repeated unit is stored again and still reported as added, so the size of the
  // list is not the number of different notes.
  EXPECT_TRUE(persister.AddDiaryUnit(DiaryUnitData("note_a")));

  EXPECT_EQ(persister.GetDiaryUnits().size(), 2u);
  EXPECT_TRUE(persister.Exists("note_a"));
  // Matching is on the whole id and its case. A prefix does not count, and an empty id is not
  // found.
  EXPECT_FALSE(persister.Exists("NOTE_A"));
  EXPECT_FALSE(persister.Exists("note"));
  EXPECT_FALSE(persister.Exists(""));
}

TEST(NotePersisterWalk, NothingIsShownWithoutUnitsOrWithoutPages) {
  struct Case {
    const char* name;
    bool withUnit;
    bool withPage;
  };
  for (const Case& c :
       {Case{"empty", false, false}, Case{"units only", true, false}, Case{"pages only", false, true}}) {
    SCOPED_TRACE(c.name);
    NotePersister persister;
    if (c.withUnit) persister.AddDiaryUnit(DiaryUnitData("u"));
    if (c.withPage) persister.AddPageUnit(PageUnitData("pageDiary0"));
    // Both lists need an entry before a page is given. Units without pages are a normal state: a
    // note that is on no page of the book leaves exactly that.
    EXPECT_EQ(IdOf(persister.GetLast()), "<none>");
    EXPECT_EQ(IdOf(persister.GetCurrent()), "<none>");
  }
}

TEST(NotePersisterWalk, LastBecomesCurrentAndTurningStopsAtBothEnds) {
  NotePersister persister;
  Fill(persister, {"p0", "p1", "p2"});
  EXPECT_EQ(IdOf(persister.GetCurrent()), "p0");  // index 0 before anything was opened

  // GetLast is not a plain query: it moves the index from 0 to 2, and GetCurrent and the turns
  // below start from there.
  EXPECT_EQ(IdOf(persister.GetLast()), "p2");
  EXPECT_EQ(IdOf(persister.GetCurrent()), "p2");
  // A turn past the end returns nothing and leaves the index at 2. If it moved on, the next
  // GetPrev would give p2 again instead of p1.
  EXPECT_EQ(IdOf(persister.GetNext()), "<none>");
  EXPECT_EQ(persister.GetCurShowingIdx(), 2);

  EXPECT_EQ(IdOf(persister.GetPrev()), "p1");
  EXPECT_EQ(IdOf(persister.GetPrev()), "p0");
  // The same holds at the front: the failed turn stays at 0, so the GetNext at the end gives p1.
  EXPECT_EQ(IdOf(persister.GetPrev()), "<none>");
  EXPECT_EQ(IdOf(persister.GetCurrent()), "p0");
  EXPECT_EQ(IdOf(persister.GetNext()), "p1");
}

TEST(NotePersisterWalk, TheBaseRecordWritesNothing) {
  TempFolder temp;
  Engine::Storage storage(temp / "data");
  Orvane::Serialization::JsonDataSerializer serializer(&storage);
  NotePersister persister;
  // The base class keeps its record in memory only. It goes through all three calls without a file
  // name of its own, and neither section's file may appear.
  persister.Init(serializer);
  persister.Save(serializer);
  persister.Reset(serializer);
  EXPECT_FALSE(storage.Exists("notediarydata.txt"));
  EXPECT_FALSE(storage.Exists("notesolutiondata.txt"));
}

using NotePersisterFiles = DiaryTest::NotesFolders;

TEST_F(NotePersisterFiles, AFirstRunWritesBothEmptySectionsAndNamesOnlyTheMissingSolutions) {
  auto run = Start();

  // No save is called: starting the persisters is enough to put both files on disk.
  EXPECT_EQ(Data("notediarydata.txt"), DiaryTest::kEmptySection);
  EXPECT_EQ(Data("notesolutiondata.txt"), DiaryTest::kEmptySection);
  int lines = 0;
  // Each comparison adds 0 or 1, so this counts lines with exactly that text. A missing file is
  // reported once as information and, as the last check shows, never as an error.
  for (const auto& line : log.Lines()) lines += line.text == "note solution data doesnt exist, create new";
  EXPECT_EQ(lines, 1);
  EXPECT_EQ(log.Count(LogLevel::Error), 0);
}

TEST_F(NotePersisterFiles, ASavedSectionIsReadBackAndTheWalkStartsAtTheFirstPage) {
  {
    // The inner scope destroys this run before the next one starts, so the second run can know
    // only what the files hold.
    auto run = Start();
    run->diary->AddDiaryUnit(DiaryUnitData("d_letter"));
    run->diary->AddPageUnit(PageUnitData("pageDiary1"));
    run->diary->AddDiaryUnit(DiaryUnitData("d_photo"));
    run->diary->AddPageUnit(PageUnitData("pageDiary0"));
    // Moves the index to 1 before saving. The index is not part of the saved text, so the next run
    // starts at 0 again.
    run->diary->GetLast();
    run->solutions->AddDiaryUnit(DiaryUnitData("s_code"));
    run->persisters->SaveAll();
  }
  EXPECT_EQ(
      Data("notediarydata.txt"),
      R"({"m_units":[{"m_id":"d_letter"},{"m_id":"d_photo"}],"m_pageUnits":[{"m_id":"pageDiary1"},{"m_id":"pageDiary0"}]})");
  EXPECT_EQ(Data("notesolutiondata.txt"), R"({"m_units":[{"m_id":"s_code"}],"m_pageUnits":[]})");

  log.Clear();
  auto again = Start();
  EXPECT_FALSE(log.Contains(LogLevel::Info, "note solution data doesnt exist"));
  EXPECT_EQ(again->diary->GetCurShowingIdx(), 0);
  // Index 0 is pageDiary1 because that page was reached first; the list keeps the order of
  // discovery, not of page numbers.
  EXPECT_EQ(IdOf(again->diary->GetCurrent()), "pageDiary1");
  EXPECT_TRUE(again->solutions->Exists("s_code"));
  // s_code was saved without a page, so the section has a unit but still nothing to show.
  EXPECT_EQ(IdOf(again->solutions->GetLast()), "<none>");
}

TEST_F(NotePersisterFiles, ResetEmptiesBothSectionsOnDiskAndRestartsTheWalk) {
  Saved("notediarydata.txt", R"({"m_units":[{"m_id":"a"},{"m_id":"b"}],"m_pageUnits":[{"m_id":"p0"},{"m_id":"p1"}]})");
  Saved("notesolutiondata.txt", R"({"m_units":[{"m_id":"s"}],"m_pageUnits":[{"m_id":"q0"}]})");
  auto run = Start();
  // Moves the index to 1. If the reset emptied the lists but kept this index, the single page
  // added at the end would lie before it and not be found.
  run->diary->GetLast();

  run->persisters->ResetPersisters();

  EXPECT_EQ(Data("notediarydata.txt"), DiaryTest::kEmptySection);
  EXPECT_EQ(Data("notesolutiondata.txt"), DiaryTest::kEmptySection);
  EXPECT_EQ(run->diary->GetModel(), NoteDiaryData{});
  EXPECT_EQ(run->diary->GetCurShowingIdx(), 0);
  // A page found after the reset is the one shown, not a stale index past it.
  run->diary->AddDiaryUnit(DiaryUnitData("a"));
  run->diary->AddPageUnit(PageUnitData("p0"));
  EXPECT_EQ(IdOf(run->diary->GetCurrent()), "p0");
}

TEST_F(NotePersisterFiles, AnUnreadableSectionIsPutAsideAndStartsEmpty) {
  struct Case {
    const char* name;
    std::string bytes;
  };
  // The binary case gives its length, 4, because its first byte is zero and a plain C string would
  // end there, repeating the empty case.
  const std::vector<Case> cases{{"empty file", ""},
                                {"truncated", R"({"m_units":[{"m_id":"a"})"},
                                {"null", "null"},
                                {"a list", "[]"},
                                {"wrong field types", R"({"m_units":"a","m_pageUnits":[{"m_id":3}]})"},
                                {"binary", std::string("\x00\xff\x13\x80", 4)}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Hides the fixture's folder of the same name. A fresh one for each case keeps a .corrupt copy
    // from an earlier round from satisfying the check.
    TempFolder temp;
    Engine::Storage storage(temp / "data");
    temp.Write("data/notesolutiondata.txt", c.bytes);

    DiaryTest::NotesRun run(resources, storage);

    EXPECT_EQ(temp.Read("data/notesolutiondata.txt"), DiaryTest::kEmptySection);
    // The put-aside copy must match byte for byte, including the empty file, so nothing the player
    // had is lost when the new section is written.
    EXPECT_EQ(temp.Read("data/notesolutiondata.txt.corrupt"), c.bytes);
    EXPECT_TRUE(run.solutions->GetDiaryUnits().empty());
    // The damaged file affects its own section only; the other one starts as on a first run.
    EXPECT_EQ(temp.Read("data/notediarydata.txt"), DiaryTest::kEmptySection);
  }
}

TEST_F(NotePersisterFiles, MissingListsReadAsEmpty) {
  // One list is null and the other is left out altogether, and both must read as empty lists.
  Saved("notediarydata.txt", R"({"m_units":null})");
  auto run = Start();
  EXPECT_TRUE(run->diary->GetDiaryUnits().empty());
  EXPECT_TRUE(run->diary->GetModel().m_pageUnits.empty());
  EXPECT_EQ(IdOf(run->diary->GetLast()), "<none>");
}

// Both sections are saved together: a save that fails before its journal is down keeps both old files.
TEST_F(NotePersisterFiles, AFailedSaveKeepsBothOldFilesWhole) {
  const std::string before = R"({"m_units":[{"m_id":"a"}],"m_pageUnits":[{"m_id":"pageDiary0"}]})";
  for (const SaveFault& c : SaveFaults()) {
    SCOPED_TRACE(c.name);
    // Both files are written anew for each fault, so no round depends on what the one before left
    // behind.
    Saved("notediarydata.txt", before);
    Saved("notesolutiondata.txt", DiaryTest::kEmptySection);
    auto run = Start();
    run->diary->AddDiaryUnit(DiaryUnitData("b"));
    run->solutions->AddDiaryUnit(DiaryUnitData("s"));

    // The fault is added only after the run has started and is cleared before the next start, so
    // it can hit nothing but SaveAll.
    files.Add(c.fault);
    run->persisters->SaveAll();
    files.ClearFaults();

    EXPECT_EQ(Data("notediarydata.txt"), before);
    EXPECT_EQ(Data("notesolutiondata.txt"), DiaryTest::kEmptySection);
    // A new run must also see the old state: unit "a" with its one page, and neither "b" nor "s",
    // which were only in memory when the save failed.
    auto next = Start();
    EXPECT_EQ(next->diary->GetDiaryUnits(), (std::vector<DiaryUnitData>{DiaryUnitData("a")}));
    EXPECT_EQ(next->diary->GetModel().m_pageUnits.size(), 1u);
    EXPECT_TRUE(next->solutions->GetDiaryUnits().empty());
  }
}

}  // namespace
