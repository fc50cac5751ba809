// The scene starter: collecting controllers from its objects, the two-phase start, ticking, and
// look-ups by type.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/content/ComponentRegistry.h"
#include "engine/content/Document.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "orvane/core/CoreComponents.h"
#include "orvane/core/OrvaneEngine.h"
#include "orvane/core/SceneStarter.h"

using Engine::LogLevel;
using Orvane::Core::ISceneController;
using Orvane::Core::ISceneStarter;
using Orvane::Core::OrvaneEngine;
using Orvane::Core::SceneStarter;

// Test controllers live in a named namespace: their full names appear in the look-up's log line.
namespace StarterTest {

// One ordered record for the controllers of a test; the fixture clears it before each test, and
// some tests clear it again after the first update.
std::vector<std::string> g_events;

// Has no link to ISceneController, so a look-up through it has to cast across to the object's
// other base. The virtual destructor makes that cast possible.
struct IMenu {
  virtual ~IMenu() = default;
};

// Logs each call the starter makes and keeps what it was handed at init, so tests can check both
// the order and the starter and host that were passed.
struct ProbeController : Engine::Component, ISceneController {
  std::string m_label;
  ISceneStarter* m_starter = nullptr;
  OrvaneEngine* m_engineAtInit = nullptr;
  template <class F>
  static void Describe(F& f) {
    f.Field("m_label", &ProbeController::m_label);
  }
  void InitSceneController(ISceneStarter& starter) override {
    m_starter = &starter;
    // Read during init on purpose: controllers may need the host this early, so the starter must
    // have found it before the first init call.
    m_engineAtInit = starter.Engine();
    g_events.push_back("init " + m_label);
  }
  void StartSceneController(ISceneStarter&) override { g_events.push_back("start " + m_label); }
  void UpdateSceneController(float dt) override {
    // Writes the step as whole hundredths, cutting off the rest, so 0.25 becomes 25 and 0.5
    // becomes 50. Both steps are exact in binary, which keeps the text predictable.
    g_events.push_back("update " + m_label + " " + std::to_string(static_cast<int>(dt * 100)));
  }
};

struct MenuController : ProbeController, IMenu {};
// Finds the menu controller in both phases, whatever the order of the objects.
struct LookupController : ProbeController {
  // Asks for the menu during init, when a later entry in the list has not been initialised itself.
  // The answer is "yes" only if collecting the controllers is a separate, earlier pass.
  void InitSceneController(ISceneStarter& starter) override {
    ProbeController::InitSceneController(starter);
    g_events.push_back(std::string("finds menu: ") + (starter.GetController<MenuController>() ? "yes" : "no"));
  }
};
// Gives an object a component that is not a controller, which the starter must treat differently
// from a usable entry.
struct PlainComponent : Engine::Component {};
struct MissingController {
  virtual ~MissingController() = default;
};

}  // namespace StarterTest

namespace {

using namespace StarterTest;

void RegisterTypes() {
  static const bool done = [] {
    Engine::ComponentRegistry& registry = Engine::ComponentRegistry::Default();
    // The default registry is shared by the process, so core types that another set of tests has
    // already added are not registered twice.
    if (!registry.Find("OrvaneEngine") && !registry.Find("SceneStarter")) Orvane::Core::RegisterCoreComponents(registry);
    registry.Register<ProbeController>("StarterTestProbe");
    registry.Register<MenuController>("StarterTestMenu");
    registry.Register<LookupController>("StarterTestLookup");
    registry.Register<PlainComponent>("StarterTestPlain");
    return true;
  }();
  (void)done;
}

// A scene root with a starter whose list names the children given, by path.
std::string Scene(const std::string& list, const std::string& children) {
  // Both arguments are raw JSON pieces: list holds quoted child names separated by commas,
  // children holds complete objects. An entry is resolved as a path relative to the object with
  // the starter.
  return R"({"name": "Scene", "components": [{"type": "SceneStarter", "m_sceneControllerObjs": [)" + list +
         R"(]}], "children": [)" + children + "]}";
}
std::string Child(const std::string& name, const std::string& type) {
  // Only the probes have a label to set.
  const std::string label = type.find("Probe") != std::string::npos || type.find("Menu") != std::string::npos ||
                                    type.find("Lookup") != std::string::npos
                                ? R"(, "m_label": ")" + name + R"(")"
                                : "";
  // An empty type gives an object without components, which is how the "Empty" child is made.
  const std::string components = type.empty() ? "" : R"({"type": ")" + type + R"(")" + label + "}";
  return R"({"name": ")" + name + R"(", "components": [)" + components + "]}";
}

struct Starter : ::testing::Test {
  // Resetting the static instance on both sides keeps a host from an earlier test from being
  // picked up by a starter that expects none.
  Starter() {
    RegisterTypes();
    g_events.clear();
    OrvaneEngine::ResetInstanceForTests();
  }
  ~Starter() override { OrvaneEngine::ResetInstanceForTests(); }

  // Returns null when the text gives no root object, so tests assert on the result before using
  // it. The starter is loaded but has not yet initialised its controllers.
  SceneStarter* Build(const std::string& text) {
    Engine::SceneObject* root = Engine::DocumentLoader(world).InstantiateText(text, "scenes/Test");
    return root ? root->GetComponent<SceneStarter>() : nullptr;
  }
  // The host needs no templates here; creating it is enough for it to become the instance that
  // starters look up.
  OrvaneEngine* MakeHost() {
    world.BeginConstruction();
    auto* host = world.CreateObject("Host")->AddComponent<OrvaneEngine>();
    world.EndConstruction();
    return host;
  }
  std::string Label(ProbeController* c) const { return c ? c->m_label : "none"; }

  Engine::LogCapture log;
  Engine::World world;
};

TEST_F(Starter, InitialisesEveryControllerThenStartsThemInListOrder) {
  OrvaneEngine* host = MakeHost();
  // The list says B, A, C while the children are declared A, B, C, so the expected order can come
  // only from the list.
  SceneStarter* starter = Build(Scene(R"("B", "A", "C")", Child("A", "StarterTestProbe") + "," +
                                                               Child("B", "StarterTestLookup") + "," +
                                                               Child("C", "StarterTestMenu")));
  ASSERT_NE(starter, nullptr);
  EXPECT_TRUE(g_events.empty());  // nothing happens before the starter first becomes active

  // One update covers the whole sequence: all inits, then all starts, then the first tick with the
  // same step.
  world.Update(0.5f);

  // B's look-up at init already sees C: the whole list is collected before any init.
  EXPECT_EQ(g_events, (std::vector<std::string>{"init B", "finds menu: yes", "init A", "init C",  //
                                                "start B", "start A", "start C",                   //
                                                "update B 50", "update A 50", "update C 50"}));
  EXPECT_EQ(starter->Engine(), host);
  for (ISceneController* c : starter->Controllers()) {
    // The list holds controller interfaces, so the cast is needed to reach the values the probe
    // stored.
    auto* probe = dynamic_cast<ProbeController*>(c);
    EXPECT_EQ(probe->m_starter, starter);
    EXPECT_EQ(probe->m_engineAtInit, host);
  }
  EXPECT_EQ(log.Count(LogLevel::Error), 0);
}

TEST_F(Starter, TicksControllersInStarterOrderEveryFrame) {
  SceneStarter* starter = Build(Scene(R"("B", "A")", Child("A", "StarterTestProbe") + "," + Child("B", "StarterTestProbe")));
  ASSERT_NE(starter, nullptr);
  // The first update also initialises and starts the controllers, so its events are dropped to
  // leave plain ticking for the comparison.
  world.Update(0.1f);
  g_events.clear();

  world.Update(0.25f);
  world.Update(0.5f);

  // The controllers' own objects are ticked by the engine separately; these come from the starter.
  EXPECT_EQ(g_events, (std::vector<std::string>{"update B 25", "update A 25", "update B 50", "update A 50"}));
}

TEST_F(Starter, AControllerListedTwiceIsStartedOnce) {
  // The first mention fixes a controller's place, so A, B, A, B becomes A, B.
  SceneStarter* starter = Build(Scene(R"("A", "B", "A", "B")", Child("A", "StarterTestProbe") + "," +
                                                                    Child("B", "StarterTestProbe")));
  ASSERT_NE(starter, nullptr);
  world.Update(0.25f);

  EXPECT_EQ(starter->Controllers().size(), 2u);
  EXPECT_EQ(std::vector<std::string>(g_events.begin(), g_events.begin() + 4),
            (std::vector<std::string>{"init A", "init B", "start A", "start B"}));
  // Two inits, two starts and two updates. A duplicate kept for ticking alone would raise the
  // total even if the starts were right.
  EXPECT_EQ(g_events.size(), 6u);  // and one update each
}

TEST_F(Starter, ObjectsWithoutAControllerAreLoggedAndSkipped) {
  // Covers three bad entries: Plain has the wrong kind of component, Empty has none, and Nowhere
  // names no child, so its path cannot be resolved. A and B must still be started in order around
  // them.
  SceneStarter* starter = Build(Scene(R"("Plain", "A", "Empty", "Nowhere", "B")",
                                      Child("A", "StarterTestProbe") + "," + Child("Plain", "StarterTestPlain") + "," +
                                          Child("Empty", "") + "," + Child("B", "StarterTestProbe")));
  ASSERT_NE(starter, nullptr);
  log.Clear();  // the unresolved path was already reported by the loader
  world.Update(0.25f);

  EXPECT_EQ(starter->Controllers().size(), 2u);
  EXPECT_EQ(std::vector<std::string>(g_events.begin(), g_events.begin() + 4),
            (std::vector<std::string>{"init A", "init B", "start A", "start B"}));
  EXPECT_TRUE(log.Contains(LogLevel::Error, "scene controller objects Plain (SceneObject) is not a scene controller"));
  EXPECT_TRUE(log.Contains(LogLevel::Error, "scene controller objects Empty (SceneObject) is not a scene controller"));
  // Plain, Empty and the entry left by Nowhere make three. The loader's own report does not count,
  // as the log was cleared before the update.
  EXPECT_EQ(log.Count(LogLevel::Error), 3);  // the unresolved entry too
}

TEST_F(Starter, GetControllerFindsTheFirstOfTheTypeOrOfADerivedType) {
  SceneStarter* starter = Build(Scene(R"("P", "M1", "M2")", Child("P", "StarterTestProbe") + "," +
                                                                  Child("M1", "StarterTestMenu") + "," +
                                                                  Child("M2", "StarterTestMenu")));
  ASSERT_NE(starter, nullptr);
  // The look-ups come after the first update, when the starter has gone through its list.
  world.Update(0.1f);
  // Going through the interface checks that look-ups work for code that is handed an
  // ISceneStarter, as controllers are, and that they do not need a mutable one.
  const ISceneStarter& asInterface = *starter;

  EXPECT_EQ(Label(asInterface.GetController<MenuController>()), "M1");
  // M1 and M2 are ProbeControllers as well, so P is returned because it is first in the list.
  EXPECT_EQ(Label(asInterface.GetController<ProbeController>()), "P");
  EXPECT_EQ(Label(dynamic_cast<MenuController*>(asInterface.GetController<IMenu>())), "M1");
  EXPECT_EQ(asInterface.GetController<MissingController>(), nullptr);
  EXPECT_EQ(log.Count(LogLevel::Error), 0);

  EXPECT_EQ(asInterface.GetController<MissingController>(true), nullptr);
  // The count is one although the same type was asked for twice: the earlier call without the flag
  // logged nothing.
  EXPECT_EQ(log.Count(LogLevel::Error), 1);
  EXPECT_TRUE(log.Contains(LogLevel::Error, "cant find controller StarterTest.MissingController in ISceneStarter"));
}

TEST_F(Starter, AStarterWithoutAHostStillStartsItsControllers) {
  SceneStarter* starter = Build(Scene(R"("A")", Child("A", "StarterTestProbe")));
  ASSERT_NE(starter, nullptr);
  world.Update(0.1f);

  // A missing host is reported once as a warning and leaves this null, so a scene can be run by
  // itself. Controllers must be ready for a null Engine().
  EXPECT_EQ(starter->Engine(), nullptr);
  EXPECT_EQ(g_events.front(), "init A");
  EXPECT_EQ(log.Count(LogLevel::Warning), 1);
}

TEST_F(Starter, AControllerDestroyedBeforeItsSceneIsNoLongerCalled) {
  SceneStarter* starter = Build(Scene(R"("A", "B")", Child("A", "StarterTestProbe") + "," + Child("B", "StarterTestProbe")));
  ASSERT_NE(starter, nullptr);
  world.Update(0.1f);
  // The starter is not told directly; it still has A from the first update and must notice by
  // itself that the object is gone.
  world.Find("Scene/A")->Destroy();
  // Completes the removal before the next update, so the starter is tested against a controller
  // that has already left the scene.
  world.EndFrame();
  g_events.clear();

  world.Update(0.25f);

  EXPECT_EQ(g_events, (std::vector<std::string>{"update B 25"}));
  // The look-up must skip A too. Returning the first entry collected would hand out a pointer to a
  // destroyed controller.
  EXPECT_EQ(Label(starter->GetController<ProbeController>()), "B");
}

}  // namespace
