// The puzzleable: what Init gathers and in which order, the unsolved -> solving -> solved steps
// frame by frame, the initial state of a saved record, CanPlay, and the skip and hint buttons.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "orvane/puzzle/Puzzleable.h"
#include "tests/orvane/puzzle/PuzzleTestKit.h"

using namespace PuzzleTest;
using Engine::LogLevel;
using Engine::SceneObject;
using Lines = std::vector<std::string>;

namespace {

// A puzzleable built in code on object "P", bound to a record of a fake entity.
struct PuzzleableTest : PuzzleWorld {
  FakeEntity entity{"room"};
  SceneObject* root = nullptr;
  Puzzleable* puzzle = nullptr;
  TestEventLog* events = nullptr;

  // Init is left to each test because it gathers the companions: whatever a test adds to the
  // puzzleable has to be in place first. The event log sits on an object of its own outside the
  // puzzleable and is registered by hand, so its journal lines start with "ev.".
  PuzzleableTest() {
    root = world.CreateObject("P");
    puzzle = root->AddComponent<Puzzleable>();
    entity.m_data.m_puzzleables = {PuzzleableData("lock", false)};
    events = world.CreateObject("Events")->AddComponent<TestEventLog>();
    events->m_name = "ev";
    entity.AddPuzzleEntityObserver(events);
  }
  // The name becomes the prefix of the component's journal lines, so it must be unique within a
  // test for JournalOf and JournalCount to tell companions apart. Without a target object the
  // component goes on the root, beside the puzzleable.
  template <class T>
  T* Add(const std::string& name, SceneObject* on = nullptr) {
    T* c = (on ? on : root)->AddComponent<T>();
    c->m_name = name;
    return c;
  }
  SceneObject* Child(const std::string& name, SceneObject* parent = nullptr) {
    return world.CreateObject(name, parent ? parent : root);
  }
  // The flag is written into the entity's record before the record is handed over, because Init
  // chooses the presented state from it.
  void Init(bool solved = false) {
    entity.m_data.m_puzzleables[0].m_hasSolved = solved;
    puzzle->SetPuzzleData(entity.m_data.m_puzzleables[0]);
    puzzle->Init(starter, entity);
  }
  // Ticks the puzzleable as its entity does, once per call.
  void Step(int count = 1) {
    // Only the puzzleable is ticked here, not the world, so one call is exactly one pass of its
    // state machine and the frame numbers in the tests can be counted by hand.
    for (int i = 0; i < count; ++i) puzzle->UpdatePuzzleable(kFrame);
  }
  // The journal lines from `from` on.
  Lines Since(size_t from) const { return Lines(Journal().begin() + static_cast<long>(from), Journal().end()); }
};

TEST_F(PuzzleableTest, InitStartsVariantsThenSetsUpObserversThenPlayConditionsThenPresentsTheState) {
  Add<TestCondition>("c0");
  SceneObject* a = Child("A");
  Add<TestObserver>("o1", a);
  Add<TestCondition>("c1", a);
  Add<TestPlayCondition>("pc", Child("A1", a));
  SceneObject* b = Child("B");
  b->SetActive(false);  // inactive objects are gathered too
  Add<TestObserver>("o2", b);

  Init();

  // Each phase runs over the whole hierarchy before the next begins: c1 on the child starts before
  // o1 on the same child is set up, although o1 was added first. An observer can therefore rely on
  // every variant having started.
  EXPECT_EQ(Journal(), (Lines{"c0.StartVariant", "c1.StartVariant", "o1.Setup", "o2.Setup", "pc.InitPlayCondition",
                              "o1.Incomplete", "o2.Incomplete"}));
  // A component that is both a variant and a solve condition sits once in each set.
  EXPECT_EQ(puzzle->Variants().size(), 2u);
  EXPECT_EQ(puzzle->SolveConditions().size(), 2u);
  EXPECT_EQ(puzzle->Observers().size(), 2u);
  EXPECT_EQ(puzzle->PlayConditions().size(), 1u);
  EXPECT_EQ(puzzle->State(), PuzzleableState::Unsolved);
  EXPECT_EQ(&puzzle->PuzzleData(), &entity.m_data.m_puzzleables[0]) << "the entity's own record is used";
}

// This log is never passed to AddPuzzleEntityObserver; Init finds it under the root and registers
// it. With no solve conditions present, two ticks are enough to reach the solved event.
TEST_F(PuzzleableTest, MessengerObserversBelowThePuzzleableAreRegisteredWithTheEntity) {
  auto* below = Child("Below")->AddComponent<TestEventLog>();
  below->m_name = "below";
  Init();
  Step(2);
  EXPECT_EQ(JournalOf("below."), (Lines{"below.SolvedPuzzleable:room/lock"}));
}

// Two components are added but one is counted, since the set is filtered from the gathered solve
// conditions and not searched for separately.
TEST_F(PuzzleableTest, PreSolveConditionsAreOnlyTakenFromSolveConditions) {
  Add<TestPreCondition>("pre");
  root->AddComponent<TestLonePreCondition>();
  Init();
  EXPECT_EQ(puzzle->PreSolveConditions().size(), 1u);
}

// How many frames the solving phase takes, by the observers' hold.
struct SolvingCase {
  const char* name;
  int observers;
  int hold;  // polls the first observer refuses
  // One frame for the start, one for each refused poll and one for the poll that passes. With hold
  // 2: frame 1 starts, frames 2 and 3 are refused, frame 4 solves.
  int solvedOnFrame;
};

class PuzzleableSolving : public PuzzleableTest, public ::testing::WithParamInterface<SolvingCase> {};

TEST_P(PuzzleableSolving, StartOnTheFirstFrameSolvedOnceEveryObserverIsDone) {
  const SolvingCase& c = GetParam();
  auto* cond = Add<TestCondition>("c");
  cond->m_solved = true;
  // Only the first observer holds; the others agree at their first poll, so the delay comes from a
  // single refusal.
  for (int i = 0; i < c.observers; ++i) Add<TestObserver>("o" + std::to_string(i))->m_holdFrames = i == 0 ? c.hold : 0;
  Init();

  // Runs two frames past the solved one to show that the solved event and the DoneSolving call are
  // not repeated on later ticks.
  for (int frame = 1; frame <= c.solvedOnFrame + 2; ++frame) {
    SCOPED_TRACE("frame " + std::to_string(frame));
    Step();
    const bool solved = frame >= c.solvedOnFrame;
    EXPECT_EQ(puzzle->HasSolved(), solved);
    // Busy covers the whole solving phase: it is set on the frame of the start and cleared on the
    // frame that solves, so the two flags are opposites from frame 1 on.
    EXPECT_EQ(puzzle->IsBusy(), !solved);
    EXPECT_EQ(JournalCount("ev.SolvedPuzzleable:room/lock"), solved ? 1 : 0);
  }
  EXPECT_TRUE(entity.m_data.m_puzzleables[0].m_hasSolved) << "the entity's record holds the solved flag";
  EXPECT_EQ(JournalCount("o0.StartSolved"), c.observers ? 1 : 0);
  EXPECT_EQ(JournalCount("o0.DoneSolving"), c.observers ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(Puzzleable, PuzzleableSolving,
                         ::testing::Values(SolvingCase{"NoObservers", 0, 0, 2}, SolvingCase{"OneObserver", 1, 0, 2},
                                           SolvingCase{"TwoObservers", 2, 0, 2}, SolvingCase{"HeldTwoPolls", 2, 2, 4}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PuzzleableTest, NoSolveConditionCountsAsMet) {
  Add<TestObserver>("o");
  Init();
  Step();
  EXPECT_EQ(puzzle->State(), PuzzleableState::Solving);
  Step();
  EXPECT_EQ(puzzle->State(), PuzzleableState::Solved);
}

TEST_F(PuzzleableTest, TheSolvingStepsComeInOrderAndTheEventFollowsDoneSolving) {
  Add<TestCondition>("c")->m_solved = true;
  Add<TestObserver>("o1");
  Add<TestObserver>("o2");
  Init();
  // Remembers where Init's own lines end, so that the comparison sees only what the ticks add.
  const size_t from = Journal().size();
  Step(3);
  EXPECT_EQ(Since(from), (Lines{"o1.StartSolved", "o2.StartSolved", "o1.Solving", "o2.Solving", "o1.DoneSolving",
                                "o2.DoneSolving", "ev.SolvedPuzzleable:room/lock"}));
  EXPECT_EQ(entity.m_checks, 1) << "the event goes through the entity's broadcast";
}

// The poll goes through the observers in order and ends at the first refusal. On the next tick it
// begins again at o1, which now agrees, so o2 is reached and the puzzle is solved in that same
// tick.
TEST_F(PuzzleableTest, AnObserverThatHoldsStopsThePollForThatFrame) {
  Add<TestCondition>("c")->m_solved = true;
  Add<TestObserver>("o1")->m_holdFrames = 1;
  Add<TestObserver>("o2");
  Init();
  Step();  // start
  const size_t from = Journal().size();
  Step();
  EXPECT_EQ(Since(from), (Lines{"o1.Solving"})) << "o2 is not polled while o1 holds";
  Step();
  EXPECT_TRUE(puzzle->HasSolved());
}

// The conditions are checked again on every tick, also during the solving phase. Losing them
// pauses the phase without going back to Unsolved, so when they return the polling resumes and
// StartSolved is not sent a second time.
TEST_F(PuzzleableTest, ConditionsLostWhileSolvingKeepItBusyAndPollNobody) {
  auto* cond = Add<TestCondition>("c");
  Add<TestObserver>("o");
  Init();
  cond->m_solved = true;
  Step();
  ASSERT_EQ(puzzle->State(), PuzzleableState::Solving);
  cond->m_solved = false;
  const size_t from = Journal().size();
  Step(3);
  EXPECT_EQ(Since(from), Lines{});
  EXPECT_EQ(puzzle->State(), PuzzleableState::Solving);
  cond->m_solved = true;
  Step();
  EXPECT_EQ(Since(from), (Lines{"o.Solving", "o.DoneSolving", "ev.SolvedPuzzleable:room/lock"}));
}

// The busy flag is what tells a started phase from one that has yet to start. If it is already set
// when the conditions are met, the first tick goes straight to polling, and solving takes one tick
// instead of two.
TEST_F(PuzzleableTest, AVariantHoldingItBusySkipsTheStartStep) {
  auto* cond = Add<TestCondition>("c");
  Add<TestObserver>("o");
  Init();
  cond->m_puzzleable->SetIsBusy(true);
  cond->m_solved = true;
  const size_t from = Journal().size();
  Step();
  EXPECT_EQ(Since(from), (Lines{"o.Solving", "o.DoneSolving", "ev.SolvedPuzzleable:room/lock"}));
  EXPECT_FALSE(puzzle->IsBusy());
}

TEST_F(PuzzleableTest, ObserversAndVariantsAreTickedEveryFrameInEveryState) {
  auto* cond = Add<TestCondition>("c");
  auto* obs = Add<TestObserver>("o");
  Init();
  Step(2);
  cond->m_solved = true;
  Step(4);
  // Two unsolved ticks, one that starts, one that solves and two after that make six; a state that
  // skipped the updates would lower the count.
  EXPECT_EQ(obs->m_updates, 6);
  EXPECT_EQ(cond->m_updates, 6);
}

TEST_F(PuzzleableTest, APuzzleableThatWasNeverInitialisedIsNotTicked) {
  auto* obs = Add<TestObserver>("o");
  Step(3);
  EXPECT_EQ(obs->m_updates, 0);
  EXPECT_FALSE(puzzle->HasSolved());
  EXPECT_EQ(Journal(), Lines{});
}

TEST_F(PuzzleableTest, ASavedSolvedRecordIsPresentedCompleteAndForceSolvedOncePerObserver) {
  Add<TestCondition>("c1");
  Add<TestCondition>("c2");
  Add<TestObserver>("o1");
  Add<TestObserver>("o2");
  Init(/*solved=*/true);
  // Forcing happens inside the loop over the observers, after each one's Complete and
  // CompleteLoop. With two observers every condition is forced twice, so ForceSolve has to
  // tolerate being repeated.
  EXPECT_EQ(Journal(), (Lines{"c1.StartVariant", "c2.StartVariant", "o1.Setup", "o2.Setup", "o1.Complete", "o1.CompleteLoop",
                              "c1.ForceSolve", "c2.ForceSolve", "o2.Complete", "o2.CompleteLoop", "c1.ForceSolve",
                              "c2.ForceSolve"}));
  const size_t from = Journal().size();
  Step(3);
  EXPECT_EQ(Since(from), Lines{}) << "no start, no solving, no second solved event";
  EXPECT_FALSE(puzzle->CanPlay());
  EXPECT_EQ(puzzle->State(), PuzzleableState::Solved);
}

// The forcing is tied to the observers, so with none the condition stays unmet. The state comes
// from the record alone, and later ticks neither take it back nor announce it again.
TEST_F(PuzzleableTest, ASolvedRecordWithoutObserversIsNotForceSolved) {
  auto* cond = Add<TestCondition>("c");
  Init(/*solved=*/true);
  EXPECT_EQ(cond->m_forced, 0);
  EXPECT_FALSE(cond->HasSolved());
  Step(3);
  EXPECT_TRUE(puzzle->HasSolved()) << "the record stays solved";
  EXPECT_FALSE(puzzle->CanPlay());
  EXPECT_EQ(JournalCount("ev.SolvedPuzzleable:room/lock"), 0);
}

TEST_F(PuzzleableTest, CanPlayAsksTheEntityTheRecordTheBusyFlagAndThePlayConditionsInOrder) {
  auto* first = Add<TestPlayCondition>("first");
  auto* second = Add<TestPlayCondition>("second");
  Init();
  EXPECT_TRUE(puzzle->CanPlay());

  first->m_canPlay = false;
  Journal().clear();
  EXPECT_FALSE(puzzle->CanPlay());
  EXPECT_EQ(Journal(), (Lines{"first.CanPlayPuzzleable"})) << "stops at the first refusal";
  first->m_canPlay = true;
  second->m_canPlay = false;
  EXPECT_FALSE(puzzle->CanPlay());
  second->m_canPlay = true;

  // From here one gate is closed at a time and reopened before the next, with both play conditions
  // agreeing, so each refusal can only come from the gate under test.
  entity.m_busy = true;
  EXPECT_FALSE(puzzle->CanPlay());
  entity.m_busy = false;
  puzzle->SetIsBusy(true);
  EXPECT_FALSE(puzzle->CanPlay());
  puzzle->SetIsBusy(false);
  puzzle->PuzzleData().m_hasSolved = true;
  EXPECT_FALSE(puzzle->CanPlay());
}

// The broadcast has no state check and no memory of earlier calls: a solved puzzleable still
// passes it on, and two calls give two full rounds.
TEST_F(PuzzleableTest, BroadcastUnsolvedReachesEveryObserverInEveryState) {
  Add<TestObserver>("o1");
  Add<TestObserver>("o2");
  Init(/*solved=*/true);
  Journal().clear();
  puzzle->BroadcastUnsolved();
  puzzle->BroadcastUnsolved();
  EXPECT_EQ(Journal(), (Lines{"o1.Unsolved", "o2.Unsolved", "o1.Unsolved", "o2.Unsolved"}));
  EXPECT_EQ(puzzle->State(), PuzzleableState::Solved);
}

// Init has already gathered "gone" when its object is destroyed, so the stored companions have to
// be checked for life before each use. The remaining observer still carries the puzzle to solved
// in two ticks.
TEST_F(PuzzleableTest, ACompanionDestroyedByOtherMeansIsNoLongerCalled) {
  Add<TestCondition>("c")->m_solved = true;
  SceneObject* child = Child("Gone");
  Add<TestObserver>("gone", child);
  Add<TestObserver>("kept");
  Init();
  child->Destroy();
  Frame();
  Journal().clear();
  Step(2);
  EXPECT_EQ(JournalOf("gone."), Lines{});
  EXPECT_TRUE(puzzle->HasSolved());
}

// This fixture does not call BuildHost, unlike the skip fixture below. Init reports the missing
// host and returns normally, and a later skip ends before any condition is forced.
TEST_F(PuzzleableTest, WithoutAHostInitLogsAndTheSkipButtonDoesNothing) {
  auto* cond = Add<TestCondition>("c");
  Init();
  EXPECT_TRUE(log.Contains(LogLevel::Error, "no OrvaneEngine"));
  puzzle->SkipPuzzle();
  EXPECT_EQ(cond->m_forced, 0);
}

// ---- skip ----

struct PuzzleableSkip : PuzzleableTest {
  TestPreCondition* pre = nullptr;
  TestCondition* other = nullptr;
  TestPlayCondition* play = nullptr;
  PuzzleableSkip() {
    BuildHost();
    pre = Add<TestPreCondition>("pre");
    other = Add<TestCondition>("other");
    play = Add<TestPlayCondition>("play");
    Add<TestObserver>("o");
  }
};

TEST_F(PuzzleableSkip, ARefusingPreSolveConditionShowsTheNeedNoteAlertWithYesOnly) {
  Init();
  // Changed after Init on purpose: the answer is asked for when the button is pressed, not
  // remembered from the setup.
  pre->m_solveable = false;
  puzzle->SkipPuzzle();
  EXPECT_TRUE(AlertOpen());
  EXPECT_EQ(AlertMessage(), "Find the note first");
  EXPECT_TRUE(AlertButtonShown("Yes"));
  EXPECT_FALSE(AlertButtonShown("No"));
  PressAlert("Yes");
  EXPECT_FALSE(AlertOpen());
  EXPECT_EQ(pre->m_forced + other->m_forced, 0);
}

class PuzzleableSkipUnplayable : public PuzzleableSkip, public ::testing::WithParamInterface<bool> {};

// The play conditions outrank the pre-solve ones. In the false case both refuse, and the need-item
// message still wins over the need-note one.
TEST_P(PuzzleableSkipUnplayable, ShowsTheNeedItemAlertWhateverThePreSolveConditionsSay) {
  Init();
  pre->m_solveable = GetParam();
  play->m_canPlay = false;
  puzzle->SkipPuzzle();
  EXPECT_EQ(AlertMessage(), "You need something else first");
  EXPECT_FALSE(AlertButtonShown("No"));
  PressAlert("Yes");
  EXPECT_EQ(pre->m_forced + other->m_forced, 0);
}

INSTANTIATE_TEST_SUITE_P(Puzzleable, PuzzleableSkipUnplayable, ::testing::Bool(),
                         [](const auto& info) { return std::string(info.param ? "Solveable" : "NotSolveable"); });

// A skip does not mark the record solved itself. It only forces the conditions, and the next two
// ticks then run the usual start and solving steps, so observers and the event behave as after a
// real solution.
TEST_F(PuzzleableSkip, AConfirmedSkipForceSolvesEveryConditionAndTheOrdinarySequenceFollows) {
  Init();
  puzzle->SkipPuzzle();
  EXPECT_EQ(AlertMessage(), "Skip this puzzle?");
  EXPECT_TRUE(AlertButtonShown("Yes"));
  EXPECT_TRUE(AlertButtonShown("No"));
  EXPECT_EQ(pre->m_forced + other->m_forced, 0) << "nothing before the answer";
  PressAlert("Yes");
  EXPECT_FALSE(AlertOpen());
  EXPECT_EQ(JournalOf("pre.Force").size() + JournalOf("other.Force").size(), 2u);
  const size_t from = Journal().size();
  Step(2);
  EXPECT_EQ(Since(from), (Lines{"o.StartSolved", "o.Solving", "o.DoneSolving", "ev.SolvedPuzzleable:room/lock"}));
}

TEST_F(PuzzleableSkip, NoClosesTheAlertAndChangesNothing) {
  Init();
  puzzle->SkipPuzzle();
  PressAlert("No");
  EXPECT_FALSE(AlertOpen());
  // Two ticks would be enough to solve the puzzle had the conditions been forced, so three show
  // that the refusal left them alone.
  Step(3);
  EXPECT_FALSE(puzzle->HasSolved());
  EXPECT_EQ(pre->m_forced + other->m_forced, 0);
}

// The alert outlives the puzzleable that opened it, so its Yes handler can run after the
// destruction and must not reach the conditions through a dead object.
TEST_F(PuzzleableSkip, YesAfterThePuzzleableIsGoneDoesNothing) {
  Init();
  puzzle->SkipPuzzle();
  root->Destroy();
  Frame();
  PressAlert("Yes");
  EXPECT_FALSE(AlertOpen());
}

// ---- hint ----

TEST_F(PuzzleableTest, ShowHintAsksTheScenesHintPresenterOnlyWhenThePuzzleHasAHint) {
  TestHints hints;
  starter.m_controllers.push_back(&hints);
  puzzle->HintLocaleId = "hint_lock";
  Init();
  puzzle->ShowHint();
  EXPECT_EQ(hints.m_shown, Lines{}) << "HasHint is off";
  puzzle->HasHint = true;
  puzzle->ShowHint();
  EXPECT_EQ(hints.m_shown, (Lines{"hint_lock"}));
}

// There is no result to compare; the test passes if the call returns with no presenter among the
// scene's controllers.
TEST_F(PuzzleableTest, ShowHintWithoutAHintPresenterDoesNothing) {
  puzzle->HasHint = true;
  Init();
  puzzle->ShowHint();
  SUCCEED();
}

}  // namespace
