// The picture look-up: entries by exact id, nothing for an unknown id, and a repeated id that keeps
// the first entry without stopping the host's start-up.
#include "orvane/imaging/SpriteManager.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/content/AssetLoaders.h"
#include "engine/content/ComponentRegistry.h"
#include "engine/content/Document.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/resources/Resources.h"
#include "orvane/core/OrvaneEngine.h"

using Orvane::Core::OrvaneEngine;
using Orvane::Core::SpriteData;
using Orvane::Imaging::SpriteManager;

namespace SpriteManagerTesting {

// A system after the sprites, to show that the host goes on building.
struct LaterSystem : Engine::Component, Orvane::Core::ISystem {
  void InitSystem(OrvaneEngine&) override { initialised = true; }
  void StartSystem(OrvaneEngine&) override { started = true; }
  void UpdateSystem(float) override {}
  void OnChangeScene(int) override {}
  // These flags let the test see that both start-up phases reached this system.
  bool initialised = false;
  bool started = false;
};

}  // namespace SpriteManagerTesting

namespace {

using SpriteManagerTesting::LaterSystem;

// The registered name of T in the default registry (which the host builds its systems with).
template <class T>
std::string DefaultName(const std::string& name) {
  // The default registry outlives a single test, so an existing registration is reused and its
  // name returned. Templates must use the returned name, which may differ from the one asked for.
  Engine::ComponentRegistry& registry = Engine::ComponentRegistry::Default();
  if (const Engine::TypeInfo* known = registry.Find<T>()) return known->name;
  registry.Register<T>(name);
  return name;
}

// Gives each test a temporary folder of real SVG files and a world whose services load from it.
// The host's single instance is reset before and after, so no test sees one left by another.
struct Sprites : ::testing::Test {
  // The process id keeps test processes running at the same time out of each other's folder.
  Sprites() : root(std::filesystem::temp_directory_path() / ("sprites-" + std::to_string(::getpid()))) {
    OrvaneEngine::ResetInstanceForTests();
    std::filesystem::create_directories(root / "items");
    for (const char* name : {"key", "spare", "door"}) {
      // The stream is a temporary, so the file is flushed and closed at the end of this statement,
      // before anything loads it.
      std::ofstream(root / "items" / (std::string(name) + ".svg"))
          << R"(<svg xmlns="http://www.w3.org/2000/svg" width="4" height="4"><rect width="4" height="4"/></svg>)";
    }
    resources = std::make_unique<Engine::Resources>(root.string());
    Engine::RegisterAssetLoaders(*resources);
    // The world gets a plain pointer; the fixture keeps ownership.
    world.GetServices().resources = resources.get();
  }
  ~Sprites() override {
    OrvaneEngine::ResetInstanceForTests();
    // Objects are cleared while the resources still exist and before the folder is removed.
    world.Clear();
    std::filesystem::remove_all(root);
  }

  // Members are destroyed in reverse order, so world goes before the resources it points to. Keep
  // world declared after them.
  std::filesystem::path root;
  std::unique_ptr<Engine::Resources> resources;
  Engine::World world;
};

// A missing picture becomes "none", so a failed look-up shows as a mismatch instead of a null
// dereference.
std::string SpriteName(const std::shared_ptr<Engine::Sprite>& sprite) { return sprite ? sprite->GetName() : "none"; }

}  // namespace

TEST_F(Sprites, ARepeatedIdKeepsTheFirstEntryAndTheHostStartsTheOtherSystems) {
  const std::string sprites = DefaultName<SpriteManager>("SpriteManager");
  const std::string later = DefaultName<LaterSystem>("SpriteManagerTestLater");
  // Capturing starts before construction, so that errors logged while the systems are built are
  // counted.
  Engine::LogCapture log;

  // The host receives its templates between the begin and end calls, so they are in place when
  // construction finishes.
  world.BeginConstruction();
  auto* host = world.CreateObject("Host")->AddComponent<OrvaneEngine>();
  host->SetSystemTemplates({
      Engine::TemplateAsset::FromText(R"({"name": "Sprites", "components": [{"type": ")" + sprites + R"(",
          "m_sprites": [{"m_id": "key", "m_sprite": "items/key"}, {"m_id": "key", "m_sprite": "items/spare"},
                        {"m_id": "door", "m_sprite": "items/door"}]}]})",
                                      "templates/Sprites"),
      Engine::TemplateAsset::FromText(R"({"name": "Later", "components": [{"type": ")" + later + R"("}]})",
                                      "templates/Later"),
  });
  world.EndConstruction();

  auto* manager = host->GetSystem<SpriteManager>();
  ASSERT_NE(manager, nullptr);
  // The name tells the two entries apart: "spare" here would mean that the second one had replaced
  // the first.
  EXPECT_EQ(SpriteName(manager->GetSpriteById("key")), "key");
  EXPECT_EQ(SpriteName(manager->GetSpriteById("door")), "door");
  // One repeated id gives exactly one error, and its text must quote the id.
  EXPECT_EQ(log.Count(Engine::LogLevel::Error), 1);
  EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "'key'"));

  auto* next = host->GetSystem<LaterSystem>();
  ASSERT_NE(next, nullptr);
  EXPECT_TRUE(next->initialised);
  EXPECT_TRUE(next->started);
}

// The manager is added by hand rather than through a template, so the test decides when InitSystem
// runs and can query it beforehand.
TEST_F(Sprites, AnIdWithoutAnEntryGivesNothing) {
  world.BeginConstruction();
  auto* host = world.CreateObject("Host")->AddComponent<OrvaneEngine>();
  world.EndConstruction();
  auto* manager = world.CreateObject("Sprites")->AddComponent<SpriteManager>();
  manager->m_sprites = {SpriteData("key", resources->Load<Engine::Sprite>("items/key")), SpriteData("empty", nullptr)};

  // Before it is initialised nothing is known.
  EXPECT_EQ(manager->GetSpriteById("key"), nullptr);
  manager->InitSystem(*host);

  EXPECT_EQ(SpriteName(manager->GetSpriteById("key")), "key");
  // A different case, a trailing space, an empty id and an unlisted id must all miss, since ids
  // are compared exactly.
  for (const char* id : {"Key", "key ", "", "door"}) EXPECT_EQ(manager->GetSpriteById(id), nullptr) << id;
  EXPECT_EQ(manager->GetSpriteById("empty"), nullptr);  // an entry without a picture

  // Initialising again builds the same look-up, with no repeated ids to report.
  Engine::LogCapture log;
  // If the second run added to the old look-up instead of rebuilding it, "key" would collide with
  // itself and be reported as repeated.
  manager->InitSystem(*host);
  EXPECT_EQ(SpriteName(manager->GetSpriteById("key")), "key");
  EXPECT_EQ(log.Count(Engine::LogLevel::Error), 0);
}
