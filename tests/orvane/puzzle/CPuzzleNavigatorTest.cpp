// The navigation guard: an unsolved guarding puzzleable gets its unsolved feedback, a busy entity
// blocks, and otherwise the event goes through the entity's broadcast.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "orvane/puzzle/CPuzzleNavigator.h"
#include "orvane/puzzle/Puzzleable.h"
#include "tests/orvane/puzzle/PuzzleTestKit.h"

using namespace PuzzleTest;
using Lines = std::vector<std::string>;

namespace {

// An event of the game layer's kind (a scene exit), to show the guard takes any event type.
struct ExitEv {
  std::string m_sceneId;
};

// Writes each event that reaches it to the shared journal, so "exit.e2" there means the broadcast
// really took place.
class ExitLog : public Engine::Component, public Orvane::Core::IObserver<ExitEv> {
 public:
  void ReceiveMessage(ExitEv ev) override { Note("exit", ev.m_sceneId); }
};

// An idle entity with one exit observer, and an unsolved guard with two observers, o1 and o2. The
// navigator starts without the guard; tests that need it call SetPuzzleable.
struct PuzzleNavigatorTest : PuzzleWorld {
  FakeEntity entity{"room"};
  Puzzleable* guard = nullptr;
  TestCondition* cond = nullptr;
  // Declared after entity, which it is built with.
  CPuzzleNavigator<ExitEv> navigator{ExitEv{"e2"}, entity};

  PuzzleNavigatorTest() {
    entity.AddPuzzleEntityObserver(world.CreateObject("Exits")->AddComponent<ExitLog>());
    Engine::SceneObject* object = world.CreateObject("Gate");
    guard = object->AddComponent<Puzzleable>();
    cond = object->AddComponent<TestCondition>();
    for (const char* name : {"o1", "o2"}) object->AddComponent<TestObserver>()->m_name = name;
    entity.m_data.m_puzzleables = {PuzzleableData("gate", false)};
    guard->SetPuzzleData(entity.m_data.m_puzzleables[0]);
    guard->Init(starter, entity);
    // Drops whatever the set-up wrote, so each test compares only its own lines.
    Journal().clear();
  }
};

// The guard is asked before the busy flag: two tries with two observers give four lines, though
// the entity is busy on the second try.
TEST_F(PuzzleNavigatorTest, AnUnsolvedGuardGetsOneUnsolvedPerObserverOnEveryTryEvenWhileTheEntityIsBusy) {
  navigator.SetPuzzleable(guard);
  EXPECT_FALSE(navigator.Navigate());
  entity.m_busy = true;
  EXPECT_FALSE(navigator.Navigate());
  EXPECT_EQ(Journal(), (Lines{"o1.Unsolved", "o2.Unsolved", "o1.Unsolved", "o2.Unsolved"}));
}

// A solved guard lets the try through to the busy check, which refuses it without any feedback.
// Nothing is queued: the event goes out only when Navigate is called again.
TEST_F(PuzzleNavigatorTest, ASolvedGuardWhileTheEntityIsBusyDoesNothing) {
  navigator.SetPuzzleable(guard);
  guard->PuzzleData().m_hasSolved = true;
  entity.m_busy = true;
  EXPECT_FALSE(navigator.Navigate());
  EXPECT_EQ(Journal(), Lines{});
  entity.m_busy = false;
  EXPECT_TRUE(navigator.Navigate());
  EXPECT_EQ(Journal(), (Lines{"exit.e2"}));
}

// Sending does not use the event up, so two calls give two exits and two solved checks.
TEST_F(PuzzleNavigatorTest, WithoutAGuardAnIdleEntitySendsTheEventOnEveryCall) {
  EXPECT_EQ(navigator.Puzzleable(), nullptr);
  EXPECT_TRUE(navigator.Navigate());
  EXPECT_TRUE(navigator.Navigate());
  EXPECT_EQ(Journal(), (Lines{"exit.e2", "exit.e2"}));
  EXPECT_EQ(entity.m_checks, 2) << "through the entity's broadcast, with its solved check";
}

TEST_F(PuzzleNavigatorTest, AGuardThatIsGoneCountsAsNone) {
  navigator.SetPuzzleable(guard);
  guard->GetSceneObject()->Destroy();
  // Destroy alone is not relied on; the frame lets the object really go. The navigator then
  // reports null and, with the entity idle, sends the event as if no guard had been set.
  Frame();
  EXPECT_EQ(navigator.Puzzleable(), nullptr);
  EXPECT_TRUE(navigator.Navigate());
}

}  // namespace
