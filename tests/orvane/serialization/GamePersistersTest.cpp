// The registry of persisters: start-up on an empty, a saved and a damaged data folder, saving and
// resetting everything, and saves that the file system refuses.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "TestRecords.h"
#include "engine/content/ComponentRegistry.h"
#include "engine/content/Document.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/platform/Storage.h"
#include "engine/platform/TempFolder.h"
#include "orvane/core/CoreComponents.h"
#include "orvane/core/OrvaneEngine.h"
#include "orvane/serialization/GamePersisters.h"
#include "orvane/serialization/SerializationComponents.h"

using namespace Engine;
using namespace SerializationTest;
using Orvane::Serialization::GamePersisters;
using Orvane::Serialization::IPersister;
using Step = FaultyFileSystem::Step;

namespace {

// Drives a registry of four test persisters through start-up, saving and resetting, on real
// temporary folders and a file system that can be told to fail. A Game builds the component tree
// and gives its persisters one shared journal, so the order of their calls can be compared as a
// list of strings. Tests of saving run Start, Play and SaveAll, then build a second Game on the
// same Storage to see what reached the disk. Start or UseStartingRecord has to come before Play,
// which edits records already filled. The last test runs the registry under the host engine and
// reads a global journal.
const SettingsRec kStartingSettings{};
const ProgressRec kStartingProgress{""};
// Play and the bad-file test lean on this shape: one entity holding one unsolved puzzle, so that
// index [0][0] exists and has something to change.
SceneRec StartingScene() {
  return SceneRec{"e1", {EntityRec{"e1_main", true, "E1Main", false, {PuzzleRec{"e1_gate", false, {}}}}}};
}

// A game's worth of persisters in a small tree:
//   Persisters [GamePersisters, progress]
//   ├── Game [settings (kept on reset)]
//   │   └── Places [e1]
//   └── Hidden (inactive) [inventory]
struct Game {
  World world;
  std::vector<std::string> journal;
  GamePersisters* persisters = nullptr;
  TestPersister<ProgressRec>* progress = nullptr;
  TestPersister<SettingsRec>* settings = nullptr;
  TestPersister<SceneRec>* scene = nullptr;
  TestPersister<MixedRec>* inventory = nullptr;

  // The storage is put into the world's services before any component exists; it may be null. The
  // order of the calls below fixes the order the tests expect: progress on the root, then the Game
  // branch, then Hidden. The persisters write to the journal through its address, so a Game has to
  // stay where it was built.
  explicit Game(Storage* storage) {
    world.GetServices().storage = storage;
    SceneObject* root = world.CreateObject("Persisters");
    persisters = root->AddComponent<GamePersisters>();
    progress = root->AddComponent<TestPersister<ProgressRec>>("progressdata.txt", kStartingProgress, &journal);
    SceneObject* game = root->CreateChild("Game");
    SceneObject* hidden = root->CreateChild("Hidden");
    settings = game->AddComponent<TestPersister<SettingsRec>>("settingsdata.txt", kStartingSettings, &journal, true);
    scene = game->CreateChild("Places")->AddComponent<TestPersister<SceneRec>>("e1.txt", StartingScene(), &journal);
    // Switched off before the component is added, so the inventory persister has never been on an
    // active object when the registry looks for it.
    hidden->SetActive(false);
    inventory = hidden->AddComponent<TestPersister<MixedRec>>("inventorydata.txt", MixedRec{}, &journal);
  }

  // One call runs two passes: init for each persister in turn, then start for each. After it the
  // four persisters have left eight journal entries.
  void Start() { persisters->InitPersisters(); }

  // What a game holds after Play, for comparison; no files are involved.
  static std::unique_ptr<Game> Played() {
    // On the heap because the persisters hold the address of the journal inside the Game.
    auto game = std::make_unique<Game>(nullptr);
    // Stands in for Start, which would log an error here because the storage is null.
    game->progress->UseStartingRecord();
    game->settings->UseStartingRecord();
    game->scene->UseStartingRecord();
    game->inventory->UseStartingRecord();
    game->Play();
    return game;
  }

  // Changes every record from its starting values.
  void Play() {
    // Each of the four records has to end up different from its starting value; otherwise a
    // comparison after a reload could not tell a saved record from a fresh one. FxVolume, for
    // example, goes from 1.0 to 0.25, a value that a float holds exactly.
    progress->m_data.m_currentScene = "e2";
    settings->m_data.FxVolume = 0.25f;
    scene->m_data.m_puzzleEntitiesData[0].m_puzzleables[0].m_hasSolved = true;
    scene->m_data.m_puzzleEntitiesData[0].m_puzzleables[0].tags = {"gate_key"};
    inventory->m_data.m_names = {"crank"};
  }
};

// In hierarchy order, which differs from the alphabetical order that the tests expect of Names.
// Index 1 is the settings file, and the reset test counts on that.
const std::vector<std::string> kFiles = {"progressdata.txt", "settingsdata.txt", "e1.txt", "inventorydata.txt"};

// The members are built in this order, and it matters: the data path needs the temporary folder,
// and the storage needs both the path and the file system.
struct GamePersistersTest : ::testing::Test {
  TempFolder temp;
  std::string data = temp / "data";
  FaultyFileSystem fs{RealFileSystem()};
  Storage storage{data, fs};
  LogCapture log;

  std::string FileText(const std::string& name) const { return temp.Read("data/" + name); }
  std::vector<std::string> AllFileTexts() const {
    std::vector<std::string> texts;
    // A missing file leaves a marker instead of being skipped, so the texts keep the same
    // positions as kFiles.
    for (const std::string& name : kFiles) texts.push_back(temp.Has("data/" + name) ? FileText(name) : "<none>");
    return texts;
  }
  // The files a first run writes, made in a folder of their own.
  std::vector<std::string> FirstRunTexts() {
    // A separate folder keeps this run from leaving files in the fixture's own data folder, where
    // the next Game would load them.
    TempFolder other;
    Storage otherStorage(other.Path());
    Game game(&otherStorage);
    game.Start();
    std::vector<std::string> texts;
    for (const std::string& name : kFiles) texts.push_back(other.Read(name));
    return texts;
  }
};

}  // namespace

// No file exists yet, so each record takes its starting value and is written out during start-up
// itself, without a SaveAll. A missing file is the normal case here and logs nothing.
TEST_F(GamePersistersTest, AFirstRunInitialisesEveryPersisterInHierarchyOrderThenStartsThem) {
  Game game(&storage);
  game.Start();

  // Four inits come before the first start, so a persister may look up any other in its start and
  // find it initialised.
  EXPECT_EQ(game.journal, (std::vector<std::string>{"init:progressdata.txt", "init:settingsdata.txt", "init:e1.txt",
                                                     "init:inventorydata.txt", "start:progressdata.txt",
                                                     "start:settingsdata.txt", "start:e1.txt", "start:inventorydata.txt"}));
  EXPECT_EQ(game.persisters->GetPersisters().size(), 4u);
  EXPECT_EQ(game.inventory->m_startedWith, game.persisters);  // on an inactive object, still found
  EXPECT_EQ(temp.Names("data"), (std::vector<std::string>{"e1.txt", "inventorydata.txt", "progressdata.txt", "settingsdata.txt"}));
  EXPECT_EQ(FileText("settingsdata.txt"), R"({"FxVolume":1.0,"BgmVolume":1.0,"Lang":"en"})");
  EXPECT_EQ(game.scene->m_data, StartingScene());
  EXPECT_EQ(log.Lines().size(), 0u);
}

TEST_F(GamePersistersTest, GetPersisterGivesTheFirstOfATypeOrNothing) {
  Game game(&storage);
  // Added before Start, so the registry collects it too. It sits on the same object as the first
  // settings persister but after it, and therefore loses the lookup.
  auto* second = game.world.Find("Persisters/Game")->AddComponent<TestPersister<SettingsRec>>(
      "other.txt", kStartingSettings, &game.journal);
  game.Start();

  EXPECT_EQ(game.persisters->GetPersister<TestPersister<SettingsRec>>(), game.settings);
  EXPECT_NE(game.persisters->GetPersister<TestPersister<SettingsRec>>(), second);
  // Every persister matches the base type, so the answer is simply the first in hierarchy order. A
  // type that none of them has gives null and no log line.
  EXPECT_EQ(game.persisters->GetPersister<IPersister>(), game.progress);
  EXPECT_EQ(game.persisters->GetPersister<TestPersister<PuzzleRec>>(), nullptr);
  EXPECT_EQ(log.Lines().size(), 0u);
}

TEST_F(GamePersistersTest, ALaterRunLoadsWhatSaveAllWrote) {
  {
    Game first(&storage);
    first.Start();
    first.Play();
    first.persisters->SaveAll();
    // The last four entries are the ones SaveAll added after the eight from start-up; they show
    // that it saves in the order of initialisation.
    EXPECT_EQ(std::vector<std::string>(first.journal.end() - 4, first.journal.end()),
              (std::vector<std::string>{"save:progressdata.txt", "save:settingsdata.txt", "save:e1.txt", "save:inventorydata.txt"}));
  }
  // The first Game is gone by now, so whatever the second one holds can only have come through the
  // files.
  Game second(&storage);
  second.Start();
  const auto expected = Game::Played();
  EXPECT_EQ(second.progress->m_data, expected->progress->m_data);
  EXPECT_EQ(second.settings->m_data, expected->settings->m_data);
  EXPECT_EQ(second.scene->m_data, expected->scene->m_data);
  EXPECT_EQ(second.inventory->m_data, expected->inventory->m_data);
}

TEST_F(GamePersistersTest, AResetThenARestartIsAFirstRunExceptForKeptRecords) {
  // Taken from an untouched run, so the comparison below covers the exact bytes of the four files
  // and not just the loaded values.
  std::vector<std::string> expected = FirstRunTexts();
  {
    Game game(&storage);
    game.Start();
    game.Play();
    game.persisters->SaveAll();
    // Progress returns to its starting record at once, in memory. Settings were built with the
    // keep flag, so their 0.25 survives both the reset and the restart.
    game.persisters->ResetPersisters();
    EXPECT_EQ(game.progress->m_data, kStartingProgress);
    EXPECT_EQ(game.settings->m_data.FxVolume, 0.25f);
  }
  Game restarted(&storage);
  restarted.Start();
  // The settings text is the single difference from a first run: FxVolume stays at 0.25 while the
  // other two fields still have their starting values.
  expected[1] = R"({"FxVolume":0.25,"BgmVolume":1.0,"Lang":"en"})";
  EXPECT_EQ(AllFileTexts(), expected);
  EXPECT_EQ(restarted.scene->m_data, StartingScene());
  EXPECT_EQ(restarted.settings->m_data.FxVolume, 0.25f);
}

// Each case puts different bytes into e1.txt and expects the same outcome: the bytes kept under
// another name, the starting record in memory and on disk, one error, and the other persisters
// unaffected.
TEST_F(GamePersistersTest, ABadFileAtStartUpIsKeptAsideAndItsRecordStartsAfresh) {
  struct Case {
    const char* what;
    std::string bytes;
  };
  // The smallest text that has both required fields. It is 44 characters long, so the truncated
  // case keeps 22 and breaks off inside the second key, after "m_p.
  const std::string valid = R"({"m_sceneId":"e1","m_puzzleEntitiesData":[]})";
  // A parser that recursed once per bracket would need 100000 nested calls for this and could run
  // out of stack.
  std::string deep(100000, '[');
  deep += std::string(100000, ']');
  // About 8.4 million characters under an unknown key. The required list is missing too, which by
  // itself is enough to have the record refused.
  std::string huge = R"({"m_sceneId":"e1","pad":")" + std::string(8u << 20, 'x') + "\"}";
  // The binary case passes its length, 10, because the text begins with a zero byte and would
  // otherwise end there. The doubled record shows that text after a complete record spoils the
  // file as well.
  const Case cases[] = {
      {"an empty file", ""},
      {"a truncated record", valid.substr(0, valid.size() / 2)},
      {"text that is not JSON", "progress: e4\n"},
      {"null", "null"},
      {"an array", "[]"},
      {"a number", "42"},
      {"a top-level field of the wrong type", R"({"m_sceneId":3,"m_puzzleEntitiesData":[]})"},
      {"a nested field of the wrong type", R"({"m_sceneId":"e1","m_puzzleEntitiesData":[{"m_hasSolved":"yes"}]})"},
      {"a list where a record belongs", R"({"m_sceneId":"e1","m_puzzleEntitiesData":{"m_id":"x"}})"},
      {"an object of another shape", R"({"x":1})"},
      {"a required field missing", R"({"m_sceneId":"e1"})"},
      {"a required field null", R"({"m_sceneId":null,"m_puzzleEntitiesData":[]})"},
      {"binary bytes", std::string("\x00\x01\xfe\xff\x89PNG\r\n", 10)},
      {"a string that is not UTF-8", "{\"m_sceneId\":\"e\xff\"}"},
      {"two records", valid + valid},
      {"deep nesting", deep},
      {"an 8 MiB file", huge},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // With a new folder for each case no earlier copy exists, so the bad file gets the plain
    // .corrupt name without a number.
    TempFolder folder;
    Storage caseStorage(folder.Path());
    folder.Write("e1.txt", c.bytes);
    folder.Write("progressdata.txt", R"({"m_currentScene":"e4"})");
    LogCapture caseLog;

    Game game(&caseStorage);
    game.Start();

    EXPECT_EQ(game.scene->m_data, StartingScene());
    // The starting record is already back on disk after start-up, so the next run finds a file it
    // can read.
    EXPECT_EQ(folder.Read("e1.txt"), R"({"m_sceneId":"e1","m_puzzleEntitiesData":[{"m_id":"e1_main",)"
                                     R"("m_isAlwaysAccessible":true,"m_prefabName":"E1Main","m_hasSolved":false,)"
                                     R"("m_puzzleables":[{"m_id":"e1_gate","m_hasSolved":false,"tags":[]}]}]})");
    // Compared inside EXPECT_TRUE, so that a mismatch in the large cases does not print megabytes
    // of text.
    EXPECT_TRUE(folder.Read("e1.txt.corrupt") == c.bytes);
    // Exactly one: the settings and inventory files are missing here as well, and that is not an
    // error.
    EXPECT_EQ(caseLog.Count(LogLevel::Error), 1);
    EXPECT_TRUE(caseLog.Contains(LogLevel::Error, folder / "e1.txt"));
    EXPECT_EQ(game.progress->m_data.m_currentScene, "e4");  // the other records are not disturbed
    EXPECT_EQ(game.journal.size(), 8u);                     // every persister was initialised and started
  }
}

// Every record of a save lands, or none: a failure before the save's journal is down keeps every old
// file; one after it leaves the journal, and the next start writes the whole save from it.
TEST_F(GamePersistersTest, AFailedSaveLandsWholeAtTheNextStartOrNotAtAll) {
  struct Case {
    const char* what;
    // The nth call of a step is the one that fails. The journal takes the first, then the records
    // follow in the order of SaveAll, so the third create is the one for settingsdata.txt. Cases
    // without nth hit the journal itself and leave none behind; those with 2 or 3 come after it.
    FaultyFileSystem::Fault fault;
    bool journalLeft;  // and so every record saved after the next start; else none
  };
  // The save writes its journal first (the first create, write, flush and rename), then each file.
  const Case cases[] = {
      {"no permission to create the journal", {.step = Step::Create, .error = std::errc::permission_denied}, false},
      {"no permission to create a record", {.step = Step::Create, .error = std::errc::permission_denied, .nth = 3}, true},
      {"a write cut off halfway", {.step = Step::Write, .error = std::errc::io_error, .nth = 3, .partialBytes = 20}, true},
      {"a failed flush", {.step = Step::Sync, .error = std::errc::io_error, .nth = 2}, true},
      {"a failed replace", {.step = Step::Rename, .error = std::errc::io_error, .nth = 3}, true},
      {"the journal not replaced", {.step = Step::Rename, .error = std::errc::io_error}, false},
      {"a read-only folder", {.step = Step::Create, .error = std::errc::read_only_file_system, .persists = true}, false},
      {"a full disk", {.step = Step::Write, .error = std::errc::no_space_on_device, .nth = 3, .partialBytes = 7, .persists = true}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TempFolder folder;
    FaultyFileSystem faulty{RealFileSystem()};
    Storage caseStorage(folder.Path(), faulty);
    std::vector<std::string> before;
    {
      Game game(&caseStorage);
      game.Start();
      // These are the first-run texts, which must come back byte for byte when the journal never
      // landed.
      for (const std::string& name : kFiles) before.push_back(folder.Read(name));
      game.Play();
      LogCapture caseLog;
      // Added after Start, because start-up writes files too and would use up the count that nth
      // refers to.
      faulty.Add(c.fault);
      game.persisters->SaveAll();
      // A persisting fault would otherwise still be in force when the next Game starts and has to
      // write from the journal.
      faulty.ClearFaults();
      EXPECT_GE(caseLog.Count(LogLevel::Error), 1);
      std::vector<std::string> names = {"e1.txt", "inventorydata.txt", "progressdata.txt", "settingsdata.txt"};
      // Position 3 keeps the list alphabetical, between progressdata.txt and settingsdata.txt.
      // Comparing the whole listing also shows that the failed save left no temporary file.
      if (c.journalLeft) names.insert(names.begin() + 3, "savejournal.txt");
      EXPECT_EQ(folder.Names(), names);
    }
    Game reloaded(&caseStorage);
    const auto played = Game::Played();
    LogCapture reloadLog;
    reloaded.Start();
    EXPECT_EQ(reloadLog.Count(LogLevel::Error), 0);  // every file is whole
    EXPECT_FALSE(folder.Has("savejournal.txt"));
    for (size_t i = 0; i < kFiles.size(); ++i) {
      SCOPED_TRACE(kFiles[i]);
      // The if and else need no braces around these macros, as GoogleTest builds them to work in
      // such places. With the journal, each text must differ from the first run, since Play
      // changed each record.
      if (!c.journalLeft) EXPECT_EQ(folder.Read(kFiles[i]), before[i]);
      else EXPECT_NE(folder.Read(kFiles[i]), before[i]);
    }
    // This checks both directions: with the journal the record must equal the played one, without
    // it the two must differ. A save that landed for some records and not for others fails in
    // either case.
    EXPECT_EQ(reloaded.progress->m_data == played->progress->m_data, c.journalLeft);
    EXPECT_EQ(reloaded.settings->m_data == played->settings->m_data, c.journalLeft);
    EXPECT_EQ(reloaded.scene->m_data == played->scene->m_data, c.journalLeft);
    EXPECT_EQ(reloaded.inventory->m_data == played->inventory->m_data, c.journalLeft);
  }
}

TEST_F(GamePersistersTest, StartUpRemovesWhatAnInterruptedWriteLeftAndReadsTheWholeFile) {
  temp.Write("data/settingsdata.txt", R"({"FxVolume":0.5,"BgmVolume":1.0,"Lang":"de"})");
  // The leftover breaks off after "0.", so reading it in place of the whole file could not give
  // the 0.5 and "de" expected below.
  temp.Write("data/.settingsdata.txt.tmp-0123456789abcdef", R"({"FxVolume":0.)");
  Game game(&storage);
  game.Start();
  EXPECT_EQ(game.settings->m_data, (SettingsRec{0.5f, 1.0f, "de"}));
  EXPECT_FALSE(temp.Has("data/.settingsdata.txt.tmp-0123456789abcdef"));
  EXPECT_EQ(log.Count(LogLevel::Error), 0);
}

TEST_F(GamePersistersTest, AnInjectedStorageIsUsedBeforeTheWorldsAndWithoutAnyStartUpStillCompletes) {
  TempFolder other;
  Storage otherStorage(other.Path());
  {
    Game game(&storage);
    // Must come before Start, which is when the records are read and written. The world's storage
    // is then left alone so completely that its folder is not even created.
    game.persisters->SetStorage(&otherStorage);
    game.Start();
    EXPECT_TRUE(other.Has("progressdata.txt"));
    EXPECT_FALSE(temp.Has("data"));
  }
  // With neither an injected storage nor one in the world, both passes still run and the records
  // hold their starting values; the lack of a folder shows up as a logged error.
  Game game(nullptr);
  game.Start();
  EXPECT_EQ(game.journal.size(), 8u);
  EXPECT_EQ(game.scene->m_data, StartingScene());
  EXPECT_TRUE(log.Contains(LogLevel::Error, "GamePersisters has no data folder"));
  game.persisters->SaveAll();  // refused and logged, nothing else
}

TEST_F(GamePersistersTest, IsRegisteredUnderItsName) {
  ComponentRegistry registry;
  Orvane::Serialization::RegisterSerializationComponents(registry);
  std::unique_ptr<Component> created = registry.Create("GamePersisters");
  ASSERT_NE(created, nullptr);
  EXPECT_NE(dynamic_cast<GamePersisters*>(created.get()), nullptr);
  EXPECT_EQ(created->GetTypeName(), "GamePersisters");
}

namespace {

// Global because the host creates the persister from a template by its type name, which leaves no
// place to pass a journal in.
std::vector<std::string> g_hostJournal;

struct HostProgressPersister : TestPersister<ProgressRec> {
  // Starts with "e1" while the test's file says "e5", so the reader's entry reveals whether the
  // file was loaded.
  HostProgressPersister() : TestPersister("progressdata.txt", ProgressRec{"e1"}, &g_hostJournal) {}
};

// A later system, which must find the records loaded when it is started.
struct ProgressReader : Engine::Component, Orvane::Core::ISystem {
  void InitSystem(Orvane::Core::OrvaneEngine&) override {}
  void StartSystem(Orvane::Core::OrvaneEngine& engine) override {
    auto* registry = engine.GetSystem<GamePersisters>();
    // A missing registry or persister becomes "nothing" in the journal, so the test fails on a
    // readable text instead of on a null pointer.
    auto* progress = registry ? registry->GetPersister<HostProgressPersister>() : nullptr;
    g_hostJournal.push_back("reader starts with " + (progress ? progress->m_data.m_currentScene : std::string("nothing")));
  }
  void UpdateSystem(float) override {}
  void OnChangeScene(int) override {}
};

}  // namespace

TEST_F(GamePersistersTest, TheHostLoadsEveryRecordBeforeAnySystemStarts) {
  // The default registry outlives the test, so the types are registered once per process, even if
  // the test is repeated. The Find checks allow for another test having registered the two modules
  // already.
  static const bool registered = [] {
    ComponentRegistry& registry = ComponentRegistry::Default();
    if (!registry.Find("OrvaneEngine")) Orvane::Core::RegisterCoreComponents(registry);
    if (!registry.Find("GamePersisters")) Orvane::Serialization::RegisterSerializationComponents(registry);
    registry.Register<HostProgressPersister>("PersistTestProgress");
    registry.Register<ProgressReader>("PersistTestReader");
    return true;
  }();
  (void)registered;
  g_hostJournal.clear();
  temp.Write("data/progressdata.txt", R"({"m_currentScene":"e5"})");
  // The engine's instance also outlives a world, so it is reset before the test and again at the
  // end.
  Orvane::Core::OrvaneEngine::ResetInstanceForTests();

  World world;
  world.GetServices().storage = &storage;
  world.BeginConstruction();
  auto* host = world.CreateObject("Host")->AddComponent<Orvane::Core::OrvaneEngine>();
  // The templates are set before construction ends, the registry ahead of the reader. The
  // persister sits on an inactive child and still has to be found.
  host->SetSystemTemplates(
      {TemplateAsset::FromText(R"({"name": "GamePersisters", "components": [{"type": "GamePersisters"}],
                                   "children": [{"name": "Saves", "active": false,
                                                 "components": [{"type": "PersistTestProgress"}]}]})",
                               "templates/GamePersisters"),
       TemplateAsset::FromText(R"({"name": "Reader", "components": [{"type": "PersistTestReader"}]})", "templates/Reader")});
  world.EndConstruction();

  // No frame has run since EndConstruction, so the whole start-up, loading included, happens
  // within that call.
  EXPECT_EQ(g_hostJournal, (std::vector<std::string>{"init:progressdata.txt", "start:progressdata.txt", "reader starts with e5"}));
  EXPECT_EQ(log.Count(LogLevel::Error), 0);
  Orvane::Core::OrvaneEngine::ResetInstanceForTests();
}
