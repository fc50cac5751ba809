// The authored tween components: each kind built from a JSON template and played by id, the other
// target, rebuilding the inner tween, empty ids, and the other-target reference through copies and
// bad documents.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

#include "engine/content/BuiltinComponents.h"
#include "engine/content/Clone.h"
#include "engine/content/ComponentRegistry.h"
#include "engine/content/Document.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Label.h"
#include "engine/ui/Picture.h"
#include "engine/ui/RectTransform.h"
#include "orvane/tween/CTweenChainer.h"
#include "orvane/tween/TweenComponents.h"
#include "orvane/tween/TweenFade.h"
#include "orvane/tween/TweenMove.h"
#include "orvane/tween/TweenRotation.h"

using namespace Orvane::Tween;
using Engine::SceneObject;
using Engine::Vec2;

namespace {

// Objects are loaded from JSON text and their tweens driven by hand, either through a local
// CTweenChainer that collects them from an object or by calling the component itself. The world's
// own update is not called, so time moves only with the explicit updates of 0.05 s. The
// parameterized suite sends one document per kind through the same load, play and check path, and
// the single tests cover rules that path does not reach. Final values are read from the engine
// components, not from the tweens.
constexpr float kFrame = 0.05f;

// The constructor registers the built-in and the tween components before a test can build
// anything, because the loader looks up component types in this registry. The world is declared
// after the registry and so is destroyed before it.
struct TweenComponents : ::testing::Test {
  TweenComponents() {
    Engine::RegisterBuiltinComponents(registry);
    RegisterTweenComponents(registry);
  }

  SceneObject* Build(const std::string& json) {
    return Engine::DocumentLoader(world, registry).InstantiateText(json, "test.json");
  }
  // Collects the tweens of the object and below, plays `id` and runs the group to its end.
  static void PlayToEnd(SceneObject* obj, const std::string& id) {
    // The chainer lives only for this call, so the caller checks the object after the chainer is
    // gone.
    CTweenChainer chainer;
    chainer.Add(obj, true);
    // A failed ASSERT returns from this helper only; the calling test goes on with its own checks.
    ASSERT_TRUE(chainer.PlayExistingTween({id}));
    // The bound of 1000 updates, 50 s of tween time, turns a tween that never ends into a failed
    // check below instead of a hang.
    for (int i = 0; i < 1000 && chainer.Update(kFrame); ++i) {}
    EXPECT_FALSE(chainer.IsPlaying());
  }

  Engine::ComponentRegistry registry;
  Engine::World world;
};

// A step's timing: linear, 0.2 s, type To (0) or By (1).
std::string Step(int type = 0) {
  // Equal minimum and maximum leave nothing to chance in the drawn duration, so the tests can
  // count frames: one update ends the wait and about four more cover the 0.2 s.
  return R"({"m_tweenType": )" + std::to_string(type) +
         R"(, "m_easeType": 0, "m_timeData": {"m_duration": {"m_min": 0.2, "m_max": 0.2}}})";
}

struct KindCase {
  // Becomes the last part of the test's name, so it must be unique among the cases and made of
  // letters, digits or underscores.
  const char* name;
  // Pasted between the brackets of a JSON array, so several entries need commas between them but
  // no outer brackets. A kind that animates another component lists that component here too.
  std::string components;  // the entries of the object's component list
  // Runs after the tween has ended, so it sees final values only.
  std::function<void(SceneObject*)> check;
};

class TweenComponentKinds : public TweenComponents, public ::testing::WithParamInterface<KindCase> {};

}  // namespace

TEST_P(TweenComponentKinds, AnAuthoredComponentPlaysItsStepsOnItsObject) {
  const KindCase& c = GetParam();
  // Must exist before Build, or errors logged while loading would be missed.
  Engine::LogCapture log;
  SceneObject* obj = Build(R"({"name": "Thing", "components": [)" + c.components + "]}");
  ASSERT_NE(obj, nullptr);
  EXPECT_EQ(log.Count(Engine::LogLevel::Error), 0) << (log.Lines().empty() ? "" : log.Lines()[0].text);
  // The Fade case is authored with the id "TW", so it also checks that ids match regardless of
  // case.
  PlayToEnd(obj, "tw");
  c.check(obj);
}

// The empty first argument leaves out the suite prefix. In these documents m_type goes with what
// is animated: 0 with a Picture, 1 with a CanvasGroup, 2 for the kinds that change the rect and 3
// with a Label. The Move case goes from (0, 0) to (30, 0) and (30, 40), then back by the same way,
// while MoveOnce stops at (30, 40) and so shows that the steps add up.
INSTANTIATE_TEST_SUITE_P(
    , TweenComponentKinds,
    ::testing::Values(
        KindCase{"Move",
                 R"({"type": "TweenMove", "m_tweenData": {"m_id": "tw"}, "m_type": 2,
                     "m_moveData": [{"m_pos": [30, 0], "m_tween": )" + Step(1) + R"(},
                                    {"m_pos": [0, 40], "m_tween": )" + Step(1) + R"(}],
                     "m_loopData": {"m_loopCount": 1, "m_loopType": 1}})",
                 // Two By steps there and, as a yoyo repeat, back again.
                 [](SceneObject* o) { EXPECT_EQ(o->GetRect()->GetAnchoredPosition(), (Vec2{0, 0})); }},
        KindCase{"MoveOnce",
                 R"({"type": "TweenMove", "m_tweenData": {"m_id": "tw"}, "m_type": 2,
                     "m_moveData": [{"m_pos": [30, 0], "m_tween": )" + Step(1) + R"(},
                                    {"m_pos": [0, 40], "m_tween": )" + Step(1) + R"(}]})",
                 [](SceneObject* o) { EXPECT_EQ(o->GetRect()->GetAnchoredPosition(), (Vec2{30, 40})); }},
        KindCase{"Fade",
                 R"({"type": "CanvasGroup", "alpha": 0.0},
                    {"type": "TweenFade", "m_tweenData": {"m_id": "TW"}, "m_type": 1,
                     "m_fadeData": [{"m_alpha": 0.25, "m_tween": )" + Step() + R"(}], "m_shouldFlipOnStart": true})",
                 [](SceneObject* o) {
                   EXPECT_FLOAT_EQ(o->GetComponent<Engine::CanvasGroup>()->m_alpha, 0.25f);
                   // The flag has to reach the inner tween; the alpha alone would not show it,
                   // because this group already starts at 0.
                   EXPECT_TRUE(o->GetComponent<TweenFade>()->GetTween()->ShouldFlipOnStart());
                 }},
        KindCase{"Scale",
                 R"({"type": "TweenScale", "m_tweenData": {"m_id": "tw"}, "m_type": 2,
                     "m_scaleData": [{"m_scale": [2, 3], "m_tween": )" + Step() + R"(}]})",
                 [](SceneObject* o) { EXPECT_EQ(o->GetRect()->GetLocalScale(), (Vec2{2, 3})); }},
        KindCase{"Rotation",
                 R"({"type": "TweenRotation", "m_tweenData": {"m_id": "tw"}, "m_type": 2,
                     "m_rotationData": [{"m_rotation": 45, "m_tween": )" + Step() + R"(}]})",
                 [](SceneObject* o) { EXPECT_NEAR(o->GetRect()->GetWorldRotation(), 45.0f, 0.01f); }},
        KindCase{"Color",
                 R"({"type": "Picture"},
                    {"type": "TweenColor", "m_tweenData": {"m_id": "tw"}, "m_type": 0,
                     "m_colorData": [{"m_color": [1, 0, 0, 0.5], "m_tween": )" + Step() + R"(}]})",
                 [](SceneObject* o) {
                   EXPECT_EQ(o->GetComponent<Engine::Picture>()->GetColor(), (Engine::Color{1, 0, 0, 0.5f}));
                 }},
        KindCase{"Number",
                 R"({"type": "Label", "text": "x"},
                    {"type": "TweenNumber", "m_tweenData": {"m_id": "tw"}, "m_type": 3,
                     "m_numData": {"m_from": 5, "m_to": 42, "m_easeType": 0,
                                   "m_timeData": {"m_duration": {"m_min": 0.2, "m_max": 0.2}}}})",
                 [](SceneObject* o) { EXPECT_EQ(o->GetComponent<Engine::Label>()->GetText(), "42"); }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(TweenComponents, TheRotationComponentTurnsTheShortWayFromAnglesAbove180) {
  SceneObject* obj = Build(R"({"name": "Hand", "rect": {"rotation": 270}, "components": [
      {"type": "TweenRotation", "m_tweenData": {"m_id": "tw"}, "m_type": 2,
       "m_rotationData": [{"m_rotation": 0, "m_tween": )" + Step() + R"(}]}]})");
  CTweenChainer chainer;
  chainer.Add(obj, false).PlayExistingTween({"tw"});
  // The first update ends the wait and the other two cover 0.1 s of 0.2 s, so the linear turn is
  // near -45, which reads as 315.
  for (int i = 0; i < 3; ++i) chainer.Update(kFrame);
  // From -90 up to 0: on the way it reads between 270 and 360, never through 180.
  EXPECT_GT(obj->GetRect()->GetWorldRotation(), 270.0f);
  while (chainer.Update(kFrame)) {}
  // 0 and 360 are the same angle, and fmod folds a reading of 360 to 0.
  EXPECT_NEAR(std::fmod(obj->GetRect()->GetWorldRotation(), 360.0f), 0.0f, 0.01f);
}

TEST_F(TweenComponents, AnOtherTargetIsAnimatedButTheTweenIsFoundThroughItsCarrier) {
  SceneObject* panel = Build(R"({"name": "Panel", "components": [
      {"type": "Picture"},
      {"type": "TweenFade", "m_tweenData": {"m_id": "tw_appear", "m_otherTarget": "Icon"}, "m_type": 0,
       "m_fadeData": [{"m_alpha": 0.0, "m_tween": )" + Step() + R"(}]}],
    "children": [{"name": "Icon", "components": [{"type": "Picture"}]}]})");
  SceneObject* icon = panel->Find("Icon");
  ASSERT_NE(icon, nullptr);
  // The argument is the carrier, which is the result when no other target is set.
  EXPECT_EQ(panel->GetComponent<TweenFade>()->m_tweenData.GetTweenObject(panel), icon);

  CTweenChainer chainer;
  chainer.Add(panel, false);  // the carrier's own tweens only
  ASSERT_TRUE(chainer.PlayExistingTween({"TW_APPEAR"}));
  while (chainer.Update(kFrame)) {}
  EXPECT_EQ(icon->GetComponent<Engine::Picture>()->GetAlpha(), 0.0f);
  // The panel has a Picture of its own, so a fade applied to the carrier by mistake would show
  // here.
  EXPECT_EQ(panel->GetComponent<Engine::Picture>()->GetAlpha(), 1.0f);
}

TEST_F(TweenComponents, TheOtherTargetFollowsCopiesAndReadsAsUnsetOnceGone) {
  SceneObject* parent = world.CreateObject("parent");
  SceneObject* panel = Build(R"({"name": "Panel", "components": [
      {"type": "TweenMove", "m_tweenData": {"m_id": "tw", "m_otherTarget": "Icon"}, "m_type": 2,
       "m_moveData": [{"m_pos": [10, 0], "m_tween": )" + Step(1) + R"(}]}],
    "children": [{"name": "Icon"}]})");
  SceneObject* copy = Engine::Clone(*panel, parent, registry);
  ASSERT_NE(copy, nullptr);
  // The copied reference points at the copy's own "Icon", not at the one below the source panel.
  EXPECT_EQ(copy->GetComponent<TweenMove>()->m_tweenData.m_otherTarget.Get(), copy->Find("Icon"));

  copy->Find("Icon")->Destroy();
  // The frame is ended after Destroy and before the reference is read again.
  world.EndFrame();
  auto* move = copy->GetComponent<TweenMove>();
  // With its target gone the tween falls back to its carrier, so the move below runs on the copy
  // itself.
  EXPECT_EQ(move->m_tweenData.GetTweenObject(copy), copy);
  PlayToEnd(copy, "tw");  // plays without touching the destroyed object
  // The source panel's icon has not moved, so the copy never fell back to the source's target.
  EXPECT_EQ(panel->Find("Icon")->GetRect()->GetAnchoredPosition(), (Vec2{0, 0}));
}

TEST_F(TweenComponents, AnOtherTargetThatIsNoObjectPathIsReported) {
  Engine::LogCapture log;
  SceneObject* obj = Build(R"({"name": "Thing", "components": [
      {"type": "TweenFade", "m_tweenData": {"m_id": "tw", "m_otherTarget": 3}}]})");
  // A bad reference costs only the reference: the object and its component are still created.
  ASSERT_NE(obj, nullptr);
  EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "expected an object path, found an integer"));
  EXPECT_EQ(obj->GetComponent<TweenFade>()->m_tweenData.m_otherTarget.Get(), nullptr);
}

TEST_F(TweenComponents, SettingUpAPlayingComponentDropsItsRunningTween) {
  SceneObject* obj = Build(R"({"name": "Thing", "components": [
      {"type": "TweenMove", "m_tweenData": {"m_id": "tw"}, "m_type": 2,
       "m_moveData": [{"m_pos": [100, 0], "m_tween": )" + Step(1) + R"(}]}]})");
  auto* move = obj->GetComponent<TweenMove>();
  // Without a chainer the test itself has to set the component up before playing it.
  move->Setup();
  move->Play();
  for (int i = 0; i < 3; ++i) move->UpdateTween(kFrame);
  // About (50, 0) after one waiting and two moving updates. It is kept as read, so the later
  // comparison can be exact.
  const Vec2 halfway = obj->GetRect()->GetAnchoredPosition();
  ASSERT_GT(halfway.x, 0.0f);

  move->Setup();
  EXPECT_FALSE(move->IsPlaying());
  EXPECT_FALSE(move->UpdateTween(kFrame));
  // Setting up again leaves the object where it was, with no jump to the start or to the end.
  EXPECT_EQ(obj->GetRect()->GetAnchoredPosition(), halfway);
}

TEST_F(TweenComponents, AComponentWithoutIdPlaysOnlyWhenEverythingOrItselfIsPlayed) {
  SceneObject* obj = Build(R"({"name": "Thing", "components": [
      {"type": "TweenScale", "m_type": 2, "m_scaleData": [{"m_scale": [2, 2], "m_tween": )" + Step() + R"(}]}]})");
  CTweenChainer chainer;
  chainer.Add(obj, true);
  // Neither an empty string nor the object's name finds a tween without an id, so nothing is
  // played.
  EXPECT_FALSE(chainer.PlayExistingTween({"", "Thing"}));
  EXPECT_EQ(chainer.GetExistingTween(""), nullptr);

  // Playing everything uses no ids, so this reaches the tween that the lookups above could not
  // find.
  chainer.PlayExistingAll();
  while (chainer.Update(kFrame)) {}
  EXPECT_EQ(obj->GetRect()->GetLocalScale(), (Vec2{2, 2}));
}
