// The screen manager in a scene built from a document: screens with authored fade tweens started by
// the scene starter, the two transition types as they move the screens, tweens found below a screen,
// a repeated screen id, and calls made before the controller is initialised.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/content/BuiltinComponents.h"
#include "engine/content/ComponentRegistry.h"
#include "engine/content/Document.h"
#include "engine/content/MethodRegistry.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/ui/CanvasGroup.h"
#include "orvane/core/CoreComponents.h"
#include "orvane/core/OrvaneEngine.h"
#include "orvane/tween/TweenComponents.h"
#include "orvane/ui/CScreen.h"
#include "orvane/ui/CScreenManager.h"
#include "orvane/ui/IViewListener.h"
#include "orvane/ui/UiComponents.h"

using namespace Orvane::UI;
using Engine::LogLevel;
using Engine::SceneObject;

namespace {

// Half of the 0.2 s that Fade authors, so a frame falls inside each fade and a sample can catch a
// screen partly faded.
constexpr float kFrame = 0.1f;

// A fade of the screen's group to `alpha` over 0.2 s, played as the tween `id`.
std::string Fade(const std::string& id, float alpha) {
  // The id goes into the JSON unescaped, so it must not hold quotes or backslashes. Minimum and
  // maximum duration are equal, which leaves one possible length and keeps the frame counts
  // repeatable.
  return R"({"type": "TweenFade", "m_tweenData": {"m_id": ")" + id + R"("}, "m_type": 1, "m_fadeData": [{"m_alpha": )" +
         std::to_string(alpha) +
         R"(, "m_tween": {"m_tweenType": 0, "m_easeType": 0, "m_timeData": {"m_duration": {"m_min": 0.2, "m_max": 0.2}}}}]})";
}

// A screen with its group, shown by fading in and hidden by fading out.
std::string Screen(const std::string& name, const std::string& id, bool isDefault, const std::string& extra = "") {
  // The group starts where its screen should rest: alpha 1 for a default screen, 0 for one that
  // has yet to fade in. `extra` lands after the closed component array, so it has to start with a
  // comma and hold further members of the object. The two tween ids are cased differently, so
  // every test using this helper also depends on ids matching without regard to case.
  return R"({"name": ")" + name + R"(", "components": [{"type": "CanvasGroup", "alpha": )" + (isDefault ? "1" : "0") +
         R"(}, {"type": "CScreen", "m_data": {"m_viewId": ")" + id + R"(", "m_isDefault": )" +
         (isDefault ? "true" : "false") + "}}, " + Fade("onshowscreen", 1) + ", " + Fade("OnHideScreen", 0) + "]" +
         extra + "}";
}

// Type 0 moves both screens together and type 1 one after the other. `viewComponents` is a
// comma-separated list of quoted paths from the scene root, and `screens` is a comma-separated
// list of objects placed below "Screens". A screen must appear in both to be found and managed.
std::string Scene(int transitionType, const std::string& viewComponents, const std::string& screens) {
  return R"({"name": "Scene", "components": [{"type": "SceneStarter", "m_sceneControllerObjs": ["Screens"]}],
             "children": [{"name": "Screens", "components": [{"type": "CScreenManager", "m_transitionType": )" +
         std::to_string(transitionType) + R"(, "m_viewComponents": [)" + viewComponents + R"(]}],
             "children": [)" + screens + "]}]}";
}

struct Recorder : IViewListener {
  void OnChangeVisibility(const std::string& viewId, ViewState state) override {
    // Indexed by the numeric value of ViewState, so the order here has to follow the enumerators.
    static const char* names[] = {"WillAppear", "DidAppear", "WillDisappear", "DidDisappear"};
    events.push_back(std::string(names[static_cast<int>(state)]) + " " + viewId);
  }
  std::vector<std::string> events;
};

// Fixture that builds a world from document text and steps it by hand. Nothing advances between
// calls to Frame, so a test can look at the state right after a request and again after each step.
struct ScreenScene : ::testing::Test {
  ScreenScene() {
    // The engine instance is shared by the whole process, so it is reset before each test to keep
    // one scene's state out of the next.
    Orvane::Core::OrvaneEngine::ResetInstanceForTests();
    Engine::RegisterBuiltinComponents(registry);
    Orvane::Core::RegisterCoreComponents(registry);
    Orvane::Tween::RegisterTweenComponents(registry);
    RegisterUiComponents(registry, methods);
  }

  // Builds the scene and runs its first frame, in which the starter initialises the controllers.
  CScreenManager* Start(const std::string& text) {
    // The registry must already be filled, which the constructor does, because the component types
    // in the text are looked up by name. A failed build gives null, and Start passes that on for
    // the test to assert.
    root = Engine::DocumentLoader(world, registry).InstantiateText(text, "scenes/Test");
    if (!root) return nullptr;
    // Without this frame the manager would be returned uninitialised, with no views to switch.
    Frame();
    return root->Find("Screens")->GetComponent<CScreenManager>();
  }
  void Frame() {
    world.Update(kFrame);
    world.EndFrame();
  }
  // Paths are relative to the scene root, as in "Screens/Game".
  SceneObject* Obj(const std::string& path) const { return root->Find(path); }
  // Dereferences both lookups unchecked: the path must exist and its object must carry a
  // CanvasGroup.
  float Alpha(const std::string& path) const { return Obj(path)->GetComponent<Engine::CanvasGroup>()->m_alpha; }
  // Runs frames until no transition plays; false if one never ends.
  bool Settle(CScreenManager* screens) {
    // Fifty frames are 5 s of scene time, far above the 0.4 s of two fades in a row, so reaching
    // the limit means a transition is stuck. The test comes before the frame, so a manager already
    // at rest costs no frames.
    for (int i = 0; i < 50; ++i) {
      if (!screens->GetViewManager()->IsTransitioning()) return true;
      Frame();
    }
    return false;
  }
  struct Sample {
    float game, pause;
    bool gameActive;
  };
  // The two screens after each frame until the transition is over.
  std::vector<Sample> Record(CScreenManager* screens) {
    std::vector<Sample> samples;
    // Sampling follows the frame, so the last entry holds the state in which the transition ended.
    // The limit keeps a stuck transition from hanging the test.
    for (int i = 0; i < 50 && screens->GetViewManager()->IsTransitioning(); ++i) {
      Frame();
      samples.push_back({Alpha("Screens/Game"), Alpha("Screens/Pause"), Obj("Screens/Game")->IsActiveSelf()});
    }
    // A non-fatal check, since a fatal gtest assertion cannot be used in a function that returns a
    // value.
    EXPECT_FALSE(screens->GetViewManager()->IsTransitioning());
    return samples;
  }

  // Members are destroyed in reverse order: the world goes before the registries its objects were
  // built from, and the log capture goes last.
  Engine::LogCapture log;
  Engine::ComponentRegistry registry;
  Engine::MethodRegistry methods;
  Engine::World world;
  // Set by Start and not owned here; null until a scene has been built.
  SceneObject* root = nullptr;
};

}  // namespace

TEST_F(ScreenScene, SimultaneousTransitionsMoveBothScreensInTheSameFrames) {
  CScreenManager* screens = Start(Scene(0, R"("Screens/Game", "Screens/Pause")",
                                        Screen("Game", "game", true) + ", " + Screen("Pause", "pause", false)));
  ASSERT_NE(screens, nullptr);
  EXPECT_EQ(log.Count(LogLevel::Error), 0);
  EXPECT_TRUE(Obj("Screens/Game")->IsActiveSelf());
  EXPECT_FALSE(Obj("Screens/Pause")->IsActiveSelf());
  // The default screen opens with its own show fade. Waiting for it keeps that fade out of the
  // samples taken below.
  ASSERT_TRUE(Settle(screens));

  screens->ShowScreen("pause", true);
  // The new screen is active as soon as ShowScreen returns, before any frame has run; otherwise
  // its fade would play unseen.
  EXPECT_TRUE(Obj("Screens/Pause")->IsActiveSelf());
  const std::vector<Sample> samples = Record(screens);
  // One single sample must have both alphas strictly between 0 and 1. Two separate checks would
  // also pass if the screens faded one after the other.
  const bool together = std::any_of(samples.begin(), samples.end(), [](const Sample& s) {
    return s.game > 0.0f && s.game < 1.0f && s.pause > 0.0f && s.pause < 1.0f;
  });
  EXPECT_TRUE(together);
  EXPECT_FALSE(Obj("Screens/Game")->IsActiveSelf());
  EXPECT_NEAR(Alpha("Screens/Pause"), 1.0f, 1e-4f);
}

TEST_F(ScreenScene, StepByStepTransitionsMoveTheNewScreenOnlyOnceTheOldOneHasFaded) {
  CScreenManager* screens = Start(Scene(1, R"("Screens/Game", "Screens/Pause")",
                                        Screen("Game", "game", true) + ", " + Screen("Pause", "pause", false)));
  ASSERT_TRUE(Settle(screens));

  screens->ShowScreen("pause", true);
  const std::vector<Sample> samples = Record(screens);
  bool pauseMoved = false;
  for (const Sample& s : samples) {
    // Pause starts at alpha 0, so any larger value means its show fade has begun. From then on
    // Game must be at exactly 0 and already inactive, not merely close to it.
    if (s.pause > 0.0f) {
      pauseMoved = true;
      EXPECT_EQ(s.game, 0.0f);
      EXPECT_FALSE(s.gameActive);
    }
  }
  // Without this the loop above would pass even if Pause had not moved at all.
  EXPECT_TRUE(pauseMoved);
  // Game must also be seen partway, which rules out a hide that jumps straight to 0.
  EXPECT_GT(std::count_if(samples.begin(), samples.end(), [](const Sample& s) { return s.game > 0.0f && s.game < 1.0f; }), 0);
  EXPECT_NEAR(Alpha("Screens/Pause"), 1.0f, 1e-4f);
}

TEST_F(ScreenScene, AScreenPlaysTweensFromInactiveObjectsBelowItAndReadsItsOwnActiveFlag) {
  // The hide tween sits on an inactive child; the screen object lies under an inactive parent.
  const std::string game =
      R"({"name": "Game", "components": [{"type": "CanvasGroup"}, {"type": "CScreen", "m_data": {"m_viewId": "game", "m_isDefault": true}}],
          "children": [{"name": "Fx", "active": false, "components": [)" +
      Fade("onhidescreen", 0) + R"(, {"type": "CanvasGroup"}]}]})";
  const std::string held = R"({"name": "Shelf", "active": false, "children": [)" + Screen("Pause", "pause", false) + "]}";
  // No Settle is needed after this start: Game has no show tween, so its appearance starts no
  // transition.
  CScreenManager* screens = Start(Scene(0, R"("Screens/Game", "Screens/Shelf/Pause")", game + ", " + held));
  ASSERT_NE(screens, nullptr);
  auto* pause = Obj("Screens/Shelf/Pause")->GetComponent<CScreen>();
  // Both fades are found although the parent is inactive, so the search for tweens does not skip
  // inactive objects.
  ASSERT_EQ(pause->Tweens().size(), 2u);
  EXPECT_FALSE(pause->Visible());

  // Added after the start, so it hears only what the switch announces.
  Recorder recorder;
  screens->AddScreenListener(recorder);
  screens->ShowScreen("pause", true);
  // Visible follows the screen's own flag, even though its parent keeps it off screen.
  EXPECT_TRUE(pause->Visible());
  EXPECT_FALSE(Obj("Screens/Shelf/Pause")->IsActiveInHierarchy());
  EXPECT_EQ(recorder.events, (std::vector<std::string>{"WillDisappear game", "WillAppear pause"}));
  // The inactive child's fade is what the hide waits for.
  ASSERT_TRUE(screens->GetViewManager()->IsTransitioning());
  ASSERT_TRUE(Settle(screens));
  EXPECT_NEAR(Alpha("Screens/Game/Fx"), 0.0f, 1e-4f);
  EXPECT_FALSE(Obj("Screens/Game")->IsActiveSelf());
}

TEST_F(ScreenScene, ShowScreenTakesANavigatorRecordToo) {
  CScreenManager* screens = Start(Scene(0, R"("Screens/Game", "Screens/Pause")",
                                        Screen("Game", "game", true) + ", " + Screen("Pause", "pause", false)));
  ASSERT_TRUE(Settle(screens));
  // The record carries the view id, the show flag and a sound, left at its default here. The same
  // call with the flag false hides the screen further down.
  screens->ShowScreen(ViewNavigatorData("pause", true, Orvane::Audio::SfxData()));
  ASSERT_TRUE(Settle(screens));
  EXPECT_TRUE(Obj("Screens/Pause")->IsActiveSelf());
  EXPECT_FALSE(Obj("Screens/Game")->IsActiveSelf());
  screens->ShowScreen(ViewNavigatorData("pause", false, Orvane::Audio::SfxData()));
  ASSERT_TRUE(Settle(screens));
  EXPECT_FALSE(Obj("Screens/Pause")->IsActiveSelf());
}

TEST_F(ScreenScene, ARepeatedScreenIdIsLoggedAndTheSceneStillStarts) {
  // Copy sits between the two others and reuses the id "game". Its place matters: Pause comes
  // after it, so Pause being set up shows that the error did not end the loop over the screens.
  CScreenManager* screens =
      Start(Scene(0, R"("Screens/Game", "Screens/Copy", "Screens/Pause")",
                  Screen("Game", "game", true) + ", " + Screen("Copy", "game", true) + ", " + Screen("Pause", "pause", false)));
  ASSERT_NE(screens, nullptr);
  EXPECT_EQ(log.Count(LogLevel::Error), 1);
  EXPECT_TRUE(log.Contains(LogLevel::Error, "view id 'game' is used twice; the view on Scene/Screens/Copy is skipped"));
  // The later screens were still set up and the start-up views applied.
  EXPECT_FALSE(Obj("Screens/Pause")->IsActiveSelf());
  EXPECT_EQ(screens->GetViewManager()->GetView("game"), Obj("Screens/Game")->GetComponent<CScreen>());
  ASSERT_TRUE(Settle(screens));
  // The id now reaches only the first screen. Copy was not registered, so it keeps the active flag
  // it was built with.
  screens->ShowScreen("game", false);
  ASSERT_TRUE(Settle(screens));
  EXPECT_FALSE(Obj("Screens/Game")->IsActiveSelf());
  EXPECT_TRUE(Obj("Screens/Copy")->IsActiveSelf());
}

TEST_F(ScreenScene, BeforeItsInitialisationTheControllerHasNoViewsAndDropsListeners) {
  // No starter and no frame here, so the component exists but has not been initialised.
  world.BeginConstruction();
  auto* screens = world.CreateObject("Screens")->AddComponent<CScreenManager>();
  world.EndConstruction();
  Recorder recorder;
  EXPECT_EQ(screens->GetViewManager(), nullptr);
  // With no view manager behind them, these calls must return without touching one.
  screens->ShowScreen("game", true);
  screens->UpdateSceneController(kFrame);
  screens->AddScreenListener(recorder);
  // Looked up after all the calls, so it does not tell which of them logged the warning.
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "before the screen manager was initialised"));
}
