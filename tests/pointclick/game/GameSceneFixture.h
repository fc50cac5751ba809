// A small game scene for the scene flow and its controllers: a host with sound effects, the place
// records (three places: e1 with a hall and a study, e2 with a cellar, e3 with an attic) and the
// particle cameras; a main controller with an inventory, the screen switcher and the scene flow;
// two fading containers; three screens. Built from documents, over a content and a data folder.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/audio/AudioDevice.h"
#include "engine/content/AssetLoaders.h"
#include "engine/content/Document.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/platform/Storage.h"
#include "engine/resources/Resources.h"
#include "orvane/audio/AudioSystem.h"
#include "orvane/audio/SfxManager.h"
#include "orvane/core/OrvaneEngine.h"
#include "orvane/core/SceneStarter.h"
#include "orvane/puzzle/PuzzleEntity.h"
#include "orvane/puzzle/PuzzleEntityContainer.h"
#include "orvane/puzzle/Puzzleable.h"
#include "orvane/serialization/GamePersisters.h"
#include "orvane/ui/CScreenManager.h"
#include "orvane/ui/IViewListener.h"
#include "pointclick/PCProgressPersister.h"
#include "pointclick/PCScenePersister.h"
#include "pointclick/game/PCGameMainController.h"
#include "pointclick/game/PCGameScreenController.h"
#include "pointclick/game/PCPuzzleController.h"
#include "pointclick/inventory/InventoryController.h"
#include "tests/engine/audio/WavFixture.h"
#include "tests/engine/platform/TempFolder.h"
#include "tests/orvane/puzzle/PuzzleTestKit.h"
#include "tests/pointclick/RecordsFixture.h"

namespace GameSceneTest {

using Engine::SceneObject;
using Orvane::Puzzle::PuzzleEntity;
using Orvane::Puzzle::PuzzleEntityContainer;
using Orvane::Puzzle::Puzzleable;
using Lines = std::vector<std::string>;

// A fade of a group, as the authored screens and containers have.
inline std::string Fade(const std::string& id, double alpha, double seconds) {
  // to_string writes six decimals, so 0.2 becomes 0.200000, which is valid JSON. The same text
  // serves as minimum and maximum, which fixes the duration.
  const std::string s = std::to_string(seconds);
  return R"({"type": "TweenFade", "m_tweenData": {"m_id": ")" + id + R"("}, "m_type": 1, "m_fadeData": [{"m_alpha": )" +
         std::to_string(alpha) + R"(, "m_tween": {"m_timeData": {"m_duration": {"m_min": )" + s + R"(, "m_max": )" + s +
         "}}}}]}";
}

// A place entity: the PuzzleEntity, its group and its two fades, then `children`.
inline std::string Entity(const std::string& name, const std::string& children) {
  // The group starts at alpha 0, so the entity stays invisible until puzshow raises it to 1. At
  // 0.2 s each fade lasts about four test frames.
  return R"({"name": ")" + name + R"(", "components": [{"type": "PuzzleEntity"}, {"type": "CanvasGroup", "alpha": 0.0}, )" +
         Fade("puzshow", 1, 0.2) + ", " + Fade("puzhide", 0, 0.2) + R"(], "children": [)" + children + "]}";
}
// A puzzleable with a test condition (solved by the test) and a journaling observer.
inline std::string Gate(const std::string& name, const std::string& id, const std::string& children = "",
                        const std::string& extra = "") {
  // One id names three things: the puzzleable's record, the test condition and the observer. With
  // "gate" the observer becomes "gateobs", so its journal lines read like "gateobs.Unsolved".
  // `children` is a comma-separated list without brackets, while `extra` must begin with a comma
  // because it continues the component list.
  return R"({"name": ")" + name + R"(", "components": [{"type": "Puzzleable", "m_data": {"m_id": ")" + id +
         R"("}}, {"type": "PuzzleTestCondition", "m_name": ")" + id + R"("}, {"type": "PuzzleTestObserver", "m_name": ")" +
         id + R"(obs"})" + extra + R"(], "children": [)" + children + "]}";
}
// The target is written as given and not checked against the records, which is what lets a test
// author a door to a place that does not exist.
inline std::string Door(const std::string& name, const std::string& sceneId) {
  return R"({"name": ")" + name + R"(", "components": [{"type": "PCNextSceneNavigator", "m_event": {"m_sceneId": ")" +
         sceneId + R"("}}]})";
}

// The place records as authored.
inline const std::string kE1 = R"({"m_sceneId": "e1", "m_puzzleEntitiesData": [
    {"m_id": "hall", "m_prefabName": "Hall", "m_puzzleables": [{"m_id": "gate"}, {"m_id": "clock"}]},
    {"m_id": "study", "m_prefabName": "Study", "m_puzzleables": [{"m_id": "safe"}]}]})";
// m_prefabName has to match a template written by Place(), here Cellar.json, and the puzzleable
// ids have to match those passed to Gate(), or the built place and its record do not meet.
inline const std::string kE2 = R"({"m_sceneId": "e2", "m_puzzleEntitiesData": [
    {"m_id": "cellar", "m_prefabName": "Cellar", "m_puzzleables": [{"m_id": "valve"}]}]})";
inline const std::string kE3 = R"({"m_sceneId": "e3", "m_puzzleEntitiesData": [
    {"m_id": "attic", "m_prefabName": "Attic", "m_puzzleables": [{"m_id": "trunk"}]}]})";

// Remembers every screen change the screen manager announces, as "id:state".
class ScreenSpy : public Orvane::UI::IViewListener {
 public:
  void OnChangeVisibility(const std::string& viewId, Orvane::UI::ViewState state) override {
    // Kept in order of arrival with the state as a number, so nothing is filtered or merged.
    seen.push_back(viewId + ":" + std::to_string(static_cast<int>(state)));
  }
  // Builds the same text as the recorder and compares whole lines. It tells whether the change
  // came at some time since the spy was added, not when or how often.
  bool Saw(const std::string& viewId, Orvane::UI::ViewState state) const {
    const std::string line = viewId + ":" + std::to_string(static_cast<int>(state));
    for (const auto& s : seen)
      if (s == line) return true;
    return false;
  }
  Lines seen;
};

// Members are set up in this order and torn down in reverse, so the folder exists before the
// resources and storage that take paths in it, and the world goes before the services it points
// to. The constructor only writes files and registers types. BuildHost or BuildGame then creates
// objects, which leaves a test free to put saves in place first. After that, Frame drives
// everything.
struct GameScene : ::testing::Test {
  // Fade lengths turn into frames through this: 0.1 s is about 2 frames, 0.2 s about 4 and 0.5 s
  // about 10.
  static constexpr float kFrame = 0.05f;

  Engine::SimulatedAudioDevice device;  // outlives the world that holds its voices
  TempFolder temp;
  Engine::Resources resources{temp / "content"};
  Engine::Storage storage{temp / "data"};
  Engine::World world;
  Engine::LogCapture log;

  // The pointers from here down own nothing; the objects belong to the world. After world.Clear()
  // they dangle, so a test that builds again must set `host` to null, or BuildGame will take the
  // old host as still present.
  Orvane::Core::OrvaneEngine* host = nullptr;
  Orvane::Serialization::GamePersisters* persisters = nullptr;
  Orvane::PointClick::PCScenePersister* scenes = nullptr;
  Orvane::PointClick::PCProgressPersister* progress = nullptr;
  SceneObject* game = nullptr;
  Orvane::PointClick::PCGameMainController* mainController = nullptr;
  Orvane::PointClick::PCPuzzleController* flow = nullptr;
  Orvane::PointClick::PCGameScreenController* screens = nullptr;
  Orvane::PointClick::InventoryController* inventory = nullptr;
  Orvane::UI::CScreenManager* screenManager = nullptr;
  PuzzleEntityContainer* containerA = nullptr;
  PuzzleEntityContainer* containerB = nullptr;

  GameScene() {
    RecordsTest::EnsureRegistered();
    PuzzleTest::RegisterPuzzleTestTypes();
    // The journal is shared by all tests in the process, so counts such as JournalCount would
    // include earlier tests without this.
    PuzzleTest::Journal().clear();
    // The engine keeps a process-wide instance, and one left from an earlier test must not meet
    // the host built here.
    Orvane::Core::OrvaneEngine::ResetInstanceForTests();
    Engine::RegisterAssetLoaders(resources);
    // The services hold plain pointers to members of this fixture, set before a document is
    // instantiated so that components find them from the start.
    world.GetServices().resources = &resources;
    world.GetServices().storage = &storage;
    world.GetServices().audio = &device;
    // Real files are needed because the sound effects are loaded from the content folder. The file
    // names are the names that Plays() is asked for.
    for (const char* clip : {"tap", "page_turn"})
      AudioTest::WriteWav(temp / (std::string("content/audio/sfx/") + clip + ".wav"), 22050);
    temp.Write("content/templates/systems/Audio.json", ReadFixture("puzzle/templates/systems/Audio.json"));
    temp.Write("content/templates/systems/Persisters.json", R"({"name": "GamePersisters",
        "components": [{"type": "GamePersisters"}], "children": [
          {"name": "Settings", "components": [{"type": "PCSettingsPersister"}]},
          {"name": "Progress", "components": [{"type": "PCProgressPersister"}]},
          {"name": "Scenes", "components": [{"type": "PCScenePersister"}]}]})");
    // The camera list refers to the two children by name and in this order, so index 0 is Sparks
    // and index 1 is Dust.
    temp.Write("content/templates/systems/Cameras.json",
               R"({"name": "Cameras", "components": [{"type": "PCCameraManager", "m_particleCameras": ["Sparks", "Dust"]}],
                   "children": [{"name": "Sparks"}, {"name": "Dust"}]})");
    // These are the authored records under content. What the game saves goes under data with the
    // same file names, so the two never overwrite each other.
    temp.Write("content/scenedata/e1.txt", kE1);
    temp.Write("content/scenedata/e2.txt", kE2);
    temp.Write("content/scenedata/e3.txt", kE3);
    // The hall's gate guards the way to e2; the free exit goes to e3; a broken door names no place.
    // The clock keeps the hall unsolved once the gate is; the study's safe opens once the cellar is solved.
    Place("Hall", Entity("Hall", Gate("Gate", "gate", Door("ToCellar", "e2")) + ", " + Gate("Clock", "clock") + ", " +
                                     Door("ToAttic", "e3") + ", " + Door("Broken", "nope")));
    // The empty string is the `children` argument, passed to reach `extra`. The blocker sits on
    // the safe itself and names the cellar of e2.
    Place("Study", Entity("Study", Gate("Safe", "safe", "",
                                        R"(, {"type": "PCPuzzleablePlayBlocker", "m_puzEntLookups":
                                              [{"m_sceneId": "e2", "m_puzzleEntityIds": ["cellar"]}]})")));
    Place("Cellar", Entity("Cellar", Gate("Valve", "valve") + ", " + Door("Back", "e1")));
    Place("Attic", Entity("Attic", Gate("Trunk", "trunk") + ", " + Door("Back", "e1")));
  }
  ~GameScene() override {
    // The objects go while the engine instance and the services are still there for them to use.
    // Left to the member destructors, this would happen after the instance reset.
    world.Clear();
    Orvane::Core::OrvaneEngine::ResetInstanceForTests();
  }

  static std::string ReadFixture(const std::string& path) {
    std::ifstream in(std::filesystem::path(BRACKMERE_TEST_FIXTURES) / path);
    // A file that cannot be opened reads as an empty string, so a wrong path shows up later, when
    // the template is parsed.
    return std::string(std::istreambuf_iterator<char>(in), {});
  }
  void Place(const std::string& name, const std::string& text) const {
    temp.Write("content/templates/places/" + name + ".json", text);
  }
  // Writes into the player's data folder. A test that wants to start from a save calls this before
  // BuildGame.
  void Saved(const std::string& name, const std::string& text) const { temp.Write("data/" + name, text); }
  std::string Data(const std::string& name) const { return temp.Read("data/" + name); }
  bool HasData(const std::string& name) const { return temp.Has("data/" + name); }

  // The host with these system templates (by default sound effects, the records and the cameras).
  void BuildHost(const std::string& systems = R"("templates/systems/Audio", "templates/systems/Persisters",
                                               "templates/systems/Cameras")") {
    // `systems` is pasted inside the brackets of a JSON array, so it must be a comma-separated
    // list of quoted paths. It has to include the persisters, since the checks below stop at their
    // absence and leave `scenes` and `progress` null.
    SceneObject* object = Engine::DocumentLoader(world).InstantiateText(
        R"({"name": "Engine", "components": [{"type": "OrvaneEngine", "m_systemTemplates": [)" + systems + "]}]}",
        "host");
    host = object ? object->GetComponent<Orvane::Core::OrvaneEngine>() : nullptr;
    ASSERT_NE(host, nullptr);
    persisters = host->GetSystem<Orvane::Serialization::GamePersisters>();
    ASSERT_NE(persisters, nullptr);
    scenes = persisters->GetPersister<Orvane::PointClick::PCScenePersister>();
    progress = persisters->GetPersister<Orvane::PointClick::PCProgressPersister>();
  }

  static std::string Screen(const std::string& name, const std::string& id, bool isDefault) {
    // Only the default screen starts active; the others wait for the screen manager. The main
    // screen alone gets the Hud and the inventory view, because the inventory controller and the
    // view refer to them by path.
    return R"({"name": ")" + name + R"(", "active": )" + (isDefault ? "true" : "false") +
           R"(, "components": [{"type": "CScreen", "m_data": {"m_viewId": ")" + id + R"(", "m_isDefault": )" +
           (isDefault ? "true" : "false") + R"(}}, {"type": "CanvasGroup", "alpha": 1.0}, )" +
           Fade("onshowscreen", 1, 0.1) + ", " + Fade("onhidescreen", 0, 0.1) + "]" +
           (id == "main" ? R"(, "children": [{"name": "Hud"}, {"name": "View", "components": [{"type": "InventoryView", "m_hud": "Screens/Main/Hud"}]}])" : "") +
           "}";
  }
  // `hideAlpha` 1 holds the place left whole while the next fades in over it, as the game's own
  // containers do.
  static std::string Container(const std::string& name, double hideAlpha = 0) {
    return R"({"name": ")" + name + R"(", "components": [{"type": "CanvasGroup", "alpha": 0.0}, {"type": "PuzzleEntityContainer"}, )" +
           Fade("puzcontainershow", 1, 0.5) + ", " + Fade("puzcontainerhide", hideAlpha, 0.5) + "]}";
  }
  // Copied into the document text by BuildGame, so a change made after that has no effect.
  double containerHideAlpha = 0;

  // The game scene, and its first frame (which starts it).
  void BuildGame() {
    // A host built earlier by the test, perhaps with other systems, is kept.
    if (!host) BuildHost();
    // The order of the starter's list matters: the screen manager comes before the main
    // controller, whose parts use the screens. References are written as a path, or as path:type
    // when a component is meant.
    const std::string text =
        R"({"name": "Game", "components": [{"type": "SceneStarter", "m_sceneControllerObjs": ["ScreenControl", "Main"]}],
            "children": [
              {"name": "ScreenControl", "components": [{"type": "CScreenManager", "m_viewComponents":
                ["Screens/Main:CScreen", "Screens/Diary:CScreen", "Screens/Pause:CScreen"]}]},
              {"name": "Main", "components": [{"type": "PCGameMainController"}], "children": [
                {"name": "Inventory", "components": [{"type": "InventoryController", "m_inventoryView": "Screens/Main/View:InventoryView"}]},
                {"name": "Switcher", "components": [{"type": "PCGameScreenController", "m_onTapSound": {"m_sfxName": "tap"}}]},
                {"name": "Flow", "components": [{"type": "PCPuzzleController", "m_puzzleTemplatePath": "templates/places",
                  "m_puzzleContainers": ["Places/A:PuzzleEntityContainer", "Places/B:PuzzleEntityContainer"]}]}]},
              {"name": "Places", "children": [)" +
        Container("A", containerHideAlpha) + ", " + Container("B", containerHideAlpha) + R"(]},
              {"name": "Screens", "children": [)" +
        Screen("Main", "main", true) + ", " + Screen("Diary", "diary", false) + ", " + Screen("Pause", "pause", false) +
        "]}]}";
    game = Engine::DocumentLoader(world).InstantiateText(text, "scenes/Game");
    ASSERT_NE(game, nullptr);
    // Done before the first frame, so the pointers are already set when that frame starts the
    // scene.
    FindGameParts();
    Frame();
  }

  // The controllers and containers of a game document built under "Game"; a part the document
  // lacks stays null.
  void FindGameParts() {
    // The pointer passed in decides the component type, so each call needs nothing but a path and
    // the field to fill.
    auto part = [this]<class T>(const char* path, T*& into) {
      Engine::SceneObject* object = world.Find(path);
      // Written even when the object is missing, so a pointer from an earlier build cannot survive
      // here.
      into = object ? object->GetComponent<T>() : nullptr;
    };
    part("Game/Main", mainController);
    part("Game/Main/Flow", flow);
    part("Game/Main/Switcher", screens);
    part("Game/Main/Inventory", inventory);
    part("Game/ScreenControl", screenManager);
    part("Game/Places/A", containerA);
    part("Game/Places/B", containerB);
  }

  void Frame(int count = 1) {
    for (int i = 0; i < count; ++i) {
      // EndFrame must follow each update, as it closes the frame that was just run.
      world.Update(kFrame);
      world.EndFrame();
    }
  }
  // Frames until the scene flow is idle; the frames taken (-1 when it never is).
  int FramesUntilIdle(int limit = 80) {
    for (int i = 1; i <= limit; ++i) {
      // A frame runs before the first check, so even an idle flow costs one frame and the result
      // is at least 1. The default limit of 80 frames is 4 s, well beyond the 0.5 s container
      // fades.
      Frame();
      // Both are asked because the place left may still be waiting to be flushed, and a test that
      // went on too early would find its entities.
      if (!flow->IsBusy() && !flow->ShouldFlush()) return i;
    }
    return -1;
  }

  // The ids of the entities a container holds, in build order.
  static Lines Ids(const PuzzleEntityContainer* container) {
    Lines ids;
    for (PuzzleEntity* entity : container->PuzzleEntities()) ids.push_back(entity->PuzEntityData().m_id);
    return ids;
  }
  static std::string Shown(const PuzzleEntityContainer* container) {
    // Null when the place built nothing, as when all its entities are solved; the result is then
    // an empty string.
    PuzzleEntity* shown = container->ShowingPuzzleEntity();
    return shown ? shown->PuzEntityData().m_id : "";
  }
  SceneObject* InPlace(const std::string& path) const {
    // The path is relative to the container, as in "Hall/Gate". During a move the current
    // container is already the new one, so objects of the place left are not found here.
    SceneObject* object = flow->CurrentContainer()->GetSceneObject()->Find(path);
    // Marks the test as failed without ending it and returns null, which the two helpers below
    // pass on.
    if (!object) ADD_FAILURE() << "no " << path << " in the current place";
    return object;
  }
  Puzzleable* PuzzleableAt(const std::string& path) const {
    SceneObject* object = InPlace(path);
    return object ? object->GetComponent<Puzzleable>() : nullptr;
  }
  PuzzleTest::TestCondition* ConditionAt(const std::string& path) const {
    SceneObject* object = InPlace(path);
    return object ? object->GetComponent<PuzzleTest::TestCondition>() : nullptr;
  }
  // Solves a puzzleable of the shown place through its condition and plays its solve out.
  void Solve(const std::string& path) {
    PuzzleTest::TestCondition* condition = ConditionAt(path);
    ASSERT_NE(condition, nullptr);
    // Only the condition is met here; the puzzleable has to notice it and run its own solve, so
    // its observers and record are exercised as in play.
    condition->m_solved = true;
    // Ten frames, or 0.5 s. An observer told to hold the solve for longer would make the check
    // below fail.
    Frame(10);
    // This ends Solve alone, not the calling test, though the test is still marked as failed.
    ASSERT_TRUE(PuzzleableAt(path)->HasSolved()) << path << " did not solve";
  }
  bool HasError(const std::string& part) const {
    // Matches part of the text and counts errors only, so a warning with the same words is not
    // enough.
    for (const auto& line : log.Lines())
      if (line.level == Engine::LogLevel::Error && line.text.find(part) != std::string::npos) return true;
    return false;
  }
  std::string LogText() const {
    std::string text;
    for (const auto& line : log.Lines()) text += line.text + "\n";
    return text;
  }
  // The device knows clips by key and the manager by name, so each key listed as playing is
  // matched back to a name. Two voices of the tap clip count as 2.
  int Plays(const std::string& name) const {
    auto* audio = host->GetSystem<Orvane::Audio::AudioSystem>();
    auto* sfx = audio ? audio->GetManager<Orvane::Audio::SfxManager>() : nullptr;
    int n = 0;
    // A host built without the audio system reports 0 instead of failing.
    if (!sfx) return n;
    for (const std::string& key : device.PlayingClips())
      for (const auto& [clipName, clip] : sfx->GetAudioClips())
        n += clip == key && clipName == name;
    return n;
  }
};

}  // namespace GameSceneTest
