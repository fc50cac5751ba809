// The puzzle entity built from the fixture templates: binding the saved records (records missing or
// extra, ids repeated), the order of initialisation, the solved check before every broadcast, the
// show and hide calls, the builder export, and the records' JSON form.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/content/Fields.h"
#include "orvane/puzzle/PuzzleEntity.h"
#include "orvane/puzzle/Puzzleable.h"
#include "orvane/tween/ITween.h"
#include "tests/orvane/puzzle/PuzzleTestKit.h"

using namespace PuzzleTest;
using Engine::LogLevel;
using Engine::SceneObject;
using Lines = std::vector<std::string>;

namespace {

// Builds one puzzle entity from a fixture template under a "Stage" object and lets each test drive
// it by setting flags on the fake conditions, stepping the entity and reading the shared journal.
// Open has to run first, because Cond, Puzzle and Step go through root and entity, which are null
// until then. The entity works on the fixture's own data record, so a test sees what the entity
// writes by looking at data directly.
struct PuzzleEntityTest : PuzzleWorld {
  PuzzleEntityData data;
  SceneObject* stage = nullptr;
  SceneObject* root = nullptr;
  PuzzleEntity* entity = nullptr;

  PuzzleEntityTest() { stage = world.CreateObject("Stage"); }

  // Builds the template and initialises its entity with a record listing `ids` (solved as given).
  void Open(const std::string& templ, const std::string& id, const std::vector<std::pair<std::string, bool>>& records,
            bool alwaysAccessible = false) {
    data = PuzzleEntityData(id, templ, false);
    data.m_isAlwaysAccessible = alwaysAccessible;
    // The list is copied as given, with no check for repeated or unknown ids, so a test can hand
    // the entity a damaged save. It is filled before InitPuzzleEntity because that call binds
    // puzzleables to these elements.
    for (const auto& [pid, solved] : records) data.m_puzzleables.emplace_back(pid, solved);
    root = Build("templates/puzzles/" + templ, stage);
    entity = root->GetComponent<PuzzleEntity>();
    // A gtest ASSERT can only be used in a function returning void, so Open hands its results back
    // through the members.
    ASSERT_NE(entity, nullptr);
    // Set before initialisation, since the errors logged while binding records quote the scene id
    // ("scene 'e1', entity 'gates': ...").
    entity->SetSceneId("e1");
    entity->InitPuzzleEntity(starter, data);
  }
  // Looks up by the condition's m_name, which need not be the puzzleable's id: in the Trio
  // template condition "c1" belongs with puzzleable "p1", while in TwoGates both are called "B".
  TestCondition* Cond(const std::string& name) const {
    for (auto* c : root->GetComponents<TestCondition>())
      if (c->m_name == name) return c;
    ADD_FAILURE() << "no condition " << name;
    return nullptr;
  }
  // GetPuzzleable returns the interface; the cast reaches the concrete members such as CanPlay and
  // IsInitialised. A null pointer passes through dynamic_cast as null.
  Puzzleable* Puzzle(const std::string& id) const { return dynamic_cast<Puzzleable*>(entity->GetPuzzleable(id)); }
  // Updates the entity directly and not through the world's frame. Solving takes two steps with
  // these templates: the first notices the condition and enters the solving phase, the second
  // finishes it and sends the event.
  void Step(int count = 1) {
    for (int i = 0; i < count; ++i) entity->UpdatePuzzleEntity(kFrame);
  }
};

const std::vector<std::pair<std::string, bool>> kTrio = {{"p1", false}, {"p2", false}, {"p3", false}};

TEST_F(PuzzleEntityTest, ListenersAreInitialisedBeforeThePuzzleablesAndStartComesLast) {
  Open("Trio", "trio", kTrio);
  // The whole journal is compared, so an extra call fails the test as much as a wrong order. The
  // listener's InitObserver registers the "trio" log with the entity, which is how the log can
  // hear Start at the end.
  EXPECT_EQ(Journal(), (Lines{"triolistener.InitObserver", "c1.StartVariant", "c2.StartVariant", "c3.StartVariant",
                              "trio.Start:trio"}));
}

TEST_F(PuzzleEntityTest, RecordsAreBoundInTheirOrderAndSharedWithTheSceneData) {
  // The record order p3, p1, p2 differs from the template order p1, p2, p3, so the test can tell
  // which of the two each step follows.
  Open("Trio", "trio", {{"p3", false}, {"p1", true}, {"p2", false}});
  EXPECT_EQ(JournalOf("c"), (Lines{"c3.StartVariant", "c1.StartVariant", "c2.StartVariant"}));
  // Addresses are compared, not values: a puzzleable holding an equal copy would fail, and its
  // progress would not reach the saved data.
  EXPECT_EQ(&Puzzle("p3")->PuzzleData(), &data.m_puzzleables[0]);
  EXPECT_EQ(&Puzzle("p1")->PuzzleData(), &data.m_puzzleables[1]);
  EXPECT_TRUE(Puzzle("p1")->HasSolved());
  EXPECT_EQ(&entity->PuzEntityData(), &data);
  // The map keeps the order in which the template's puzzleables were found.
  std::vector<std::string> ids;
  for (IPuzzleable* p : entity->Puzzleables()) ids.push_back(p->PuzzleData().m_id);
  EXPECT_EQ(ids, (Lines{"p1", "p2", "p3"}));
}

TEST_F(PuzzleEntityTest, SolvingTheLastPuzzleableAnnouncesTheEntityBeforeThePuzzleable) {
  Open("Trio", "trio", kTrio);
  Cond("c1")->m_solved = true;
  Cond("c2")->m_solved = true;
  Step(2);
  EXPECT_FALSE(data.m_hasSolved);
  Cond("c3")->m_solved = true;
  Step(2);
  // The event for p3 is broadcast with all three already solved, so the check that runs before
  // delivery sends SolvedEntity first. The events for p1 and p2 found p3 unsolved and triggered
  // nothing. The dot in the prefix keeps "triolistener" lines out.
  EXPECT_EQ(JournalOf("trio."), (Lines{"trio.Start:trio", "trio.SolvedPuzzleable:trio/p1", "trio.SolvedPuzzleable:trio/p2",
                                       "trio.SolvedEntity:trio", "trio.SolvedPuzzleable:trio/p3"}));
  EXPECT_TRUE(data.m_hasSolved);
  entity->BroadcastPuzzleEntityEvent(SwitchPuzzleEntityEv("desk"));
  EXPECT_EQ(JournalCount("trio.SolvedEntity:trio"), 1) << "later broadcasts skip the check";
}

TEST_F(PuzzleEntityTest, AnAlwaysAccessibleEntityIsNeverMarkedSolved) {
  Open("Trio", "trio", kTrio, /*alwaysAccessible=*/true);
  for (const char* c : {"c1", "c2", "c3"}) Cond(c)->m_solved = true;
  Step(2);
  EXPECT_EQ(JournalCount("trio.SolvedPuzzleable:trio/p3"), 1);
  EXPECT_EQ(JournalOf("trio.SolvedEntity"), Lines{});
  EXPECT_FALSE(data.m_hasSolved);
  // The plain query still answers true here; being always accessible only stops the entity from
  // being marked and announced as solved.
  EXPECT_TRUE(entity->CheckAllPuzzleableSolved());
}

TEST_F(PuzzleEntityTest, AnEntityWithoutPuzzleablesIsSolvedDuringItsOwnStartBroadcast) {
  Open("Empty", "empty", {});
  // With no puzzleables, "all solved" holds trivially, so the check ahead of the first broadcast,
  // which is Start, already succeeds.
  EXPECT_EQ(JournalOf("empty."), (Lines{"empty.SolvedEntity:empty", "empty.Start:empty"}));
  EXPECT_TRUE(data.m_hasSolved);
}

TEST_F(PuzzleEntityTest, ASavedRecordWithEveryPuzzleableSolvedIsSolvedBeforeStartIsDelivered) {
  // Only the puzzleable records are solved; the entity's own flag starts false, so the entity
  // still has to be announced once.
  Open("Trio", "trio", {{"p1", true}, {"p2", true}, {"p3", true}});
  EXPECT_EQ(JournalOf("trio."), (Lines{"trio.SolvedEntity:trio", "trio.Start:trio"}));
}

TEST_F(PuzzleEntityTest, IsBusyWhileAnyPuzzleableIsSolving) {
  Open("Trio", "trio", kTrio);
  EXPECT_FALSE(entity->IsBusy());
  Cond("c2")->m_solved = true;
  Step();
  EXPECT_TRUE(entity->IsBusy());
  EXPECT_FALSE(Puzzle("p1")->CanPlay()) << "another puzzleable's solving phase blocks play";
  Step();
  EXPECT_FALSE(entity->IsBusy());
  EXPECT_TRUE(Puzzle("p1")->CanPlay());
}

TEST_F(PuzzleEntityTest, ShowAndHideBroadcastAndSetTheObjectsActivity) {
  Open("Trio", "trio", kTrio);
  // Created after the root, so the root is no longer the last child and the index check below can
  // only pass if WillShow moves it.
  world.CreateObject("Sibling", stage);
  root->SetActive(false);
  // Drops the entries from initialisation so that the four show and hide events can be compared as
  // the complete journal.
  Journal().clear();

  entity->WillShow(true);
  EXPECT_TRUE(root->IsActiveSelf());
  EXPECT_EQ(root->GetSiblingIndex(), static_cast<int>(stage->GetChildCount()) - 1) << "drawn above its siblings";
  entity->DidShow(true);
  EXPECT_TRUE(root->IsActiveSelf());
  entity->WillShow(false);
  EXPECT_TRUE(root->IsActiveSelf()) << "still visible while it hides";
  entity->DidShow(false);
  EXPECT_FALSE(root->IsActiveSelf());
  EXPECT_EQ(Journal(), (Lines{"trio.WillShow:trio:show", "trio.DidShow:trio:show", "trio.WillShow:trio:hide",
                              "trio.DidShow:trio:hide"}));
}

TEST_F(PuzzleEntityTest, TheShowAndHideTweensAreFoundOnTheRootByTheirIds) {
  Open("Trio", "trio", kTrio);
  ASSERT_NE(entity->OnShowTween(), nullptr);
  ASSERT_NE(entity->OnHideTween(), nullptr);
  EXPECT_EQ(entity->OnShowTween()->TweenId(), "puzshow");
  EXPECT_EQ(entity->OnHideTween()->TweenId(), "puzhide");
  EXPECT_FALSE(log.Contains(LogLevel::Error, "tween"));
}

TEST_F(PuzzleEntityTest, ATemplateWithoutShowAndHideTweensIsLogged) {
  Open("Bare", "bare", {{"bare", false}});
  EXPECT_EQ(entity->OnShowTween(), nullptr);
  EXPECT_TRUE(log.Contains(LogLevel::Error, "no show tween 'puzshow'"));
  EXPECT_TRUE(log.Contains(LogLevel::Error, "no hide tween 'puzhide'"));
}

// A save from an older build: the record lists A and an unknown Z, and lacks B.
TEST_F(PuzzleEntityTest, ARecordForNoPuzzleableIsKeptAndSkippedAndAMissingRecordIsAdded) {
  // A takes record 0 and Z stays unused at index 1, so the record made for B is appended at index
  // 2. Appending can move the elements of a growing list, so a pointer to A's record taken before
  // that could be left dangling.
  Open("TwoGates", "gates", {{"A", false}, {"Z", true}});
  EXPECT_TRUE(log.Contains(LogLevel::Error, "scene 'e1', entity 'gates': the record 'Z' names no puzzleable"));
  Puzzleable* b = Puzzle("B");
  ASSERT_NE(b, nullptr);
  EXPECT_TRUE(b->IsInitialised());
  EXPECT_TRUE(b->CanPlay());
  EXPECT_FALSE(b->HasSolved());
  EXPECT_EQ(&b->PuzzleData(), &data.m_puzzleables[2]);
  EXPECT_EQ(&Puzzle("A")->PuzzleData(), &data.m_puzzleables[0]) << "bound after the list stopped growing";

  // Z is written back in its old place with its solved flag intact, so loading and saving loses no
  // progress for an id this template lacks.
  const Engine::Json saved = Engine::WriteRecord(data);
  EXPECT_EQ(saved["m_puzzleables"], Engine::Json::parse(R"([{"m_id": "A", "m_hasSolved": false, "tags": []},
      {"m_id": "Z", "m_hasSolved": true, "tags": []}, {"m_id": "B", "m_hasSolved": false, "tags": []}])"));

  // Solving B shows that its added record is live: the flag has to arrive in data at index 2.
  Cond("B")->m_solved = true;
  Step(2);
  EXPECT_TRUE(data.m_puzzleables[2].m_hasSolved);
}

TEST_F(PuzzleEntityTest, TwoPuzzleablesWithOneIdLogBothObjectsAndTheFirstWins) {
  Open("Twins", "twins", {{"same", false}});
  EXPECT_TRUE(log.Contains(LogLevel::Error, "two puzzleables with the id 'same', Stage/Twins/First and Stage/Twins/Second"));
  EXPECT_EQ(JournalOf("first."), (Lines{"first.StartVariant"}));
  EXPECT_EQ(JournalOf("second."), Lines{});
  EXPECT_EQ(entity->Puzzleables().size(), 1u);
  // Solving the first twin completes the entity, because the second was left out of the map and so
  // does not count towards the solved check.
  Cond("first")->m_solved = true;
  Step(2);
  EXPECT_TRUE(data.m_hasSolved);
}

TEST_F(PuzzleEntityTest, ASecondRecordForOnePuzzleableIsSkipped) {
  // The repeated record for A disagrees with the first one (true against false). Record 0 stays
  // bound, and the variant is started once only.
  Open("TwoGates", "gates", {{"A", false}, {"B", false}, {"A", true}});
  EXPECT_TRUE(log.Contains(LogLevel::Error, "a second record for puzzleable 'A'"));
  EXPECT_EQ(JournalOf("A."), (Lines{"A.StartVariant"}));
  EXPECT_EQ(&Puzzle("A")->PuzzleData(), &data.m_puzzleables[0]);
}

TEST_F(PuzzleEntityTest, CheckPuzzleableSolvedNeedsAnExistingSolvedPuzzleable) {
  Open("Trio", "trio", {{"p1", true}, {"p2", false}, {"p3", false}});
  EXPECT_TRUE(entity->CheckPuzzleableSolved("p1"));
  EXPECT_FALSE(entity->CheckPuzzleableSolved("p2"));
  EXPECT_FALSE(entity->CheckPuzzleableSolved("nope"));
}

TEST_F(PuzzleEntityTest, AddPuzzleObserverRegistersOnlyObservers) {
  Open("Trio", "trio", kTrio);
  auto* log2 = world.CreateObject("Log2")->AddComponent<TestEventLog>();
  log2->m_name = "late";
  auto* notObserver = world.CreateObject("X")->AddComponent<TestCondition>();
  entity->AddPuzzleObserver(log2);
  // TestCondition implements no observer interface, so passing it leaves the messenger's count at
  // two.
  entity->AddPuzzleObserver(notObserver);
  EXPECT_EQ(entity->Messenger().Count(), 2u) << "the trio log and the late one";
  entity->BroadcastPuzzleEntityEvent(SwitchPuzzleEntityEv("x"));
  // The late log registered after Start was broadcast and has no entry for it: past events are not
  // replayed.
  EXPECT_EQ(JournalOf("late."), (Lines{"late.Switch:x"}));
}

TEST_F(PuzzleEntityTest, TheBuilderExportListsEveryPuzzleableBelowInHierarchyOrder) {
  // Records are listed as p2, p1, p3 with only p2 solved, so the export must reorder them by
  // hierarchy while keeping each flag with its id.
  Open("Trio", "trio", {{"p2", true}, {"p1", false}, {"p3", false}}, /*alwaysAccessible=*/true);
  // An inactive child must still be exported.
  root->Find("P3")->SetActive(false);
  // The new name separates two sources: m_prefabName follows the object's current name, while m_id
  // stays "trio".
  root->SetName("TrioRenamed");
  const PuzzleEntityData out = entity->GetSceneBuilderData();
  EXPECT_EQ(out.m_id, "trio");
  EXPECT_TRUE(out.m_isAlwaysAccessible);
  EXPECT_FALSE(out.m_hasSolved);
  EXPECT_EQ(out.m_prefabName, "TrioRenamed");
  ASSERT_EQ(out.m_puzzleables.size(), 3u);
  EXPECT_EQ(out.m_puzzleables[0], PuzzleableData("p1", false));
  EXPECT_EQ(out.m_puzzleables[1], PuzzleableData("p2", true));
  EXPECT_EQ(out.m_puzzleables[2], PuzzleableData("p3", false));
}

// ---- the records ----

TEST(PuzzleRecords, ReadAndWriteWithTheirFieldNames) {
  const Engine::Json json = Engine::Json::parse(R"({"m_id": "e1_desk", "m_isAlwaysAccessible": true,
      "m_prefabName": "Desk", "m_hasSolved": false,
      "m_puzzleables": [{"m_id": "drawer", "m_hasSolved": true, "tags": ["key"]}]})");
  PuzzleEntityData data;
  Engine::ReadContext ctx;
  ASSERT_TRUE(Engine::ReadRecord(json, data, ctx));
  EXPECT_EQ(data.m_id, "e1_desk");
  EXPECT_TRUE(data.m_isAlwaysAccessible);
  ASSERT_NE(data.GetPuzzleable("drawer"), nullptr);
  EXPECT_EQ(data.GetPuzzleable("drawer")->tags, (Lines{"key"}));
  EXPECT_EQ(data.GetPuzzleable("Drawer"), nullptr) << "ids compare exactly";
  // The input spells out every field, so writing must give back an equal document; a field dropped
  // or renamed in either direction breaks the equality.
  EXPECT_EQ(Engine::WriteRecord(data), json);
}

TEST(PuzzleRecords, SetSolveAllAndTheHeaderCopy) {
  PuzzleEntityData data("e1_desk", "Desk", false);
  // One unsolved and one solved record, so that each SetSolveAll call below has a flag to change:
  // true flips "a", then false flips "b" back.
  data.m_puzzleables = {PuzzleableData("a", false), PuzzleableData("b", true)};
  data.SetSolveAll(true);
  EXPECT_TRUE(data.m_hasSolved);
  EXPECT_TRUE(data.m_puzzleables[0].m_hasSolved);
  data.SetSolveAll(false);
  EXPECT_FALSE(data.m_puzzleables[1].m_hasSolved);
  const PuzzleEntityData copy = PuzzleEntityData::CopyHeader(data);
  EXPECT_EQ(copy.m_prefabName, "Desk");
  EXPECT_TRUE(copy.m_puzzleables.empty());
}

TEST(PuzzleRecords, TheEventsCompareByTheirIds) {
  EXPECT_TRUE(OnSolvedPuzzleableEv("e", "p").IsEqual(OnSolvedPuzzleableEv("e", "p")));
  // The ids differ only in case, "p" against "P", and must count as different.
  EXPECT_FALSE(OnSolvedPuzzleableEv("e", "p").IsEqual(OnSolvedPuzzleableEv("e", "P")));
  EXPECT_FALSE(OnSolvedOtherPuzzleableEv("e", "p").IsEqual(OnSolvedOtherPuzzleableEv("f", "p")));
  EXPECT_TRUE(OnSolvedPuzzleEntityEv("e").IsEqual(OnSolvedPuzzleEntityEv("e")));
  EXPECT_FALSE(OnSolvedOtherPuzzleEntityEv("e").IsEqual(OnSolvedOtherPuzzleEntityEv("E")));
  const OnSolvedOtherPuzzleableTaggedEv other(OnSolvedPuzzleableTaggedEv("e", "p", "key"));
  // Joining the three fields checks in one comparison that the conversion carried each of them
  // over: "e" + "p" + "key".
  EXPECT_EQ(other.PuzzleId + other.PuzzleableId + other.Tag, "epkey");
}

}  // namespace
