// The system host: building systems from templates in the documented calling order, look-ups by
// type, bad templates, a second host, scene loads, the global messenger and opening links.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/content/ComponentRegistry.h"
#include "engine/content/Document.h"
#include "engine/content/SceneManager.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/platform/LinkOpener.h"
#include "engine/resources/Resources.h"
#include "engine/ui/RectTransform.h"
#include "orvane/core/CoreComponents.h"
#include "orvane/core/OrvaneEngine.h"

using Engine::LogLevel;
using Orvane::Core::ISystem;
using Orvane::Core::OrvaneEngine;

// Test systems live in a named namespace: their full names appear in the look-up's log line.
namespace HostTest {

// Shared by the test systems as one ordered record, so a single comparison checks both what was
// called and in which order. Tests clear it partway to leave earlier phases out of the comparison.
std::vector<std::string> g_events;

// Unrelated to ISystem and Component by inheritance, so finding a system through it needs a cast
// across the class hierarchy. The virtual destructor makes the type polymorphic, which
// dynamic_cast requires.
struct IVolume {
  virtual ~IVolume() = default;
};

// Records each hook call with its label, so that several copies of one class can be told apart in
// g_events. It also keeps the host passed at init, so a test can check which host built it.
struct ProbeSystem : Engine::Component, ISystem {
  std::string m_label;
  OrvaneEngine* m_engine = nullptr;
  // Binds the document key to the member. The created hook already prints the label, so the field
  // has to be filled from the template before OnCreated runs.
  template <class F>
  static void Describe(F& f) {
    f.Field("m_label", &ProbeSystem::m_label);
  }
  void OnCreated() override { g_events.push_back("created " + m_label); }
  void InitSystem(OrvaneEngine& engine) override {
    m_engine = &engine;
    g_events.push_back("init " + m_label);
  }
  void StartSystem(OrvaneEngine&) override { g_events.push_back("start " + m_label); }
  void UpdateSystem(float dt) override {
    char text[32];
    // %g prints six significant digits and drops trailing zeros, so 0.25f gives "0.25" and 0.1f,
    // which is slightly more than 0.1 as a double, still gives "0.1".
    std::snprintf(text, sizeof text, "%g", dt);
    g_events.push_back("update " + m_label + " " + text);
  }
  void OnChangeScene(int index) override { g_events.push_back("scene " + m_label + " " + std::to_string(index)); }
};

// Reachable as a LoudSystem, a ProbeSystem and an IVolume, which lets one object serve the exact,
// base class and interface look-ups.
struct LoudSystem : ProbeSystem, IVolume {};
struct LateSystem : ProbeSystem {};

// Looks up the LateSystem in both phases.
struct LookupSystem : ProbeSystem {
  // The base call comes first, so "init" is recorded ahead of the look-up results and m_engine is
  // set as for any other probe.
  void InitSystem(OrvaneEngine& engine) override {
    ProbeSystem::InitSystem(engine);
    // The answer depends on template order: a LateSystem listed after this one does not exist yet
    // at this point, but it does by the time StartSystem repeats the question.
    g_events.push_back(std::string("init finds late: ") + (engine.GetSystem<LateSystem>() ? "yes" : "no"));
    g_events.push_back(std::string("instance set: ") + (OrvaneEngine::Instance() == &engine ? "yes" : "no"));
  }
  void StartSystem(OrvaneEngine& engine) override {
    ProbeSystem::StartSystem(engine);
    g_events.push_back(std::string("start finds late: ") + (engine.GetSystem<LateSystem>() ? "yes" : "no"));
  }
};

// A valid component that does not implement ISystem, used for a template that loads correctly and
// still gives the host nothing to run.
struct PlainComponent : Engine::Component {};
// No system derives from this, so look-ups for it must fail. It is polymorphic so that it can be a
// dynamic_cast target, and its qualified name is what the error text is checked against.
struct MissingSystem {
  virtual ~MissingSystem() = default;
};

struct Ping {
  int value = 0;
};
struct PingObserver : Orvane::Core::IObserver<Ping> {
  void ReceiveMessage(Ping ev) override { received.push_back(ev.value); }
  std::vector<int> received;
};

}  // namespace HostTest

namespace {

using namespace HostTest;

void RegisterTypes() {
  // The static initialiser runs once per process, while the fixture constructor calls this
  // function for every test. Without it the same names would be registered again in the shared
  // default registry.
  static const bool done = [] {
    Engine::ComponentRegistry& registry = Engine::ComponentRegistry::Default();
    // The core types may already have been put in the default registry by other tests in the same
    // process, so they are added only when neither name is found.
    if (!registry.Find("OrvaneEngine") && !registry.Find("SceneStarter")) Orvane::Core::RegisterCoreComponents(registry);
    registry.Register<ProbeSystem>("HostTestProbe");
    registry.Register<LoudSystem>("HostTestLoud");
    registry.Register<LateSystem>("HostTestLate");
    registry.Register<LookupSystem>("HostTestLookup");
    registry.Register<PlainComponent>("HostTestPlain");
    return true;
  }();
  (void)done;
}

// The label serves as object name, m_label and the end of the template path. It is pasted into the
// JSON unescaped, so it must not contain quotes or backslashes. The position 12, 34 is there for
// the test that checks local placement.
std::shared_ptr<Engine::TemplateAsset> System(const std::string& type, const std::string& label) {
  return Engine::TemplateAsset::FromText(
      R"({"name": ")" + label + R"(", "rect": {"position": [12, 34]},
          "components": [{"type": ")" + type + R"(", "m_label": ")" + label + R"("}]})",
      "templates/" + label);
}

// log is declared before world, so it is destroyed after it and still captures whatever the world
// logs during teardown. The instance reset in the destructor body runs while both still exist.
struct Host : ::testing::Test {
  Host() {
    RegisterTypes();
    g_events.clear();
    // The instance is static and outlives a single test. One left over would make the next
    // MakeHost produce a second host, which removes itself instead of building its systems.
    OrvaneEngine::ResetInstanceForTests();
  }
  ~Host() override { OrvaneEngine::ResetInstanceForTests(); }

  // A host built the way a document builds it: its created hook runs once its fields are set.
  OrvaneEngine* MakeHost(std::vector<std::shared_ptr<Engine::TemplateAsset>> templates, const std::string& name = "Host") {
    // Holds back the created hook until EndConstruction. Otherwise AddComponent could run it
    // before SetSystemTemplates, and the host would find no templates to build from.
    world.BeginConstruction();
    Engine::SceneObject* object = world.CreateObject(name);
    // Differs from both zero and the templates' 12, 34, so a copy that kept its world placement
    // instead of its local one would show different coordinates.
    object->GetRect()->SetAnchoredPosition({500, 500});
    auto* host = object->AddComponent<OrvaneEngine>();
    host->SetSystemTemplates(std::move(templates));
    // The host's created hook runs here, so the systems are already created, initialised and
    // started when MakeHost returns, without any frame having run.
    world.EndConstruction();
    return host;
  }
  // Runs the ticks and then closes the frame. Tests use the whole step before checking that
  // rejected or duplicate objects are gone, or that a requested scene has loaded.
  void Frame(float dt) {
    world.Update(dt);
    world.EndFrame();
  }

  Engine::LogCapture log;
  Engine::World world;
};

TEST_F(Host, EachSystemIsInitialisedAsItIsCreatedAndAllAreStartedAfterwards) {
  // The look-up system is first and its target last, so the target is missing at A's init and
  // present at A's start. That separates the two phases: had A been started straight after its own
  // init, the second look-up would also have answered "no".
  OrvaneEngine* host = MakeHost({System("HostTestLookup", "A"), System("HostTestProbe", "B"), System("HostTestLate", "C")});

  EXPECT_EQ(g_events, (std::vector<std::string>{
                          "created A", "init A", "init finds late: no", "instance set: yes",  //
                          "created B", "init B",                                              //
                          "created C", "init C",                                              //
                          "start A", "start finds late: yes", "start B", "start C"}));
  EXPECT_EQ(OrvaneEngine::Instance(), host);
  ASSERT_EQ(host->Systems().size(), 3u);
  // Each copy sits under the host, in template order, keeping its own local placement.
  Engine::SceneObject* hostObject = host->GetSceneObject();
  ASSERT_EQ(hostObject->GetChildCount(), 3u);
  for (size_t i = 0; i < 3; ++i) {
    // Systems are held by their interface, so the cast goes across to the component side to reach
    // the label, the scene object and the stored host.
    auto* system = dynamic_cast<ProbeSystem*>(host->Systems()[i]);
    ASSERT_NE(system, nullptr);
    EXPECT_EQ(system->GetSceneObject(), hostObject->GetChild(i));
    EXPECT_EQ(system->m_engine, host);
    EXPECT_EQ(system->GetSceneObject()->GetRect()->GetAnchoredPosition().x, 12.0f);
    EXPECT_EQ(system->GetSceneObject()->GetRect()->GetAnchoredPosition().y, 34.0f);
  }
  // The host's root must be marked to outlive scene loads. Its systems are children of that root
  // and stay with it.
  EXPECT_TRUE(world.IsSurviving(hostObject));
  EXPECT_EQ(log.Count(LogLevel::Error), 0);
}

TEST_F(Host, TicksEverySystemInOrderEveryFrameWithoutStartingThemAgain) {
  MakeHost({System("HostTestProbe", "A"), System("HostTestProbe", "B")});
  // Drops the created, init and start entries, so that a repeated start in either frame would
  // appear as an extra event and fail the comparison.
  g_events.clear();

  Frame(0.25f);
  Frame(0.5f);

  EXPECT_EQ(g_events, (std::vector<std::string>{"update A 0.25", "update B 0.25", "update A 0.5", "update B 0.5"}));
}

TEST_F(Host, GetSystemReturnsTheFirstSystemOfTheTypeOrOfADerivedType) {
  // The order matters for the base class look-ups: LoudSystem and LateSystem are also
  // ProbeSystems, so "first" is returned for ProbeSystem because it comes earliest, not because it
  // matches more exactly.
  OrvaneEngine* host = MakeHost({System("HostTestProbe", "first"), System("HostTestLoud", "loud"),
                                 System("HostTestLoud", "loud2"), System("HostTestLate", "late")});
  // Turns a null result into "none", so a failed look-up shows up as a readable mismatch rather
  // than a crash.
  auto label = [](ProbeSystem* s) { return s ? s->m_label : std::string("none"); };

  EXPECT_EQ(label(host->GetSystem<LoudSystem>()), "loud");  // two of one class: the first created
  EXPECT_EQ(label(host->GetSystem<LateSystem>()), "late");
  EXPECT_EQ(label(host->GetSystem<ProbeSystem>()), "first");  // a base class
  // IVolume has no label, so the result is cast back to the concrete class before it is read.
  EXPECT_EQ(label(dynamic_cast<LoudSystem*>(host->GetSystem<IVolume>())), "loud");  // an interface
  EXPECT_EQ(label(dynamic_cast<ProbeSystem*>(host->GetSystem<ISystem>())), "first");
  EXPECT_EQ(label(dynamic_cast<ProbeSystem*>(host->GetSystem<Engine::Component>())), "first");
}

TEST_F(Host, AMissingSystemIsNullAndLoggedOnlyWhenAskedFor) {
  OrvaneEngine* host = MakeHost({System("HostTestProbe", "A")});

  // Without the flag a missing system is an ordinary answer, so callers can probe for optional
  // systems without filling the error log.
  EXPECT_EQ(host->GetSystem<MissingSystem>(), nullptr);
  EXPECT_EQ(log.Count(LogLevel::Error), 0);

  EXPECT_EQ(host->GetSystem<MissingSystem>(true), nullptr);
  // The host is a component but not one of its own systems, so asking for its type fails too. It
  // also shows that the name is logged with dots between the namespaces.
  EXPECT_EQ(host->GetSystem<OrvaneEngine>(true), nullptr);
  ASSERT_EQ(log.Count(LogLevel::Error), 2);
  EXPECT_TRUE(log.Contains(LogLevel::Error, "cant find system HostTest.MissingSystem in the OrvaneEngine"));
  EXPECT_TRUE(log.Contains(LogLevel::Error, "cant find system Orvane.Core.OrvaneEngine in the OrvaneEngine"));
}

TEST_F(Host, TemplatesThatGiveNoSystemAreLoggedAndSkipped) {
  // Places the three kinds of bad template between two good ones, so B is built only if the host
  // carries on after each failure.
  OrvaneEngine* host = MakeHost({
      System("HostTestProbe", "A"),
      Engine::TemplateAsset::FromText(R"({"name": "Plain", "components": [{"type": "HostTestPlain"}]})",
                                      "templates/Plain"),
      Engine::TemplateAsset::FromText(R"({"name": "Broken", )", "templates/Broken"),
      nullptr,  // a template path that did not load
      System("HostTestProbe", "B"),
  });

  // A and B are still started after both inits, so the failures in between do not break the
  // two-phase order.
  EXPECT_EQ(g_events, (std::vector<std::string>{"created A", "init A", "created B", "init B", "start A", "start B"}));
  EXPECT_EQ(host->Systems().size(), 2u);
  EXPECT_TRUE(log.Contains(LogLevel::Error, "templates/Plain"));
  EXPECT_TRUE(log.Contains(LogLevel::Error, "has no ISystem"));
  EXPECT_TRUE(log.Contains(LogLevel::Error, "templates/Broken"));
  // The number is the zero-based place in the template list: A is 0, Plain 1, Broken 2 and the
  // null entry 3.
  EXPECT_TRUE(log.Contains(LogLevel::Error, "system template 3 is missing"));

  // The copy without a system does not stay under the host; the systems keep running.
  g_events.clear();
  // The children are counted after a full frame, which gives the discarded copy time to leave the
  // tree.
  Frame(0.5f);
  ASSERT_EQ(host->GetSceneObject()->GetChildCount(), 2u);
  EXPECT_EQ(host->GetSceneObject()->GetChild(0)->GetName(), "A");
  EXPECT_EQ(host->GetSceneObject()->GetChild(1)->GetName(), "B");
  EXPECT_EQ(g_events, (std::vector<std::string>{"update A 0.5", "update B 0.5"}));
}

TEST_F(Host, ASecondHostRemovesItselfWithoutUsingItsTemplates) {
  OrvaneEngine* first = MakeHost({System("HostTestProbe", "A")}, "First");
  // Both hosts live in the same world, and the first has already claimed the instance when this
  // one's created hook runs.
  MakeHost({System("HostTestProbe", "B")}, "Second");

  EXPECT_EQ(OrvaneEngine::Instance(), first);
  g_events.clear();
  Frame(0.5f);
  EXPECT_EQ(world.Find("Second"), nullptr);
  EXPECT_EQ(world.Find("First"), first->GetSceneObject());
  // Only A is ticked. Had the second host kept a running system from its template, "update B 0.5"
  // would be here as well.
  EXPECT_EQ(g_events, (std::vector<std::string>{"update A 0.5"}));
}

TEST_F(Host, TheInstanceIsGoneWithItsHostAndANewHostTakesOver) {
  {
    // A separate world in its own scope, so that its destruction takes the host with it. The
    // instance must then be cleared by the host's own teardown, as the test does not call the
    // reset in between.
    Engine::World other;
    other.BeginConstruction();
    other.CreateObject("Old")->AddComponent<OrvaneEngine>();
    other.EndConstruction();
    // Proves there was an instance to lose. Without this the null check after the scope would also
    // pass if the host had not registered at all.
    ASSERT_NE(OrvaneEngine::Instance(), nullptr);
  }
  EXPECT_EQ(OrvaneEngine::Instance(), nullptr);
  // The link is one that a live host would accept, so the refusal comes from the missing host and
  // not from the address.
  EXPECT_FALSE(OrvaneEngine::OpenURLiOS("https://example.com"));

  // A host with no templates still becomes the instance; having systems is not a condition for
  // taking over.
  OrvaneEngine* host = MakeHost({});
  EXPECT_EQ(OrvaneEngine::Instance(), host);
}

TEST_F(Host, TheGlobalMessengerDeliversToRegisteredObservers) {
  OrvaneEngine* host = MakeHost({});
  // Observers are registered by address, so both are locals that stay alive through the two
  // broadcasts below.
  PingObserver kept, dropped;
  host->AddGlobalObserver(&kept);
  host->AddGlobalObserver(&dropped);
  host->BroadcastGlobalEvent(Ping{1});
  // Removal affects later broadcasts only: dropped keeps the 1 it already received and misses the
  // 2, while kept gets both.
  host->RemoveGlobalObserver(&dropped);
  host->BroadcastGlobalEvent(Ping{2});

  EXPECT_EQ(kept.received, (std::vector<int>{1, 2}));
  EXPECT_EQ(dropped.received, (std::vector<int>{1}));
}

TEST_F(Host, OpenURLiOSOpensOnlyWebLinksThroughTheHostsLinkService) {
  std::vector<std::string> launched;
  // Stands in for starting a real program: it keeps the last argument, which the test compares
  // with the link, and reports success. Nothing is launched on the machine running the tests.
  Engine::LinkOpener links([&](const std::vector<std::string>& arguments) {
    launched.push_back(arguments.back());
    return true;
  });
  // The service pointer is set before the host is made, and links remains in scope for all the
  // calls below.
  world.GetServices().links = &links;
  MakeHost({});

  struct Case {
    const char* url;
    bool opens;
  };
  // Only the http and https schemes are expected to pass. Other schemes and an empty string are
  // refused.
  const Case cases[] = {
      {"https://example.com/privacy", true}, {"http://example.com", true},
      {"javascript:alert(1)", false},        {"file:///etc/passwd", false},
      {"tel:123", false},                    {"", false},
  };
  for (const Case& c : cases) {
    launched.clear();
    log.Clear();
    EXPECT_EQ(OrvaneEngine::OpenURLiOS(c.url), c.opens) << c.url;
    // Checks more than the return value: for a refused link the launcher must not have been called
    // at all, so the list stays empty.
    EXPECT_EQ(launched, c.opens ? std::vector<std::string>{c.url} : std::vector<std::string>{}) << c.url;
    // The request is logged whether or not it is opened, which is why the log is cleared for each
    // case.
    EXPECT_TRUE(log.Contains(LogLevel::Info, "ios url")) << c.url;
  }
}

TEST_F(Host, OpenURLiOSWithoutAHostOpensNothing) {
  bool launched = false;
  // The assignment is also the return value, so one expression records the call and reports
  // success.
  Engine::LinkOpener links([&](const std::vector<std::string>&) { return launched = true; });
  // The world does have a working link service. The call still fails because the service is
  // reached through the host, and there is none.
  world.GetServices().links = &links;

  EXPECT_FALSE(OrvaneEngine::OpenURLiOS("https://example.com"));
  EXPECT_FALSE(launched);
  EXPECT_TRUE(log.Contains(LogLevel::Info, "ios url"));
  EXPECT_EQ(log.Count(LogLevel::Warning), 1);
}

// A content folder of its own with three engine scenes, the first of which holds the host.
struct HostScenes : Host {
  // Host's constructor has already registered the component types and cleared the old instance.
  // The files must be written before the last line, which reads the build list from disk.
  HostScenes() {
    // The position in this list is the scene's index, so First is 0, Second 1 and Third 2. These
    // numbers appear in the "scene" events.
    Write("scenes/build.json", R"(["First", "Second", "Third"])");
    Write("scenes/First.json", R"({"roots": [{"name": "Host", "components": [
        {"type": "OrvaneEngine", "m_systemTemplates": ["templates/SysA", "templates/SysB"]}]}]})");
    Write("scenes/Second.json", R"({"roots": [{"name": "Room"}]})");
    Write("scenes/Third.json", R"({"roots": [{"name": "Hall"}]})");
    Write("templates/SysA.json", R"({"name": "SysA", "components": [{"type": "HostTestProbe", "m_label": "A"}]})");
    Write("templates/SysB.json", R"({"name": "SysB", "components": [{"type": "HostTestProbe", "m_label": "B"}]})");
    // Needed before the first scene loads, since the host's m_systemTemplates entries are paths
    // that have to be turned into template assets.
    Engine::RegisterTemplateLoader(resources);
    world.GetServices().resources = &resources;
    scenes = std::make_unique<Engine::SceneManager>(world, Engine::SceneManager::ReadBuildList(resources));
  }
  ~HostScenes() override {
    scenes.reset();  // before the world, as at the end of the program
    // Each fixture has its own folder, so removing the whole tree cannot take away files another
    // test is using.
    std::filesystem::remove_all(root);
  }
  void Write(const std::string& path, const std::string& text) {
    // Creates missing parent folders first, because opening an output file does not create them
    // and the write would fail silently.
    std::filesystem::create_directories((root / path).parent_path());
    std::ofstream(root / path) << text;
  }
  int CountRoots(const std::string& name) const {
    int count = 0;
    // The comparison yields a bool that adds 0 or 1. Roots already marked destroyed but not yet
    // removed are left out of the count.
    for (const auto& object : world.Roots()) count += object->GetName() == name && !object->IsDestroyed();
    return count;
  }

  // Combined with the process id this keeps folders apart: the second fixture in process 4711 gets
  // "orvane-host-4711-2". The id separates test processes running at once, the counter separates
  // tests in one process.
  static inline int s_folder = 0;
  std::filesystem::path root = std::filesystem::temp_directory_path() /
                               ("orvane-host-" + std::to_string(::getpid()) + "-" + std::to_string(++s_folder));
  // The comma expression calls Write first and then passes the root path, so the folder exists
  // when Resources is constructed. This relies on root being declared above, as members are
  // initialised in declaration order.
  Engine::Resources resources{(Write("scenes/.keep", ""), root.string())};
  std::unique_ptr<Engine::SceneManager> scenes;
};

TEST_F(HostScenes, SceneLoadsReachEverySystemInOrderWithoutReinitialising) {
  ASSERT_TRUE(scenes->LoadFirstScene());
  OrvaneEngine* host = OrvaneEngine::Instance();
  ASSERT_NE(host, nullptr);
  ASSERT_EQ(host->Systems().size(), 2u);
  // One frame before the load gets the initial created, init and start events out of the way, so
  // the record can be cleared to a steady state.
  Frame(0.1f);
  g_events.clear();

  // This only requests the load. The events show that the systems are still ticked in that frame
  // and are told of scene 2 afterwards.
  scenes->LoadScene("Third");
  Frame(0.1f);
  EXPECT_EQ(g_events, (std::vector<std::string>{"update A 0.1", "update B 0.1", "scene A 2", "scene B 2"}));
  EXPECT_NE(world.Find("Hall"), nullptr);

  // The host and its systems survived the load.
  g_events.clear();
  Frame(0.2f);
  EXPECT_EQ(OrvaneEngine::Instance(), host);
  EXPECT_EQ(world.Find("Host"), host->GetSceneObject());
  EXPECT_EQ(g_events, (std::vector<std::string>{"update A 0.2", "update B 0.2"}));
  EXPECT_EQ(log.Count(LogLevel::Error), 0);
}

TEST_F(HostScenes, LoadingTheFirstSceneAgainKeepsTheFirstHost) {
  ASSERT_TRUE(scenes->LoadFirstScene());
  OrvaneEngine* host = OrvaneEngine::Instance();
  Frame(0.1f);
  // Leaves the first scene so that returning to it is a real change of scene, while the host lives
  // on without the document it came from.
  scenes->LoadScene("Second");
  Frame(0.1f);
  g_events.clear();

  // The scene's document holds its own Host with the same templates, so this load creates a rival
  // to the surviving one.
  scenes->LoadScene("First");
  // The first frame carries out the load and the second lets the systems tick again. A single
  // update per system in that second frame shows that no duplicate set is running.
  Frame(0.1f);
  Frame(0.1f);

  EXPECT_EQ(OrvaneEngine::Instance(), host);
  // Counts the roots instead of using Find, which returns one object and could hide a second host
  // of the same name.
  EXPECT_EQ(CountRoots("Host"), 1);
  EXPECT_EQ(world.Find("Host"), host->GetSceneObject());
  // No system was built, initialised or started again.
  EXPECT_EQ(g_events, (std::vector<std::string>{"update A 0.1", "update B 0.1", "scene A 0", "scene B 0",
                                                "update A 0.1", "update B 0.1"}));
}

}  // namespace
