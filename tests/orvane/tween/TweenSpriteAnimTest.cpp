// The picture animation: frames in order for each loop type, sizes and positions per frame, fast
// forward, the other target, short or empty frame lists, and authored fields.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/content/BuiltinComponents.h"
#include "engine/content/ComponentRegistry.h"
#include "engine/content/Document.h"
#include "engine/core/World.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Picture.h"
#include "engine/ui/RectTransform.h"
#include "orvane/tween/CTweenChainer.h"
#include "orvane/tween/TweenComponents.h"
#include "orvane/tween/TweenSpriteAnim.h"

using namespace Orvane::Tween;
using Engine::SceneObject;
using Engine::Sprite;
using Engine::Vec2;

namespace {

constexpr float kFrame = 0.05f;

std::shared_ptr<Sprite> MakeSprite(const std::string& name, int w, int h) {
  const std::vector<uint8_t> pixels(static_cast<size_t>(w * h * 4), 255);
  return Sprite::FromPixels(name, w, h, pixels.data());
}

struct FrameRun {
  int frame;
  int updates;
  bool operator==(const FrameRun&) const = default;
};

struct SpriteAnim : ::testing::Test {
  Engine::World world;
  SceneObject* obj = world.CreateObject("anim");
  Engine::Picture* picture = obj->AddComponent<Engine::Picture>();
  TweenSpriteAnim* anim = obj->AddComponent<TweenSpriteAnim>();
  std::vector<std::shared_ptr<Sprite>> sprites{MakeSprite("f0", 4, 2), MakeSprite("f1", 4, 2), MakeSprite("f2", 4, 2)};

  void UseFrames(size_t n, float duration) {
    anim->m_clips.clear();
    for (size_t i = 0; i < n; ++i) anim->m_clips.emplace_back(sprites[i], duration);
  }
  // The frame the picture shows (-1: none of ours).
  int Shown() const {
    for (size_t i = 0; i < sprites.size(); ++i)
      if (picture->GetSprite() == sprites[i]) return static_cast<int>(i);
    return -1;
  }
  // Advances `updates` times and gives the frames shown as runs of equal frames.
  std::vector<FrameRun> Runs(int updates) {
    std::vector<FrameRun> runs;
    for (int i = 0; i < updates; ++i) {
      anim->UpdateTween(kFrame);
      if (!runs.empty() && runs.back().frame == Shown()) ++runs.back().updates;
      else runs.push_back({Shown(), 1});
    }
    return runs;
  }
};

}  // namespace

TEST_F(SpriteAnim, RestartCyclesTheFramesForAsLongAsItIsAdvanced) {
  UseFrames(3, 0.2f);
  anim->m_loopData = LoopData(-1, Loop::Restart);
  anim->Setup();
  anim->Play();
  const std::vector<FrameRun> runs = Runs(200);
  ASSERT_GT(runs.size(), 30u);
  for (size_t i = 0; i + 1 < runs.size(); ++i) {
    EXPECT_EQ(runs[i].frame, static_cast<int>(i % 3)) << "run " << i;
    if (i > 0) {
      // Each frame for its 0.2 s: four updates, and one more while a step hands over.
      EXPECT_GE(runs[i].updates, 4) << "run " << i;
      EXPECT_LE(runs[i].updates, 6) << "run " << i;
    }
  }
  EXPECT_TRUE(anim->IsPlaying());
}

TEST_F(SpriteAnim, YoyoShowsTheTurningFramesTwice) {
  UseFrames(3, 0.2f);
  anim->m_loopData = LoopData(-1, Loop::Yoyo);
  anim->Setup();
  anim->Play();
  const std::vector<FrameRun> runs = Runs(200);
  // Frames 1 2 3 3 2 1 1 2 3 ...: a turning frame is one run covering two steps.
  ASSERT_GT(runs.size(), 12u);
  const int step = runs[1].updates;
  for (size_t i = 1; i + 1 < runs.size(); ++i) {
    const bool turning = i % 2 == 0;
    const int expected[] = {0, 1, 2, 1};
    EXPECT_EQ(runs[i].frame, expected[i % 4]) << "run " << i;
    EXPECT_NEAR(runs[i].updates, turning ? 2 * step : step, 1) << "run " << i;
  }
}

TEST_F(SpriteAnim, AFrameTakesItsSizeUpToTheLimitAndItsPosition) {
  sprites[1] = MakeSprite("wide", 200, 100);
  sprites[2] = MakeSprite("small", 20, 10);
  anim->m_clips = {SpriteAnimData(sprites[0], 0.1f), SpriteAnimData(sprites[1], 0.1f, 50.0f),
                   SpriteAnimData(sprites[2], 0.1f, 50.0f)};
  anim->m_clipPositions = {{1, 1}, {2, 2}};  // the last frame has none
  obj->GetRect()->SetSize({300, 300});
  obj->GetRect()->SetAnchoredPosition({9, 9});
  anim->Setup();
  anim->Play();

  anim->UpdateTween(kFrame);
  EXPECT_EQ(Shown(), 0);
  EXPECT_EQ(obj->GetRect()->GetSize(), (Vec2{300, 300})) << "no limit: the size is left alone";
  EXPECT_EQ(obj->GetRect()->GetAnchoredPosition(), (Vec2{1, 1}));
  while (Shown() != 1) anim->UpdateTween(kFrame);
  EXPECT_EQ(obj->GetRect()->GetSize(), (Vec2{50, 25})) << "reduced, proportions kept";
  EXPECT_EQ(obj->GetRect()->GetAnchoredPosition(), (Vec2{2, 2}));
  while (anim->UpdateTween(kFrame)) {}
  EXPECT_EQ(Shown(), 2);
  EXPECT_EQ(obj->GetRect()->GetSize(), (Vec2{20, 10})) << "natural size, never enlarged";
  EXPECT_EQ(obj->GetRect()->GetAnchoredPosition(), (Vec2{2, 2}));
}

TEST_F(SpriteAnim, FastForwardShowsTheLastFrameAndReplayStartsOver) {
  UseFrames(3, 0.2f);
  anim->Setup();
  anim->Play();
  anim->UpdateTween(kFrame);
  EXPECT_EQ(Shown(), 0);
  anim->FastForward();
  EXPECT_EQ(Shown(), 2);
  EXPECT_FALSE(anim->IsPlaying());

  anim->Replay();
  anim->UpdateTween(kFrame);
  EXPECT_EQ(Shown(), 0);
}

TEST_F(SpriteAnim, ShortOrEmptyFrameListsAreSafe) {
  // No frames: nothing plays and the picture is left alone; a group of it completes at once.
  picture->SetSprite(sprites[2]);
  anim->m_clips.clear();
  CTweenChainer chainer;
  chainer.Add(anim);
  bool done = false;
  chainer.PlayOnly({anim}, [&] { done = true; });
  EXPECT_FALSE(anim->IsPlaying());
  chainer.Update(kFrame);
  EXPECT_TRUE(done);
  anim->FastForward();
  anim->Replay();
  EXPECT_EQ(Shown(), 2);

  // One frame, repeating back and forth: it stays on that frame.
  UseFrames(1, 0.1f);
  anim->m_loopData = LoopData(-1, Loop::Yoyo);
  anim->Play();
  for (const FrameRun& run : Runs(100)) EXPECT_EQ(run.frame, 0);
  EXPECT_TRUE(anim->IsPlaying());

  // Frames taken away while it plays: the steps past the end show nothing new.
  UseFrames(3, 0.1f);
  anim->m_loopData = LoopData();
  anim->Play();
  anim->m_clips.resize(1);
  while (anim->UpdateTween(kFrame)) {}
  EXPECT_EQ(Shown(), 0);
}

TEST_F(SpriteAnim, PlaysOnTheOtherTargetsPicture) {
  SceneObject* other = world.CreateObject("other");
  auto* otherPicture = other->AddComponent<Engine::Picture>();
  UseFrames(2, 0.1f);
  anim->m_tweenData = TweenCommonData("tw_anim", other);
  anim->Setup();
  EXPECT_EQ(anim->GetImage(), otherPicture);
  anim->Play();
  while (anim->UpdateTween(kFrame)) {}
  EXPECT_EQ(otherPicture->GetSprite(), sprites[1]);
  EXPECT_EQ(picture->GetSprite(), nullptr);

  other->Destroy();
  world.EndFrame();
  anim->Replay();  // its picture is gone: it plays, showing nothing
  while (anim->UpdateTween(kFrame)) {}
}

TEST_F(SpriteAnim, AuthoredFieldsAreRead) {
  Engine::ComponentRegistry registry;
  Engine::RegisterBuiltinComponents(registry);
  RegisterTweenComponents(registry);
  SceneObject* built = Engine::DocumentLoader(world, registry).InstantiateText(R"({"name": "Built", "components": [
      {"type": "Picture"},
      {"type": "TweenSpriteAnim", "m_tweenData": {"m_id": "tw_anim"},
       "m_clips": [{"m_sprite": null, "m_duration": 0.1, "m_maxSize": 30}, {"m_duration": 0.2}],
       "m_clipPositions": [[5, 6]], "m_loopData": {"m_loopCount": 2, "m_loopType": 1}}]})",
                                                                               "anim.json");
  auto* authored = built->GetComponent<TweenSpriteAnim>();
  ASSERT_NE(authored, nullptr);
  ASSERT_EQ(authored->m_clips.size(), 2u);
  EXPECT_FLOAT_EQ(authored->m_clips[0].m_maxSize, 30.0f);
  EXPECT_FLOAT_EQ(authored->m_clips[1].m_duration, 0.2f);
  EXPECT_EQ(authored->m_clipPositions, (std::vector<Vec2>{{5, 6}}));
  EXPECT_EQ(authored->m_loopData.m_loopType, Loop::Yoyo);

  // Found and played by id like any tween; a frame without a picture clears it.
  CTweenChainer chainer;
  chainer.Add(built, true);
  ASSERT_TRUE(chainer.PlayExistingTween({"TW_ANIM"}));
  chainer.Update(kFrame);
  EXPECT_EQ(built->GetRect()->GetAnchoredPosition(), (Vec2{5, 6}));
  EXPECT_EQ(built->GetComponent<Engine::Picture>()->GetSprite(), nullptr);
}
