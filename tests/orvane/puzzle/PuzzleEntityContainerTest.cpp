// The container of a game scene's entities, over the fixture templates: building (and refusing to
// build) from the scene's records, the switch with its two tweens, the relay of solved events, the
// flush, and the switcher's guarded taps.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "orvane/puzzle/PuzzleEntity.h"
#include "orvane/puzzle/PuzzleEntityContainer.h"
#include "orvane/puzzle/Puzzleable.h"
#include "orvane/tween/ITween.h"
#include "tests/orvane/puzzle/PuzzleTestKit.h"

using namespace PuzzleTest;
using Engine::LogLevel;
using Engine::SceneObject;
using Lines = std::vector<std::string>;

namespace {

// Holds one container and the records its entities are built from. A test adds records, populates
// the container, then drives it with Tick and reads the result from the objects, the records, the
// log and the journal of what the entities were told.
struct PuzzleContainerTest : PuzzleWorld {
  SceneObject* stack = nullptr;
  PuzzleEntityContainer* container = nullptr;
  std::vector<PuzzleEntityData> scene;  // reserved: the entities keep pointers into it

  PuzzleContainerTest() {
    stack = Build("templates/Stack");
    container = stack->GetComponent<PuzzleEntityContainer>();
    container->SetSceneId("e1");
    container->Setup(starter);
    // Sixteen is the limit for a test: one record more would move the vector's storage and leave
    // the entities' pointers, and the references Record has returned, dangling.
    scene.reserve(16);
  }
  // The returned reference lets a test change the record before it is built. The entity's solved
  // flag and those of its puzzleables are set separately, so a record meant as solved has to say
  // so for both.
  PuzzleEntityData& Record(const std::string& id, const std::string& templ, bool solved = false,
                           std::vector<std::pair<std::string, bool>> puzzleables = {}) {
    scene.emplace_back(id, templ, solved);
    for (const auto& [pid, s] : puzzleables) scene.back().m_puzzleables.emplace_back(pid, s);
    return scene.back();
  }
  // The room, the desk and the hall, each with its one puzzleable unsolved.
  void StandardScene() {
    // The order counts: the first record built is the one shown, and tests reach the records as
    // scene[0] to scene[2] in this order.
    Record("room", "Room", false, {{"door", false}});
    Record("desk", "Desk", false, {{"drawer", false}});
    Record("hall", "Hall", false, {{"lamp", false}});
  }
  // A record that is not built leaves a null in its place, so built[i] always belongs to scene[i].
  std::vector<IPuzzleEntity*> PopulateAll() {
    std::vector<IPuzzleEntity*> built;
    for (size_t i = 0; i < scene.size(); ++i)
      built.push_back(container->PopulatePuzzleEntity("templates/puzzles", scene[i], static_cast<int>(i)));
    return built;
  }
  PuzzleEntity* Entity(const std::string& id) const { return container->GetPuzzleEntity(id); }
  // Only for entities that were built, since the result of the lookup is used unchecked.
  SceneObject* Object(const std::string& id) const { return Entity(id)->GetSceneObject(); }
  TestCondition* Cond(const std::string& entity, const std::string& name) const {
    for (auto* c : Object(entity)->GetComponents<TestCondition>())
      if (c->m_name == name) return c;
    // ADD_FAILURE marks the test as failed without stopping it, so the function still has to
    // return something.
    ADD_FAILURE() << "no condition " << name;
    return nullptr;
  }
  Puzzleable* Puzzle(const std::string& entity, const std::string& id) const {
    return dynamic_cast<Puzzleable*>(Entity(entity)->GetPuzzleable(id));
  }
  // The scene flow's tick of the container, and the end of the frame.
  void Tick(int count = 1) {
    // The container is updated before the frame ends, so objects destroyed during the update are
    // gone when Tick returns.
    for (int i = 0; i < count; ++i) {
      container->UpdatePuzzleContainer(kFrame);
      Frame();
    }
  }
  // Ticks until no switch plays; the ticks taken.
  int TickUntilIdle(int limit = 40) {
    // The tick comes before the question, so a success gives 1 or more. Running out of ticks gives
    // -1, which a caller's check for a count above 0 catches too.
    for (int i = 1; i <= limit; ++i) {
      Tick();
      if (!container->Tweener().IsPlaying()) return i;
    }
    return -1;
  }
  // The names come in sibling order, which a switch changes, so this is not always the order of
  // building.
  std::vector<std::string> ChildNames() const {
    std::vector<std::string> names;
    for (size_t i = 0; i < stack->GetChildCount(); ++i) names.push_back(stack->GetChild(i)->GetName());
    return names;
  }
};

// The fixture's constructor has already run Setup; only its outcome is read here.
TEST_F(PuzzleContainerTest, SetupFindsTheContainersOwnTweens) {
  ASSERT_NE(container->OnShowTween(), nullptr);
  ASSERT_NE(container->OnHideTween(), nullptr);
  EXPECT_EQ(container->OnShowTween()->TweenId(), "puzcontainershow");
  EXPECT_EQ(container->OnHideTween()->TweenId(), "puzcontainerhide");
  EXPECT_FALSE(log.Contains(LogLevel::Error, "PuzzleEntityContainer"));
}

// Both errors are expected from one Setup: a missing show tween must not keep the hide tween from
// being looked up and reported.
TEST_F(PuzzleContainerTest, SetupLogsAMissingContainerTween) {
  auto* bare = world.CreateObject("BareStack")->AddComponent<PuzzleEntityContainer>();
  bare->Setup(starter);
  EXPECT_EQ(bare->OnShowTween(), nullptr);
  EXPECT_TRUE(log.Contains(LogLevel::Error, "no show tween 'puzcontainershow'"));
  EXPECT_TRUE(log.Contains(LogLevel::Error, "no hide tween 'puzcontainerhide'"));
}

TEST_F(PuzzleContainerTest, PopulatingBuildsInactiveNamedChildrenAndShowsTheFirst) {
  StandardScene();
  const auto built = PopulateAll();
  ASSERT_EQ(built.size(), 3u);
  for (IPuzzleEntity* e : built) EXPECT_NE(e, nullptr);
  EXPECT_EQ(ChildNames(), (Lines{"Room", "Desk", "Hall"}));
  EXPECT_TRUE(Object("room")->IsActiveSelf());
  EXPECT_FALSE(Object("desk")->IsActiveSelf());
  EXPECT_FALSE(Object("hall")->IsActiveSelf());
  EXPECT_EQ(container->ShowingPuzzleEntity(), Entity("room"));
  // The addresses are compared, not the contents: the entity works on the scene's own record, so
  // what either side writes the other sees.
  EXPECT_EQ(&Entity("desk")->PuzEntityData(), &scene[1]);
  EXPECT_EQ(Entity("desk")->SceneId(), "e1");
  EXPECT_TRUE(container->CanInteract());
  EXPECT_FALSE(container->HasAllPuzzleEntitySolved());
  EXPECT_FALSE(log.Contains(LogLevel::Error, "PuzzleEntity"));
}

// One tick into the switch the room has 3 updates (2 before, 1 while hiding) and the desk has its
// first.
TEST_F(PuzzleContainerTest, OnlyTheShownAndTheHidingEntityAreTicked) {
  StandardScene();
  PopulateAll();
  Tick(2);
  EXPECT_EQ(Cond("room", "door")->m_updates, 2);
  EXPECT_EQ(Cond("desk", "drawer")->m_updates, 0);
  ASSERT_TRUE(container->SwitchPuzzleEntity("desk"));
  Tick();
  EXPECT_EQ(Cond("room", "door")->m_updates, 3) << "the hiding entity is still ticked";
  EXPECT_EQ(Cond("desk", "drawer")->m_updates, 1);
  TickUntilIdle();
  // The count is taken once the switch has ended, because the number of ticks the hiding room
  // received depends on how long the tweens last.
  const int doorTicks = Cond("room", "door")->m_updates;
  Tick(2);
  EXPECT_EQ(Cond("room", "door")->m_updates, doorTicks);
}

TEST_F(PuzzleContainerTest, SolvedEntitiesAreNotBuiltUnlessAlwaysAccessible) {
  Record("room", "Room", false, {{"door", false}});
  Record("desk", "Desk", true, {{"drawer", true}});
  PuzzleEntityData& hall = Record("hall", "Hall", true, {{"lamp", true}});
  // This has to be set before PopulateAll, as whether a solved record gets an entity is decided
  // when it is populated.
  hall.m_isAlwaysAccessible = true;
  const auto built = PopulateAll();
  EXPECT_EQ(built[1], nullptr);
  EXPECT_NE(built[2], nullptr);
  EXPECT_EQ(ChildNames(), (Lines{"Room", "Hall"}));
  EXPECT_TRUE(container->HasPuzzleEntitySolved("desk")) << "an id never built counts as solved";
  // An unknown id gives true as well, so a mistyped id reads as solved and not as an error.
  EXPECT_TRUE(container->HasPuzzleEntitySolved("nowhere"));
  EXPECT_FALSE(container->HasPuzzleEntitySolved("room"));
}

// The place of the first shown entity goes to the first one actually built, here the record at
// index 1. The later switch to the hall shows that the desk is shown in full and can be left like
// any other entity.
TEST_F(PuzzleContainerTest, WhenTheFirstRecordIsSolvedTheNextBuiltEntityIsShown) {
  Record("room", "Room", true, {{"door", true}});
  Record("desk", "Desk", false, {{"drawer", false}});
  Record("hall", "Hall", false, {{"lamp", false}});
  const auto built = PopulateAll();
  EXPECT_EQ(built[0], nullptr);
  EXPECT_EQ(container->ShowingPuzzleEntity(), Entity("desk"));
  EXPECT_TRUE(Object("desk")->IsActiveSelf());
  EXPECT_FALSE(Object("hall")->IsActiveSelf());
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "scene 'e1', entity 'desk': the scene's first record was not built"));
  Tick();
  EXPECT_EQ(Cond("desk", "drawer")->m_updates, 1);
  EXPECT_TRUE(container->SwitchPuzzleEntity("hall"));
}

// Records the container refuses before it creates anything.
struct RefusedCase {
  // Also the test's name suffix, for which GoogleTest accepts no spaces or punctuation, and the
  // key by which the test picks the duplicate id.
  const char* name;
  const char* templ;
  const char* logged;
};

class PuzzleContainerRefused : public PuzzleContainerTest, public ::testing::WithParamInterface<RefusedCase> {};

TEST_P(PuzzleContainerRefused, LeaveNoInstanceBehind) {
  const RefusedCase& c = GetParam();
  Record("room", "Room", false, {{"door", false}});
  // The duplicate row names the usable Desk template, so its id is the only thing wrong with it.
  // The other rows take a fresh id, which leaves the template as the only cause.
  Record(std::string(c.name) == "DuplicateId" ? "room" : "other", c.templ, false, {});
  const auto built = PopulateAll();
  EXPECT_NE(built[0], nullptr);
  EXPECT_EQ(built[1], nullptr);
  EXPECT_TRUE(log.Contains(LogLevel::Error, c.logged)) << c.logged;
  // Destroyed objects leave at the end of the frame, so the children are counted only after one.
  Frame();
  EXPECT_EQ(ChildNames(), (Lines{"Room"}));
  EXPECT_EQ(container->PuzzleEntities().size(), 1u);
  container->FlushPuzzleEntities();
  Frame();
  EXPECT_EQ(stack->GetChildCount(), 0u);
}

INSTANTIATE_TEST_SUITE_P(
    Container, PuzzleContainerRefused,
    ::testing::Values(RefusedCase{"DuplicateId", "Desk", "entity 'room': the id is used by an earlier record"},
                      RefusedCase{"UnknownTemplate", "Nowhere", "no usable template 'templates/puzzles/Nowhere'"},
                      RefusedCase{"BrokenTemplate", "Broken", "no usable template 'templates/puzzles/Broken'"},
                      RefusedCase{"NoEntityOnTheRoot", "NoEntity", "has no PuzzleEntity on its root"}),
    [](const auto& info) { return std::string(info.param.name); });

// The Eager entity asks for the room during its own building. The room exists by then and is not
// the one shown, so the request would be a valid switch; it has no effect because the container
// does not hear the entity yet.
TEST_F(PuzzleContainerTest, EventsBroadcastWhileAnEntityIsBuiltNeverReachTheContainer) {
  Record("desk", "Desk", false, {{"drawer", false}});
  Record("room", "Room", false, {{"door", false}});
  Record("eager", "Eager", false, {});
  PopulateAll();
  EXPECT_EQ(JournalOf("eager.Switch"), (Lines{"eager.Switch:room"})) << "the request was broadcast";
  EXPECT_FALSE(container->Tweener().IsPlaying());
  EXPECT_EQ(container->ShowingPuzzleEntity(), Entity("desk"));
}

// The target is told before the entity it replaces. Both stay active while the tweens play, and
// the previous entity is kept until its hide half is done, since it must still be ticked and
// switched off at the end.
TEST_F(PuzzleContainerTest, ASwitchPlaysBothTweensAndEndsWithThePreviousEntityHiddenAndForgotten) {
  StandardScene();
  PopulateAll();
  Journal().clear();
  ASSERT_TRUE(container->SwitchPuzzleEntity("desk"));
  EXPECT_EQ(Journal(), (Lines{"desk.WillShow:desk:show", "room.WillShow:room:hide"}));
  EXPECT_TRUE(Object("desk")->IsActiveSelf());
  EXPECT_TRUE(Object("room")->IsActiveSelf());
  // The target becomes the last child, so it is drawn over the room that is still hiding.
  EXPECT_EQ(ChildNames().back(), "Desk");
  EXPECT_EQ(container->ShowingPuzzleEntity(), Entity("desk"));
  EXPECT_EQ(container->PrevPuzzleEntity(), Entity("room"));
  EXPECT_FALSE(container->CanInteract());
  EXPECT_FALSE(container->SwitchPuzzleEntity("hall")) << "refused while a switch plays";

  // More than one tick proves that a transition was played and not skipped; the -1 of a switch
  // that never ends fails here too.
  ASSERT_GT(TickUntilIdle(), 1);
  EXPECT_EQ(JournalOf("desk.DidShow"), (Lines{"desk.DidShow:desk:show"}));
  EXPECT_EQ(JournalOf("room.DidShow"), (Lines{"room.DidShow:room:hide"}));
  EXPECT_FALSE(Object("room")->IsActiveSelf());
  EXPECT_TRUE(Object("desk")->IsActiveSelf());
  EXPECT_EQ(container->PrevPuzzleEntity(), nullptr);
  EXPECT_TRUE(container->CanInteract());
  EXPECT_TRUE(container->SwitchPuzzleEntity("room"));
}

TEST_F(PuzzleContainerTest, SwitchRequestsThatAreRefused) {
  StandardScene();
  scene[2].m_hasSolved = true;  // the hall was solved after it was built
  PopulateAll();

  EXPECT_FALSE(container->SwitchPuzzleEntity("nope"));
  EXPECT_TRUE(log.Contains(LogLevel::Info, "cant switch to puzzle entity with id = nope"));
  // The hall's record is already solved when PopulateAll runs, so there is no entity to switch to.
  EXPECT_FALSE(container->SwitchPuzzleEntity("hall"));
  // The entity shown already: nothing is played and it stays on screen.
  EXPECT_FALSE(container->SwitchPuzzleEntity("room"));
  EXPECT_FALSE(container->Tweener().IsPlaying());
  // A hide half started by mistake would switch the room off only when its tween ends, so some
  // ticks must pass before looking.
  Tick(10);
  EXPECT_TRUE(Object("room")->IsActiveSelf());

  // The desk is a valid target; what refuses the switch this time is the state of the entity to be
  // left.
  Cond("room", "door")->m_solved = true;
  Tick();  // the door starts solving: the room is busy until its next tick
  EXPECT_FALSE(container->SwitchPuzzleEntity("desk"));
  EXPECT_TRUE(log.Contains(LogLevel::Info, "room is busy!"));
  EXPECT_FALSE(container->Tweener().IsPlaying());
}

// Populating goes on after the screen was left empty: the desk is shown as soon as it is built,
// although its index is 1. The hall then finds the desk shown, stays inactive and needs a switch
// to replace it.
TEST_F(PuzzleContainerTest, WithNothingShownTheTargetIsShownWithoutAHideHalf) {
  Record("room", "Room", true, {{"door", true}});
  PopulateAll();
  // Nothing is shown: the only record was solved. A desk added later is built and shown.
  PuzzleEntityData& desk = Record("desk", "Desk", false, {{"drawer", false}});
  ASSERT_NE(container->PopulatePuzzleEntity("templates/puzzles", desk, 1), nullptr);
  EXPECT_EQ(container->ShowingPuzzleEntity(), Entity("desk"));
  PuzzleEntityData& hall = Record("hall", "Hall", false, {{"lamp", false}});
  container->PopulatePuzzleEntity("templates/puzzles", hall, 2);
  Journal().clear();
  ASSERT_TRUE(container->SwitchPuzzleEntity("hall"));
  TickUntilIdle();
  EXPECT_TRUE(Object("hall")->IsActiveSelf());
  EXPECT_FALSE(Object("desk")->IsActiveSelf());
}

// The two halves of a switch end independently. A half without a tween is completed inside
// SwitchPuzzleEntity, while the room's half takes its ticks, first hiding and then showing.
TEST_F(PuzzleContainerTest, AnEntityWithoutItsTweensSwitchesAtOnce) {
  Record("room", "Room", false, {{"door", false}});
  Record("bare", "Bare", false, {{"bare", false}});
  PopulateAll();
  EXPECT_TRUE(log.Contains(LogLevel::Error, "entity 'bare': no show tween"));

  ASSERT_TRUE(container->SwitchPuzzleEntity("bare"));
  EXPECT_TRUE(Object("bare")->IsActiveSelf()) << "shown without a transition";
  ASSERT_GT(TickUntilIdle(), 0) << "the room's hide tween still plays";
  EXPECT_FALSE(Object("room")->IsActiveSelf());

  ASSERT_TRUE(container->SwitchPuzzleEntity("room"));
  // No tick has passed since the request, so the bare entity is already hidden and forgotten while
  // the room's show tween still has to play.
  EXPECT_FALSE(Object("bare")->IsActiveSelf()) << "hidden without a transition";
  EXPECT_EQ(container->PrevPuzzleEntity(), nullptr);
  TickUntilIdle();
  EXPECT_TRUE(Object("room")->IsActiveSelf());
  EXPECT_TRUE(container->CanInteract());
}

// The container acts inside the broadcast: the hall is the shown entity before any tick.
TEST_F(PuzzleContainerTest, ASwitchEventFromAnEntitySwitchesTheContainer) {
  StandardScene();
  PopulateAll();
  Entity("room")->BroadcastPuzzleEntityEvent(SwitchPuzzleEntityEv("hall"));
  EXPECT_EQ(container->ShowingPuzzleEntity(), Entity("hall"));
}

// The desk and the hall are inactive and get no ticks, yet they must hear the events. Each hears
// of the solved entity before it hears of the puzzleable that solved it.
TEST_F(PuzzleContainerTest, SolvedEventsAreRelayedToEveryOtherEntity) {
  StandardScene();
  PopulateAll();
  Journal().clear();
  Cond("room", "door")->m_solved = true;
  // Solving takes more than one tick: the first only starts it, and the room is busy until a later
  // one.
  Tick(3);
  ASSERT_TRUE(scene[0].m_hasSolved);
  for (const char* other : {"desk", "hall"}) {
    SCOPED_TRACE(other);
    EXPECT_EQ(JournalOf(std::string(other) + ".Other"),
              (Lines{std::string(other) + ".OtherEntity:room", std::string(other) + ".OtherPuzzleable:room/door"}));
  }
  EXPECT_EQ(JournalOf("room.Other"), Lines{}) << "never relayed to the entity it came from";

  Journal().clear();
  // The event is broadcast by hand while the drawer is still unsolved: the container passes it on
  // without checking the record.
  Entity("desk")->BroadcastPuzzleEntityEvent(OnSolvedPuzzleableTaggedEv("desk", "drawer", "key"));
  EXPECT_EQ(JournalOf("room.OtherTagged"), (Lines{"room.OtherTagged:desk/drawer/key"}));
  EXPECT_EQ(JournalOf("hall.OtherTagged"), (Lines{"hall.OtherTagged:desk/drawer/key"}));
  EXPECT_EQ(JournalOf("desk.OtherTagged"), Lines{});
}

// The room's event makes the desk look at its puzzleables, find them all solved and announce
// itself from within that call. The relay is therefore entered again before the outer one is
// through. The desk comes before the hall, so the hall hears "desk" first and "room" second.
TEST_F(PuzzleContainerTest, AnEntityCanBecomeSolvedThroughAnothersEventAndIsRelayedInTurn) {
  StandardScene();
  PopulateAll();
  // The game marked the drawer solved in place; the desk has not noticed yet.
  scene[1].m_puzzleables[0].m_hasSolved = true;
  Journal().clear();
  Cond("room", "door")->m_solved = true;
  Tick(3);
  EXPECT_TRUE(scene[1].m_hasSolved);
  EXPECT_EQ(JournalOf("room.OtherEntity"), (Lines{"room.OtherEntity:desk"}));
  EXPECT_EQ(JournalOf("hall.OtherEntity"), (Lines{"hall.OtherEntity:desk", "hall.OtherEntity:room"}))
      << "the desk's own announcement is relayed inside the room's";
  EXPECT_TRUE(container->HasPuzzleEntitySolved("desk"));
  EXPECT_FALSE(container->HasAllPuzzleEntitySolved());
}

// The flush comes one tick into a switch, when the room is hiding, the desk is showing and both
// tweens are running, so it has the most to clear up.
TEST_F(PuzzleContainerTest, FlushCutsTheSwitchDestroysEveryEntityAndForgetsTheShownOnes) {
  StandardScene();
  PopulateAll();
  const size_t cachedBefore = resources->CachedCount();
  ASSERT_TRUE(container->SwitchPuzzleEntity("desk"));
  Tick();
  Journal().clear();

  container->FlushPuzzleEntities();
  Lines destroyed;
  for (const std::string& line : Journal())
    if (line.ends_with(".Destroy")) destroyed.push_back(line);
  // The switch has moved the desk behind the hall among the children, so this order follows the
  // building and not the siblings.
  EXPECT_EQ(destroyed, (Lines{"room.Destroy", "desk.Destroy", "hall.Destroy"})) << "each told, in build order";
  EXPECT_EQ(container->ShowingPuzzleEntity(), nullptr);
  EXPECT_EQ(container->PrevPuzzleEntity(), nullptr);
  EXPECT_FALSE(container->Tweener().IsPlaying());
  EXPECT_TRUE(container->CanInteract());
  // With no entities left "all solved" holds trivially, so a true answer alone does not mean that
  // a scene was played to its end.
  EXPECT_TRUE(container->HasAllPuzzleEntitySolved());
  Tick(10);  // the destroyed objects are freed at the end of the frame; nothing here touches them
  EXPECT_EQ(stack->GetChildCount(), 0u);
  // Ticks have passed since the flush, so a tween that had survived it would have reported its end
  // by now.
  EXPECT_EQ(JournalOf("desk.DidShow"), Lines{}) << "the cut switch never completes";
  EXPECT_TRUE(container->CanInteract());
  EXPECT_LT(resources->CachedCount(), cachedBefore) << "the templates nobody uses are released";

  // The container is used again for the next scene.
  scene.clear();
  // The old records may go only now that no entity points into them. Clearing a vector keeps its
  // capacity, so the reserve made in the constructor still holds.
  Record("hall", "Hall", false, {{"lamp", false}});
  ASSERT_NE(container->PopulatePuzzleEntity("templates/puzzles", scene[0], 0), nullptr);
  EXPECT_EQ(container->ShowingPuzzleEntity(), Entity("hall"));
}

// ---- the switcher ----

TEST_F(PuzzleContainerTest, AnUnguardedSwitcherSwitchesOnTap) {
  StandardScene();
  PopulateAll();
  // The tap switches at once; no tick is needed before the desk counts as shown.
  Tap(Object("room")->Find("ToDesk"));
  EXPECT_EQ(container->ShowingPuzzleEntity(), Entity("desk"));
}

// The guard is asked on each tap: two taps on the unsolved door give the feedback twice and leave
// the room shown.
TEST_F(PuzzleContainerTest, AGuardedSwitcherOnlyShowsTheUnsolvedFeedbackUntilItsPuzzleableIsSolved) {
  StandardScene();
  PopulateAll();
  SceneObject* through = Object("room")->Find("Door/Through");
  Journal().clear();
  Tap(through);
  Tap(through);
  EXPECT_EQ(JournalOf("doorobs.Unsolved"), (Lines{"doorobs.Unsolved", "doorobs.Unsolved"}));
  EXPECT_EQ(container->ShowingPuzzleEntity(), Entity("room"));

  Cond("room", "door")->m_solved = true;
  Tick(3);
  ASSERT_TRUE(Puzzle("room", "door")->HasSolved());
  Tap(through);
  EXPECT_EQ(container->ShowingPuzzleEntity(), Entity("hall"));
  // The journal was not cleared after the first two taps, so a count still at 2 shows that the
  // third gave no feedback.
  EXPECT_EQ(JournalCount("doorobs.Unsolved"), 2);
}

}  // namespace
