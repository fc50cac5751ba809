// The code-built tween shortcuts (pulse, fades, slides, turn) and the replaying wrapper.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "engine/core/World.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Picture.h"
#include "engine/ui/RectTransform.h"
#include "orvane/tween/CTweenChainer.h"
#include "orvane/tween/Tweener.h"

using namespace Orvane::Tween;
using Engine::SceneObject;
using Engine::Vec2;

namespace {

// Builds tweens with the shortcuts, steps them by hand in fixed 0.05 s updates and checks what
// they leave on a scene object. The fixture supplies one object with a rectangle and a picture,
// and Trace plays a tween to its end while sampling one value. The slide and wrapper tests step
// their tweens themselves, because they count updates or interrupt a run. State set between
// building and playing shows which of the two moments a shortcut reads.
constexpr float kFrame = 0.05f;

struct Shortcuts : ::testing::Test {
  // Declaration order matters: each initializer below uses a member declared above it.
  Engine::World world;
  SceneObject* obj = world.CreateObject("thing");
  Engine::RectTransform* rect = obj->GetRect();
  Engine::Picture* picture = obj->AddComponent<Engine::Picture>();

  // Plays the tween and gives the values `read` returns after each update, to its end.
  template <class Read>
  static std::vector<float> Trace(ITween& tween, Read read) {
    std::vector<float> values;
    tween.Play();
    // The cap of 1000 updates (50 s of tween time) makes a tween that never ends fail its checks
    // instead of hanging.
    for (int i = 0; i < 1000 && tween.UpdateTween(kFrame); ++i) values.push_back(read());
    // The update that returns false still writes the end value, so it is sampled here; this also
    // keeps the result non-empty for Min and Max.
    values.push_back(read());
    return values;
  }
  static float Max(const std::vector<float>& v) { return *std::max_element(v.begin(), v.end()); }
  static float Min(const std::vector<float>& v) { return *std::min_element(v.begin(), v.end()); }
};

}  // namespace

TEST_F(Shortcuts, PulseGoesOutAndBackToTheScaleTheElementHadWhenPlayed) {
  auto pulse = Tweener::Pulse(obj, 1.5f, 0.2f);
  EXPECT_FALSE(pulse->IsPlaying()) << "not played yet";
  // Set after building but before playing, so the pulse must return to 2. The 1.5 is an absolute
  // scale, not a factor: the low point is 1.5, not 3.
  rect->SetLocalScale({2, 2});
  const std::vector<float> xs = Trace(*pulse, [&] { return rect->GetLocalScale().x; });
  EXPECT_NEAR(Min(xs), 1.5f, 0.01f);
  EXPECT_EQ(rect->GetLocalScale(), (Vec2{2, 2}));
}

TEST_F(Shortcuts, FadesJumpToTheFarSideFirst) {
  struct Case {
    std::unique_ptr<CTweenFade> fade;
    float first;  // the opacity it starts from, whatever it was
    float last;
  };
  Case cases[] = {{Tweener::FadeIn(obj, TargetType::Image, 0.2f), 0.0f, 1.0f},
                  {Tweener::FadeOut(obj, TargetType::Image, 0.2f), 1.0f, 0.0f},
                  {Tweener::Fade(obj, 0.4f, TargetType::Image, 0.2f), 1.0f, 0.4f}};
  for (Case& c : cases) {
    picture->SetAlpha(0.5f);
    const std::vector<float> alphas = Trace(*c.fade, [&] { return picture->GetAlpha(); });
    // The first update does not advance the value yet, so this sample is the exact start, not the
    // 0.5 set above.
    EXPECT_FLOAT_EQ(alphas.front(), c.first);
    EXPECT_FLOAT_EQ(alphas.back(), c.last);
  }
}

TEST_F(Shortcuts, FadeInOutRisesFromZeroToOneAndFallsBack) {
  auto* group = obj->AddComponent<Engine::CanvasGroup>();
  group->m_alpha = 0.7f;
  auto fade = Tweener::FadeInOut(obj, 0.2f, TargetType::Group);
  const std::vector<float> alphas = Trace(*fade, [&] { return group->m_alpha; });
  EXPECT_FLOAT_EQ(alphas.front(), 0.0f);
  EXPECT_FLOAT_EQ(Max(alphas), 1.0f);
  EXPECT_FLOAT_EQ(alphas.back(), 0.0f);
}

TEST_F(Shortcuts, SlidesStartOffsetAndComeBack) {
  struct Case {
    std::unique_ptr<CTweenMove> (*make)(Engine::RectTransform*);
    Vec2 offset;   // where the element is put at once, from its place
    int updates;   // how long the way back takes
  };
  // The fixed slides take 0.1 s whatever duration they are given.
  const Case cases[] = {
      {[](Engine::RectTransform* r) { return Tweener::Slide(r, {30, 0}, 0.5f); }, {-30, 0}, 12},
      {[](Engine::RectTransform* r) { return Tweener::SlideFromBottom(r, 5.0f); }, {0, -10}, 4},
      {[](Engine::RectTransform* r) { return Tweener::SlideFromRight(r, 5.0f); }, {10, 0}, 4},
  };
  for (const Case& c : cases) {
    rect->SetAnchoredPosition({7, 7});
    // Made only after the position is set, because building a slide already moves the element:
    // {30, 0} puts it at (-23, 7) before Play.
    std::unique_ptr<CTweenMove> slide = c.make(rect);
    EXPECT_EQ(rect->GetAnchoredPosition(), (Vec2{7, 7}) + c.offset);
    slide->Play();
    // Counts the final update that returns false too: 0.5 s is 10 steps plus 2 more updates, 0.1 s
    // is 2 plus 2.
    int updates = 1;
    while (slide->UpdateTween(kFrame)) ++updates;
    EXPECT_EQ(updates, c.updates);
    EXPECT_EQ(rect->GetAnchoredPosition(), (Vec2{7, 7}));
  }
}

TEST_F(Shortcuts, RotateByTurnsFromWhereverTheElementIs) {
  rect->SetLocalRotation(30);
  auto turn = Tweener::RotateBy(obj, 90, 0.2f);
  Trace(*turn, [] { return 0.0f; });
  EXPECT_NEAR(rect->GetWorldRotation(), 120.0f, 0.01f);
  // Replaying the same tween adds to the current angle: 30 + 90 = 120, then 120 + 90 = 210.
  Trace(*turn, [] { return 0.0f; });
  EXPECT_NEAR(rect->GetWorldRotation(), 210.0f, 0.01f);
}

TEST_F(Shortcuts, TheWrapperFinishesARunningTweenBeforePlayingItAgain) {
  auto turn = std::shared_ptr<ITween>(Tweener::RotateBy(obj, 90, 0.2f));
  Tweener wrapper(turn);
  wrapper.Play();
  wrapper.Update(kFrame);
  wrapper.Update(kFrame);
  wrapper.Play();  // the first turn ends at 90 at once; the second goes on from there
  EXPECT_NEAR(rect->GetWorldRotation(), 90.0f, 0.01f);
  while (wrapper.Update(kFrame)) {}
  EXPECT_NEAR(rect->GetWorldRotation(), 180.0f, 0.01f);
  EXPECT_FALSE(wrapper.Update(kFrame));

  // A shortcut's tween plays in a chainer like any other.
  CTweenChainer chainer;
  bool done = false;
  // The chainer gets a raw pointer, so `turn` has to stay alive while it plays; this third turn
  // goes from 180 to 270.
  chainer.PlayOnly({turn.get()}, [&] { done = true; });
  while (chainer.Update(kFrame)) {}
  EXPECT_TRUE(done);
  EXPECT_NEAR(rect->GetWorldRotation(), 270.0f, 0.01f);
}
