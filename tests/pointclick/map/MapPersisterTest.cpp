// The map file through the real GamePersisters and Storage in a temporary folder.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/platform/Storage.h"
#include "orvane/serialization/GamePersisters.h"
#include "pointclick/map/MapPersister.h"
#include "tests/engine/platform/TempFolder.h"

namespace Orvane::PointClick {
namespace {

using Ids = std::vector<std::string>;

// The data folder and storage last for the whole test while Start replaces the persisters, so
// whatever a second Start finds has come through the file.
struct MapFiles : ::testing::Test {
  TempFolder temp;
  Engine::Storage storage{temp / "data"};
  Engine::LogCapture log;
  Engine::World world;
  Serialization::GamePersisters* persisters = nullptr;
  MapPersister* map = nullptr;

  // One run: a fresh persister over the same folder.
  void Start() {
    // Clearing destroys the persisters of the previous run, and the pointers are set again below.
    // The map persister is added before InitPersisters so that it is initialised along with the
    // rest.
    world.Clear();
    world.GetServices().storage = &storage;
    Engine::SceneObject* root = world.CreateObject("GamePersisters");
    persisters = root->AddComponent<Serialization::GamePersisters>();
    map = root->AddComponent<MapPersister>();
    persisters->InitPersisters();
  }
  std::string File() const { return temp.Read("data/mapdata.txt"); }
};

TEST_F(MapFiles, FirstRunWritesAnEmptyList) {
  Start();
  EXPECT_TRUE(log.Contains(Engine::LogLevel::Info, "map data doesnt exist, create new"));
  EXPECT_EQ(File(), R"({"m_openedSceneIds":[]})");
  EXPECT_TRUE(map->OpenedSceneIds().empty());
}

TEST_F(MapFiles, ScenesAreListedOnceInTheOrderFirstEntered) {
  Start();
  // Traced in order: e1 and e2 are added, the second e1 is refused, e3 is added, the empty id is
  // refused and the second e2 is refused. Six calls leave three ids, in the order of first entry.
  const struct {
    std::string sceneId;
    bool added;
  } entries[] = {{"e1", true}, {"e2", true}, {"e1", false}, {"e3", true}, {"", false}, {"e2", false}};
  for (const auto& entry : entries)
    EXPECT_EQ(map->AddOpenedSceneId(entry.sceneId), entry.added) << "'" << entry.sceneId << "'";
  EXPECT_EQ(map->OpenedSceneIds(), (Ids{"e1", "e2", "e3"}));
  EXPECT_TRUE(map->HasOpenedScene("e2"));
  EXPECT_FALSE(map->HasOpenedScene("e4"));
  // Changes wait for the save of all records.
  EXPECT_EQ(File(), R"({"m_openedSceneIds":[]})");
  persisters->SaveAll();
  EXPECT_EQ(File(), R"({"m_openedSceneIds":["e1","e2","e3"]})");

  // The first run logged that it created new data. Without this clear, that message would still be
  // there and fail the check on the second run.
  log.Clear();
  Start();
  EXPECT_FALSE(log.Contains(Engine::LogLevel::Info, "map data doesnt exist"));
  EXPECT_EQ(map->OpenedSceneIds(), (Ids{"e1", "e2", "e3"}));
  EXPECT_FALSE(map->AddOpenedSceneId("e1"));
}

TEST_F(MapFiles, ResetEmptiesTheLiveListAndWritesAtOnce) {
  temp.Write("data/mapdata.txt", R"({"m_openedSceneIds":["e1","e4","e2"]})");
  Start();
  // Kept as a reference, not a copy, because the test is about the list changing in place: a
  // holder of the old reference must see the reset and later additions.
  const std::vector<std::string>& seen = map->OpenedSceneIds();
  ASSERT_EQ(seen, (Ids{"e1", "e4", "e2"}));
  persisters->ResetPersisters();
  EXPECT_EQ(File(), R"({"m_openedSceneIds":[]})");
  // The list read before the reset is the new game's list, not the old one.
  EXPECT_TRUE(seen.empty());
  EXPECT_TRUE(map->AddOpenedSceneId("e2"));
  EXPECT_EQ(seen, (Ids{"e2"}));
  persisters->SaveAll();
  EXPECT_EQ(File(), R"({"m_openedSceneIds":["e2"]})");
}

TEST_F(MapFiles, UnreadableFileStartsEmptyAndKeepsTheOldBytes) {
  // The array is never closed, so the text cannot be parsed. Start sets these bytes aside under
  // the .corrupt name and at once writes an empty list in their place.
  temp.Write("data/mapdata.txt", R"({"m_openedSceneIds":["e1",)");
  Start();
  EXPECT_TRUE(map->OpenedSceneIds().empty());
  EXPECT_EQ(File(), R"({"m_openedSceneIds":[]})");
  EXPECT_EQ(temp.Read("data/mapdata.txt.corrupt"), R"({"m_openedSceneIds":["e1",)");
}

}  // namespace
}  // namespace Orvane::PointClick
