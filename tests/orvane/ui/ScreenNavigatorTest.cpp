// Navigator buttons in a scene with a host and a real effect manager on the simulated sound device:
// a tap that switches plays the navigator's sound, a refused one stays silent, and listener objects
// follow their view from the start of its appearing to the start of its disappearing.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/content/ComponentRegistry.h"
#include "engine/content/Document.h"
#include "engine/content/MethodRegistry.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/input/EventTrigger.h"
#include "engine/ui/CanvasGroup.h"
#include "orvane/audio/AudioComponents.h"
#include "orvane/audio/SfxManager.h"
#include "orvane/core/CoreComponents.h"
#include "orvane/core/OrvaneEngine.h"
#include "orvane/tween/TweenComponents.h"
#include "orvane/ui/CScreenManager.h"
#include "orvane/ui/ScreenNavigator.h"
#include "orvane/ui/UiComponents.h"
#include "tests/orvane/audio/SfxHostKit.h"

using namespace Orvane::UI;
using Engine::SceneObject;
using Orvane::Core::OrvaneEngine;

namespace {

constexpr float kFrame = 0.1f;

// The host builds its systems with the default registry.
void RegisterTypes() {
  static const bool done = [] {
    Engine::ComponentRegistry& registry = Engine::ComponentRegistry::Default();
    // Engine types one by one: other test files register some of them on their own.
    if (!registry.Find("CanvasGroup")) registry.Register<Engine::CanvasGroup>("CanvasGroup");
    if (!registry.Find("EventTrigger")) registry.Register<Engine::EventTrigger>("EventTrigger");
    if (!registry.Find("AudioSource")) registry.Register<Engine::AudioSource>("AudioSource");
    if (!registry.Find("OrvaneEngine")) Orvane::Core::RegisterCoreComponents(registry);
    if (!registry.Find("TweenFade")) Orvane::Tween::RegisterTweenComponents(registry);
    if (!registry.Find("AudioSystem")) Orvane::Audio::RegisterAudioComponents(registry);
    if (!registry.Find("CScreen")) RegisterUiComponents(registry, Engine::MethodRegistry::Default());
    return true;
  }();
  (void)done;
}

std::string Fade(const std::string& id, float alpha) {
  return R"({"type": "TweenFade", "m_tweenData": {"m_id": ")" + id + R"("}, "m_type": 1, "m_fadeData": [{"m_alpha": )" +
         std::to_string(alpha) +
         R"(, "m_tween": {"m_tweenType": 0, "m_easeType": 0, "m_timeData": {"m_duration": {"m_min": 0.2, "m_max": 0.2}}}}]})";
}
std::string Screen(const std::string& name, bool isDefault) {
  return R"({"name": ")" + name + R"(", "components": [{"type": "CanvasGroup"}, {"type": "CScreen", "m_data": {"m_viewId": ")" +
         name + R"(", "m_isDefault": )" + (isDefault ? "true" : "false") + "}}, " + Fade("onshowscreen", 1) + ", " +
         Fade("onhidescreen", 0) + "]}";
}
std::string Navigator(const std::string& name, const std::string& viewId, bool flag, const std::string& listeners = "") {
  return R"({"name": ")" + name + R"(", "components": [{"type": "ScreenNavigator", "m_data": {"m_viewId": ")" + viewId +
         R"(", "m_flag": )" + (flag ? "true" : "false") + R"(, "m_sfx": {"m_sfxName": "tap"}}, "m_listeners": [)" +
         listeners + "]}]}";
}

// Screens Game (default) and Pause; navigators to show and hide Pause, one to an unknown view, and a
// badge that the showing navigator keeps in step with Pause.
std::string SceneText(bool stackable = false) {
  return R"({"name": "Scene", "components": [{"type": "SceneStarter", "m_sceneControllerObjs": ["Screens"]}],
    "children": [{"name": "Screens", "components": [{"type": "CScreenManager", "m_isStackable": )" +
         std::string(stackable ? "true" : "false") +
         R"(, "m_viewComponents": ["Screens/Game", "Screens/Pause", "Screens/ToPause", "Screens/Back", "Screens/Nowhere"]}],
      "children": [)" +
         Screen("Game", true) + ", " + Screen("Pause", false) + ", " + Navigator("ToPause", "Pause", true, R"("Screens/Badge")") +
         ", " + Navigator("Back", "Pause", false) + ", " + Navigator("Nowhere", "Attic", true) +
         R"(, {"name": "Badge", "active": false}]}]})";
}

struct Navigators : ::testing::Test {
  Navigators() {
    RegisterTypes();
    OrvaneEngine::ResetInstanceForTests();
    sound.Serve(world, {"tap"}, 5.0f);
  }
  ~Navigators() override {
    world.Clear();
    OrvaneEngine::ResetInstanceForTests();
  }

  // A host with one effect slot.
  void StartHost() {
    sound.StartHost(world, 1);
    sfx = sound.sfx;
  }
  void StartScene(bool stackable = false) {
    root = Engine::DocumentLoader(world).InstantiateText(SceneText(stackable), "scenes/Test");
    ASSERT_NE(root, nullptr);
    Frame();
    screens = root->Find("Screens")->GetComponent<CScreenManager>();
    Settle();  // the default screen's start-up show ends
  }
  // Runs frames until no transition plays.
  void Settle() {
    for (int i = 0; i < 50 && screens->GetViewManager()->IsTransitioning(); ++i) Frame();
    ASSERT_FALSE(screens->GetViewManager()->IsTransitioning());
  }
  void Frame() {
    world.Update(kFrame);
    world.EndFrame();
  }
  // A tap as the engine delivers it: a click on the navigator's event trigger.
  void Tap(const std::string& name) {
    auto* trigger = root->Find("Screens/" + name)->GetComponent<Engine::EventTrigger>();
    ASSERT_NE(trigger, nullptr);
    trigger->OnPointerClick(Engine::PointerEventData{});
  }
  bool SoundStarted() {
    Frame();
    return sfx && sfx->IsSoundPlaying("tap");
  }
  bool Active(const std::string& path) const { return root->Find(path)->IsActiveSelf(); }

  Engine::LogCapture log;
  AudioTest::SfxHostKit sound{"orvane-nav"};
  Engine::World world;
  Orvane::Audio::SfxManager* sfx = nullptr;
  SceneObject* root = nullptr;
  CScreenManager* screens = nullptr;
};

}  // namespace

TEST_F(Navigators, ATapThatSwitchesTheViewPlaysTheSound) {
  StartHost();
  StartScene();
  ASSERT_NE(sfx, nullptr);
  Tap("ToPause");
  EXPECT_TRUE(Active("Screens/Pause"));
  EXPECT_TRUE(SoundStarted());
}

TEST_F(Navigators, ARefusedTapPlaysNoSound) {
  struct Case {
    const char* name;
    const char* before;  // a tap that comes first, or ""
    const char* tap;
  };
  const Case cases[] = {
      {"during a transition", "ToPause", "Back"},
      {"to a view that is not registered", "", "Nowhere"},
      {"to the state the view already has", "", "Back"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    StartHost();
    StartScene();
    if (*c.before) Tap(c.before);
    sfx->StopAllAudio();
    Tap(c.tap);
    EXPECT_FALSE(SoundStarted());
    EXPECT_EQ(Active("Screens/Pause"), *c.before != 0);
    world.Clear();
    OrvaneEngine::ResetInstanceForTests();
  }
}

TEST_F(Navigators, ListenerObjectsAreShownFromTheStartOfAppearingToTheStartOfDisappearing) {
  StartHost();
  StartScene();
  EXPECT_FALSE(Active("Screens/Badge"));
  Tap("ToPause");
  EXPECT_TRUE(Active("Screens/Badge"));  // WillAppear, before the show tween has moved
  Settle();
  EXPECT_TRUE(Active("Screens/Badge"));

  Tap("Back");
  EXPECT_FALSE(Active("Screens/Badge"));  // WillDisappear, while Pause is still fading out
  EXPECT_TRUE(Active("Screens/Pause"));
  Settle();
  EXPECT_FALSE(Active("Screens/Badge"));
  EXPECT_FALSE(Active("Screens/Pause"));

  // Other views' announcements leave the badge alone.
  screens->GetViewManager()->OnSwitchedView("Game", ViewState::WillAppear);
  EXPECT_FALSE(Active("Screens/Badge"));
  screens->GetViewManager()->OnSwitchedView("pause", ViewState::WillAppear);  // ids are compared exactly
  EXPECT_FALSE(Active("Screens/Badge"));
}

TEST_F(Navigators, WithoutAHostANavigatorStillSwitchesSilently) {
  StartScene();
  Tap("ToPause");
  EXPECT_TRUE(Active("Screens/Pause"));
  Settle();
  Tap("Back");
  Settle();
  EXPECT_FALSE(Active("Screens/Pause"));
}
