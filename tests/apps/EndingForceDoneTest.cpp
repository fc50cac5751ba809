// The ending's stop: only after the prompt has faded fully in and then fully out, and three seconds
// later.
#include <gtest/gtest.h>

#include "content/EndingForceDone.h"
#include "engine/core/World.h"

namespace {

using Quenby::Brackmere::EndingForceDone;

struct Ending : ::testing::Test {
  Engine::World world;
  Engine::CanvasGroup* prompt = nullptr;
  EndingForceDone* stop = nullptr;
  Ending() {
    Engine::SceneObject* object = world.CreateObject("Ending");
    prompt = object->AddComponent<Engine::CanvasGroup>();
    prompt->m_alpha = 0.0f;
    stop = object->AddComponent<EndingForceDone>();
    stop->m_continueText = prompt;
  }
  // Steps the observer directly, not through the world, so exactly n times 0.1 s passes with the
  // prompt held at one opacity.
  void Frames(float alpha, int n) {
    prompt->m_alpha = alpha;
    for (int i = 0; i < n; ++i) stop->UpdatePuzzleableStateObserver(0.1f);
  }
};

TEST_F(Ending, StopsThreeSecondsAfterThePromptHasComeAndGoneOnce) {
  Frames(0.0f, 5);
  EXPECT_FALSE(stop->IsWatching()) << "not before the ending begins";
  stop->OnPuzzleableStartSolved();
  Frames(0.0f, 3);  // still transparent before it has shown: no stop
  Frames(0.5f, 3);
  EXPECT_FALSE(stop->HasTimer());
  // One frame at full opacity is enough to count as shown; the fade back through 0.4 must still
  // start no timer.
  Frames(1.0f, 1);
  Frames(0.4f, 3);
  EXPECT_FALSE(stop->HasTimer());
  Frames(0.0f, 1);
  EXPECT_TRUE(stop->HasTimer());
  EXPECT_FALSE(stop->IsWatching());
  // 29 steps make 2.9 s, just short of the limit; the two after them go past 3 s, leaving a step
  // to spare for float rounding.
  Frames(0.0f, 29);
  EXPECT_TRUE(stop->HasTimer());
  Frames(0.0f, 2);
  EXPECT_FALSE(stop->HasTimer()) << "run out after 3 s";
}

TEST_F(Ending, APromptThatNeverReachesFullOpacityNeverStops) {
  stop->OnPuzzleableStartSolved();
  // The peak of 0.99 falls short of full, so neither return to 0 may start the timer or end the
  // watching.
  for (float alpha : {0.2f, 0.6f, 0.99f, 0.3f, 0.0f, 0.8f, 0.0f}) Frames(alpha, 5);
  EXPECT_FALSE(stop->HasTimer());
  EXPECT_TRUE(stop->IsWatching());
}

}  // namespace
