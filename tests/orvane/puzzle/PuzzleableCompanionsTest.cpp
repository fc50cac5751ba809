// The ready-made companions, built from the Chest and TaggedChest templates under a host with
// sound effects: the sounds and tweens of each state, the solving tween that holds the puzzleable,
// the tag gates, the state navigator and the tap sound.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "orvane/puzzle/PuzzleEntity.h"
#include "orvane/puzzle/Puzzleable.h"
#include "orvane/puzzle/PuzzleableTaggedTweens.h"
#include "orvane/puzzle/PuzzleableTweens.h"
#include "tests/orvane/puzzle/PuzzleTestKit.h"

using namespace PuzzleTest;
using Engine::SceneObject;
using Lines = std::vector<std::string>;

namespace {

struct PuzzleableCompanions : PuzzleWorld {
  PuzzleEntityData data;
  SceneObject* root = nullptr;
  PuzzleEntity* entity = nullptr;
  Puzzleable* puzzle = nullptr;
  TestCondition* cond = nullptr;
  PuzzleableTweens* tweens = nullptr;
  TestEventLog* events = nullptr;

  PuzzleableCompanions() { BuildHost(); }

  // Builds a template with one puzzleable `id` whose saved record is given, and initialises it.
  void Open(const std::string& templ, const std::string& id, bool solved = false, Lines tags = {}) {
    data = PuzzleEntityData("chestroom", templ, false);
    data.m_puzzleables = {PuzzleableData(id, solved)};
    data.m_puzzleables[0].tags = std::move(tags);
    root = Build("templates/puzzles/" + templ);
    entity = root->GetComponent<PuzzleEntity>();
    events = world.CreateObject("Events")->AddComponent<TestEventLog>();
    events->m_name = "ev";
    entity->InitPuzzleEntity(starter, data);
    entity->AddPuzzleEntityObserver(events);
    puzzle = dynamic_cast<Puzzleable*>(entity->GetPuzzleable(id));
    ASSERT_NE(puzzle, nullptr);
    cond = root->GetComponentInChildren<TestCondition>();
    tweens = root->GetComponentInChildren<PuzzleableTweens>();
  }
  // The sounds playing once the audio system has started what was asked for.
  Lines Sounds() {
    Frame();
    return PlayingSounds();
  }
  int SoundPlays(const std::string& name) {
    Frame();
    return Plays(name);
  }
  // One frame of the entity (the container's tick) and of the world (the host ticks the sounds).
  void Step(int count = 1) {
    for (int i = 0; i < count; ++i) {
      entity->UpdatePuzzleEntity(kFrame);
      Frame();
    }
  }
  // Steps until the puzzleable is solved; the number of steps taken, or -1.
  int StepUntilSolved(int limit = 40) {
    for (int i = 1; i <= limit; ++i) {
      Step();
      if (puzzle->HasSolved()) return i;
    }
    return -1;
  }
};

TEST_F(PuzzleableCompanions, AnUnsolvedRecordPlaysTheIncompleteSoundAndTween) {
  Open("Chest", "chest");
  EXPECT_EQ(Sounds(), (Lines{"closed"}));
  EXPECT_TRUE(tweens->Tweener().IsTweenPlaying("onincomplete"));
}

TEST_F(PuzzleableCompanions, UnsolvedRestartsNoPlayingTweenButPlaysItsSoundEveryTime) {
  Open("Chest", "chest");
  Step(4);  // the incomplete tween (0.1 s) has ended
  puzzle->BroadcastUnsolved();
  Step(4);
  puzzle->BroadcastUnsolved();
  EXPECT_EQ(SoundPlays("locked"), 2);
  EXPECT_TRUE(tweens->Tweener().IsTweenPlaying("onunsolve"));
  // 0.45 s after the first call the 0.3 s tween has ended; restarted by the second call it would
  // still play.
  Step(4);
  EXPECT_FALSE(tweens->Tweener().IsTweenPlaying("onunsolve"));
}

TEST_F(PuzzleableCompanions, TheSolvingTweenHoldsThePuzzleableUntilItEndsAndTheSolvedEventsFollowOnTheNextFrame) {
  Open("Chest", "chest");
  Step(3);
  cond->m_solved = true;
  Step();
  EXPECT_TRUE(puzzle->IsBusy());
  EXPECT_TRUE(entity->IsBusy());
  EXPECT_TRUE(tweens->Tweener().IsTweenPlaying("onsolve"));
  EXPECT_EQ(SoundPlays("turn"), 1);

  int endedAfter = -1;
  for (int i = 1; i <= 20 && endedAfter < 0; ++i) {
    ASSERT_FALSE(puzzle->HasSolved()) << "solved while the tween plays, step " << i;
    Step();
    if (!tweens->Tweener().IsPlaying()) endedAfter = i;
  }
  ASSERT_GT(endedAfter, 3) << "the 0.3 s tween held the solving phase";
  EXPECT_FALSE(puzzle->HasSolved()) << "the poll of the frame on which the tween ended came before the tick";
  Journal().clear();
  Step();
  EXPECT_TRUE(puzzle->HasSolved());
  EXPECT_TRUE(tweens->Tweener().IsTweenPlaying("ondone"));
  EXPECT_EQ(SoundPlays("open"), 1);
  // The navigator's switch request goes through the entity, whose check finds it solved first.
  EXPECT_EQ(JournalOf("ev."), (Lines{"ev.SolvedEntity:chestroom", "ev.Switch:desk", "ev.SolvedPuzzleable:chestroom/chest"}));
}

TEST_F(PuzzleableCompanions, UnsolvedAsksTheNavigatorToSwitchToItsUnsolvedTarget) {
  Open("Chest", "chest");
  puzzle->BroadcastUnsolved();
  EXPECT_EQ(JournalOf("ev."), (Lines{"ev.Switch:hall"}));
}

TEST_F(PuzzleableCompanions, ASolvedRecordShowsTheEndPoseAtOnceThenPlaysTheLoopTween) {
  Open("Chest", "chest", /*solved=*/true);
  EXPECT_EQ(Sounds(), (Lines{"opened"}));
  EXPECT_FALSE(tweens->Tweener().IsTweenPlaying("oncomplete")) << "fast-forwarded";
  EXPECT_TRUE(tweens->Tweener().IsTweenPlaying("onloop"));
  EXPECT_TRUE(cond->HasSolved());
  Step(10);
  EXPECT_EQ(JournalOf("ev."), Lines{}) << "no solved events for a rebuilt solved puzzle";
}

TEST_F(PuzzleableCompanions, ForceStopStopsEveryTween) {
  Open("Chest", "chest");
  cond->m_solved = true;
  Step();
  ASSERT_TRUE(tweens->Tweener().IsPlaying());
  tweens->ForceStop();
  EXPECT_FALSE(tweens->Tweener().IsPlaying());
  Step();
  EXPECT_TRUE(puzzle->HasSolved()) << "nothing holds the phase any more";
}

TEST_F(PuzzleableCompanions, TheTapSoundPlaysOnEveryTapInEveryState) {
  Open("Chest", "chest");
  SceneObject* bell = root->Find("Chest/Bell");
  Tap(bell);
  cond->m_solved = true;
  Step();
  ASSERT_TRUE(puzzle->IsBusy());
  Tap(bell);
  ASSERT_GT(StepUntilSolved(), 0);
  Tap(bell);
  EXPECT_EQ(SoundPlays("tap"), 3);
}

// ---- tagged ----

TEST_F(PuzzleableCompanions, AnUnrecordedTagSilencesTheStartDoneAndCompleteSoundsAndTheStartTween) {
  Open("TaggedChest", "tagged");
  auto* tagged = root->GetComponentInChildren<PuzzleableTaggedTweens>();
  EXPECT_EQ(Sounds(), (Lines{"closed"})) << "the incomplete state is presented";
  puzzle->BroadcastUnsolved();
  EXPECT_EQ(SoundPlays("locked"), 1);
  EXPECT_TRUE(tagged->Tweener().IsTweenPlaying("onunsolve"));
  Step(8);
  cond->m_solved = true;
  Step();
  EXPECT_FALSE(tagged->Tweener().IsTweenPlaying("onsolve"));
  ASSERT_GT(StepUntilSolved(), 0);
  EXPECT_EQ(SoundPlays("brass"), 0);
  EXPECT_TRUE(tagged->Tweener().IsTweenPlaying("ondone")) << "the done-solving tween is not gated";
}

TEST_F(PuzzleableCompanions, ARecordedTagPlaysTheGatedSoundsAndTweens) {
  Open("TaggedChest", "tagged", false, {"iron", "brass"});
  auto* tagged = root->GetComponentInChildren<PuzzleableTaggedTweens>();
  cond->m_solved = true;
  Step();
  EXPECT_TRUE(tagged->Tweener().IsTweenPlaying("onsolve"));
  EXPECT_EQ(SoundPlays("brass"), 1);
  ASSERT_GT(StepUntilSolved(), 3);
  EXPECT_EQ(SoundPlays("brass"), 2) << "start and done";
}

class PuzzleableTaggedRebuilt : public PuzzleableCompanions, public ::testing::WithParamInterface<bool> {};

TEST_P(PuzzleableTaggedRebuilt, ChoosesItsCompletePresentationByTheSavedTags) {
  const bool withTag = GetParam();
  Open("TaggedChest", "tagged", /*solved=*/true, withTag ? Lines{"brass"} : Lines{});
  auto* tagged = root->GetComponentInChildren<PuzzleableTaggedTweens>();
  EXPECT_EQ(SoundPlays("brass"), withTag ? 1 : 0);
  EXPECT_TRUE(tagged->Tweener().IsTweenPlaying("onloop")) << "the loop tween is not gated";
}

INSTANTIATE_TEST_SUITE_P(PuzzleableCompanions, PuzzleableTaggedRebuilt, ::testing::Bool(),
                         [](const auto& info) { return std::string(info.param ? "Tagged" : "Untagged"); });

TEST_F(PuzzleableCompanions, ANavigatorWithoutTargetsSwitchesNowhere) {
  Open("TaggedChest", "tagged");
  puzzle->BroadcastUnsolved();
  cond->m_solved = true;
  ASSERT_GT(StepUntilSolved(), 0);
  EXPECT_EQ(JournalOf("ev.Switch"), Lines{});
}

}  // namespace
