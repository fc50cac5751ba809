// Buttons: listeners on click, the interactable rule over groups, and the pressed look.
#include "engine/ui/Button.h"

#include <gtest/gtest.h>

#include <functional>

#include "engine/ui/CanvasGroup.h"
#include "tests/engine/input/InputFixture.h"

using namespace Engine;
using namespace InputTesting;

namespace {

// Drives a button with simulated touches and checks what follows: listener calls, whether input is
// accepted, and the scale of its rectangle. The button sits in two nested boxes, so a CanvasGroup
// can be put on it, on its parent or further up. One listener is added during SetUp and counts
// clicks, ahead of those a test adds. The parameterised cases first change this tree and then tap
// once.
struct Buttons : InputWorld {
  SceneObject* outer = nullptr;
  SceneObject* inner = nullptr;
  SceneObject* object = nullptr;
  Button* button = nullptr;
  int clicks = 0;

  void SetUp() override {
    InputWorld::SetUp();
    outer = Box(canvas, "outer", {0, 0}, {400, 400}, false);
    inner = Box(outer, "inner", {0, 0}, {300, 300}, false);
    object = Box(inner, "button", {0, 0});
    button = object->AddComponent<Button>();
    button->AddListener([this] { ++clicks; });
    Layout();
  }
};

}  // namespace

TEST_F(Buttons, AClickCallsTheListenersInOrderUntilRemoved) {
  std::vector<std::string> calls;
  const int a = button->AddListener([&] { calls.push_back("a"); });
  const int b = button->AddListener([&] { calls.push_back("b"); });
  EXPECT_NE(a, b);

  Tap({0, 0});
  EXPECT_EQ(calls, (std::vector<std::string>{"a", "b"}));
  EXPECT_EQ(clicks, 1);

  // True only for an id that is still registered: a second removal and an unknown id both give
  // false.
  EXPECT_TRUE(button->RemoveListener(a));
  EXPECT_FALSE(button->RemoveListener(a));
  EXPECT_FALSE(button->RemoveListener(12345));
  events.Tick(0.016f);
  Tap({0, 0});
  EXPECT_EQ(calls, (std::vector<std::string>{"a", "b", "b"}));
  EXPECT_EQ(clicks, 2);
}

TEST_F(Buttons, AListenerMayRemoveListenersWhileTheClickRuns) {
  int removerId = 0;
  // The loop relies on ids counting up from 1, so it removes the counting listener and this one
  // itself while the button is still going through its list. The first tap still counts, since the
  // counter runs earlier; the second finds nobody.
  removerId = button->AddListener([&] {
    for (int id = 1; id <= removerId; ++id) button->RemoveListener(id);
  });
  Tap({0, 0});
  events.Tick(0.016f);
  Tap({0, 0});
  EXPECT_EQ(clicks, 1);
}

// Each case changes the button or the groups around it and says whether a tap still clicks.
struct InteractCase {
  const char* name;
  std::function<void(Buttons&)> change;
  bool clicks;
};

class ButtonInteractable : public Buttons, public ::testing::WithParamInterface<InteractCase> {};

TEST_P(ButtonInteractable, ClicksOnlyWhenItAndEveryGroupAboveAcceptInput) {
  GetParam().change(*this);
  Tap({0, 0});
  EXPECT_EQ(clicks, GetParam().clicks ? 1 : 0);
  EXPECT_EQ(button->IsInteractable(), GetParam().clicks);
}

CanvasGroup* GroupOn(SceneObject* o, bool interactable) {
  auto* group = o->AddComponent<CanvasGroup>();
  group->m_interactable = interactable;
  return group;
}

INSTANTIATE_TEST_SUITE_P(
    Buttons, ButtonInteractable,
    ::testing::Values(
        InteractCase{"Plain", [](Buttons&) {}, true},
        InteractCase{"ButtonNotInteractable", [](Buttons& t) { t.button->m_interactable = false; }, false},
        InteractCase{"GroupOnItsObject", [](Buttons& t) { GroupOn(t.object, false); }, false},
        InteractCase{"GroupOnAGrandparent", [](Buttons& t) { GroupOn(t.outer, false); }, false},
        InteractCase{"OneRefusingGroupAmongAcceptingOnes",
                     [](Buttons& t) {
                       // The refusing group is neither the nearest nor the topmost, so a rule that
                       // asked just one of those would wrongly let the tap through.
                       GroupOn(t.object, true);
                       GroupOn(t.inner, false);
                       GroupOn(t.outer, true);
                     },
                     false},
        InteractCase{"AcceptingGroupsThatAreClear",
                     [](Buttons& t) {
                       // An alpha of 0 must not count as refusing input.
                       GroupOn(t.inner, true)->m_alpha = 0;
                       GroupOn(t.outer, true);
                     },
                     true},
        InteractCase{"DisabledRefusingGroup", [](Buttons& t) { GroupOn(t.inner, false)->SetEnabled(false); }, true}),
    [](const ::testing::TestParamInfo<InteractCase>& info) { return std::string(info.param.name); });

TEST_F(Buttons, ShrinksWhileHeldAndRestoresOnRelease) {
  // An uneven scale that is not 1 shows that the press multiplies the scale there was, and that
  // release brings back (2, 3), not (1, 1).
  object->GetRect()->m_localScale = {2, 3};
  Down({0, 0}, 0);
  EXPECT_FLOAT_EQ(object->GetRect()->m_localScale.x, 2 * button->m_pressedScale);
  EXPECT_FLOAT_EQ(object->GetRect()->m_localScale.y, 3 * button->m_pressedScale);

  Down({10, 0}, 1);  // a second finger on the same button shrinks it no further
  EXPECT_FLOAT_EQ(object->GetRect()->m_localScale.x, 2 * button->m_pressedScale);
  // Finger 0 was pressed on the button, so its release counts wherever it happens, but finger 1
  // still holds the look until it lifts.
  Up({700, 0}, 0);  // released elsewhere
  EXPECT_FLOAT_EQ(object->GetRect()->m_localScale.x, 2 * button->m_pressedScale);
  Up({10, 0}, 1);
  EXPECT_EQ(object->GetRect()->m_localScale, Vec2(2, 3));
}

TEST_F(Buttons, TheLookFollowsInteractableAtPressButAlwaysReleases) {
  button->m_interactable = false;
  Down({0, 0});
  EXPECT_EQ(object->GetRect()->m_localScale, Vec2(1, 1));
  Up({0, 0});

  events.Tick(0.016f);
  button->m_interactable = true;
  Down({0, 0});
  // The release must undo the shrink even though the button now refuses input, or it would stay
  // small; the click is still withheld.
  button->m_interactable = false;  // turned off while held
  Up({0, 0});
  EXPECT_EQ(object->GetRect()->m_localScale, Vec2(1, 1));
  EXPECT_EQ(clicks, 0);
}
