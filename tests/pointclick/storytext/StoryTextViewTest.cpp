// The caption's fade and the requests it drops while a caption is on screen.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "engine/core/World.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Label.h"
#include "pointclick/storytext/StoryTextView.h"

namespace Orvane::PointClick {
namespace {

constexpr float kFrame = 0.05f;

struct StoryView : ::testing::Test {
  Engine::World world;
  StoryTextView* view = nullptr;
  Engine::Label* label = nullptr;
  Engine::CanvasGroup* group = nullptr;

  StoryView() {
    Engine::SceneObject* obj = world.CreateObject("Caption");
    label = obj->AddComponent<Engine::Label>();
    group = obj->AddComponent<Engine::CanvasGroup>();
    view = obj->AddComponent<StoryTextView>();
    view->m_text = label;
    view->m_canvasGroup = group;
    view->SetVisible(false);
  }

  // Advances the view by `seconds` in frames.
  void Run(float seconds) {
    for (float t = 0.0f; t < seconds - 1e-4f; t += kFrame) view->UpdateStoryTextView(kFrame);
  }
};

TEST_F(StoryView, CaptionFadesInHoldsAndFadesOutThenTheViewIsIdle) {
  group->m_alpha = 0.7f;  // left over from elsewhere: the fade still starts transparent
  view->ShowText("The lamp is cold.");
  EXPECT_EQ(label->GetText(), "The lamp is cold.");
  EXPECT_EQ(view->CurText(), "The lamp is cold.");
  EXPECT_TRUE(view->IsShowing());
  EXPECT_FLOAT_EQ(view->GetOpacity(), 0.0f);

  Run(0.25f);
  EXPECT_NEAR(view->GetOpacity(), 0.5f, 0.11f);
  Run(0.35f);  // 0.6 s: fully in
  EXPECT_FLOAT_EQ(view->GetOpacity(), 1.0f);
  Run(2.8f);  // 3.4 s: still held
  EXPECT_FLOAT_EQ(view->GetOpacity(), 1.0f);
  Run(0.4f);  // 3.8 s: fading out
  EXPECT_GT(view->GetOpacity(), 0.0f);
  EXPECT_LT(view->GetOpacity(), 1.0f);
  EXPECT_TRUE(view->IsShowing());

  Run(0.4f);  // 4.2 s: over
  EXPECT_FALSE(view->IsShowing());
  EXPECT_FLOAT_EQ(view->GetOpacity(), 0.0f);
  EXPECT_EQ(view->CurText(), "");
}

TEST_F(StoryView, ColourIsTheOneGivenOrTheDefault) {
  view->ShowText("blue", Engine::Color{0.2f, 0.6f, 0.86f, 1.0f});
  EXPECT_EQ(label->GetColor(), (Engine::Color{0.2f, 0.6f, 0.86f, 1.0f}));
  view->SetVisible(false);
  view->ShowText("plain");
  EXPECT_EQ(label->GetColor(), (Engine::Color{0.8f, 0.4f, 0.0f, 1.0f}));
}

// Requests are not queued: whatever arrives while a caption is on screen is lost for good.
struct DroppedCase {
  const char* name;
  friend void PrintTo(const DroppedCase& c, std::ostream* os) { *os << c.name; }
  std::string first;
  std::string second;
  std::string shown;  // the label's text after both requests
  bool showing;
};

class StoryViewDrops : public StoryView, public ::testing::WithParamInterface<DroppedCase> {};

TEST_P(StoryViewDrops, SecondRequestIsDropped) {
  const DroppedCase& c = GetParam();
  label->SetText("before");
  view->ShowText(c.first);
  Run(0.3f);
  view->ShowText(c.second, Engine::Color::White());
  EXPECT_EQ(label->GetText(), c.shown);
  EXPECT_EQ(view->IsShowing(), c.showing);
  if (c.showing) {
    EXPECT_EQ(label->GetColor(), StoryTextView::DefaultColor);
  }

  // Nothing was kept for later: once the first caption is gone the view stays idle.
  Run(4.5f);
  EXPECT_FALSE(view->IsShowing());
  EXPECT_EQ(label->GetText(), c.shown);
}

INSTANTIATE_TEST_SUITE_P(
    Requests, StoryViewDrops,
    ::testing::Values(DroppedCase{"AnotherTextWhileShowing", "first remark", "second remark", "first remark", true},
                      DroppedCase{"SameTextWhileShowing", "first remark", "first remark", "first remark", true},
                      DroppedCase{"EmptyTextWhenIdle", "", "", "before", false},
                      DroppedCase{"EmptyTextWhileShowing", "first remark", "", "first remark", true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(StoryView, SameTextShowsAgainOnceTheFadeHasEnded) {
  view->ShowText("remark");
  Run(4.5f);
  ASSERT_FALSE(view->IsShowing());
  view->ShowText("remark");
  EXPECT_TRUE(view->IsShowing());
  EXPECT_EQ(view->CurText(), "remark");
}

TEST_F(StoryView, SetVisibleDropsTheFadeAndForgetsTheCaption) {
  view->ShowText("remark");
  Run(0.2f);
  view->SetVisible(true);
  EXPECT_FALSE(view->IsShowing());
  EXPECT_EQ(view->CurText(), "");
  EXPECT_FLOAT_EQ(view->GetOpacity(), 1.0f);
  Run(5.0f);  // no fade left to touch the opacity
  EXPECT_FLOAT_EQ(view->GetOpacity(), 1.0f);

  view->ShowText("next");
  EXPECT_TRUE(view->IsShowing());
  view->SetVisible(false);
  EXPECT_FLOAT_EQ(view->GetOpacity(), 0.0f);
  EXPECT_FALSE(view->IsShowing());
}

TEST_F(StoryView, WithoutLabelOrGroupTheCaptionStillTimesOut) {
  Engine::SceneObject* bare = world.CreateObject("Bare");
  auto* lone = bare->AddComponent<StoryTextView>();
  lone->ShowText("remark");
  EXPECT_TRUE(lone->IsShowing());
  EXPECT_FLOAT_EQ(lone->GetOpacity(), 0.0f);
  for (int i = 0; i < 100; ++i) lone->UpdateStoryTextView(kFrame);
  EXPECT_FALSE(lone->IsShowing());
}

}  // namespace
}  // namespace Orvane::PointClick
