// The game's records on disk: their save form, the first run, later runs, saving only the current
// place, reset, look-ups, and what happens with unusable authored or saved files.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "RecordsFixture.h"
#include "orvane/serialization/JsonDataSerializer.h"
#include "pointclick/PCProgressData.h"
#include "pointclick/PCSceneData.h"
#include "pointclick/SettingsData.h"

using namespace RecordsTest;
using namespace Orvane::PointClick;
using Engine::LogLevel;
using Orvane::Puzzle::PuzzleableData;
using Orvane::Puzzle::PuzzleEntityData;

namespace {

using ScenePersisterTest = RecordsFolders;

// A record written by the game's serializer must read back as the same record.
template <class R>
std::string SaveForm(Orvane::Serialization::JsonDataSerializer& serializer, const TempFolder& temp, const R& record) {
  // One call checks both the round trip and the exact text: the record is saved, loaded back and
  // compared, then the raw file is returned. Calls share one file name, so each overwrites the
  // last.
  serializer.Save(record, "record.txt");
  std::optional<R> back = serializer.Load<R>("record.txt");
  EXPECT_TRUE(back.has_value());
  // The check above does not stop the function, so a failed load must not be dereferenced.
  if (back) {
    EXPECT_EQ(*back, record);
  }
  return temp.Read("data/record.txt");
}

// A record with nested lists filled in: one solved puzzleable with two tags and one unsolved
// without tags, so the written form shows both a filled and an empty tag list.
PCSceneData SolvedDoorScene() {
  PCSceneData scene;
  scene.m_sceneId = "e4";
  PuzzleEntityData entity("e4_gate", "E4Gate", true);
  entity.m_isAlwaysAccessible = true;
  PuzzleableData lock("gate_lock", true);
  lock.tags = {"rusty_key", "oil"};
  entity.m_puzzleables = {lock, PuzzleableData("gate_bell", false)};
  scene.m_puzzleEntitiesData = {entity};
  return scene;
}

// Fresh folders and log for one case of a table; the game run starts once the files are written.
struct CaseFolders {
  // The folder must stay the first member, because the two below build their paths from it. The
  // log capture exists before Start() is called, so it also catches what start-up logs. Declare
  // the GameRun after this object, so that it is destroyed before the folders it works on.
  TempFolder folder;
  Engine::Resources content{folder / "content"};
  Engine::Storage data{folder / "data"};
  Engine::LogCapture lines;
  GameRun Start() { return GameRun(content, data); }
};

}  // namespace

TEST_F(ScenePersisterTest, EachRecordIsWrittenAsOneCompactObjectInFieldOrder) {
  Orvane::Serialization::JsonDataSerializer serializer(&storage);
  struct Case {
    const char* name;
    std::function<std::string()> write;
    std::string expected;
  };
  // The writes are deferred in lambdas so that each runs inside the loop, under the trace that
  // names its case.
  const std::vector<Case> cases = {
      {"new progress", [&] { return SaveForm(serializer, temp, PCProgressData{}); }, R"({"m_currentScene":""})"},
      {"progress in e2", [&] { return SaveForm(serializer, temp, PCProgressData{"e2"}); }, R"({"m_currentScene":"e2"})"},
      {"default settings", [&] { return SaveForm(serializer, temp, SettingsData{}); }, kStartSettings},
      {"chosen settings", [&] { return SaveForm(serializer, temp, SettingsData{0.25f, 0.1f, "fr"}); },
       R"({"FxVolume":0.25,"BgmVolume":0.1,"Lang":"fr"})"},
      {"empty place", [&] { return SaveForm(serializer, temp, PCSceneData{"e3", {}}); },
       R"({"m_sceneId":"e3","m_puzzleEntitiesData":[]})"},
      {"place with solved puzzles", [&] { return SaveForm(serializer, temp, SolvedDoorScene()); },
       R"({"m_sceneId":"e4","m_puzzleEntitiesData":[{"m_id":"e4_gate","m_isAlwaysAccessible":true,)"
       R"("m_prefabName":"E4Gate","m_hasSolved":true,"m_puzzleables":[)"
       R"({"m_id":"gate_lock","m_hasSolved":true,"tags":["rusty_key","oil"]},)"
       R"({"m_id":"gate_bell","m_hasSolved":false,"tags":[]}]}]})"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(c.write(), c.expected);
  }
  // Neither saving nor loading a good record may log anything, not even at info level.
  EXPECT_EQ(log.Lines().size(), 0u);
}

TEST_F(ScenePersisterTest, AFirstRunWritesEveryStartingFileAndStartsInE1) {
  AuthorFirstPlaces();
  auto run = Start();

  // The list is compared whole, so a stray file, such as a save put aside as corrupt, would fail
  // here as well.
  EXPECT_EQ(temp.Names("data"), (std::vector<std::string>{"e1.txt", "e2.txt", "progressdata.txt", "settingsdata.txt"}));
  EXPECT_EQ(Data("e1.txt"), kStartE1);
  EXPECT_EQ(Data("e2.txt"), kStartE2);
  EXPECT_EQ(Data("progressdata.txt"), kStartProgress);
  EXPECT_EQ(Data("settingsdata.txt"), kStartSettings);
  EXPECT_TRUE(log.Contains(LogLevel::Info, "progress data doesnt exist, create new"));
  EXPECT_TRUE(log.Contains(LogLevel::Info, "settings data doesnt exist, create new"));
  EXPECT_EQ(log.Count(LogLevel::Error), 0) << FirstError();
  EXPECT_EQ(log.Count(LogLevel::Warning), 0);

  // The progress record stays empty on a first run. It is the scene persister that takes an empty
  // current place to mean e1, without writing "e1" back into progress.
  EXPECT_EQ(run->progress->CurrentScene(), "");
  EXPECT_EQ(run->scenes->GetCurrentSceneId(), "e1");
  ASSERT_NE(run->scenes->CurrentScene(), nullptr);
  // Compares addresses: the current place is the stored record itself, not a copy of it.
  EXPECT_EQ(run->scenes->CurrentScene(), run->scenes->GetSceneData("e1"));
  ASSERT_EQ(run->scenes->CurrentScene()->m_puzzleEntitiesData.size(), 2u);
  EXPECT_EQ(run->scenes->CurrentScene()->m_puzzleEntitiesData[0].m_id, "e1_hall");  // display order kept
  EXPECT_EQ(run->settings->SfxVolume(), 1.0f);
  EXPECT_EQ(run->settings->BgmVolume(), 1.0f);
  EXPECT_EQ(run->settings->Lang(), "en");
}

TEST_F(ScenePersisterTest, ALaterRunUsesEverySavedFileUnchanged) {
  AuthorFirstPlaces();
  // The saved e1 lists fewer puzzleables in its entity than the authored one: the saved entity wins
  // whole, nothing merged into it.
  const std::string savedE1 =
      R"({"m_sceneId":"e1","m_puzzleEntitiesData":[{"m_id":"e1_hall","m_isAlwaysAccessible":true,)"
      R"("m_prefabName":"E1Hall","m_hasSolved":true,"m_puzzleables":[{"m_id":"hall_door","m_hasSolved":true,"tags":["crank"]}]},)"
      R"({"m_id":"e1_desk","m_isAlwaysAccessible":true,"m_prefabName":"E1Desk","m_hasSolved":false,"m_puzzleables":[]}]})";
  // Saved files have to be on disk before Start(), which is when they are read.
  Saved("e1.txt", savedE1);
  Saved("progressdata.txt", R"({"m_currentScene":"e2"})");
  // The two volumes differ so that swapped keys would be noticed, and both are exact in binary, so
  // the float comparisons below can use plain equality.
  Saved("settingsdata.txt", R"({"FxVolume":0.25,"BgmVolume":0.5,"Lang":"fr"})");
  auto run = Start();

  EXPECT_EQ(Data("e1.txt"), savedE1);
  EXPECT_EQ(Data("e2.txt"), kStartE2);  // no save yet: written from the authored record
  const PCSceneData* e1 = run->scenes->GetSceneData("e1");
  ASSERT_NE(e1, nullptr);
  ASSERT_EQ(e1->m_puzzleEntitiesData.size(), 2u);
  EXPECT_TRUE(run->scenes->HasPuzzleEntitySolved("e1", "e1_hall"));
  EXPECT_TRUE(run->scenes->GetPuzzleableData("e1", "hall_door")->HasTag("crank"));
  // The authored hall has this clock but the saved one does not, so finding it would mean that the
  // two entities had been merged.
  EXPECT_EQ(run->scenes->GetPuzzleableData("e1", "hall_clock"), nullptr);
  // The authored desk has this flag off and the save has it on, so the value can only have come
  // from the save.
  EXPECT_TRUE(run->scenes->GetPuzzleEntityData("e1", "e1_desk")->m_isAlwaysAccessible);
  EXPECT_EQ(run->scenes->GetPuzzleableData("e1", "desk_drawer"), nullptr);
  EXPECT_EQ(run->progress->CurrentScene(), "e2");
  EXPECT_EQ(run->scenes->CurrentScene(), run->scenes->GetSceneData("e2"));
  EXPECT_EQ(run->settings->SfxVolume(), 0.25f);
  EXPECT_EQ(run->settings->BgmVolume(), 0.5f);
  EXPECT_EQ(run->settings->Lang(), "fr");
  // Part of the message that both the progress and the settings persister log when they create a
  // new record, so one check covers both.
  EXPECT_FALSE(log.Contains(LogLevel::Info, "doesnt exist"));
  EXPECT_EQ(log.Count(LogLevel::Error), 0) << FirstError();
}

// A save from before a close-up was added to its place: the saved entities stay as saved and in
// their order, the missing one is added as authored after them, and the next save of the place
// writes it.
TEST_F(ScenePersisterTest, ASavedPlaceGetsTheEntitiesAuthoredSinceAndKeepsItsOwn) {
  AuthorFirstPlaces();
  const std::string savedE1 =
      R"({"m_sceneId":"e1","m_puzzleEntitiesData":[{"m_id":"e1_hall","m_isAlwaysAccessible":true,)"
      R"("m_prefabName":"E1Hall","m_hasSolved":true,"m_puzzleables":[{"m_id":"hall_door","m_hasSolved":true,"tags":["crank"]}]}]})";
  Saved("e1.txt", savedE1);
  {
    auto run = Start();
    EXPECT_EQ(Data("e1.txt"), savedE1) << "nothing is written before the place is saved";
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "e1.txt has no entity 'e1_desk'; it is added as authored"));
    // One warning for the one entity that was added. The clock missing inside the saved hall is
    // not reported.
    EXPECT_EQ(log.Count(LogLevel::Warning), 1);
    const PCSceneData* e1 = run->scenes->GetSceneData("e1");
    ASSERT_EQ(e1->m_puzzleEntitiesData.size(), 2u);
    EXPECT_EQ(e1->m_puzzleEntitiesData[0].m_id, "e1_hall");
    EXPECT_EQ(e1->m_puzzleEntitiesData[1].m_id, "e1_desk");
    EXPECT_EQ(run->scenes->GetPuzzleableData("e1", "hall_clock"), nullptr) << "a saved entity gets nothing added";
    EXPECT_FALSE(run->scenes->HasPuzzleableSolved("e1", "desk_drawer"));
    // Progress is empty, so e1 is the current place and this is the save that writes its completed
    // record.
    run->persisters->SaveAll();
  }
  // The hall keeps its saved bytes, while the desk follows it with the authored flags and its
  // unsolved drawer.
  EXPECT_EQ(Data("e1.txt"),
            R"({"m_sceneId":"e1","m_puzzleEntitiesData":[{"m_id":"e1_hall","m_isAlwaysAccessible":true,)"
            R"("m_prefabName":"E1Hall","m_hasSolved":true,"m_puzzleables":[{"m_id":"hall_door","m_hasSolved":true,"tags":["crank"]}]},)"
            R"({"m_id":"e1_desk","m_isAlwaysAccessible":false,"m_prefabName":"E1Desk","m_hasSolved":false,"m_puzzleables":[)"
            R"({"m_id":"desk_drawer","m_hasSolved":false,"tags":[]}]}]})");
  EXPECT_EQ(log.Count(LogLevel::Error), 0) << FirstError();
}

TEST_F(ScenePersisterTest, SavingWritesOnlyTheCurrentPlaceAndTheNextRunSeesIt) {
  AuthorFirstPlaces();
  {
    auto run = Start();
    // Makes e2 the place that SaveAll() writes. Without this, e1 would be current and the changes
    // to e2 below would be lost.
    run->progress->SetCurrentScene("e2");
    // Records handed out are the live ones.
    PuzzleableData* valve = run->scenes->GetPuzzleableData("e2", "cellar_valve");
    ASSERT_NE(valve, nullptr);
    valve->m_hasSolved = true;
    valve->tags.push_back("wheel");
    // The entity's flag is set apart from its puzzleable's, since each is stored and read back on
    // its own.
    run->scenes->GetPuzzleEntityData("e2", "e2_cellar")->m_hasSolved = true;
    // Not the current place: changed in memory, but not written.
    run->scenes->GetPuzzleableData("e1", "hall_door")->m_hasSolved = true;
    run->settings->SetLang("de");
    run->persisters->SaveAll();
  }
  // The change to hall_door lived only in the first run's memory, so the file still has its
  // starting text and the next run finds the door unsolved.
  EXPECT_EQ(Data("e1.txt"), kStartE1);
  EXPECT_EQ(Data("progressdata.txt"), R"({"m_currentScene":"e2"})");
  EXPECT_EQ(Data("settingsdata.txt"), R"({"FxVolume":1.0,"BgmVolume":1.0,"Lang":"de"})");

  auto next = Start();
  EXPECT_TRUE(next->scenes->HasPuzzleableSolved("e2", "cellar_valve"));
  EXPECT_TRUE(next->scenes->HasPuzzleEntitySolved("e2", "e2_cellar"));
  EXPECT_TRUE(next->scenes->GetPuzzleableData("e2", "cellar_valve")->HasTag("wheel"));
  EXPECT_FALSE(next->scenes->HasPuzzleableSolved("e1", "hall_door"));
  EXPECT_EQ(next->scenes->CurrentScene()->m_sceneId, "e2");
  EXPECT_EQ(next->settings->Lang(), "de");
  // The log covers both runs, so an error in either one fails here.
  EXPECT_EQ(log.Count(LogLevel::Error), 0) << FirstError();
}

TEST_F(ScenePersisterTest, ResetRestoresEveryPlaceAndEmptiesProgressButKeepsSettings) {
  AuthorFirstPlaces();
  // Both places start out differing from the authored ones, e1 by its empty entity list and e2 by
  // a solved entity, so leaving either alone would be noticed.
  Saved("e1.txt", R"({"m_sceneId":"e1","m_puzzleEntitiesData":[]})");
  Saved("e2.txt", R"({"m_sceneId":"e2","m_puzzleEntitiesData":[{"m_id":"e2_cellar","m_hasSolved":true}]})");
  Saved("progressdata.txt", R"({"m_currentScene":"e2"})");
  const std::string settings = R"({"FxVolume":0.5,"BgmVolume":0.0,"Lang":"it"})";
  Saved("settingsdata.txt", settings);
  auto run = Start();

  run->persisters->ResetPersisters();

  EXPECT_EQ(Data("e1.txt"), kStartE1);
  EXPECT_EQ(Data("e2.txt"), kStartE2);
  EXPECT_EQ(Data("progressdata.txt"), kStartProgress);
  EXPECT_EQ(Data("settingsdata.txt"), settings);
  // A reset has to renew the records in memory as well as the files, or the next save would write
  // the old state back. With progress empty, the current place falls back to e1.
  EXPECT_EQ(run->progress->CurrentScene(), "");
  EXPECT_EQ(run->scenes->CurrentScene()->m_sceneId, "e1");
  EXPECT_FALSE(run->scenes->HasPuzzleEntitySolved("e2", "e2_cellar"));
  EXPECT_EQ(run->scenes->GetSceneData("e1")->m_puzzleEntitiesData.size(), 2u);
  EXPECT_EQ(run->settings->Lang(), "it");
  EXPECT_EQ(log.Count(LogLevel::Error), 0) << FirstError();
}

TEST_F(ScenePersisterTest, LookUpsFindOnlyWhatTheNamedPlaceHolds) {
  AuthorFirstPlaces();
  // The flags are crossed on purpose: the solved entity holds an unsolved puzzleable, and the
  // unsolved entity holds a solved one. A look-up that mixed up the two levels would give the
  // wrong answer.
  Saved("e1.txt",
        R"({"m_sceneId":"e1","m_puzzleEntitiesData":[)"
        R"({"m_id":"e1_hall","m_hasSolved":false,"m_puzzleables":[{"m_id":"hall_door","m_hasSolved":true}]},)"
        R"({"m_id":"e1_desk","m_hasSolved":true,"m_puzzleables":[{"m_id":"desk_drawer","m_hasSolved":false}]}]})");
  auto run = Start();
  PCScenePersister& scenes = *run->scenes;

  struct Case {
    std::string scene, id;
    bool entitySolved, puzzleableSolved;
  };
  const std::vector<Case> cases = {
      {"e1", "e1_desk", true, false},       {"e1", "e1_hall", false, false},
      {"e1", "hall_door", false, true},     {"e1", "desk_drawer", false, false},
      {"e1", "E1_DESK", false, false},      // ids compare exactly
      {"e2", "e1_desk", false, false},      // another place's entity
      {"e9", "e1_desk", false, false},      // no such place
      {"", "hall_door", false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.scene + "/" + c.id);
    // Each id is tried both as an entity and as a puzzleable. An id of the other kind, or one that
    // is not found, must give false rather than fail.
    EXPECT_EQ(scenes.HasPuzzleEntitySolved(c.scene, c.id), c.entitySolved);
    EXPECT_EQ(scenes.HasPuzzleableSolved(c.scene, c.id), c.puzzleableSolved);
  }
  // Addresses again: the look-ups return pointers into the place's own lists, so a change made
  // through them is a change to the record that gets saved.
  EXPECT_EQ(scenes.GetPuzzleEntityData("e1", "e1_desk"), &scenes.GetSceneData("e1")->m_puzzleEntitiesData[1]);
  EXPECT_EQ(scenes.GetPuzzleableData("e1", "desk_drawer"),
            &scenes.GetSceneData("e1")->m_puzzleEntitiesData[1].m_puzzleables[0]);
  EXPECT_EQ(scenes.GetSceneData("e9"), nullptr);
  // The path is built from the id alone, so it works for a place that has no record, such as e7.
  EXPECT_EQ(PCScenePersister::GetPersistentDataPath(run->persisters->GetSerializer(), "e7"), temp / "data/e7.txt");
}

TEST_F(ScenePersisterTest, ASavedCurrentPlaceWithoutRecordStartsInE1WithAnError) {
  AuthorFirstPlaces();
  Saved("progressdata.txt", R"({"m_currentScene":"e9"})");
  auto run = Start();

  EXPECT_TRUE(log.Contains(LogLevel::Error, "'e9'"));
  // At start-up the unknown id is also cleared from progress, so the save below writes the empty
  // starting progress instead of keeping e9 for the next run.
  EXPECT_EQ(run->progress->CurrentScene(), "");
  ASSERT_NE(run->scenes->CurrentScene(), nullptr);
  EXPECT_EQ(run->scenes->CurrentScene()->m_sceneId, "e1");

  run->persisters->SaveAll();
  EXPECT_EQ(Data("progressdata.txt"), kStartProgress);
}

TEST_F(ScenePersisterTest, ACurrentPlaceWithoutRecordDuringPlayHasNoRecordAndWritesNoPlaceFile) {
  AuthorFirstPlaces();
  auto run = Start();
  // A pending change in e1, to show that SaveAll() does not fall back to writing e1 when the
  // current place has no record.
  run->scenes->GetPuzzleableData("e1", "hall_door")->m_hasSolved = true;
  run->progress->SetCurrentScene("nope");

  // Unlike at start-up, an unknown id set during play is neither replaced by e1 nor cleared. It
  // stays in progress and is saved as it stands.
  EXPECT_EQ(run->scenes->CurrentScene(), nullptr);
  run->persisters->SaveAll();
  EXPECT_FALSE(HasData("nope.txt"));
  EXPECT_EQ(Data("e1.txt"), kStartE1);
  EXPECT_EQ(Data("progressdata.txt"), R"({"m_currentScene":"nope"})");
}

TEST_F(ScenePersisterTest, TwoAuthoredFilesWithOneSceneIdKeepTheFirstWithAnErrorNamingTheSecond) {
  AuthorFirstPlaces();
  // Sorted after e1.txt, so e1.txt is the first.
  Authored("e1_copy.txt", R"({"m_sceneId": "e1", "m_puzzleEntitiesData": [{"m_id": "impostor"}]})");
  auto run = Start();

  // A single error has to name both files, the one skipped and the one it clashes with.
  EXPECT_EQ(log.Count(LogLevel::Error), 1);
  EXPECT_TRUE(log.Contains(LogLevel::Error, "scenedata/e1_copy.txt")) << FirstError();
  EXPECT_TRUE(log.Contains(LogLevel::Error, "scenedata/e1.txt"));
  EXPECT_EQ(Data("e1.txt"), kStartE1);
  EXPECT_EQ(run->scenes->GetPuzzleEntityData("e1", "impostor"), nullptr);
  EXPECT_NE(run->scenes->GetSceneData("e2"), nullptr);
  // Two records from three authored files: e1 and e2, without the repeat.
  EXPECT_EQ(run->scenes->GetAllSceneData().size(), 2u);

  // Nor does a reset let the repeat overwrite the first.
  run->persisters->ResetPersisters();
  EXPECT_EQ(Data("e1.txt"), kStartE1);
  EXPECT_EQ(run->scenes->GetPuzzleEntityData("e1", "impostor"), nullptr);
}

TEST_F(ScenePersisterTest, AnAuthoredFileThatIsNoSceneRecordIsSkippedWithAnErrorNamingIt) {
  const std::vector<std::pair<const char*, std::string>> cases = {
      {"not JSON", R"({"m_sceneId": "e3", )"},
      {"not an object", R"(["e3"])"},
      {"id of the wrong type", R"({"m_sceneId": 3})"},
      {"entity of the wrong shape", R"({"m_sceneId": "e3", "m_puzzleEntitiesData": [{"m_hasSolved": "yes"}]})"},
      {"entities not a list", R"({"m_sceneId": "e3", "m_puzzleEntitiesData": {"m_id": "x"}})"},
      {"no scene id", R"({"m_puzzleEntitiesData": []})"},
      {"no entity list", R"({"m_sceneId": "e3"})"},
      {"an object of another shape", R"({"x": 1})"},
      {"empty file", ""},
  };
  for (const auto& [name, text] : cases) {
    SCOPED_TRACE(name);
    // Fresh folders for each case, so that no save written by an earlier case is picked up by the
    // next.
    CaseFolders one;
    const TempFolder& folder = one.folder;
    const Engine::LogCapture& lines = one.lines;
    folder.Write("content/scenedata/e1.txt", kAuthoredE1);
    folder.Write("content/scenedata/e3.txt", text);
    folder.Write("content/scenedata/e4.txt", kAuthoredE2);  // a later file, still read
    GameRun run = one.Start();

    EXPECT_EQ(lines.Count(LogLevel::Error), 1);
    EXPECT_TRUE(lines.Contains(LogLevel::Error, "scenedata/e3.txt"));
    // The record from e4.txt carries the id e2 and is saved as e2.txt: a save is named after the
    // scene id, not after the authored file. The bad e3.txt leaves no save at all.
    EXPECT_EQ(folder.Names("data"), (std::vector<std::string>{"e1.txt", "e2.txt", "progressdata.txt", "settingsdata.txt"}));
    EXPECT_EQ(run.scenes->GetAllSceneData().size(), 2u);
    EXPECT_EQ(run.scenes->CurrentScene()->m_sceneId, "e1");
  }
}

// A save file that is no place record, whether unreadable or well-formed JSON of another shape, is
// kept aside under its own bytes and the authored place is built and written in its stead: never an
// empty place the player is stuck in, whose next save would overwrite the bad bytes.
TEST_F(ScenePersisterTest, ASaveFileThatIsNoPlaceRecordIsPutAsideAndTheAuthoredPlaceIsUsed) {
  struct Case {
    const char* what;
    std::string bytes;
  };
  const Case cases[] = {
      {"an entity id of the wrong type", R"({"m_sceneId":"e2","m_puzzleEntitiesData":[{"m_id": 12}]})"},
      {"an object of another shape", R"({"x":1})"},
      {"an empty object", "{}"},
      {"no entity list", R"({"m_sceneId":"e2"})"},
      {"no scene id", R"({"m_puzzleEntitiesData":[{"m_id":"e2_cellar","m_hasSolved":true}]})"},
      {"a null entity list", R"({"m_sceneId":"e2","m_puzzleEntitiesData":null})"},
      {"an entity list of the wrong type", R"({"m_sceneId":"e2","m_puzzleEntitiesData":5})"},
      {"an entity list that is an object", R"({"m_sceneId":"e2","m_puzzleEntitiesData":{"m_id":"e2_cellar"}})"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    CaseFolders one;
    const TempFolder& folder = one.folder;
    const Engine::LogCapture& lines = one.lines;
    folder.Write("content/scenedata/e1.txt", kAuthoredE1);
    folder.Write("content/scenedata/e2.txt", kAuthoredE2);
    folder.Write("data/e2.txt", c.bytes);
    GameRun run = one.Start();

    // The authored place is written at start-up already, with no SaveAll() needed.
    EXPECT_EQ(folder.Read("data/e2.txt"), kStartE2);
    // The bad bytes must survive unchanged under the new name, since the old name now holds the
    // rebuilt place.
    EXPECT_EQ(folder.Read("data/e2.txt.corrupt"), c.bytes);
    EXPECT_EQ(lines.Count(LogLevel::Error), 1);
    EXPECT_TRUE(lines.Contains(LogLevel::Error, "e2.txt"));
    const PuzzleEntityData* cellar = run.scenes->GetPuzzleEntityData("e2", "e2_cellar");
    ASSERT_NE(cellar, nullptr);
    // None of the bad files contains a prefab name, so this value shows that the record was built
    // from the authored place.
    EXPECT_EQ(cellar->m_prefabName, "E2Cellar");
    // One of the bad files marks the cellar as solved. Nothing is salvaged from a rejected file,
    // so it must read as unsolved here.
    EXPECT_FALSE(cellar->m_hasSolved);
    EXPECT_EQ(folder.Read("data/e1.txt"), kStartE1) << "the other place is not disturbed";
  }
}

// Only a missing key makes a record bad: one with keys of its own besides is read as it is.
TEST_F(ScenePersisterTest, ASaveFileWithExtraKeysIsStillItsPlace) {
  AuthorFirstPlaces();
  // Has unknown keys both in the place and in its entity. The entity also leaves out its prefab
  // name and puzzleables, which does not make the file bad: the keys that must be there are the
  // scene id and the entity list.
  Saved("e2.txt", R"({"m_sceneId":"e2","m_note":"kept","m_puzzleEntitiesData":[{"m_id":"e2_cellar","m_hasSolved":true,"m_extra":1}]})");
  auto run = Start();

  EXPECT_TRUE(run->scenes->HasPuzzleEntitySolved("e2", "e2_cellar"));
  EXPECT_FALSE(HasData("e2.txt.corrupt"));
  EXPECT_EQ(log.Count(LogLevel::Error), 0) << FirstError();
}

TEST_F(ScenePersisterTest, ASaveFileNamingAnotherSceneIsKeptUnderItsOwnFileName) {
  AuthorFirstPlaces();
  Saved("e2.txt", R"({"m_sceneId":"e1","m_puzzleEntitiesData":[{"m_id":"e2_cellar","m_hasSolved":true}]})");
  auto run = Start();
  // The wrong id is reported as an error, but the record is still used, so the solved cellar is
  // not lost.
  EXPECT_TRUE(log.Contains(LogLevel::Error, "e2.txt"));
  // Makes e2 current so that the mislabelled record is the one saved. Had it kept the id e1, the
  // save could have gone to e1.txt.
  run->progress->SetCurrentScene("e2");
  run->persisters->SaveAll();

  EXPECT_EQ(Data("e1.txt"), kStartE1);  // the e1 file is not touched by saving e2
  EXPECT_TRUE(run->scenes->HasPuzzleEntitySolved("e2", "e2_cellar"));
  // The id in memory has been corrected to match the file name.
  EXPECT_EQ(run->scenes->GetSceneData("e2")->m_sceneId, "e2");
}

TEST_F(ScenePersisterTest, WithoutAuthoredPlacesThereIsNoCurrentPlace) {
  auto run = Start();
  EXPECT_EQ(run->scenes->CurrentScene(), nullptr);
  // Saving with no current place must skip the place file and still leave the progress and
  // settings files there.
  run->persisters->SaveAll();
  EXPECT_EQ(temp.Names("data"), (std::vector<std::string>{"progressdata.txt", "settingsdata.txt"}));
}
