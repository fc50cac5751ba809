// The tween kinds over real elements: steps built from records and the element's values at Play,
// To and By, the fade's flip, the two rotation variants, colour and number, and authored records.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/content/Fields.h"
#include "engine/core/World.h"
#include "engine/platform/Random.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Label.h"
#include "engine/ui/Picture.h"
#include "engine/ui/RectTransform.h"
#include "orvane/tween/CTweenColor.h"
#include "orvane/tween/CTweenFade.h"
#include "orvane/tween/CTweenMove.h"
#include "orvane/tween/CTweenNumber.h"
#include "orvane/tween/CTweenRotation.h"
#include "orvane/tween/CTweenRotationV2.h"
#include "orvane/tween/CTweenScale.h"

using namespace Orvane::Tween;
using Engine::Color;
using Engine::SceneObject;
using Engine::Vec2;
using Orvane::Core::TimeData;

namespace {

// Runs tweens on real scene objects and checks what lands on the element after chosen updates. A
// tween is built from records or a short constructor, Play or Start begins it, and UpdateTween
// then writes values until it returns false. The first update of a step shows its start and spends
// no time, so the tests make one small update before the one that counts. To ends at the record's
// value, while By adds the value to where the step began. The fixture gives every test a new world
// and element, and RunToEnd finishes a tween whose halfway values were already checked.
TweenData By(float duration) { return TweenData(TweenType::By, Easing::Linear, TimeData(duration)); }
TweenData To(float duration) { return TweenData(TweenType::To, Easing::Linear, TimeData(duration)); }

struct TweenKinds : ::testing::Test {
  // Declared first because the initialisers below run in declaration order and each needs the one
  // before it. The pointers refer to objects of this world, so they are good only until the object
  // is destroyed.
  Engine::World world;
  SceneObject* go = world.CreateObject("thing");
  Engine::RectTransform* rect = go->GetRect();
  Engine::Picture* picture = go->AddComponent<Engine::Picture>();

  // Advances until the tween ends; returns the number of updates.
  static int RunToEnd(ITween& tween, float dt) {
    // Starts at 1 because the update that returns false ends the loop without being counted in it.
    // A tween that repeats without end would keep this loop running for ever.
    int n = 1;
    while (tween.UpdateTween(dt)) ++n;
    return n;
  }
};

}  // namespace

TEST_F(TweenKinds, MoveByStepsStartsWhereverTheElementIs) {
  rect->SetAnchoredPosition({10, 10});
  CTweenMove move("m", TargetType::Rect, go, {MoveData({100, 0}, By(1)), MoveData({0, 50}, By(1))});
  move.Play();
  // Five seconds is far more than the one-second step, yet the surplus is not carried over. The
  // first update shows the start, the second ends step one at 10 + 100 = 110, and step two has not
  // moved y yet.
  move.UpdateTween(5.0f);
  move.UpdateTween(5.0f);
  EXPECT_EQ(rect->GetAnchoredPosition(), (Vec2{110, 10}));
  // The third update opens step two and the fourth ends it at 10 + 50 = 60. The && skips the
  // fourth if the third already reported the end.
  EXPECT_FALSE(move.UpdateTween(5.0f) && move.UpdateTween(5.0f));
  EXPECT_EQ(rect->GetAnchoredPosition(), (Vec2{110, 60}));

  // Played again, it goes on from there.
  move.Play();
  // The offsets are added to what the element holds at this Play: x goes 110 + 100 = 210, then y
  // goes 60 + 50 = 110.
  move.UpdateTween(5.0f);
  move.UpdateTween(5.0f);
  EXPECT_EQ(rect->GetAnchoredPosition(), (Vec2{210, 60}));
  RunToEnd(move, 5.0f);
  EXPECT_EQ(rect->GetAnchoredPosition(), (Vec2{210, 110}));
}

TEST_F(TweenKinds, MoveToPassesThroughTheEasedPath) {
  rect->SetAnchoredPosition({0, 100});
  CTweenMove move(go, Vec2{40, 0}, 1.0f, Easing::OutQuad, TargetType::Image);
  EXPECT_EQ(move.TweenId(), "thing");  // no id given: the object's name
  move.Start();
  move.UpdateTween(0.1f);
  // Halfway in time is 0.75 of the way, so x is 0.75 * 40 = 30 and y is 100 - 0.75 * 100 = 25.
  move.UpdateTween(0.5f);
  EXPECT_EQ(rect->GetAnchoredPosition(), (Vec2{30, 25}));  // out-quad at 0.5 is 0.75
}

TEST_F(TweenKinds, ByStepsAfterAToStepAddToItsEnd) {
  rect->SetLocalScale({1, 1});
  // The chain runs 3, 3 then 2, 3.5 then 2.5, 4. The scale of 1, 1 set above does not enter the
  // result, because a To step fixes its own end.
  CTweenScale scale("s", TargetType::Rect, go,
                    {ScaleData({3, 3}, To(1)), ScaleData({-1, 0.5f}, By(1)), ScaleData({0.5f, 0.5f}, By(1))});
  scale.Play();
  RunToEnd(scale, 5.0f);
  EXPECT_EQ(rect->GetLocalScale(), (Vec2{2.5f, 4.0f}));
}

TEST_F(TweenKinds, LoopGivenAtConstructionRunsThereAndBack) {
  CTweenMove move("m", TargetType::Rect, go, {MoveData({10, 0}, To(1))}, LoopData(1, Loop::Yoyo));
  move.Play();
  // One repeat in Yoyo makes two legs. At this dt each leg takes two updates, one showing its
  // start and one passing its end, which gives 4.
  EXPECT_EQ(RunToEnd(move, 5.0f), 4);
  EXPECT_EQ(rect->GetAnchoredPosition(), (Vec2{0, 0}));
}

TEST_F(TweenKinds, FadeWithFlipStartsFromTheFarSide) {
  struct Case {
    std::vector<FadeData> records;
    // Set to the opposite of firstValue in both cases, so a fade that skipped the flip would fail
    // the first check.
    float before;      // the element's opacity when played
    float firstValue;  // what the first update shows
    float last;
  };
  // The first record alone picks the side to start from: 0.2 gives a start of 1, although the
  // sequence ends at 0.5.
  const Case cases[] = {
      {{FadeData(1.0f, To(1))}, 1.0f, 0.0f, 1.0f},                         // to visible: from transparent
      {{FadeData(0.2f, To(1)), FadeData(0.5f, To(1))}, 0.0f, 1.0f, 0.5f},  // to half: from opaque
  };
  for (const Case& c : cases) {
    picture->SetAlpha(c.before);
    CTweenFade fade("f", TargetType::Image, go, c.records, true);
    fade.Play();
    EXPECT_EQ(picture->GetAlpha(), c.firstValue);  // flipped at once, by Play
    fade.UpdateTween(0.1f);
    EXPECT_EQ(picture->GetAlpha(), c.firstValue);
    fade.UpdateTween(0.5f);
    // Halfway through the first record: (0 + 1) / 2 = 0.5 in the first case and (1 + 0.2) / 2 =
    // 0.6 in the second.
    EXPECT_NEAR(picture->GetAlpha(), (c.firstValue + c.records[0].m_alpha) / 2, 1e-6f);
    RunToEnd(fade, 5.0f);
    EXPECT_EQ(picture->GetAlpha(), c.last);
  }
}

TEST_F(TweenKinds, FadeWithoutFlipStartsFromTheCurrentOpacity) {
  picture->SetAlpha(0.6f);
  CTweenFade fade(go, 0.0f, 1.0f, TargetType::Image);
  fade.Play();
  // Play without the flip must not touch the opacity; halfway to 0 it is then 0.6 / 2 = 0.3.
  EXPECT_EQ(picture->GetAlpha(), 0.6f);
  fade.UpdateTween(0.1f);
  fade.UpdateTween(0.5f);
  EXPECT_NEAR(picture->GetAlpha(), 0.3f, 1e-6f);
}

TEST_F(TweenKinds, FadingAGroupInGivesItInputBackAtTheEnd) {
  SceneObject* panel = world.CreateObject("panel");
  CTweenFade fade(panel, 1.0f, 1.0f, TargetType::Group, true);
  fade.Play();
  // Looked up only now because the panel is created without a group; the fade's target adds one.
  auto* group = panel->GetComponent<Engine::CanvasGroup>();
  ASSERT_NE(group, nullptr);
  // The flip has written opacity 0, and a group takes input only at full opacity.
  EXPECT_FALSE(group->m_interactable);
  fade.UpdateTween(0.1f);
  // Brings the opacity to 0.99, just short of the point where input returns, so a looser threshold
  // would show up here.
  fade.UpdateTween(0.99f);
  EXPECT_FALSE(group->m_blocksRaycasts);
  RunToEnd(fade, 0.5f);
  EXPECT_TRUE(group->m_interactable);
  EXPECT_TRUE(group->m_blocksRaycasts);
}

TEST_F(TweenKinds, RotationTakesTheShortWayAndV2TheWayItIsGiven) {
  struct Case {
    const char* name;
    bool v2;
    TweenType type;
    float angle;
    float startLocal;  // the rotation written on the first update
    float middle;
    float end;
  };
  // The plain variant takes 270 as -90 before it mixes, and V2 keeps 270. For To 0 the midpoints
  // are -45 and 135. For By 90 both end at 270 + 90 = 360, since the end comes from the unreduced
  // angle, so the plain variant passes (-90 + 360) / 2 = 135 and V2 passes 315.
  const Case cases[] = {
      {"To 0 from 270", false, TweenType::To, 0.0f, -90.0f, -45.0f, 0.0f},
      {"To 0 from 270, V2", true, TweenType::To, 0.0f, 270.0f, 135.0f, 0.0f},
      {"By 90 from 270", false, TweenType::By, 90.0f, -90.0f, 135.0f, 360.0f},
      {"By 90 from 270, V2", true, TweenType::By, 90.0f, 270.0f, 315.0f, 360.0f},
  };
  for (const Case& c : cases) {
    // Set again for each case, because the one before leaves the element at 0 or 360.
    rect->SetLocalRotation(270.0f);
    const std::vector<RotationData> data{RotationData(c.angle, TweenData(c.type, Easing::Linear, TimeData(1.0f)))};
    std::unique_ptr<ITween> tween;
    if (c.v2) tween = std::make_unique<CTweenRotationV2>("r", TargetType::Rect, go, data);
    else tween = std::make_unique<CTweenRotation>("r", TargetType::Rect, go, data);
    tween->Play();
    tween->UpdateTween(0.1f);
    EXPECT_NEAR(rect->GetLocalRotation(), c.startLocal, 1e-3f) << c.name;
    tween->UpdateTween(0.5f);
    EXPECT_NEAR(rect->GetLocalRotation(), c.middle, 1e-3f) << c.name;
    RunToEnd(*tween, 1.0f);
    EXPECT_NEAR(rect->GetLocalRotation(), c.end, 1e-3f) << c.name;
  }
}

TEST_F(TweenKinds, RotationReducesTheStartOfEveryStep) {
  // The second step starts at the first one's end, 200, which is taken as -160.
  rect->SetLocalRotation(0.0f);
  CTweenRotation turn("r", TargetType::Rect, go,
                      {RotationData(200.0f, To(1)), RotationData(40.0f, By(1))});
  turn.Play();
  turn.UpdateTween(5.0f);
  turn.UpdateTween(5.0f);
  EXPECT_NEAR(rect->GetLocalRotation(), 200.0f, 1e-3f);
  // Opens step two. -160 is the same direction as 200, so nothing visibly jumps, but the step now
  // covers 400 degrees to reach 240 instead of 40.
  turn.UpdateTween(5.0f);
  EXPECT_NEAR(rect->GetLocalRotation(), -160.0f, 1e-3f);
  RunToEnd(turn, 5.0f);
  EXPECT_NEAR(rect->GetLocalRotation(), 240.0f, 1e-3f);  // By from the unreduced 200
}

TEST_F(TweenKinds, ColourMixesAllFourChannels) {
  picture->SetColor({1, 1, 1, 1});
  CTweenColor colour(go, Color{0, 0.5f, 1, 0}, 1.0f, 0.0f, Easing::Linear, TargetType::Image);
  colour.Play();
  colour.UpdateTween(0.1f);
  // Halfway from 1, 1, 1, 1: red is 0.5, green (1 + 0.5) / 2 = 0.75, blue stays 1 and alpha is
  // 0.5.
  colour.UpdateTween(0.5f);
  EXPECT_EQ(picture->GetColor(), (Color{0.5f, 0.75f, 1, 0.5f}));
  RunToEnd(colour, 1.0f);
  EXPECT_EQ(picture->GetColor(), (Color{0, 0.5f, 1, 0}));

  // Adds to the colour the first tween left, 0, 0.5, 1, 0, alpha included.
  CTweenColor back("c", TargetType::Image, go, {ColorData(Color{0.25f, 0.25f, 0, 0.5f}, By(1))});
  back.Play();
  RunToEnd(back, 5.0f);
  EXPECT_EQ(picture->GetColor(), (Color{0.25f, 0.75f, 1, 0.5f}));
}

TEST_F(TweenKinds, NumberCountsWhateverTheLabelShowed) {
  SceneObject* score = world.CreateObject("score");
  auto* label = score->AddComponent<Engine::Label>();
  // A text unlike either end of the count, so the "0" below shows that the start comes from the
  // record and not from the label.
  label->SetText("999");
  CTweenNumber number("n", TargetType::Text, score, NumberData(0, 100, Easing::Linear, TimeData(1.0f)));
  number.Play();
  number.UpdateTween(0.1f);
  EXPECT_EQ(label->GetText(), "0");
  number.UpdateTween(0.375f);
  EXPECT_EQ(label->GetText(), "38");  // 37.5, half away from zero
  RunToEnd(number, 0.5f);
  EXPECT_EQ(label->GetText(), "100");
}

TEST_F(TweenKinds, NoRecordsPlayNothing) {
  CTweenMove move("m", TargetType::Rect, go, std::vector<MoveData>());
  CTweenFade fade("f", TargetType::Image, go, std::vector<FadeData>(), true);
  int calls = 0;
  // Completion is still reported, exactly once over Start and the update below, so a caller
  // waiting for the callback is not left hanging.
  move.SetCompleteCallback([&] { ++calls; }).Start();
  fade.Start();
  EXPECT_FALSE(move.IsPlaying());
  EXPECT_FALSE(fade.IsPlaying());
  EXPECT_FALSE(move.UpdateTween(0.1f));
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(picture->GetAlpha(), 1.0f);  // no flip without a record to flip for
}

TEST_F(TweenKinds, ElementDestroyedMidTweenIsLeftAlone) {
  int calls = 0;
  CTweenMove move("m", TargetType::Image, go, {MoveData({100, 0}, To(1))});
  move.SetCompleteCallback([&] { ++calls; }).Start();
  move.UpdateTween(0.1f);
  move.UpdateTween(0.25f);
  // Destroy only marks the object; EndFrame frees it. The fixture's go, rect and picture must not
  // be used after that.
  go->Destroy();
  world.EndFrame();
  // A quarter second is already spent, so three updates reach exactly 1.0 and a fourth is needed
  // to end the step. The timing runs on without an element, and the callback still comes.
  EXPECT_EQ(RunToEnd(move, 0.25f), 4);
  EXPECT_EQ(calls, 1);
  move.Play();  // from nothing to read: harmless
  RunToEnd(move, 1.0f);
}

TEST_F(TweenKinds, TweenForAChannelItsTargetTypeLacksChangesNothing) {
  rect->SetAnchoredPosition({1, 2});
  // A group target has no placement channel, so the tween runs its time with nothing to write to.
  CTweenMove move("m", TargetType::Group, go, {MoveData({100, 0}, To(1))});
  move.Play();
  RunToEnd(move, 1.0f);
  EXPECT_EQ(rect->GetAnchoredPosition(), (Vec2{1, 2}));
}

TEST_F(TweenKinds, RangesAreDrawnFromTheWorldsGenerator) {
  // The same seed gives the same durations, so a replay plays the same animation.
  auto updatesWithSeed = [](uint64_t seed, Engine::Random& random) {
    Engine::World w;
    // Seeded and installed before any tween exists, so that every draw comes from this generator.
    // The caller owns it and can inspect its state after the world is gone.
    random.Seed(seed);
    w.GetServices().random = &random;
    SceneObject* obj = w.CreateObject("o");
    const Orvane::Core::RangeData range(1.0f, 3.0f);
    std::vector<int> updates;
    for (int i = 0; i < 5; ++i) {
      // From the second round on the object is already at 10, 0, which is harmless: only the
      // number of updates is compared, and that depends on the drawn duration.
      CTweenMove move(obj, Vec2{10, 0}, range, Easing::Linear, TargetType::Rect);
      move.Play();
      updates.push_back(RunToEnd(move, 0.01f));
    }
    return updates;
  };
  Engine::Random first, second;
  const std::vector<int> a = updatesWithSeed(7, first);
  EXPECT_EQ(updatesWithSeed(7, second), a);
  Engine::Random fresh(7);
  // An untouched generator with seed 7 would give the same next bits as the fresh one, so a
  // difference proves that numbers were taken.
  EXPECT_NE(first.NextBits(), fresh.NextBits());  // the tweens drew from the world's generator
  for (int n : a) {
    // At 0.01 s per update, 1 s is 100 updates and 3 s is 300. The upper bound leaves two more,
    // for the update that shows the start and the one that passes the end.
    EXPECT_GE(n, 100);
    EXPECT_LE(n, 302);
  }
}

TEST(TweenRecords, AuthoredFieldsByNameWithEnumsAsIntegers) {
  const Engine::Json json = Engine::Json::parse(R"({
    "m_pos": [5, 6],
    "m_tween": {"m_tweenType": 1, "m_easeType": 23,
                "m_timeData": {"m_duration": {"m_min": 0.5, "m_max": 1.5}, "m_delay": {"m_min": 0.25, "m_max": 0.25}}}
  })");
  MoveData move;
  Engine::ReadContext ctx;
  ASSERT_TRUE(Engine::ReadRecord(json, move, ctx));
  EXPECT_EQ(move.m_pos, (Vec2{5, 6}));
  // The file holds 1 and 23, so renumbering either enum would change the meaning of authored
  // records.
  EXPECT_EQ(move.m_tween.m_tweenType, TweenType::By);
  EXPECT_EQ(move.m_tween.m_easeType, Easing::OutBack);
  EXPECT_EQ(move.m_tween.m_timeData.m_duration.m_max, 1.5f);
  EXPECT_EQ(move.m_tween.m_timeData.m_delay.m_min, 0.25f);

  const Engine::Json number = Engine::WriteRecord(NumberData(1, 2, Easing::InQuad, TimeData(3.0f)));
  std::vector<std::string> keys;
  for (const auto& item : number.items()) keys.push_back(item.key());
  // Order is checked as well as names; sorted by letter, m_easeType would come first.
  EXPECT_EQ(keys, (std::vector<std::string>{"m_from", "m_to", "m_easeType", "m_timeData"}));
  EXPECT_EQ(number["m_easeType"], 1);

  FadeData fade;
  // Writes and reads back, so a field that only one direction handles is caught. The single delay
  // of 0.1 must come back as the range's maximum.
  ASSERT_TRUE(Engine::ReadRecord(Engine::WriteRecord(FadeData(0.5f, 2.0f, Easing::InCubic, 0.1f)), fade, ctx));
  EXPECT_EQ(fade.m_alpha, 0.5f);
  EXPECT_EQ(fade.m_tween.m_easeType, Easing::InCubic);
  EXPECT_EQ(fade.m_tween.m_timeData.m_delay.m_max, 0.1f);
}
