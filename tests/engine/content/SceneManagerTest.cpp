// Scene loads: deferred to the end of the frame, replacing every root that does not survive,
// announced to listeners before first-active hooks run; the last request of a frame wins.
#include <gtest/gtest.h>

#include "engine/content/BuiltinComponents.h"
#include "engine/content/SceneManager.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/platform/Screen.h"
#include "engine/resources/Resources.h"
#include "engine/ui/RectTransform.h"

using namespace Engine;

namespace {

// Hooks and the listener all append to this one list, so it records their order relative to each
// other. Tests clear it after their first load to see only what follows.
std::vector<std::string> g_events;

struct Probe : Component {
  std::string m_label;
  SceneObject* m_other = nullptr;
  template <class F>
  static void Describe(F& f) {
    f.Field("m_label", &Probe::m_label);
    f.Field("m_other", &Probe::m_other);
  }
  // The entry holds the object's name, so the order between objects can be checked and not just
  // the number of calls.
  void OnCreated() override { g_events.push_back("created " + GetSceneObject()->GetName()); }
  void OnStart() override { g_events.push_back("start " + GetSceneObject()->GetName()); }
};

struct Scenes : ::testing::Test {
  Scenes() {
    // The list is global and outlives a fixture, so it would otherwise still hold the events of
    // the previous test.
    g_events.clear();
    registry.Register<Probe>("Probe");
    world.GetServices().resources = &resources;
    scenes.AddLoadedListener([](const std::string& name, int index) {
      g_events.push_back("loaded " + name + " " + std::to_string(index));
    });
  }
  // Names in the order of the world's roots, so comparisons with it check the order as well as
  // which roots are there.
  std::vector<std::string> RootNames() const {
    std::vector<std::string> names;
    for (const auto& root : world.Roots()) names.push_back(root->GetName());
    return names;
  }

  // scenes is declared last because its initialiser reads the build list through resources and
  // takes world and registry.
  ComponentRegistry registry;
  Resources resources{BRACKMERE_TEST_FIXTURES "/documents"};
  World world;
  SceneManager scenes{world, SceneManager::ReadBuildList(resources), registry};
};

}  // namespace

TEST_F(Scenes, TheBuildListComesFromItsDocument) {
  // Ghost is in the list but has no scene file, which the test of failed loads relies on.
  EXPECT_EQ(scenes.BuildList(), (std::vector<std::string>{"Menu", "Game", "Ghost"}));
  EXPECT_EQ(scenes.BuildIndexOf("Game"), 1);
  EXPECT_EQ(scenes.BuildIndexOf("Nope"), -1);
  // The fixture sets only the resources service. The manager enters itself in the world's
  // services.
  EXPECT_EQ(world.GetServices().scenes, &scenes);
}

TEST_F(Scenes, TheFirstSceneLoadsAtOnceWithItsNotification) {
  // The first scene does not wait for EndFrame: its roots and all its events are there when the
  // call returns.
  ASSERT_TRUE(scenes.LoadFirstScene());
  EXPECT_EQ(RootNames(), (std::vector<std::string>{"MenuCanvas", "Host"}));
  // Every root has been created before the listener is told, and no start hook runs until the
  // listener has returned. A listener can thus prepare things that the start hooks use.
  EXPECT_EQ(g_events, (std::vector<std::string>{"created MenuCanvas", "created Host", "loaded Menu 0",
                                                "start MenuCanvas", "start Host"}));
  ASSERT_NE(world.ActiveScene(), nullptr);
  EXPECT_EQ(world.ActiveScene()->name, "Menu");
  EXPECT_EQ(world.ActiveScene()->buildIndex, 0);
  EXPECT_EQ(scenes.CurrentScene(), "Menu");
  // References in a scene start with a root's name.
  EXPECT_EQ(world.Find("MenuCanvas")->GetComponent<Probe>()->m_other, world.Find("Host"));
  // The two roots refer to each other, so neither reference could be resolved by building and
  // finishing one root at a time.
  EXPECT_EQ(world.Find("Host")->GetComponent<Probe>()->m_other, world.Find("MenuCanvas/Title"));
}

TEST_F(Scenes, ALoadWaitsForTheEndOfTheFrameAndKeepsSurvivingRoots) {
  scenes.LoadFirstScene();
  SceneObject* keeper = world.CreateObject("Keeper");
  world.DontDestroyOnLoad(keeper);
  g_events.clear();

  scenes.LoadScene("Game");
  // Update alone must not carry out the load: the old roots stay and no hook runs, so code in the
  // rest of the frame still sees the old scene.
  world.Update(0.016f);
  EXPECT_TRUE(scenes.IsLoadPending());
  EXPECT_NE(world.Find("MenuCanvas"), nullptr);
  EXPECT_TRUE(g_events.empty());

  world.EndFrame();
  EXPECT_FALSE(scenes.IsLoadPending());
  // MenuCanvas and Host are gone. Keeper was marked to survive and comes before the new root.
  EXPECT_EQ(RootNames(), (std::vector<std::string>{"Keeper", "GameRoot"}));
  EXPECT_EQ(g_events, (std::vector<std::string>{"created GameRoot", "loaded Game 1", "start GameRoot"}));
  EXPECT_EQ(scenes.CurrentBuildIndex(), 1);
  EXPECT_EQ(world.Find("GameRoot")->GetComponent<Probe>()->m_label, "game");
}

TEST_F(Scenes, TheLastRequestOfAFrameWinsAndAdditiveLoadsKeepTheScene) {
  scenes.LoadFirstScene();
  g_events.clear();
  scenes.LoadScene("Game");
  // Index 0 is Menu, the scene already loaded. The request replaces the one for Game and loads
  // Menu afresh, as the single "loaded" event below shows.
  scenes.LoadScene(0);
  world.EndFrame();
  EXPECT_EQ(RootNames(), (std::vector<std::string>{"MenuCanvas", "Host"}));
  EXPECT_EQ(std::count(g_events.begin(), g_events.end(), "loaded Menu 0"), 1);
  EXPECT_EQ(std::count(g_events.begin(), g_events.end(), "loaded Game 1"), 0);

  // The second argument makes the load additive: the current roots stay and the new one is added
  // after them.
  scenes.LoadScene("Game", true);
  world.EndFrame();
  EXPECT_EQ(RootNames(), (std::vector<std::string>{"MenuCanvas", "Host", "GameRoot"}));
}

TEST_F(Scenes, UnknownOrMissingScenesLogAndLoadNothing) {
  scenes.LoadFirstScene();
  g_events.clear();
  struct Case {
    // A function, so that the request is made inside the loop, once the log is being captured.
    std::function<void()> request;
    const char* error;
  };
  // Three ways to fail: a name outside the build list, an index past its three entries, and a
  // listed scene whose file does not exist.
  const Case cases[] = {
      {[&] { scenes.LoadScene("Nope"); }, "unknown scene 'Nope'"},
      {[&] { scenes.LoadScene(7); }, "no scene at build index 7"},
      {[&] { scenes.LoadScene("Ghost"); }, "scene 'Ghost' cannot be loaded: scenes/Ghost.json was not found"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.error);
    LogCapture log;
    c.request();
    // Ends the frame inside the capture, so an error counts whether it is logged at the request or
    // when the load is carried out.
    world.EndFrame();
    EXPECT_EQ(log.Count(LogLevel::Error), 1);
    EXPECT_TRUE(log.Contains(LogLevel::Error, c.error));
    // The old scene must survive a failed load. Removing its roots before the new document is
    // known to exist would leave the world empty.
    EXPECT_EQ(RootNames(), (std::vector<std::string>{"MenuCanvas", "Host"}));
    EXPECT_TRUE(g_events.empty());
  }
}

TEST_F(Scenes, ARemovedListenerHearsNothing) {
  int heard = 0;
  const int id = scenes.AddLoadedListener([&](const std::string&, int) { ++heard; });
  scenes.LoadFirstScene();
  scenes.RemoveLoadedListener(id);
  scenes.LoadScene("Game");
  world.EndFrame();
  // The one call comes from the first scene. The load of Game happens after the removal and adds
  // nothing.
  EXPECT_EQ(heard, 1);
}

TEST(SceneBuildList, BadListsAreReportedOnceAndKeepWhatIsUsable) {
  Resources resources(BRACKMERE_TEST_FIXTURES "/documents");
  struct Case {
    const char* path;
    std::vector<std::string> names;
    const char* error;
  };
  // A bad entry is dropped without leaving a gap, so the usable names get consecutive build
  // indices. A document that is not an array, or no document, gives an empty list.
  const Case cases[] = {
      {"scenes/odd_build", {"Menu", "Game"}, "scenes/odd_build.json: entry 1 must be a scene name, found an integer"},
      {"scenes/object_build", {}, "scenes/object_build.json: the build list must be an array of scene names"},
      {"scenes/none", {}, "the build list 'scenes/none' was not found"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    LogCapture log;
    EXPECT_EQ(SceneManager::ReadBuildList(resources, c.path), c.names);
    EXPECT_EQ(log.Count(LogLevel::Error), 1);
    EXPECT_TRUE(log.Contains(LogLevel::Error, c.error));
  }
}

namespace {

// Records the size its rectangle has when it starts.
struct SizeProbe : Component {
  // Static, so the test can read it without looking for the object. It holds the size seen by the
  // last one to start.
  static inline Vec2 s_sizeAtStart;
  template <class F>
  static void Describe(F&) {}
  void OnStart() override { s_sizeAtStart = GetSceneObject()->GetRect()->GetSize(); }
};

}  // namespace

// A component that measures its canvas as it starts sees the screen's layout: a stretched HUD on a
// wide screen is as wide as the canvas there, not the size of an object never laid out.
TEST(SceneLayout, ASceneIsLaidOutForTheScreenBeforeItsComponentsStart) {
  ComponentRegistry registry;
  RegisterBuiltinComponents(registry);
  registry.Register<SizeProbe>("SizeProbe");
  Resources resources{BRACKMERE_TEST_FIXTURES "/documents"};
  Screen screen(2560, 1080);
  World world;
  world.GetServices().resources = &resources;
  // Must be set before the load, since the layout that the start hook measures depends on it.
  world.GetServices().screen = &screen;
  // The build list is given directly here, so no list document is read.
  SceneManager scenes{world, {"Laid"}, registry};
  ASSERT_TRUE(scenes.LoadFirstScene());
  EXPECT_FLOAT_EQ(SizeProbe::s_sizeAtStart.x, 2560.0f);
  EXPECT_FLOAT_EQ(SizeProbe::s_sizeAtStart.y, 1080.0f);
}
