// A game's records on disk for the tests: a content folder with authored scene files, a data
// folder, and the three game persisters under a real GamePersisters, started as a run would.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/content/BuiltinComponents.h"
#include "engine/content/ComponentRegistry.h"
#include "engine/content/MethodRegistry.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/platform/Storage.h"
#include "engine/resources/Resources.h"
#include "orvane/audio/AudioComponents.h"
#include "orvane/core/CoreComponents.h"
#include "orvane/locale/LocaleComponents.h"
#include "orvane/serialization/GamePersisters.h"
#include "orvane/serialization/SerializationComponents.h"
#include "pointclick/PCProgressPersister.h"
#include "pointclick/PCScenePersister.h"
#include "pointclick/PCSettingsPersister.h"
#include "pointclick/PointClickComponents.h"
#include "tests/engine/platform/TempFolder.h"

namespace RecordsTest {

// Every component type the tests' documents name, in the default registry, once.
inline void EnsureRegistered() {
  // The default registry is shared by the tests of a process, so each group is added only if it is
  // not there yet. One type name stands for its whole group: if that name is found, none of the
  // group is registered again.
  Engine::ComponentRegistry& registry = Engine::ComponentRegistry::Default();
  if (!registry.Find("Label")) Engine::RegisterBuiltinComponents(registry);
  if (!registry.Find("OrvaneEngine")) Orvane::Core::RegisterCoreComponents(registry);
  if (!registry.Find("GamePersisters")) Orvane::Serialization::RegisterSerializationComponents(registry);
  if (!registry.Find("LocalizationManager")) Orvane::Locale::RegisterLocaleComponents(registry);
  if (!registry.Find("AudioSystem")) Orvane::Audio::RegisterAudioComponents(registry);
  if (!registry.Find("PCSystem")) Orvane::PointClick::RegisterPointClickComponents(registry, Engine::MethodRegistry::Default());
}

// The authored first two places, as an author writes them (keys left out keep their defaults).
inline const std::string kAuthoredE1 =
    R"({"m_sceneId": "e1", "m_puzzleEntitiesData": [
         {"m_id": "e1_hall", "m_isAlwaysAccessible": true, "m_prefabName": "E1Hall",
          "m_puzzleables": [{"m_id": "hall_door"}, {"m_id": "hall_clock"}]},
         {"m_id": "e1_desk", "m_prefabName": "E1Desk", "m_puzzleables": [{"m_id": "desk_drawer"}]}]})";
// The cellar leaves out m_isAlwaysAccessible, m_hasSolved and the tags; the matching start text
// below shows them written out with their defaults.
inline const std::string kAuthoredE2 =
    R"({"m_sceneId": "e2", "m_puzzleEntitiesData": [
         {"m_id": "e2_cellar", "m_prefabName": "E2Cellar", "m_puzzleables": [{"m_id": "cellar_valve"}]}]})";

// What a first run writes for them.
inline const std::string kStartE1 =
    R"({"m_sceneId":"e1","m_puzzleEntitiesData":[)"
    R"({"m_id":"e1_hall","m_isAlwaysAccessible":true,"m_prefabName":"E1Hall","m_hasSolved":false,"m_puzzleables":[)"
    R"({"m_id":"hall_door","m_hasSolved":false,"tags":[]},{"m_id":"hall_clock","m_hasSolved":false,"tags":[]}]},)"
    R"({"m_id":"e1_desk","m_isAlwaysAccessible":false,"m_prefabName":"E1Desk","m_hasSolved":false,"m_puzzleables":[)"
    R"({"m_id":"desk_drawer","m_hasSolved":false,"tags":[]}]}]})";
// Tests can compare this with a saved file as plain text, so key order and the lack of spaces
// count as much as the values.
inline const std::string kStartE2 =
    R"({"m_sceneId":"e2","m_puzzleEntitiesData":[)"
    R"({"m_id":"e2_cellar","m_isAlwaysAccessible":false,"m_prefabName":"E2Cellar","m_hasSolved":false,"m_puzzleables":[)"
    R"({"m_id":"cellar_valve","m_hasSolved":false,"tags":[]}]}]})";
inline const std::string kStartProgress = R"({"m_currentScene":""})";
// Volumes are written with a decimal point, 1.0 and not 1, although loading also takes whole
// numbers such as 5.
inline const std::string kStartSettings = R"({"FxVolume":1.0,"BgmVolume":1.0,"Lang":"en"})";

// One run of the game over the folders: the persisters in the order a template lists them.
struct GameRun {
  // The world owns the objects, and the four pointers below refer to components in it. They are
  // valid only as long as this run lives and its world has not been cleared.
  Engine::World world;
  Orvane::Serialization::GamePersisters* persisters = nullptr;
  Orvane::PointClick::PCScenePersister* scenes = nullptr;
  Orvane::PointClick::PCProgressPersister* progress = nullptr;
  Orvane::PointClick::PCSettingsPersister* settings = nullptr;

  // Both arguments are kept as pointers in the world's services, so they must outlive the run.
  GameRun(Engine::Resources& resources, Engine::Storage& storage) {
    world.GetServices().resources = &resources;
    world.GetServices().storage = &storage;
    // All four components share one root object here, whereas the system templates in the start-up
    // tests put the persisters on a child.
    Engine::SceneObject* root = world.CreateObject("GamePersisters");
    persisters = root->AddComponent<Orvane::Serialization::GamePersisters>();
    scenes = root->AddComponent<Orvane::PointClick::PCScenePersister>();
    progress = root->AddComponent<Orvane::PointClick::PCProgressPersister>();
    settings = root->AddComponent<Orvane::PointClick::PCSettingsPersister>();
    // This comes last so that the three persisters are already attached when they are initialised.
    // Saved files are read in this step, so a test must write them before it creates a run.
    persisters->InitPersisters();
  }
};

// The order of the members matters: resources and storage take their paths from temp, so temp must
// be declared before them. It is also destroyed after them.
struct RecordsFolders : ::testing::Test {
  TempFolder temp;
  Engine::Resources resources{temp / "content"};
  Engine::Storage storage{temp / "data"};
  // Capturing begins with the fixture, so messages from a derived fixture's constructor are
  // included. A test that repeats a start clears it between runs.
  Engine::LogCapture log;

  // Authored files go under content and are what the game ships with; Saved writes to the data
  // folder, as if an earlier run had left the file there.
  void Authored(const std::string& name, const std::string& text) const { temp.Write("content/scenedata/" + name, text); }
  void Saved(const std::string& name, const std::string& text) const { temp.Write("data/" + name, text); }
  // This reads the file on disk, not a persister's memory, so it shows a change only after a save.
  std::string Data(const std::string& name) const { return temp.Read("data/" + name); }
  bool HasData(const std::string& name) const { return temp.Has("data/" + name); }
  void AuthorFirstPlaces() const {
    Authored("e1.txt", kAuthoredE1);
    Authored("e2.txt", kAuthoredE2);
  }
  // Each call builds a new world over the same two folders, so a second call acts like starting
  // the game again with the files left by the first.
  std::unique_ptr<GameRun> Start() { return std::make_unique<GameRun>(resources, storage); }
  // Gives the text of the earliest error, or an empty string if there is none. It is meant as the
  // message of a failed check, so the cause is printed with the count.
  std::string FirstError() const {
    for (const auto& line : log.Lines())
      if (line.level == Engine::LogLevel::Error) return line.text;
    return "";
  }
};

}  // namespace RecordsTest
