// Checks on an animation state machine: parameters by name and type, the tag of the current state,
// and when a tagged state counts as finished.
#include "orvane/core/AnimationStateExt.h"

#include <gtest/gtest.h>

#include "engine/core/World.h"

using Engine::Animator;
using Engine::AnimatorParameterType;
namespace Anim = Orvane::Core::AnimationStateExt;

namespace {

// Puts one Animator on a fresh world object for each test and checks the Anim helpers against it.
// Tests first set the animator's parameters, state, time or transition flag, then ask a helper,
// which answers from the animator passed in. The finished check combines the tag, the time and the
// transition flag, so a test has to control all three.
struct AnimationStateExtAnimator : ::testing::Test {
  Engine::World world;
  Animator* anim = nullptr;
  void SetUp() override { anim = world.CreateObject("door")->AddComponent<Animator>(); }
};

}  // namespace

TEST_F(AnimationStateExtAnimator, ParametersAreFoundByNameAndType) {
  anim->AddParameter("open", AnimatorParameterType::Bool);
  anim->AddParameter("speed", AnimatorParameterType::Float);
  EXPECT_TRUE(Anim::HasParameterOfType(*anim, "open", AnimatorParameterType::Bool));
  EXPECT_FALSE(Anim::HasParameterOfType(*anim, "open", AnimatorParameterType::Trigger));
  // Names are case-sensitive: "Open" does not find "open".
  EXPECT_FALSE(Anim::HasParameterOfType(*anim, "Open", AnimatorParameterType::Bool));
  EXPECT_FALSE(Anim::HasParameterOfType(*anim, "close", AnimatorParameterType::Bool));

  anim->AddParameter("open", AnimatorParameterType::Trigger);  // the same name changes its type
  EXPECT_TRUE(Anim::HasParameterOfType(*anim, "open", AnimatorParameterType::Trigger));
  EXPECT_EQ(anim->GetParameters().size(), 2u);
}

TEST_F(AnimationStateExtAnimator, IsPlayingTagReadsTheCurrentStateOfLayerZero) {
  EXPECT_FALSE(Anim::IsPlayingTag(*anim, "opening"));
  anim->SetCurrentState("opening");
  EXPECT_TRUE(Anim::IsPlayingTag(*anim, "opening"));
  EXPECT_FALSE(Anim::IsPlayingTag(*anim, "closing"));
  EXPECT_FALSE(anim->GetCurrentAnimatorStateInfo(1).IsTag("opening"));  // no other layers
}

TEST_F(AnimationStateExtAnimator, AStateHasFinishedAtItsEndWhenNoTransitionRuns) {
  struct Case {
    const char* tag;
    float time;
    bool inTransition;
    bool finished;
  };
  // Each row expected to be unfinished fails one condition: time below 1, a running transition, or
  // another tag. Time may run past 1, so 2.5 still counts as finished.
  const Case cases[] = {
      {"opening", 0.99f, false, false}, {"opening", 1.0f, false, true},  {"opening", 2.5f, false, true},
      {"opening", 1.0f, true, false},   {"closing", 1.0f, false, false},
  };
  for (const Case& c : cases) {
    anim->SetCurrentState(c.tag, c.time);
    anim->SetInTransition(c.inTransition);
    EXPECT_EQ(Anim::HasFinishedPlayingAnim(*anim, "opening"), c.finished)
        << c.tag << " at " << c.time << (c.inTransition ? " in transition" : "");
  }
  anim->SetCurrentState("opening", 0.5f);
  // Set explicitly so that this step does not depend on which table row ran last.
  anim->SetInTransition(false);
  // Moves only the time, from 0.5 to 1.0; the answer must follow without the state being set
  // again.
  anim->SetNormalizedTime(1.0f);
  EXPECT_TRUE(Anim::HasFinishedPlayingAnim(*anim, "opening"));
}
