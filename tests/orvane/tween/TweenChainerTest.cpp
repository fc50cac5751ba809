// The self-playing chainer component: what it plays when it first becomes active, ids nobody has,
// replays and plays by id, its mode, and outliving the tweens below it.
#include <gtest/gtest.h>

#include <string>

#include "engine/content/BuiltinComponents.h"
#include "engine/content/ComponentRegistry.h"
#include "engine/content/Document.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "orvane/tween/TweenChainer.h"
#include "orvane/tween/TweenComponents.h"

using namespace Orvane::Tween;
using Engine::SceneObject;

namespace {

// Each test builds the same small panel from JSON text, lets the world advance in fixed frames,
// and reads the alpha of "Icon" and the x of "Box" to tell which tween ran and how far. Build must
// come first, since it sets the chainer pointer the tests use. The chainer starts by itself in the
// first frame its object is active, so tests that play by hand run one frame beforehand.
constexpr float kFrame = 0.05f;

// A panel whose chainer plays `playOnAwake`; below it an inactive child "Icon" fades in over 0.2 s
// ("tw_appear") and a child "Box" moves right by 100 over 0.2 s ("tw_slide").
std::string Panel(const std::string& playOnAwake, int tweenerType = 0) {
  // Type 1 makes the move relative, so a second run adds another 100. Equal minimum and maximum
  // fix the drawn duration at 0.2 s, or about four moving frames of 0.05 s after the one that ends
  // the wait.
  const std::string step = R"({"m_tweenType": 1, "m_timeData": {"m_duration": {"m_min": 0.2, "m_max": 0.2}}})";
  return R"({"name": "Panel", "components": [
      {"type": "TweenChainer", "m_tweenerType": )" + std::to_string(tweenerType) +
         R"(, "m_playOnAwake": )" + playOnAwake + R"(}],
    "children": [
      {"name": "Icon", "active": false, "components": [
        {"type": "CanvasGroup", "alpha": 0.5},
        {"type": "TweenFade", "m_tweenData": {"m_id": "tw_appear"}, "m_type": 1, "m_shouldFlipOnStart": true,
         "m_fadeData": [{"m_alpha": 1.0, "m_tween": {"m_timeData": {"m_duration": {"m_min": 0.2, "m_max": 0.2}}}}]}]},
      {"name": "Box", "components": [
        {"type": "TweenMove", "m_tweenData": {"m_id": "tw_slide"}, "m_type": 2,
         "m_moveData": [{"m_pos": [100, 0], "m_tween": )" +
         step + R"(}]}]}]})";
}

struct TweenChainerComponent : ::testing::Test {
  TweenChainerComponent() {
    Engine::RegisterBuiltinComponents(registry);
    RegisterTweenComponents(registry);
  }
  SceneObject* Build(const std::string& json) {
    SceneObject* root = Engine::DocumentLoader(world, registry).InstantiateText(json, "panel.json");
    chainer = root ? root->GetComponent<TweenChainer>() : nullptr;
    return root;
  }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) {
      world.Update(kFrame);
      world.EndFrame();
    }
  }
  // Find is used unchecked, so the child must exist: once a test has destroyed "Box", it can no
  // longer call BoxX.
  float Alpha(SceneObject* root) const { return root->Find("Icon")->GetComponent<Engine::CanvasGroup>()->m_alpha; }
  float BoxX(SceneObject* root) const { return root->Find("Box")->GetRect()->GetAnchoredPosition().x; }

  // Declared before the world, so the registry is destroyed after it.
  Engine::ComponentRegistry registry;
  Engine::World world;
  TweenChainer* chainer = nullptr;
};

}  // namespace

TEST_F(TweenChainerComponent, PlaysItsListedIdsWhenFirstActiveIncludingInactiveObjectsBelow) {
  SceneObject* root = Build(Panel(R"(["tw_appear"])"));
  ASSERT_NE(chainer, nullptr);
  EXPECT_FALSE(chainer->GetTweener().IsPlaying()) << "nothing before it starts";
  Frames(1);
  EXPECT_TRUE(chainer->GetTweener().IsTweenPlaying("tw_appear"));
  EXPECT_LT(Alpha(root), 0.5f) << "flipped to 0 and fading in";
  Frames(10);
  EXPECT_EQ(Alpha(root), 1.0f);
  EXPECT_EQ(BoxX(root), 0.0f) << "not listed, not played";
  EXPECT_FALSE(chainer->GetTweener().IsPlaying());
}

TEST_F(TweenChainerComponent, DoesNotStartWhileItsObjectIsInactive) {
  SceneObject* root = Build(Panel(R"(["tw_slide"])"));
  root->SetActive(false);
  Frames(10);
  EXPECT_EQ(BoxX(root), 0.0f);
  root->SetActive(true);
  Frames(10);
  EXPECT_EQ(BoxX(root), 100.0f);
}

TEST_F(TweenChainerComponent, AnIdThatNothingHasPlaysNothingAndLogsNothing) {
  // Captures from before the build, so messages from loading the document count too.
  Engine::LogCapture log;
  SceneObject* root = Build(Panel(R"(["tw_missing"])"));
  Frames(10);
  EXPECT_FALSE(chainer->GetTweener().IsPlaying());
  // The authored 0.5 also shows that the fade was not flipped to 0.
  EXPECT_EQ(Alpha(root), 0.5f);
  EXPECT_EQ(log.Count(Engine::LogLevel::Error), 0);
  EXPECT_EQ(log.Count(Engine::LogLevel::Warning), 0);
}

TEST_F(TweenChainerComponent, ReplayEndsTheRunningGroupAtOnceAndPlaysTheListAgain) {
  SceneObject* root = Build(Panel(R"(["tw_slide", "tw_appear"])"));
  // Three frames leave the 0.2 s move under way, which the two checks below confirm before the
  // replay.
  Frames(3);
  ASSERT_GT(BoxX(root), 0.0f);
  ASSERT_LT(BoxX(root), 100.0f);

  chainer->Replay();
  // The By move jumped to its end and goes on from there; the fade flipped back to 0.
  EXPECT_EQ(BoxX(root), 100.0f);
  EXPECT_EQ(Alpha(root), 0.0f);
  Frames(10);
  // 100 from the jump to the end plus 100 from the replayed relative move.
  EXPECT_EQ(BoxX(root), 200.0f);
  EXPECT_EQ(Alpha(root), 1.0f);
}

TEST_F(TweenChainerComponent, PlayStopAndFastForwardByHand) {
  SceneObject* root = Build(Panel("[]", static_cast<int>(TweenerType::StepByStep)));
  Frames(1);
  // The authored id is "tw_slide": ids match regardless of case.
  chainer->Play("TW_SLIDE");
  chainer->Play("tw_appear");
  Frames(3);
  // Alpha is 0 and not the authored 0.5, so a queued fade flips when it is played, not when its
  // turn comes.
  EXPECT_EQ(Alpha(root), 0.0f) << "step by step: the fade waits for the move";
  // Ends the running move and the fade still queued behind it.
  chainer->FastForward();
  EXPECT_EQ(BoxX(root), 100.0f);
  EXPECT_EQ(Alpha(root), 1.0f);

  chainer->Play("tw_slide");
  Frames(2);
  const float where = BoxX(root);
  chainer->Stop();
  Frames(5);
  EXPECT_EQ(BoxX(root), where);
  EXPECT_FALSE(chainer->GetTweener().IsPlaying());
}

TEST_F(TweenChainerComponent, OutlivesTheTweensBelowIt) {
  SceneObject* root = Build(Panel(R"(["tw_slide", "tw_appear"])"));
  Frames(2);
  // Destroyed in mid-move, while the chainer still has its tween in the running group.
  root->Find("Box")->Destroy();
  Frames(10);
  EXPECT_EQ(Alpha(root), 1.0f);
  EXPECT_FALSE(chainer->GetTweener().IsPlaying());
  // The list still names "tw_slide", so the replay has to pass over an id whose tween is gone.
  chainer->Replay();
  Frames(10);
  EXPECT_EQ(chainer->GetTweener().GetExistingTween("tw_slide"), nullptr);
}
