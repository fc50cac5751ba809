// The target adapters over real elements, and the factory that picks them.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Label.h"
#include "engine/ui/Picture.h"
#include "engine/ui/RectTransform.h"
#include "orvane/tween/CTween.h"
#include "orvane/tween/TargetGroup.h"
#include "orvane/tween/TargetImage.h"
#include "orvane/tween/TargetRect.h"
#include "orvane/tween/TargetText.h"
#include "orvane/tween/TweenTargetFactory.h"

using namespace Orvane::Tween;
using Engine::Color;
using Engine::SceneObject;
using Engine::Vec2;

namespace {

// Drives the target adapters directly, without a tween, and compares what they read and write with
// the state of the real element. Values travel in a data object per channel, such as move or fade,
// and the adapter fills it from the element or applies it. Read and Write wrap that exchange so a
// test can name a channel and pass plain values. The other tests cover which channels the factory
// grants, how each adapter converts values, and what happens when the element is missing or has
// been destroyed.
struct TweenTargets : ::testing::Test {
  Engine::World world;
  SceneObject* Make(const std::string& name, SceneObject* parent = nullptr) { return world.CreateObject(name, parent); }

  template <class T>
  static TweenValues Read(ITweenTarget<T>& target) {
    // Starts out empty, so an adapter that has nothing to read gives back an empty result. The
    // explicit T at the call selects which of the adapter's channel interfaces is used.
    T data;
    return target.GetTargetData(data).TargetData;
  }
  template <class T>
  static void Write(ITweenTarget<T>& target, TweenValues values) {
    T data;
    data.TargetData = values;
    target.SetTargetData(data);
  }
};

}  // namespace

TEST_F(TweenTargets, FactorySupportsExactlyTheChannelsOfEachAdapter) {
  SceneObject* go = Make("all");
  go->AddComponent<Engine::Picture>();
  SceneObject* text = Make("text");
  text->AddComponent<Engine::Label>();

  struct Row {
    TargetType type;
    bool move, rotation, scale, fade, color, number;
  };
  // One row per target type, with the flags in the order of the channels above. A label can take
  // colour and numbers but no placement, and a group can only fade.
  const Row rows[] = {
      {TargetType::Image, true, true, true, true, true, false},
      {TargetType::Group, false, false, false, true, false, false},
      {TargetType::Rect, true, true, true, false, false, false},
      {TargetType::Text, false, false, false, true, true, true},
  };
  for (const Row& r : rows) {
    // The text row needs an object with a Label; the other rows share the one with a Picture.
    SceneObject* obj = r.type == TargetType::Text ? text : go;
    const int type = static_cast<int>(r.type);
    // Compared with the flag in both directions, so a channel granted by mistake fails just like a
    // missing one.
    EXPECT_EQ(TweenTargetFactory<TweenMoveData>::Create(r.type, obj) != nullptr, r.move) << type;
    EXPECT_EQ(TweenTargetFactory<TweenRotationData>::Create(r.type, obj) != nullptr, r.rotation) << type;
    EXPECT_EQ(TweenTargetFactory<TweenScaleData>::Create(r.type, obj) != nullptr, r.scale) << type;
    EXPECT_EQ(TweenTargetFactory<TweenFadeData>::Create(r.type, obj) != nullptr, r.fade) << type;
    EXPECT_EQ(TweenTargetFactory<TweenColorData>::Create(r.type, obj) != nullptr, r.color) << type;
    EXPECT_EQ(TweenTargetFactory<TweenNumberData>::Create(r.type, obj) != nullptr, r.number) << type;
  }
  // A value outside the enumeration and a null object must both give null rather than an adapter.
  EXPECT_EQ(TweenTargetFactory<TweenFadeData>::Create(static_cast<TargetType>(7), go), nullptr);
  EXPECT_EQ(TweenTargetFactory<TweenFadeData>::Create(TargetType::Image, nullptr), nullptr);
}

TEST_F(TweenTargets, RectMovesScalesAndTurns) {
  SceneObject* go = Make("rect");
  TargetRect target(go);
  go->GetRect()->SetAnchoredPosition({10, 20});
  go->GetRect()->SetLocalScale({2, 3});
  EXPECT_EQ(Read<TweenMoveData>(target), (TweenValues{10, 20}));
  EXPECT_EQ(Read<TweenScaleData>(target), (TweenValues{2, 3}));

  // Written through the same adapter but checked on the element itself, so a read and a write that
  // were wrong in the same way could not hide each other.
  Write<TweenMoveData>(target, {-5, 6});
  Write<TweenScaleData>(target, {0.5f, 0.25f});
  EXPECT_EQ(go->GetRect()->GetAnchoredPosition(), (Vec2{-5, 6}));
  EXPECT_EQ(go->GetRect()->GetLocalScale(), (Vec2{0.5f, 0.25f}));
}

TEST_F(TweenTargets, RotationIsReadInWholeWorldDegreesWithHalvesToEven) {
  SceneObject* go = Make("turn");
  TargetRect target(go);
  // The angle is brought into one turn first and rounded afterwards: -90 becomes 270 and 450
  // becomes 90, but 359.6 rounds up to 360 and is not wrapped to 0. Halves go to the even
  // neighbour, so 12.5 gives 12 and 13.5 gives 14.
  const std::pair<float, float> cases[] = {{359.6f, 360.0f}, {12.5f, 12.0f}, {13.5f, 14.0f},
                                           {-90.0f, 270.0f}, {450.0f, 90.0f}, {0.4f, 0.0f}};
  for (auto [local, expected] : cases) {
    go->GetRect()->SetLocalRotation(local);
    EXPECT_EQ(Read<TweenRotationData>(target), TweenValues(expected)) << local;
  }
}

TEST_F(TweenTargets, RotationIsWrittenInWorldSpace) {
  SceneObject* parent = Make("parent");
  parent->GetRect()->SetLocalRotation(30.0f);
  SceneObject* child = Make("child", parent);
  TargetRect target(child);
  // The parent already contributes 30 degrees, so reaching 90 in the world takes a local rotation
  // of 90 - 30 = 60. Writing 90 as the local angle would give 120.
  Write<TweenRotationData>(target, TweenValues(90.0f));
  EXPECT_NEAR(child->GetRect()->GetWorldRotation(), 90.0f, 1e-3f);
  EXPECT_NEAR(child->GetRect()->GetLocalRotation(), 60.0f, 1e-3f);
}

TEST_F(TweenTargets, PictureFadeKeepsItsColourAndColourWritesWhatItIsGiven) {
  SceneObject* go = Make("pic");
  auto* picture = go->AddComponent<Engine::Picture>();
  picture->SetColor({0.2f, 0.4f, 0.6f, 0.8f});
  TargetImage target(go);
  EXPECT_EQ(Read<TweenFadeData>(target), TweenValues(0.8f));
  EXPECT_EQ(Read<TweenColorData>(target), (TweenValues{0.2f, 0.4f, 0.6f, 0.8f}));

  // The fade channel has a single component and replaces only the alpha; the colour channel
  // replaces as many components as it is given.
  Write<TweenFadeData>(target, TweenValues(0.1f));
  EXPECT_EQ(picture->GetColor(), (Color{0.2f, 0.4f, 0.6f, 0.1f}));
  Write<TweenColorData>(target, {1, 0, 1, 0.5f});
  EXPECT_EQ(picture->GetColor(), (Color{1, 0, 1, 0.5f}));
  Write<TweenColorData>(target, {0, 0, 0});  // three components: alpha stays
  EXPECT_EQ(picture->GetColor(), (Color{0, 0, 0, 0.5f}));

  // The picture's rectangle carries the placement channels.
  Write<TweenMoveData>(target, {3, 4});
  EXPECT_EQ(go->GetRect()->GetAnchoredPosition(), (Vec2{3, 4}));
}

TEST_F(TweenTargets, GroupTakesInputOnlyWhenFullyOpaque) {
  SceneObject* go = Make("group");
  TargetGroup target(go);
  // Must follow the adapter's construction, which is what adds the group.
  auto* group = go->GetComponent<Engine::CanvasGroup>();
  ASSERT_NE(group, nullptr);  // added because the object had none

  // 0.99 and 1.0 pin the threshold from both sides. 1.2 shows that opacity is stored without
  // clamping and still counts as opaque; being last, it is also the value read back below.
  const std::pair<float, bool> cases[] = {{0.99f, false}, {1.0f, true}, {0.0f, false}, {1.2f, true}};
  for (auto [alpha, takesInput] : cases) {
    Write<TweenFadeData>(target, TweenValues(alpha));
    EXPECT_EQ(group->m_alpha, alpha);
    EXPECT_EQ(group->m_interactable, takesInput) << alpha;
    EXPECT_EQ(group->m_blocksRaycasts, takesInput) << alpha;
  }
  EXPECT_EQ(Read<TweenFadeData>(target), TweenValues(1.2f));

  // An existing group is used, not doubled.
  TargetGroup again(go);
  EXPECT_EQ(go->GetComponents<Engine::CanvasGroup>(Engine::Search::OwnOnly).size(), 1u);
  EXPECT_EQ(again.GetGroup(), group);
}

TEST_F(TweenTargets, LabelShowsNumbersRoundedHalfAwayFromZero) {
  SceneObject* go = Make("label");
  auto* label = go->AddComponent<Engine::Label>();
  label->SetText("hello");
  TargetText target(go);
  // -2.5 gives -3, away from zero, unlike the half-to-even rule for rotation. -0.4 must show 0
  // without a minus sign, and a million must be written out without an exponent.
  const std::pair<float, const char*> cases[] = {{7.5f, "8"},   {2.4f, "2"},   {-2.5f, "-3"}, {-0.4f, "0"},
                                                 {0.5f, "1"},   {99.5f, "100"}, {1e6f, "1000000"}};
  for (auto [value, shown] : cases) {
    Write<TweenNumberData>(target, TweenValues(value));
    EXPECT_EQ(label->GetText(), shown) << value;
  }
  // A label is not read back as a number: the values object comes back as it went in.
  TweenNumberData data;
  // The label shows 1000000 by now, so getting 12 back proves that the text was not parsed.
  data.TargetData = TweenValues(12.0f);
  EXPECT_EQ(target.GetTargetData(data).TargetData, TweenValues(12.0f));
}

TEST_F(TweenTargets, LabelFadesAndRecolours) {
  SceneObject* go = Make("label");
  auto* label = go->AddComponent<Engine::Label>();
  label->SetColor({1, 0.5f, 0, 1});
  TargetText target(go);
  Write<TweenFadeData>(target, TweenValues(0.25f));
  // Only the alpha moves from 1 to 0.25; the label's own colour is kept.
  EXPECT_EQ(label->GetColor(), (Color{1, 0.5f, 0, 0.25f}));
  Write<TweenColorData>(target, {0, 0, 1, 1});
  EXPECT_EQ(Read<TweenColorData>(target), (TweenValues{0, 0, 1, 1}));
}

TEST_F(TweenTargets, MissingElementIsAnErrorAndChangesNothing) {
  // Has to exist before the adapters, because they report the missing component while being
  // constructed. One error from each makes the two counted below.
  Engine::LogCapture log;
  SceneObject* go = Make("bare");
  TargetImage image(go);
  TargetText text(go);
  EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "bare"));
  EXPECT_EQ(log.Count(Engine::LogLevel::Error), 2);
  // The object does have a rectangle, yet an image adapter without its picture must not move it.
  Write<TweenMoveData>(image, {5, 5});
  Write<TweenNumberData>(text, TweenValues(3.0f));
  EXPECT_EQ(go->GetRect()->GetAnchoredPosition(), (Vec2{0, 0}));
  EXPECT_TRUE(Read<TweenFadeData>(image).empty());
}

TEST_F(TweenTargets, DestroyedElementIsLeftAlone) {
  SceneObject* go = Make("gone");
  go->AddComponent<Engine::Picture>();
  go->AddComponent<Engine::Label>();
  // All four are built while the object is alive, so each holds on to an element that disappears
  // beneath it.
  TargetImage image(go);
  TargetRect rect(go);
  TargetGroup group(go);
  TargetText text(go);
  go->Destroy();
  world.EndFrame();  // the object and its components are freed now

  EXPECT_EQ(image.GetPicture(), nullptr);
  EXPECT_EQ(rect.GetRect(), nullptr);
  // These writes have no result to compare; the test passes them by getting through without
  // touching freed memory.
  Write<TweenMoveData>(image, {1, 1});
  Write<TweenMoveData>(rect, {1, 1});
  Write<TweenRotationData>(rect, TweenValues(45.0f));
  Write<TweenFadeData>(group, TweenValues(0.5f));
  Write<TweenNumberData>(text, TweenValues(3.0f));
  TweenFadeData kept;
  // Filled with a value beforehand, so the check can tell data left as it was from data that was
  // cleared or overwritten.
  kept.TargetData = TweenValues(0.7f);
  EXPECT_EQ(group.GetTargetData(kept).TargetData, TweenValues(0.7f));
}

TEST_F(TweenTargets, ComponentDestroyedOnItsOwnIsLeftAlone) {
  SceneObject* go = Make("partly");
  auto* label = go->AddComponent<Engine::Label>();
  TargetText text(go);
  // Only the label goes and its object lives on, so an adapter that watched just the object would
  // still hold a freed label.
  label->Destroy();
  world.EndFrame();
  EXPECT_EQ(text.GetLabel(), nullptr);
  Write<TweenColorData>(text, {1, 1, 1, 1});
}
