// The story hint list and its file, through the real GamePersisters and Storage in a temporary
// folder.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/platform/FileSystem.h"
#include "engine/platform/Storage.h"
#include "orvane/serialization/GamePersisters.h"
#include "pointclick/hints/HintPersister.h"
#include "tests/engine/platform/TempFolder.h"
#include "tests/engine/platform/SaveFaults.h"

namespace Orvane::PointClick {
namespace {

using Engine::FaultyFileSystem;
using Ids = std::vector<std::string>;

// The whole file text of a fresh three-hint save. Tests compare it as a string, so a change in
// field order or spacing by the writer fails them too.
const std::string kNewGameOfThree = R"({"m_hintId":["hint1","hint2","hint3"],"m_lastHintUsed":""})";

// One run of the game over the data folder, with `count` story hints authored.
struct HintRun {
  // Declared first and so destroyed last. The two raw pointers below point at components living on
  // an object of this world, and are not owned here.
  Engine::World world;
  Serialization::GamePersisters* persisters = nullptr;
  HintPersister* hints = nullptr;

  // The order matters. Storage must be in the services and the hint count set before
  // InitPersisters, because that call loads the saved file or, when there is none, builds the list
  // from the count and writes it. The storage is held by pointer, so it must outlive the run.
  HintRun(Engine::Storage& storage, int32_t count) {
    world.GetServices().storage = &storage;
    Engine::SceneObject* root = world.CreateObject("GamePersisters");
    persisters = root->AddComponent<Serialization::GamePersisters>();
    hints = root->AddComponent<HintPersister>();
    hints->m_hintCount = count;
    persisters->InitPersisters();
  }
};

// Member order is part of the setup: the storage is built from the folder and the file system, so
// both are declared above it and are destroyed after it.
struct HintFiles : ::testing::Test {
  TempFolder temp;
  FaultyFileSystem files{Engine::RealFileSystem()};
  Engine::Storage storage{temp / "data", files};
  Engine::LogCapture log;

  // Builds a new world over the same storage each time, so a second call within a test acts as the
  // next launch of the game and sees what the earlier run left on disk.
  std::unique_ptr<HintRun> Start(int32_t count = 3) { return std::make_unique<HintRun>(storage, count); }
  // Has to be called before Start, since the file is read while the run is being constructed.
  void Saved(const std::string& text) const { temp.Write("data/hintdata.txt", text); }
  std::string File() const { return temp.Read("data/hintdata.txt"); }
};

TEST_F(HintFiles, ANewGameListsEveryHintInStoryOrderAndWritesItAtOnce) {
  auto run = Start();
  EXPECT_TRUE(log.Contains(Engine::LogLevel::Info, "hint data doesnt exist, create new"));
  // No SaveAll has been called here, so the file must come from the start itself.
  EXPECT_EQ(File(), kNewGameOfThree);
  EXPECT_EQ(run->hints->CurHintId(), "hint1");
  EXPECT_EQ(run->hints->LastHintUsed(), "");
}

TEST_F(HintFiles, IdsAreThePrefixAndThePlainNumber) {
  struct Case {
    int32_t count;
    Ids ids;
  };
  // Zero and negative counts give an empty list instead of failing. Eleven goes past nine to show
  // that numbers are not padded and that order is numeric: hint10 follows hint9, not hint1.
  const std::vector<Case> cases{
      {0, {}},
      {-2, {}},
      {1, {"hint1"}},
      {11, {"hint1", "hint2", "hint3", "hint4", "hint5", "hint6", "hint7", "hint8", "hint9", "hint10", "hint11"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.count);
    // Each case needs an empty folder. With a shared one, the file written by the first case would
    // be loaded by the next, and its count would have no effect.
    TempFolder folder;
    Engine::Storage own(folder / "data");
    HintRun run(own, c.count);
    EXPECT_EQ(run.hints->HintData().m_hintId, c.ids);
  }
}

TEST_F(HintFiles, RemovingAHintLeavesTheFirstRemainingOneCurrent) {
  struct Case {
    const char* name;
    Ids removed;
    // One result per entry of removed, in the same order.
    std::vector<bool> results;
    std::string current;
  };
  // Each row starts from hint1, hint2, hint3. In the last one, removing hint2 and then hint1
  // leaves hint3, and removing that empties the list, for which CurHintId gives an empty string.
  const std::vector<Case> cases{
      {"the current one", {"hint1"}, {true}, "hint2"},
      {"a later one first", {"hint3"}, {true}, "hint1"},
      {"one that is not in the list", {"hint4"}, {false}, "hint1"},
      {"ids are matched exactly", {"HINT1", "hint", ""}, {false, false, false}, "hint1"},
      {"the same one twice", {"hint2", "hint2"}, {true, false}, "hint1"},
      {"all of them", {"hint2", "hint1", "hint3"}, {true, true, true}, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TempFolder folder;
    Engine::Storage own(folder / "data");
    HintRun run(own, 3);
    std::vector<bool> results;
    for (const std::string& id : c.removed) results.push_back(run.hints->RemoveHint(id));
    EXPECT_EQ(results, c.results);
    EXPECT_EQ(run.hints->CurHintId(), c.current);
  }
}

TEST_F(HintFiles, OnlyTheFirstOccurrenceOfARepeatedIdIsRemoved) {
  // A list the game would not build itself, since generated ids are distinct. Dropping the first
  // hint2 leaves hint1, hint2; dropping both would leave hint1 alone.
  Saved(R"({"m_hintId":["hint2","hint1","hint2"],"m_lastHintUsed":""})");
  auto run = Start();
  EXPECT_TRUE(run->hints->RemoveHint("hint2"));
  EXPECT_EQ(run->hints->HintData().m_hintId, (Ids{"hint1", "hint2"}));
}

TEST_F(HintFiles, TheSavedListAndLastUsedComeBackAndSaveUnchanged) {
  const std::string saved = R"({"m_hintId":["hint2","hint5"],"m_lastHintUsed":"hint1"})";
  Saved(saved);
  // The count of five does not refill a loaded list: hint1, hint3 and hint4 stay gone, and only
  // the two saved ids come back.
  auto run = Start(5);
  EXPECT_FALSE(log.Contains(Engine::LogLevel::Info, "hint data doesnt exist"));
  EXPECT_EQ(run->hints->HintData().m_hintId, (Ids{"hint2", "hint5"}));
  EXPECT_EQ(run->hints->LastHintUsed(), "hint1");
  run->persisters->SaveAll();
  EXPECT_EQ(File(), saved);
}

TEST_F(HintFiles, ProgressIsWrittenOnlyBySavesAndReadByTheNextRun) {
  {
    // The inner block ends the first run before the second one starts, so progress can reach the
    // next run through the file alone.
    auto run = Start();
    run->hints->RemoveHint("hint1");
    run->hints->SetLastHintUsed("hint1");
    EXPECT_EQ(File(), kNewGameOfThree) << "a change alone writes nothing";
    run->persisters->SaveAll();
  }
  EXPECT_EQ(File(), R"({"m_hintId":["hint2","hint3"],"m_lastHintUsed":"hint1"})");
  auto next = Start();
  EXPECT_EQ(next->hints->CurHintId(), "hint2");
  EXPECT_EQ(next->hints->LastHintUsed(), "hint1");
}

TEST_F(HintFiles, ResetStartsTheListAgainAndWritesIt) {
  Saved(R"({"m_hintId":["hint3"],"m_lastHintUsed":"hint2"})");
  auto run = Start();
  // Reset writes the file by itself; no SaveAll follows before the file is compared.
  run->persisters->ResetPersisters();
  EXPECT_EQ(File(), kNewGameOfThree);
  EXPECT_EQ(run->hints->CurHintId(), "hint1");
  EXPECT_EQ(run->hints->LastHintUsed(), "");
}

TEST_F(HintFiles, AnUnreadableFileIsPutAsideAndANewListStarts) {
  // Cut off inside the array, so it cannot be parsed as JSON.
  const std::string broken = R"({"m_hintId":["hint2",)";
  Saved(broken);
  auto run = Start();
  EXPECT_EQ(run->hints->CurHintId(), "hint1");
  EXPECT_EQ(File(), kNewGameOfThree);
  // The bad text is kept byte for byte under a second name, while the normal name already holds
  // the new list.
  EXPECT_EQ(temp.Read("data/hintdata.txt.corrupt"), broken);
}

TEST_F(HintFiles, AFailedSaveKeepsTheOldFileWhole) {
  for (const SaveFault& c : SaveFaults()) {
    SCOPED_TRACE(c.name);
    // Restores the starting file for each fault, so one case cannot affect the next.
    Saved(kNewGameOfThree);
    auto run = Start();
    run->hints->RemoveHint("hint1");

    // Added after Start and the removal, so that loading works normally and the fault meets the
    // save.
    files.Add(c.fault);
    run->persisters->SaveAll();
    files.ClearFaults();

    EXPECT_EQ(File(), kNewGameOfThree);
    // Faults are cleared by now, so this new run loads normally. It finds hint1 again because the
    // removal never reached the disk.
    EXPECT_EQ(Start()->hints->CurHintId(), "hint1");
  }
}

}  // namespace
}  // namespace Orvane::PointClick
