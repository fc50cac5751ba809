// The link button: a tap opens its link through the host's link service, which refuses anything
// but web links, and the endless yoyo pulse of its own scale.
#include "orvane/ui/UrlButton.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/content/BuiltinComponents.h"
#include "engine/content/ComponentRegistry.h"
#include "engine/content/Document.h"
#include "engine/core/Log.h"
#include "engine/platform/LinkOpener.h"
#include "orvane/core/OrvaneEngine.h"
#include "tests/engine/input/InputFixture.h"

using namespace InputTesting;
using Orvane::Core::OrvaneEngine;
using Orvane::UI::UrlButton;

namespace {

// Fixture that adds a host and a recording link service to the input world. The host is held as a
// static instance, so it is reset before and after the test, and no test starts with a host left
// by an earlier one.
struct LinkButton : InputWorld {
  LinkButton() { OrvaneEngine::ResetInstanceForTests(); }
  ~LinkButton() override { OrvaneEngine::ResetInstanceForTests(); }

  void SetUp() override {
    InputWorld::SetUp();
    world.GetServices().links = &links;
    world.BeginConstruction();
    world.CreateObject("Host")->AddComponent<OrvaneEngine>();
    world.EndConstruction();
  }
  UrlButton* MakeButton(const std::string& link) {
    button = Box(canvas, "more", {0, 0});
    auto* url = button->AddComponent<UrlButton>();
    url->LinkAndroid = link;
    // Differs from the Android link, so a tap that opened the wrong field would show up in
    // `launched`.
    url->LinkIOS = "https://example.com/other-platform";
    return url;
  }
  // Layout runs before each update and once more after the last, so what the final update changed
  // is laid out before the test taps or reads the scale.
  void Frames(int count, float dt = 0.05f) {
    for (int i = 0; i < count; ++i) {
      Layout();
      world.Update(dt);
      world.EndFrame();
    }
    Layout();
  }
  float Scale() const { return button->GetRect()->GetLocalScale().x; }

  std::vector<std::string> launched;
  // Stands in for the system launcher: it keeps the last argument, where the tests expect the
  // link, and returns true as if the launch had worked.
  Engine::LinkOpener links{[this](const std::vector<std::string>& arguments) {
    launched.push_back(arguments.back());
    return true;
  }};
  SceneObject* button = nullptr;
};

struct LinkCase {
  const char* link;
  bool opens;
};

// Test names must not depend on addresses, or every run lists different tests.
std::ostream& operator<<(std::ostream& out, const LinkCase& c) { return out << '"' << c.link << '"'; }

// Names are picked by position, so this array must keep the order and length of the Values list
// below. A fifth case without a name here would read past the end.
std::string LinkCaseName(const ::testing::TestParamInfo<LinkCase>& info) {
  static const char* const names[] = {"Https", "Javascript", "File", "Empty"};
  return names[info.index];
}

class LinkTap : public LinkButton, public ::testing::WithParamInterface<LinkCase> {};

}  // namespace

TEST_P(LinkTap, ATapOpensOnlyAWebLink) {
  Engine::LogCapture capture;
  MakeButton(GetParam().link);
  Frames(1);

  // The "ios url" line is expected for refused links too, whereas a warning must appear exactly
  // when the link is refused.
  Tap({0, 0});
  EXPECT_EQ(launched, GetParam().opens ? std::vector<std::string>{GetParam().link} : std::vector<std::string>{});
  EXPECT_TRUE(capture.Contains(Engine::LogLevel::Info, "ios url"));
  EXPECT_EQ(capture.Count(Engine::LogLevel::Warning) > 0, !GetParam().opens);
}

INSTANTIATE_TEST_SUITE_P(LinkButton, LinkTap,
                         ::testing::Values(LinkCase{"https://example.com/store/brackmere", true},
                                           LinkCase{"javascript:alert(1)", false},
                                           LinkCase{"file:///etc/passwd", false}, LinkCase{"", false}),
                         LinkCaseName);

TEST_F(LinkButton, NothingOpensBeforeItStartsOrWithoutATap) {
  MakeButton("https://example.com");
  Tap({0, 0});  // not started yet: not tappable
  // These frames start the button and also show that the early tap was not kept and acted on
  // later.
  Frames(3);
  Down({0, 0});
  MoveTo({0, 200});
  Up({0, 200});  // released elsewhere: no tap
  EXPECT_TRUE(launched.empty());
}

TEST_F(LinkButton, PulsesToATenthLargerAndBackWithoutEnd) {
  MakeButton("https://example.com");
  // A step's first update only ends its wait, so ten frames of movement take eleven.
  Frames(11);  // half way out, eased out: 1 + 0.1 * (1 - 0.5^2)
  // Ten moving frames of 0.05 s are 0.5 s, half of a one-second way out, which gives 1 + 0.1 *
  // 0.75 = 1.075. Ten more reach the full 1.1.
  EXPECT_NEAR(Scale(), 1.075f, 1e-4);
  Frames(10);
  EXPECT_NEAR(Scale(), 1.1f, 1e-4);

  // Both start values lie outside the pulse's range, so the first sample replaces them. The 400
  // frames cover 20 s, enough for several trips out and back.
  float low = 2.0f, high = 0.0f;
  for (int i = 0; i < 400; ++i) {
    Frames(1);
    low = std::min(low, Scale());
    high = std::max(high, Scale());
  }
  EXPECT_NEAR(low, 1.0f, 1e-3);
  EXPECT_NEAR(high, 1.1f, 1e-3);
  EXPECT_TRUE(button->GetComponent<UrlButton>()->Tweener().IsPlaying());
  EXPECT_FLOAT_EQ(button->GetRect()->GetLocalScale().y, Scale());

  // The pulse does not get in the way of a tap.
  Tap({0, 0});
  EXPECT_EQ(launched, std::vector<std::string>{"https://example.com"});
}

TEST_F(LinkButton, TheLinksAreAuthored) {
  Engine::ComponentRegistry registry;
  Engine::RegisterBuiltinComponents(registry);
  registry.Register<UrlButton>("UrlButton");
  // The fixture's `button` stays null here, so Scale() must not be called in this test.
  SceneObject* built = Engine::DocumentLoader(world, registry)
                           .InstantiateText(R"({"name": "Rate", "components": [{"type": "Picture"},
                              {"type": "UrlButton", "LinkAndroid": "https://example.com/a",
                               "LinkIOS": "https://example.com/i"}]})",
                                            "test.json", canvas);
  ASSERT_NE(built, nullptr);
  auto* url = built->GetComponent<UrlButton>();
  ASSERT_NE(url, nullptr);
  EXPECT_EQ(url->LinkAndroid, "https://example.com/a");
  EXPECT_EQ(url->LinkIOS, "https://example.com/i");

  Frames(1);
  Tap({0, 0});
  EXPECT_EQ(launched, std::vector<std::string>{"https://example.com/a"});
}
