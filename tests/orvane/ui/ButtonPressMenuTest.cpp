// The pressed look of a menu button: pointer down plays the "tw_scale_down" tweens of the object
// and everything below it, pointer up stops them and plays "tw_scale_normal".
#include "orvane/ui/ButtonPressMenu.h"

#include <gtest/gtest.h>

#include "engine/content/BuiltinComponents.h"
#include "engine/content/ComponentRegistry.h"
#include "engine/content/Document.h"
#include "engine/core/Log.h"
#include "orvane/tween/TweenComponents.h"
#include "tests/engine/input/InputFixture.h"

using namespace InputTesting;
using Orvane::UI::ButtonPressMenu;

namespace {

// A linear 0.2 s scale step to s, on the object's rectangle.
std::string ScaleTween(const std::string& id, float s) {
  const std::string v = std::to_string(s);
  return R"({"type": "TweenScale", "m_type": 2, "m_tweenData": {"m_id": ")" + id + R"("},
             "m_scaleData": [{"m_scale": [)" + v + ", " + v + R"(], "m_tween": {"m_timeData":
               {"m_duration": {"m_min": 0.2, "m_max": 0.2}}}}]})";
}

struct PressMenu : InputWorld {
  PressMenu() {
    Engine::RegisterBuiltinComponents(registry);
    Orvane::Tween::RegisterTweenComponents(registry);
    registry.Register<ButtonPressMenu>("ButtonPressMenu");
  }
  void SetUp() override {
    InputWorld::SetUp();
    Engine::LogCapture capture;
    button = Engine::DocumentLoader(world, registry)
                 .InstantiateText(R"({"name": "Play", "components": [{"type": "Picture"}, {"type": "ButtonPressMenu"},
                                    )" + ScaleTween("tw_scale_down", 0.8f) + ", " +
                                      ScaleTween("tw_scale_normal", 1.0f) + R"(],
                                    "children": [{"name": "Glow", "components": [)" +
                                      ScaleTween("TW_SCALE_DOWN", 0.5f) + R"(]}]})",
                                  "test.json", canvas);
    ASSERT_NE(button, nullptr);
    ASSERT_EQ(capture.Count(Engine::LogLevel::Error), 0) << capture.Lines()[0].text;
    Frames(1);
  }
  void Frames(int count) {
    for (int i = 0; i < count; ++i) {
      Layout();
      world.Update(0.05f);
      world.EndFrame();
    }
    Layout();
  }
  float Scale(const char* path = "") const { return button->Find(path)->GetRect()->GetLocalScale().x; }

  Engine::ComponentRegistry registry;
  SceneObject* button = nullptr;
};

}  // namespace

// A step's first update only ends its wait: a 0.2 s step takes five 0.05 s frames.
TEST_F(PressMenu, PressingShrinksTheButtonAndWhatIsBelowItAndReleasingRestoresIt) {
  Down({0, 0});
  Frames(5);
  EXPECT_NEAR(Scale(), 0.8f, 1e-4);
  EXPECT_NEAR(Scale("Glow"), 0.5f, 1e-4);  // ids match ignoring case

  Up({0, 0});
  Frames(5);
  EXPECT_NEAR(Scale(), 1.0f, 1e-4);
  EXPECT_NEAR(Scale("Glow"), 0.5f, 1e-4);  // it has no "tw_scale_normal"
  Frames(1);  // the group ends on the update after the step reached its end
  EXPECT_FALSE(button->GetComponent<ButtonPressMenu>()->Tweener().IsPlaying());
}

TEST_F(PressMenu, AReleaseMidwayStopsTheShrinkWhereItIsAndGrowsBackFromThere) {
  Down({0, 0});
  Frames(3);  // half way: 0.9
  ASSERT_NEAR(Scale(), 0.9f, 1e-4);

  Up({0, 0});
  EXPECT_FALSE(button->GetComponent<ButtonPressMenu>()->Tweener().IsTweenPlaying("tw_scale_down"));
  Frames(3);  // half way from 0.9 to 1
  EXPECT_NEAR(Scale(), 0.95f, 1e-4);
  Frames(2);
  EXPECT_NEAR(Scale(), 1.0f, 1e-4);
}

TEST_F(PressMenu, APressDraggedOffTheButtonStillRestoresItOnRelease) {
  Down({0, 0});
  Frames(5);
  MoveTo({0, 300});
  Up({0, 300});
  Frames(5);
  EXPECT_NEAR(Scale(), 1.0f, 1e-4);
}
