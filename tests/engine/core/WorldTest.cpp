// The component life cycle: created, first active, per frame, destroyed at the end of the frame,
// scenes and roots that survive them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/World.h"

using namespace Engine;

namespace {

// Drives a World through updates, frame ends and scene loads, and compares the exact sequence of
// component hooks that results. Recorders append "name.hook" to this one list, which lies outside
// the world so that OnDestroyed can still write to it. A Doer changes the world from inside an
// update. The list is shared by every test here, so the fixture empties it before each one.
std::vector<std::string> g_calls;

struct Recorder : Component {
  explicit Recorder(std::string n) : name(std::move(n)) {}
  void OnCreated() override { g_calls.push_back(name + ".created"); }
  void OnStart() override { g_calls.push_back(name + ".start"); }
  void OnUpdate(float) override { g_calls.push_back(name + ".update"); }
  void OnDestroyed() override { g_calls.push_back(name + ".destroyed"); }
  std::string name;
};

// Runs a callback on its first update.
struct Doer : Component {
  // Called from the first OnUpdate, which falls in the same World::Update as the start hook, so
  // the change lands while components are being visited.
  std::function<void()> action;
  bool done = false;
  void OnUpdate(float) override {
    if (!done && action) {
      // Set before the call, so an action that led back into this update could not run twice.
      done = true;
      action();
    }
  }
};

struct LifeCycle : ::testing::Test {
  void SetUp() override { g_calls.clear(); }
  World world;
};

}  // namespace

TEST_F(LifeCycle, HooksRunInOrderAndOnlyWhileActive) {
  SceneObject* o = world.CreateObject("o");
  o->AddComponent<Recorder>("a");
  SceneObject* off = world.CreateObject("off");
  off->SetActive(false);
  off->AddComponent<Recorder>("b");
  // OnCreated runs even on an inactive object; only the start and update hooks wait for it to
  // become active.
  EXPECT_EQ(g_calls, (std::vector<std::string>{"a.created", "b.created"}));

  world.Update(0.016f);
  world.Update(0.016f);
  EXPECT_EQ(g_calls, (std::vector<std::string>{"a.created", "b.created", "a.start", "a.update", "a.update"}));

  g_calls.clear();
  off->SetActive(true);
  world.Update(0.016f);
  // The late start comes before a's update, because pending starts run ahead of the frame's
  // updates.
  EXPECT_EQ(g_calls, (std::vector<std::string>{"b.start", "a.update", "b.update"}));
}

TEST_F(LifeCycle, CreatedHooksWaitForTheEndOfConstruction) {
  // Between BeginConstruction and EndConstruction the created hooks are held back, then run parent
  // before child.
  world.BeginConstruction();
  SceneObject* o = world.CreateObject("o");
  o->AddComponent<Recorder>("a");
  o->CreateChild("c")->AddComponent<Recorder>("b");
  EXPECT_TRUE(g_calls.empty());
  world.EndConstruction();
  EXPECT_EQ(g_calls, (std::vector<std::string>{"a.created", "b.created"}));
}

TEST_F(LifeCycle, DestroyIsDeferredToTheEndOfTheFrame) {
  SceneObject* parent = world.CreateObject("p");
  SceneObject* child = parent->CreateChild("c");
  child->AddComponent<Recorder>("c");
  // Ref follows the object without keeping it alive: it still resolves after Destroy and gives
  // null once EndFrame has freed the object.
  Ref<SceneObject> ref(child);
  auto* doer = world.CreateObject("d")->AddComponent<Doer>();
  doer->action = [&] {
    parent->Destroy();
    // Still allocated this frame, but marked and no longer found.
    EXPECT_TRUE(child->IsDestroyed());
    EXPECT_EQ(world.Find("p"), nullptr);
    EXPECT_NE(ref.Get(), nullptr);
  };
  world.Update(0.016f);  // starts
  g_calls.clear();
  world.Update(0.016f);  // doer acts; the child was already visited or is skipped
  world.EndFrame();
  EXPECT_EQ(ref.Get(), nullptr);
  // Only the parent was destroyed, so this also shows that descendants get their OnDestroyed.
  EXPECT_EQ(g_calls.back(), "c.destroyed");
  EXPECT_EQ(world.Roots().size(), 1u);
}

TEST_F(LifeCycle, ComponentsDestroyedMidFrameAreNotUpdatedAgain) {
  SceneObject* o = world.CreateObject("o");
  auto* doer = o->AddComponent<Doer>();
  auto* victim = world.CreateObject("v")->AddComponent<Recorder>("v");
  doer->action = [&] { victim->Destroy(); };
  world.Update(0.016f);
  g_calls.clear();
  world.Update(0.016f);  // the doer runs first and destroys the victim before its update
  world.EndFrame();
  // The whole list is compared, so a "v.update" after the destroy would fail here as well as a
  // missing hook.
  EXPECT_EQ(g_calls, (std::vector<std::string>{"v.destroyed"}));
  EXPECT_EQ(world.Find("v")->Components().size(), 1u);  // only the rectangle is left
}

TEST_F(LifeCycle, ComponentsAddedDuringAFrameStartOnTheNext) {
  SceneObject* o = world.CreateObject("o");
  auto* doer = o->AddComponent<Doer>();
  doer->action = [&] { o->AddComponent<Recorder>("late"); };
  world.Update(0.016f);  // the doer starts, updates and adds
  // Outside a construction block OnCreated runs at once, inside AddComponent, while OnStart waits
  // for the next Update.
  EXPECT_EQ(g_calls, (std::vector<std::string>{"late.created"}));
  world.Update(0.016f);
  EXPECT_EQ(g_calls, (std::vector<std::string>{"late.created", "late.start", "late.update"}));
}

TEST_F(LifeCycle, SceneLoadsKeepOnlySurvivingRoots) {
  world.BeginScene("Menu", 0, false);
  SceneObject* host = world.CreateObject("host");
  host->CreateChild("system")->AddComponent<Recorder>("sys");
  world.DontDestroyOnLoad(host->Find("system"));  // marks the whole root
  world.CreateObject("title")->AddComponent<Recorder>("title");
  g_calls.clear();

  world.BeginScene("Game", 1, false);
  // No EndFrame has run, so a replacing load destroys the old roots itself. "host" survives
  // although only its child was named to DontDestroyOnLoad.
  EXPECT_EQ(g_calls, (std::vector<std::string>{"title.destroyed"}));
  EXPECT_NE(world.Find("host/system"), nullptr);
  EXPECT_EQ(world.Find("title"), nullptr);
  EXPECT_EQ(world.ActiveScene()->name, "Game");
  EXPECT_EQ(world.ActiveScene()->buildIndex, 1);

  // An additive load keeps the current scene's roots.
  world.CreateObject("board");
  world.BeginScene("Extra", 2, true);
  EXPECT_NE(world.Find("board"), nullptr);
  // These are "Game" and "Extra"; "Menu" left the list when "Game" replaced it.
  EXPECT_EQ(world.Scenes().size(), 2u);
}

TEST_F(LifeCycle, EndOfFrameActionsRunAfterDestruction) {
  SceneObject* o = world.CreateObject("o");
  o->AddComponent<Recorder>("o");
  g_calls.clear();
  o->Destroy();
  world.AtEndOfFrame([&] {
    g_calls.push_back("action");
    // An action queued while the actions run is still carried out in the same EndFrame, after
    // those already waiting.
    world.AtEndOfFrame([&] { g_calls.push_back("nested"); });
  });
  world.EndFrame();
  EXPECT_EQ(g_calls, (std::vector<std::string>{"o.destroyed", "action", "nested"}));
}
