// The back-and-forth frame loop: the order of frames for several lengths (none and one included),
// the timer that restarts from zero on each step, the authored switch and authored fields.
#include "orvane/ui/ClipLooper.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "engine/content/BuiltinComponents.h"
#include "engine/content/ComponentRegistry.h"
#include "engine/content/Document.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Picture.h"

using Orvane::UI::ClipLooper;
using Strings = std::vector<std::string>;

namespace {

std::shared_ptr<Engine::Sprite> Frame(const std::string& name) {
  const uint8_t pixel[4] = {255, 255, 255, 255};
  return Engine::Sprite::FromPixels(name, 1, 1, pixel);
}

struct Looper : ::testing::Test {
  ClipLooper* Make(int frames) {
    Engine::SceneObject* obj = world.CreateObject("looper");
    picture = obj->AddComponent<Engine::Picture>();
    picture->SetSprite(Frame("authored"));
    looper = obj->AddComponent<ClipLooper>();
    looper->m_image = picture;
    for (int i = 0; i < frames; ++i) looper->m_clips.push_back(Frame("f" + std::to_string(i)));
    return looper;
  }
  // The frame shown after each of `count` frames of dt.
  Strings Run(int count, float dt) {
    Strings shown;
    for (int i = 0; i < count; ++i) {
      world.Update(dt);
      world.EndFrame();
      shown.push_back(picture->GetSpriteName());
    }
    return shown;
  }

  Engine::World world;
  Engine::Picture* picture = nullptr;
  ClipLooper* looper = nullptr;
};

struct SequenceCase {
  const char* name;
  int frames;
  Strings shown;  // after each step
};

class LooperSequence : public Looper, public ::testing::WithParamInterface<SequenceCase> {};

}  // namespace

TEST_P(LooperSequence, RunsForwardsThenBackwardsShowingTheEndFramesOncePerTurn) {
  Make(GetParam().frames);
  EXPECT_EQ(Run(static_cast<int>(GetParam().shown.size()), 0.08f), GetParam().shown);
}

INSTANTIATE_TEST_SUITE_P(
    Looper, LooperSequence,
    ::testing::Values(SequenceCase{"Three", 3, {"f1", "f2", "f1", "f0", "f1", "f2", "f1", "f0"}},
                      SequenceCase{"Two", 2, {"f1", "f0", "f1", "f0"}},
                      SequenceCase{"Four", 4, {"f1", "f2", "f3", "f2", "f1", "f0", "f1"}},
                      // One frame stays on it; with none the picture keeps what it had.
                      SequenceCase{"One", 1, {"f0", "f0", "f0"}},
                      SequenceCase{"None", 0, {"authored", "authored", "authored"}}),
    [](const ::testing::TestParamInfo<SequenceCase>& info) { return std::string(info.param.name); });

TEST_F(Looper, StepsOnceTheTimerReachesTheSpeedAndRestartsItFromZero) {
  Make(3);
  // 0.05 s frames: the timer reaches 0.08 on every second frame, and the 0.02 over is dropped.
  EXPECT_EQ(Run(6, 0.05f), (Strings{"authored", "f1", "f1", "f2", "f2", "f1"}));

  looper->m_clipSpeed = 0.25f;
  EXPECT_EQ(Run(4, 0.0625f), (Strings{"f1", "f1", "f1", "f0"}));
  EXPECT_EQ(looper->CurrentIndex(), 0);
  EXPECT_TRUE(looper->IsReversed());  // it turns on the next step
}

TEST_F(Looper, SwitchedOffOrWithoutAPictureItShowsNothingNew) {
  Make(3);
  looper->m_enabled = false;
  EXPECT_EQ(Run(3, 0.08f), (Strings{"authored", "authored", "authored"}));

  looper->m_enabled = true;
  looper->m_image = nullptr;
  Run(3, 0.08f);
  EXPECT_EQ(picture->GetSpriteName(), "authored");
  EXPECT_EQ(looper->CurrentIndex(), 1);  // 1, 2, then back to 1
  EXPECT_TRUE(looper->IsReversed());
}

TEST_F(Looper, AFrameListThatShrinksKeepsTheIndexInRange) {
  Make(4);
  Run(3, 0.08f);
  ASSERT_EQ(looper->CurrentIndex(), 3);
  looper->m_clips.resize(2);
  // From the new last frame it turns round.
  EXPECT_EQ(Run(3, 0.08f), (Strings{"f0", "f1", "f0"}));
}

TEST_F(Looper, TheFieldsAreAuthored) {
  Engine::ComponentRegistry registry;
  Engine::RegisterBuiltinComponents(registry);
  registry.Register<ClipLooper>("ClipLooper");
  Engine::LogCapture capture;
  Engine::SceneObject* built = Engine::DocumentLoader(world, registry)
                                   .InstantiateText(R"({"name": "Flame", "components": [{"type": "Picture"},
                                      {"type": "ClipLooper", "m_enabled": false, "m_image": ".", "m_clips": [],
                                       "m_clipSpeed": 0.12}]})",
                                                    "test.json");
  ASSERT_NE(built, nullptr);
  EXPECT_EQ(capture.Count(Engine::LogLevel::Error), 0);
  auto* authored = built->GetComponent<ClipLooper>();
  ASSERT_NE(authored, nullptr);
  EXPECT_FALSE(authored->m_enabled);
  EXPECT_EQ(authored->m_image, built->GetComponent<Engine::Picture>());
  EXPECT_TRUE(authored->m_clips.empty());
  EXPECT_FLOAT_EQ(authored->m_clipSpeed, 0.12f);
  EXPECT_FLOAT_EQ(ClipLooper().m_clipSpeed, 0.08f);
}
