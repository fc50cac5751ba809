// Sliders: values and listeners, pressing and dragging on the track (also rotated and scaled), and
// the placement of the fill and the handle.
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"

using namespace Engine;

namespace {

// A slider whose track is 200 x 20 centred at (300, 100) on screen: x 200..400.
struct SliderTest : ::testing::Test {
  World world;
  SceneObject* root = world.CreateObject("slider");
  SceneObject* fillArea = world.CreateObject("fillArea", root);
  SceneObject* fill = world.CreateObject("fill", fillArea);
  SceneObject* handleArea = world.CreateObject("handleArea", root);
  SceneObject* handle = world.CreateObject("handle", handleArea);
  Slider* slider = nullptr;
  std::vector<float> heard;

  void SetUp() override {
    root->GetRect()->m_anchoredPosition = {300, 100};
    root->GetRect()->m_sizeDelta = {200, 20};
    fillArea->GetRect()->StretchToParent();
    handleArea->GetRect()->StretchToParent();
    fill->GetRect()->m_sizeDelta = {0, 0};
    handle->GetRect()->m_sizeDelta = {20, 0};
    slider = root->AddComponent<Slider>();
    slider->m_fillRect = fill->GetRect();
    slider->m_handleRect = handle->GetRect();
    slider->AddListener([this](float v) { heard.push_back(v); });
  }

  static PointerEventData At(Vec2 screen) {
    PointerEventData e;
    e.position = e.pressPosition = screen;
    return e;
  }
};

}  // namespace

TEST_F(SliderTest, SetValueNotifiesOnlyChangesAndClamps) {
  slider->SetValue(0.25f);
  slider->SetValue(0.25f);
  slider->SetValue(7.0f);
  slider->SetValue(-3.0f);
  EXPECT_EQ(heard, (std::vector<float>{0.25f, 1.0f, 0.0f}));
  slider->SetValueWithoutNotify(0.5f);
  EXPECT_FLOAT_EQ(slider->GetValue(), 0.5f);
  EXPECT_EQ(heard.size(), 3u);

  LogCapture log;
  slider->SetValue(NAN);
  EXPECT_FLOAT_EQ(slider->GetValue(), 0.5f);
  EXPECT_TRUE(log.Contains(LogLevel::Error, "not a number"));
}

TEST_F(SliderTest, ValueSetBeforeListenersAreAttachedTellsNobody) {
  Slider* other = world.CreateObject("other")->AddComponent<Slider>();
  other->SetValue(0.8f);
  int calls = 0;
  const int id = other->AddListener([&](float) { ++calls; });
  other->SetValue(0.8f);
  EXPECT_EQ(calls, 0);
  other->SetValue(0.1f);
  EXPECT_EQ(calls, 1);
  EXPECT_TRUE(other->RemoveListener(id));
  EXPECT_FALSE(other->RemoveListener(id));
  other->SetValue(0.2f);
  EXPECT_EQ(calls, 1);
}

TEST_F(SliderTest, RangeMapsToTheTrack) {
  slider->m_minValue = 10;
  slider->m_maxValue = 20;
  slider->SetValue(0);
  EXPECT_FLOAT_EQ(slider->GetValue(), 10);
  slider->OnPointerDown(At({250, 100}));
  EXPECT_FLOAT_EQ(slider->GetValue(), 12.5f);
  EXPECT_FLOAT_EQ(slider->GetNormalizedValue(), 0.25f);
  slider->SetNormalizedValue(0.5f);
  EXPECT_FLOAT_EQ(slider->GetValue(), 15);

  // An empty range reads as the start, never as a division by zero.
  slider->m_maxValue = 10;
  slider->SetValue(10);
  EXPECT_FLOAT_EQ(slider->GetNormalizedValue(), 0.0f);
}

TEST_F(SliderTest, PressAndDragSetTheValueFromThePointer) {
  struct Case {
    float screenX;
    float value;
  };
  const Case cases[] = {{200, 0}, {300, 0.5f}, {350, 0.75f}, {400, 1}, {150, 0}, {900, 1}};
  for (const Case& c : cases) {
    slider->OnDrag(At({c.screenX, 130}));  // off the track vertically: only the axis counts
    EXPECT_NEAR(slider->GetValue(), c.value, 1e-5f) << c.screenX;
  }
  heard.clear();
  slider->OnPointerDown(At({220, 100}));
  slider->OnBeginDrag(At({240, 100}));
  slider->OnDrag(At({260, 100}));
  slider->OnDrag(At({260, 100}));
  ASSERT_EQ(heard.size(), 3u);
  EXPECT_NEAR(heard[0], 0.1f, 1e-5f);
  EXPECT_NEAR(heard[1], 0.2f, 1e-5f);
  EXPECT_NEAR(heard[2], 0.3f, 1e-5f);
}

TEST_F(SliderTest, GrabbingTheHandleOffCentreDoesNotMakeItJump) {
  slider->SetValue(0.5f);  // handle centred at x 300, 20 wide
  slider->OnPointerDown(At({306, 100}));
  EXPECT_FLOAT_EQ(slider->GetValue(), 0.5f);
  slider->OnDrag(At({326, 100}));
  EXPECT_NEAR(slider->GetValue(), 0.6f, 1e-5f);
}

TEST_F(SliderTest, RotatedAndScaledTracksUseTheirOwnAxis) {
  // Turned a quarter anticlockwise and doubled: the track now runs up the screen, 400 px long,
  // from y -100 to 300 at x 300.
  root->GetRect()->SetLocalRotation(90);
  root->GetRect()->SetLocalScale({2, 2});
  slider->OnPointerDown(At({300, 0}));
  EXPECT_NEAR(slider->GetValue(), 0.25f, 1e-4f);
  slider->OnDrag(At({280, 200}));
  EXPECT_NEAR(slider->GetValue(), 0.75f, 1e-4f);

  // A vertical slider on an unrotated track reads y.
  root->GetRect()->SetLocalRotation(0);
  root->GetRect()->SetLocalScale({1, 1});
  root->GetRect()->m_sizeDelta = {20, 200};  // y 0..200
  slider->m_axis = SliderAxis::Vertical;
  slider->OnDrag(At({300, 50}));
  EXPECT_NEAR(slider->GetValue(), 0.25f, 1e-4f);
}

TEST_F(SliderTest, FillAndHandleFollowTheValue) {
  slider->SetValue(0.3f);
  EXPECT_EQ(fill->GetRect()->m_anchorMin, (Vec2{0, 0}));
  EXPECT_EQ(fill->GetRect()->m_anchorMax, (Vec2{0.3f, 1}));
  EXPECT_EQ(handle->GetRect()->m_anchorMin, (Vec2{0.3f, 0}));
  EXPECT_EQ(handle->GetRect()->m_anchorMax, (Vec2{0.3f, 1}));
  // On screen: the fill runs from the track's start to 30 %, the handle is centred there.
  EXPECT_NEAR(fill->GetRect()->GetWorldCorners()[0].x, 200, 1e-3f);
  EXPECT_NEAR(fill->GetRect()->GetWorldCorners()[2].x, 260, 1e-3f);
  EXPECT_NEAR(handle->GetRect()->GetWorldPosition().x, 260, 1e-3f);

  // Values written straight into the field are shown at the next frame.
  slider->m_axis = SliderAxis::Vertical;
  slider->m_value = 0.9f;
  world.Update(0.016f);
  EXPECT_EQ(fill->GetRect()->m_anchorMax, (Vec2{1, 0.9f}));
  EXPECT_EQ(handle->GetRect()->m_anchorMin, (Vec2{0, 0.9f}));
}

TEST_F(SliderTest, PointerIsIgnoredWhenNotInteractable) {
  slider->m_interactable = false;
  slider->OnPointerDown(At({300, 100}));
  EXPECT_FLOAT_EQ(slider->GetValue(), 0);

  slider->m_interactable = true;
  CanvasGroup* group = root->AddComponent<CanvasGroup>();
  group->m_interactable = false;
  slider->OnDrag(At({300, 100}));
  EXPECT_FLOAT_EQ(slider->GetValue(), 0);
  group->SetEnabled(false);  // a disabled group refuses nothing
  slider->OnDrag(At({300, 100}));
  EXPECT_FLOAT_EQ(slider->GetValue(), 0.5f);
  // Code can always set the value.
  slider->m_interactable = false;
  slider->SetValue(0.2f);
  EXPECT_FLOAT_EQ(slider->GetValue(), 0.2f);
}
