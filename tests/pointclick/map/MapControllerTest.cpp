// The map as the game scene uses it: authored in a document under the main controller, over the
// saved records of a host (progress, places, map) in a data folder.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/content/AssetLoaders.h"
#include "engine/content/ComponentRegistry.h"
#include "engine/content/Document.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/platform/Storage.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Picture.h"
#include "engine/ui/RectTransform.h"
#include "orvane/core/OrvaneEngine.h"
#include "orvane/serialization/GamePersisters.h"
#include "pointclick/map/MapComponents.h"
#include "pointclick/map/MapContainer.h"
#include "pointclick/map/MapController.h"
#include "pointclick/map/MapPersister.h"
#include "pointclick/map/MapUnit.h"
#include "tests/engine/platform/TempFolder.h"
#include "tests/pointclick/RecordsFixture.h"

namespace Orvane::PointClick {
namespace {

using Ids = std::vector<std::string>;

// Builds the JSON of one marker, 120 by 80, whose MapUnit finds its picture, outline and label by
// path. The paths are fixed under Screens/Map/Content, so a marker only works as a direct child of
// that object, under the same name. The strings are pasted in without escaping, so a name or scene
// id must hold no quote or backslash.
std::string Marker(const std::string& name, const std::string& sceneId, int x, int y) {
  const std::string path = "Screens/Map/Content/" + name;
  return R"({"name": ")" + name + R"(", "rect": {"position": [)" + std::to_string(x) + ", " + std::to_string(y) +
         R"(], "size": [120, 80]}, "components": [{"type": "MapUnit", "m_sceneId": ")" + sceneId +
         R"(", "m_content": ")" + path + R"(/Content", "m_stroke": ")" + path + R"(/Stroke", "m_text": ")" + path +
         R"(/Name"}], "children": [{"name": "Content", "components": [{"type": "Picture"}]},
            {"name": "Stroke", "components": [{"type": "Picture"}]},
            {"name": "Name", "components": [{"type": "Label", "text": ")" + name + R"("}]}]})";
}

// The members are destroyed in reverse order, so the order here matters: temp comes first because
// resources and storage are built on its paths, and world comes after both because its services
// point at them.
struct MapScene : ::testing::Test {
  static constexpr float kFrame = 0.05f;

  TempFolder temp;
  Engine::Resources resources{temp / "content"};
  Engine::Storage storage{temp / "data"};
  Engine::World world;
  Engine::LogCapture log;
  // These pointers refer to objects the world owns. persisters and mapRecord belong to the host
  // and stay valid when the game scene is left; game, map and container go with the scene.
  Serialization::GamePersisters* persisters = nullptr;
  MapPersister* mapRecord = nullptr;
  Engine::SceneObject* game = nullptr;
  MapController* map = nullptr;
  MapContainer* container = nullptr;

  // Component types are registered before a document is read, because documents name their
  // components by type. The persister template is only written here, not loaded, so a test can
  // still replace it before it builds the host.
  MapScene() {
    RecordsTest::EnsureRegistered();
    RegisterMapComponents(Engine::ComponentRegistry::Default());
    Core::OrvaneEngine::ResetInstanceForTests();
    Engine::RegisterAssetLoaders(resources);
    world.GetServices().resources = &resources;
    world.GetServices().storage = &storage;
    temp.Write("content/templates/systems/Persisters.json", R"({"name": "GamePersisters",
        "components": [{"type": "GamePersisters"}], "children": [
          {"name": "Progress", "components": [{"type": "PCProgressPersister"}]},
          {"name": "Scenes", "components": [{"type": "PCScenePersister"}]},
          {"name": "Map", "components": [{"type": "MapPersister"}]}]})");
    // Each place gets a record with no puzzle entities. That is enough for it to count as a known
    // place; one test deletes e1's record to see what happens without it.
    for (const char* id : {"e1", "e2", "e3"}) Authored(id);
  }
  // The world is emptied while storage and resources still exist, and before the engine instance
  // shared by the whole process is reset for the next test.
  ~MapScene() override {
    world.Clear();
    Core::OrvaneEngine::ResetInstanceForTests();
  }

  // Writes the authored record of a place under content, as opposed to the player's saved data
  // that Saved writes under data.
  void Authored(const std::string& sceneId) const {
    temp.Write("content/scenedata/" + sceneId + ".txt", R"({"m_sceneId": ")" + sceneId + R"(", "m_puzzleEntitiesData": []})");
  }
  void Saved(const std::string& name, const std::string& text) const { temp.Write("data/" + name, text); }

  // Builds the host and picks up its records. Saved files have to be written before this call, and
  // it insists on a MapPersister, so a test of a host without one must build its own.
  void BuildHost() {
    Engine::SceneObject* object = Engine::DocumentLoader(world).InstantiateText(
        R"({"name": "Engine", "components": [{"type": "OrvaneEngine", "m_systemTemplates": ["templates/systems/Persisters"]}]})",
        "host");
    ASSERT_NE(object, nullptr);
    persisters = object->GetComponent<Core::OrvaneEngine>()->GetSystem<Serialization::GamePersisters>();
    ASSERT_NE(persisters, nullptr);
    mapRecord = persisters->GetPersister<MapPersister>();
    ASSERT_NE(mapRecord, nullptr);
  }

  // The game scene with its map screen, and its first frame (which starts it).
  void BuildGame() {
    // A host that already exists is reused. A second BuildGame in one test therefore sees the same
    // live records, as a new game in the same run does.
    if (!persisters) BuildHost();
    // The starter names Main, and the map controller sits below it. The glow starts inactive, so a
    // test that finds it shown knows that the map switched it on.
    const std::string text =
        R"({"name": "Game", "components": [{"type": "SceneStarter", "m_sceneControllerObjs": ["Main"]}],
            "children": [
              {"name": "Main", "components": [{"type": "PCGameMainController"}], "children": [
                {"name": "MapControl", "components": [{"type": "MapController", "m_mapView": "Screens/Map"}]}]},
              {"name": "Screens", "children": [
                {"name": "Map", "components": [{"type": "MapView", "m_mapContainer": "Screens/Map/Content"}], "children": [
                  {"name": "Content", "rect": {"size": [2000, 1500]}, "components": [{"type": "MapContainer",
                    "m_scrollContent": "Screens/Map/Content", "m_grayscale": "grayscale",
                    "m_glow": "Screens/Map/Content/Glow"}], "children": [)" +
        Marker("Hall", "e1", 300, -400) + ", " + Marker("Cellar", "e2", 900, -700) + ", " +
        Marker("Attic", "e3", 1500, -200) + R"(, {"name": "Glow", "active": false, "components": [{"type": "Picture"}]}]}]}]}]})";
    game = Engine::DocumentLoader(world).InstantiateText(text, "scenes/Game");
    ASSERT_NE(game, nullptr);
    map = world.Find("Game/Main/MapControl")->GetComponent<MapController>();
    container = world.Find("Game/Screens/Map/Content")->GetComponent<MapContainer>();
    ASSERT_NE(map, nullptr);
    ASSERT_NE(container, nullptr);
    Frame();
  }
  // Leaves the game scene, as loading the title does.
  void LeaveGame() {
    // The old scene must be gone before the next BuildGame, which finds its objects by paths
    // beginning with Game. The pointers into the scene are cleared because their objects no longer
    // exist.
    game->Destroy();
    world.EndFrame();
    game = nullptr;
    map = nullptr;
    container = nullptr;
  }

  void Frame(int count = 1) {
    for (int i = 0; i < count; ++i) {
      world.Update(kFrame);
      world.EndFrame();
    }
  }
  // The scene ids whose markers are in colour, in scene id order.
  Ids Coloured() const {
    Ids ids;
    // All three parts must be out of grayscale for a marker to count. One that is only partly
    // coloured is left out, so a half-finished change shows up as a missing id.
    for (const auto& [sceneId, unit] : container->Units())
      if (!unit->m_content->GetMaterial().IsGrayscale() && !unit->m_stroke->GetMaterial().IsGrayscale() &&
          !unit->m_text->GetMaterial().IsGrayscale())
        ids.push_back(sceneId);
    return ids;
  }
  // Where the glow is, or "none" while it is hidden.
  std::string Glow() const {
    Engine::SceneObject* glow = world.Find("Game/Screens/Map/Content/Glow");
    if (!glow->IsActiveInHierarchy()) return "none";
    const Engine::Vec2 p = glow->GetRect()->GetAnchoredPosition();
    // The fraction is cut off, which loses nothing here because the markers stand at whole
    // coordinates: a glow over the Cellar reads as 900,-700.
    return std::to_string(static_cast<int>(p.x)) + "," + std::to_string(static_cast<int>(p.y));
  }
};

TEST_F(MapScene, OpeningTheMapShowsTheEnteredScenesAndTheCurrentOne) {
  Saved("progressdata.txt", R"({"m_currentScene":"e2"})");
  Saved("mapdata.txt", R"({"m_openedSceneIds":["e1","e2"]})");
  BuildGame();
  EXPECT_EQ(Coloured(), Ids{});  // grayed when the scene starts, before the map opens
  // The controller already knows the entered scenes before ShowMap, while the markers are still
  // gray. Opening the map is what applies the colours.
  EXPECT_EQ(map->OpenedSceneIds(), (Ids{"e1", "e2"}));
  map->ShowMap();
  Frame();
  EXPECT_EQ(Coloured(), (Ids{"e1", "e2"}));
  EXPECT_EQ(Glow(), "900,-700");
  // The scroll position is read two frames after the glow, not in the same frame.
  Frame(2);
  const Engine::Vec2 scrolled = container->m_scrollContent->GetAnchoredPosition();
  // The Cellar stands at 900, -700 in content of 2000 by 1500. Across, 240 - 900 gives -660. Down,
  // 700 below the top edge is 800 above the bottom edge, and 80 - 800 gives -720.
  EXPECT_FLOAT_EQ(scrolled.x, 240.0f - 900.0f);
  EXPECT_FLOAT_EQ(scrolled.y, 80.0f - (1500.0f - 700.0f));
  EXPECT_FALSE(log.Contains(Engine::LogLevel::Error, "MapController"));
}

// No progress file is written, so the current place is the one a new game starts in, here e1. The
// host is built first because the test needs the live map record before the scene starts.
TEST_F(MapScene, NewGameGlowsOverTheStartingScene) {
  BuildHost();
  // What the scene flow records when it builds the first place.
  EXPECT_TRUE(mapRecord->AddOpenedSceneId("e1"));
  BuildGame();
  map->ShowMap();
  Frame();
  EXPECT_EQ(map->CurrentSceneId(), "e1");
  EXPECT_EQ(Coloured(), Ids{"e1"});
  EXPECT_EQ(Glow(), "300,-400");
}

TEST_F(MapScene, CurrentSceneWithoutRecordShowsNoGlow) {
  // With no progress file the current place would be e1, as in the test of a new game. Removing
  // its authored record leaves the controller with an empty current scene id.
  std::filesystem::remove(temp / "content/scenedata/e1.txt");
  Saved("mapdata.txt", R"({"m_openedSceneIds":["e2"]})");
  BuildGame();
  map->ShowMap();
  // Several frames pass so that a glow that came up late would be caught too.
  Frame(5);
  EXPECT_EQ(map->CurrentSceneId(), "");
  EXPECT_EQ(Coloured(), Ids{"e2"});
  EXPECT_EQ(Glow(), "none");
}

// Plays two games over one host. The second must show nothing of the first, neither from the file
// nor from lists held in memory.
TEST_F(MapScene, AfterAResetTheMapShowsOnlyScenesEnteredSince) {
  Saved("progressdata.txt", R"({"m_currentScene":"e3"})");
  Saved("mapdata.txt", R"({"m_openedSceneIds":["e1","e2","e3"]})");
  BuildGame();
  map->ShowMap();
  Frame();
  ASSERT_EQ(Coloured(), (Ids{"e1", "e2", "e3"}));
  LeaveGame();

  // Reset from the title screen, then a new game in the same run.
  persisters->ResetPersisters();
  // The reset reaches the disk without a SaveAll.
  EXPECT_EQ(temp.Read("data/mapdata.txt"), R"({"m_openedSceneIds":[]})");
  mapRecord->AddOpenedSceneId("e1");
  BuildGame();
  map->ShowMap();
  Frame();
  EXPECT_EQ(Coloured(), Ids{"e1"});
  // The saved progress named e3, so a glow over e1 shows that the reset put the current place back
  // as well as emptying the map record.
  EXPECT_EQ(Glow(), "300,-400");
  // An added scene id is only in memory until the records are saved, so the file is compared after
  // SaveAll.
  persisters->SaveAll();
  EXPECT_EQ(temp.Read("data/mapdata.txt"), R"({"m_openedSceneIds":["e1"]})");
}

TEST_F(MapScene, WithoutMapRecordTheMapShowsNoEnteredScene) {
  // Replaces the template the fixture wrote, before a host reads it. Only the scene persister is
  // left, so there is neither a map record nor a progress record.
  temp.Write("content/templates/systems/Persisters.json", R"({"name": "GamePersisters",
      "components": [{"type": "GamePersisters"}], "children": [
        {"name": "Scenes", "components": [{"type": "PCScenePersister"}]}]})");
  Engine::SceneObject* object = Engine::DocumentLoader(world).InstantiateText(
      R"({"name": "Engine", "components": [{"type": "OrvaneEngine", "m_systemTemplates": ["templates/systems/Persisters"]}]})",
      "host");
  ASSERT_NE(object, nullptr);
  // Setting persisters makes BuildGame skip BuildHost, whose check for a MapPersister would fail
  // here.
  persisters = object->GetComponent<Core::OrvaneEngine>()->GetSystem<Serialization::GamePersisters>();
  BuildGame();
  // The error is logged when the scene starts, before the map is opened, and opening the map
  // afterwards still works.
  EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "MapController: no MapPersister"));
  map->ShowMap();
  Frame();
  EXPECT_EQ(Coloured(), Ids{});
  EXPECT_EQ(Glow(), "300,-400");  // the place the player is in is still marked
}

}  // namespace
}  // namespace Orvane::PointClick
