// Loading and saving every record of a ten-place game through GamePersisters, in a temporary data
// folder: start-up with every file present, a first run that creates them all, and a save of all.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/content/Fields.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/platform/Storage.h"
#include "orvane/serialization/GamePersisters.h"
#include "tests/orvane/serialization/SaveForms.h"

namespace {

using Orvane::Serialization::GamePersisters;
using Orvane::Serialization::IDataSerializer;

using namespace SerializationTest;

// Loads its record or writes the starting one, as every persister of the game does.
template <class Record>
class BenchPersister : public Engine::Component, public Orvane::Serialization::IPersister {
 public:
  BenchPersister(std::string fileName, Record starting) : m_fileName(std::move(fileName)), m_starting(std::move(starting)) {}
  void Init(IDataSerializer& serializer) override {
    m_path = serializer.GetPersistentDataPath() + "/" + m_fileName;
    if (std::optional<Record> loaded = serializer.template Load<Record>(m_path)) {
      m_data = std::move(*loaded);
    } else {
      m_data = m_starting;
      serializer.Save(m_data, m_path);
    }
  }
  void StartPersister(GamePersisters&) override {}
  void Save(IDataSerializer& serializer) override { serializer.Save(m_data, m_path); }
  void Reset(IDataSerializer& serializer) override {
    m_data = m_starting;
    serializer.Save(m_data, m_path);
  }

 private:
  std::string m_fileName;
  std::string m_path;
  Record m_starting;
  Record m_data;
};

// A place with a room view and five close-ups of three puzzleables each, some solved and tagged.
SceneRec MakePlace(int place) {
  SceneRec scene;
  scene.m_sceneId = "e" + std::to_string(place);
  for (int e = 0; e < 6; ++e) {
    EntityRec entity;
    entity.m_id = scene.m_sceneId + "_entity" + std::to_string(e);
    entity.m_isAlwaysAccessible = e == 0;
    entity.m_prefabName = "E" + std::to_string(place) + "Entity" + std::to_string(e);
    entity.m_hasSolved = e % 2 == 1;
    for (int p = 0; p < 3; ++p) {
      PuzzleRec puzzle;
      puzzle.m_id = entity.m_id + "_puzzle" + std::to_string(p);
      puzzle.m_hasSolved = (e + p) % 2 == 0;
      if (p == 0) puzzle.tags = {"gate_key", "coin"};
      entity.m_puzzleables.push_back(puzzle);
    }
    scene.m_puzzleEntitiesData.push_back(entity);
  }
  return scene;
}

// A data folder of its own and a registry with the records of a game well under way.
class SavedGame {
 public:
  SavedGame() {
    std::string pattern = (std::filesystem::temp_directory_path() / "brackmere-bench-XXXXXX").string();
    if (::mkdtemp(pattern.data())) m_folder = pattern;
    m_storage.emplace(m_folder);
    m_world.GetServices().storage = &*m_storage;
    Engine::SceneObject* root = m_world.CreateObject("Persisters");
    m_persisters = root->AddComponent<GamePersisters>();
    Engine::SceneObject* places = root->CreateChild("Places");
    for (int place = 1; place <= 10; ++place) {
      places->AddComponent<BenchPersister<SceneRec>>("e" + std::to_string(place) + ".txt", MakePlace(place));
    }
    root->AddComponent<BenchPersister<ProgressRec>>("progressdata.txt", ProgressRec{"e7"});
    root->AddComponent<BenchPersister<SettingsRec>>("settingsdata.txt", SettingsRec{0.8f, 0.6f, "fr"});
    root->AddComponent<BenchPersister<InventoryRec>>("inventorydata.txt",
                                                     InventoryRec{{{"crank", 1}, {"lens", 0}, {"coin", 0}, {"fuse", 0}}});
    root->AddComponent<BenchPersister<HintRec>>("hintdata.txt", HintRec{{"hint7", "hint8", "hint9", "hint10"}, "hint6"});
    root->AddComponent<BenchPersister<DiaryRec>>("notediarydata.txt",
                                                 DiaryRec{{{"intro"}, {"letter"}, {"music"}}, {{"pageDiary0"}, {"pageDiary1"}}});
    root->AddComponent<BenchPersister<DiaryRec>>("notesolutiondata.txt",
                                                 DiaryRec{{{"code_mailbox"}, {"code_picture"}}, {{"pageNoteSolution0"}}});
    MapRec map;
    for (int place = 1; place <= 7; ++place) map.m_openedSceneIds.push_back("e" + std::to_string(place));
    root->AddComponent<BenchPersister<MapRec>>("mapdata.txt", map);
    root->AddComponent<BenchPersister<NameRec>>("charname.txt", NameRec{"Ada"});
  }
  ~SavedGame() {
    m_world.Clear();
    std::error_code ignored;
    if (!m_folder.empty()) std::filesystem::remove_all(m_folder, ignored);
  }

  GamePersisters& Persisters() { return *m_persisters; }
  void RemoveFiles() {
    for (const auto& entry : std::filesystem::directory_iterator(m_folder)) std::filesystem::remove(entry.path());
  }
  int64_t FolderBytes() const {
    int64_t bytes = 0;
    for (const auto& entry : std::filesystem::directory_iterator(m_folder)) bytes += entry.file_size();
    return bytes;
  }

 private:
  std::string m_folder;
  std::optional<Engine::Storage> m_storage;
  Engine::World m_world;
  GamePersisters* m_persisters = nullptr;
};

void Report(benchmark::State& state, SavedGame& game) {
  state.counters["files"] = static_cast<double>(game.Persisters().GetPersisters().size());
  state.SetBytesProcessed(state.iterations() * game.FolderBytes());
}

// Start-up of a saved game: every file read and decoded.
void BM_LoadAll(benchmark::State& state) {
  Engine::Log::SetStderrEnabled(false);
  SavedGame game;
  game.Persisters().InitPersisters();
  for (auto _ : state) game.Persisters().InitPersisters();
  Report(state, game);
}
BENCHMARK(BM_LoadAll)->Unit(benchmark::kMicrosecond);

// A save of all persisters, as on every change of place: each file replaced atomically and flushed.
void BM_SaveAll(benchmark::State& state) {
  Engine::Log::SetStderrEnabled(false);
  SavedGame game;
  game.Persisters().InitPersisters();
  for (auto _ : state) game.Persisters().SaveAll();
  Report(state, game);
}
BENCHMARK(BM_SaveAll)->Unit(benchmark::kMillisecond);

// The first start on an empty data folder: every starting record built and written.
void BM_FirstRun(benchmark::State& state) {
  Engine::Log::SetStderrEnabled(false);
  SavedGame game;
  for (auto _ : state) {
    state.PauseTiming();
    game.RemoveFiles();
    state.ResumeTiming();
    game.Persisters().InitPersisters();
  }
  Report(state, game);
}
BENCHMARK(BM_FirstRun)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
