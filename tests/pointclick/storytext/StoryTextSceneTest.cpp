// The story text in a game scene built from documents: started by the main controller, told by the
// inventory, and asked by tapped scene objects.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "engine/audio/AudioDevice.h"
#include "engine/content/AssetLoaders.h"
#include "engine/content/ComponentRegistry.h"
#include "engine/content/Document.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/input/EventTrigger.h"
#include "engine/platform/Storage.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Label.h"
#include "orvane/audio/AudioSystem.h"
#include "orvane/audio/SfxManager.h"
#include "orvane/core/OrvaneEngine.h"
#include "orvane/core/SceneStarter.h"
#include "pointclick/inventory/InventoryController.h"
#include "pointclick/storytext/PCStoryText.h"
#include "pointclick/storytext/StoryTextController.h"
#include "pointclick/storytext/StoryTextView.h"
#include "tests/engine/audio/WavFixture.h"
#include "tests/engine/platform/TempFolder.h"
#include "tests/pointclick/RecordsFixture.h"
#include "tests/pointclick/picking/PickingFixture.h"

namespace Orvane::PointClick {
namespace {

// The default registry outlives a single test and each fixture constructor calls this, so every
// name is looked up before it is registered. The names are the ones the scene document in Build
// gives as component "type".
void EnsureStoryTextRegistered() {
  RecordsTest::EnsureRegistered();
  Engine::ComponentRegistry& registry = Engine::ComponentRegistry::Default();
  if (!registry.Find("StoryTextController")) registry.Register<StoryTextController>("StoryTextController");
  if (!registry.Find("StoryTextView")) registry.Register<StoryTextView>("StoryTextView");
  if (!registry.Find("PCStoryText")) registry.Register<PCStoryText>("PCStoryText");
}

// Copies the file character by character, so whitespace is kept. The stream is not checked: a path
// that cannot be opened gives an empty string.
std::string ReadFixture(const std::string& path) {
  std::ifstream in(std::filesystem::path(BRACKMERE_TEST_FIXTURES) / path);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// The constructor only prepares files and services. The pointers stay null until Build has run, so
// each test calls it first. Member order matters: `temp` comes before the resources and storage
// that take their paths from it.
struct StoryScene : ::testing::Test {
  static constexpr float kFrame = 0.05f;

  Engine::SimulatedAudioDevice device;  // outlives the world that holds its voices
  TempFolder temp;
  Engine::Resources resources{temp / "content"};
  Engine::Storage storage{temp / "data"};
  Engine::World world;
  Engine::LogCapture log;
  PickingTest::TestEntity entity;
  Core::OrvaneEngine* host = nullptr;
  Core::SceneStarter* starter = nullptr;
  InventoryController* inventory = nullptr;
  StoryTextView* view = nullptr;
  Engine::Label* label = nullptr;

  StoryScene() {
    EnsureStoryTextRegistered();
    Core::OrvaneEngine::ResetInstanceForTests();
    Engine::RegisterAssetLoaders(resources);
    world.GetServices().resources = &resources;
    world.GetServices().storage = &storage;
    world.GetServices().audio = &device;
    AudioTest::WriteWav(temp / "content/audio/sfx/tap.wav", 22050);
    temp.Write("content/templates/systems/Audio.json", ReadFixture("puzzle/templates/systems/Audio.json"));
    temp.Write("content/templates/systems/Locale.json", ReadFixture("puzzle/templates/systems/Locale.json"));
    temp.Write("content/templates/systems/Persisters.json", R"({"name": "GamePersisters",
        "components": [{"type": "GamePersisters"}],
        "children": [{"name": "Inventory", "components": [{"type": "InventoryPersister"}]}]})");
    // Picking up the unit "key" joins the prefix and the name found here into "Picked up: brass
    // key".
    temp.Write("content/locale/locale_en.txt", R"({"pick_inventory_prefix": "Picked up: ", "key": "brass key",
        "lamp_remark": "The lamp is cold.", "wrong_a": "That does nothing."})");
  }
  // This body runs before any member is destroyed, so the world is emptied while `entity`,
  // declared after it, still exists. Left to the members' own destructors, `entity` would go
  // first.
  ~StoryScene() override {
    world.Clear();
    Core::OrvaneEngine::ResetInstanceForTests();
  }

  // Kept out of the constructor because gtest's ASSERT macros return from the function they stand
  // in, which must be one returning void.
  void Build() {
    // The host comes first, with its three systems built from the templates the constructor wrote
    // into the content folder.
    Engine::SceneObject* hostObj = Engine::DocumentLoader(world).InstantiateText(
        R"({"name": "Engine", "components": [{"type": "OrvaneEngine", "m_systemTemplates":
            ["templates/systems/Audio", "templates/systems/Locale", "templates/systems/Persisters"]}]})",
        "host");
    ASSERT_NE(hostObj, nullptr);
    host = hostObj->GetComponent<Core::OrvaneEngine>();
    Engine::SceneObject* game = Engine::DocumentLoader(world).InstantiateText(
        R"({"name": "Game", "components": [{"type": "SceneStarter", "m_sceneControllerObjs": ["Main"]}],
            "children": [
              {"name": "Main", "components": [{"type": "PCGameMainController"}], "children": [
                {"name": "Inventory", "components": [{"type": "InventoryController"}]},
                {"name": "Story", "components": [{"type": "StoryTextController",
                  "m_storyTextView": "Caption:StoryTextView", "m_incorrectNotifIds": ["wrong_a"]}]}]},
              {"name": "Caption", "components": [{"type": "Label"}, {"type": "CanvasGroup", "alpha": 1.0},
                {"type": "StoryTextView", "m_text": "Caption:Label", "m_canvasGroup": "Caption:CanvasGroup"}]},
              {"name": "Lamp", "components": [{"type": "PCStoryText", "m_textId": "lamp_remark",
                "m_tapSound": {"m_sfxName": "tap"}}]},
              {"name": "Wall", "components": [{"type": "PCStoryText", "m_tapSound": {"m_sfxName": ""}}]}]})",
        "scenes/Game");
    ASSERT_NE(game, nullptr);
    starter = game->GetComponent<Core::SceneStarter>();
    inventory = world.Find("Game/Main/Inventory")->GetComponent<InventoryController>();
    view = world.Find("Game/Caption")->GetComponent<StoryTextView>();
    label = world.Find("Game/Caption")->GetComponent<Engine::Label>();
    // One frame passes before the test body goes on; the first test expects the caption to be
    // hidden by then.
    Frame();
  }
  void Frame(int count = 1) {
    for (int i = 0; i < count; ++i) {
      world.Update(kFrame);
      world.EndFrame();
    }
  }
  // The object's remark component, set up as its entity would set it up.
  PCStoryText* Remark(const std::string& name) {
    // Only direct children of Game can be named: "Lamp" becomes "Game/Lamp".
    auto* remark = world.Find("Game/" + name)->GetComponent<PCStoryText>();
    remark->InitObserver(entity, *starter);
    return remark;
  }
  // The click goes in through the object's EventTrigger rather than the remark itself, so the
  // remark's subscription to it is tested too.
  static void Tap(Engine::Component* c) {
    c->GetSceneObject()->GetComponent<Engine::EventTrigger>()->OnPointerClick(Engine::PointerEventData{});
  }
  // The device reports clip keys, not sound names, so each playing key is matched against the
  // manager's clips and counted only where the name is "tap". A key listed twice counts twice.
  int TapPlays() const {
    auto* sfx = host->GetSystem<Audio::AudioSystem>()->GetManager<Audio::SfxManager>();
    int n = 0;
    for (const std::string& key : device.PlayingClips())
      for (const auto& [clipName, clip] : sfx->GetAudioClips()) n += clip == key && clipName == "tap";
    return n;
  }
  // The label keeps its last text after the fade, so its text alone cannot tell whether a caption
  // is on screen.
  std::string Caption() const { return view->IsShowing() ? label->GetText() : "<none>"; }
};

TEST_F(StoryScene, StartedByTheMainControllerItHidesAndHearsTheInventory) {
  Build();
  // The document sets the group's alpha to 1.0, so zero here can only come from startup.
  EXPECT_FLOAT_EQ(view->GetOpacity(), 0.0f);
  ASSERT_TRUE(inventory->AddNewInventories({InventoryUnitData("key")}, Audio::SfxData()));
  EXPECT_EQ(Caption(), "Picked up: brass key");
  Frame(90);  // the scene's frames play the caption out
  EXPECT_EQ(Caption(), "<none>");

  // The pickup caption had to end first, since requests made during a caption are dropped. "key"
  // does not match "rope", and with "wrong_a" as the only incorrect-use id the text is
  // predictable.
  inventory->SetSelectedInventory("key");
  inventory->MatchSelectedInventory({"rope"}, {}, false);
  EXPECT_EQ(Caption(), "That does nothing.");
}

TEST_F(StoryScene, TappingARemarkTwiceWithinTheFadeShowsItOnceThenItCanShowAgain) {
  Build();
  PCStoryText* lamp = Remark("Lamp");
  Tap(lamp);
  EXPECT_EQ(Caption(), "The lamp is cold.");
  Frame();  // the voice starts on the next frame
  EXPECT_EQ(TapPlays(), 1);

  Frame(39);  // 2 s: still on screen
  Tap(lamp);
  EXPECT_EQ(Caption(), "The lamp is cold.");
  EXPECT_TRUE(view->IsShowing());
  // 1 + 39 + 45 frames of 0.05 s make 4.25 s since the first tap, just past the caption's end. Had
  // the second tap at 2 s restarted it, only 2.25 s would have passed and it would still be
  // showing.
  Frame(45);  // the caption from the first tap ends on time: the second started nothing
  EXPECT_EQ(Caption(), "<none>");

  Tap(lamp);
  EXPECT_EQ(Caption(), "The lamp is cold.");
}

TEST_F(StoryScene, ObjectWithoutRemarkOrSoundDoesNothingWhenTapped) {
  Build();
  // Wall has no `m_textId` and an empty sound name, so both halves of a tap have nothing to act
  // on.
  PCStoryText* wall = Remark("Wall");
  Tap(wall);
  // A voice starts on the frame after the tap, so without this frame the zero count would prove
  // nothing.
  Frame();
  EXPECT_EQ(Caption(), "<none>");
  EXPECT_EQ(TapPlays(), 0);
}

TEST_F(StoryScene, RemarkWithoutAMainGameControllerIsLoggedAndTapsSafely) {
  // The full scene is still built, so a working view and audio host exist and the checks below
  // show that the loose remark does not reach them.
  Build();
  // A starter whose controllers include no main game controller.
  PickingTest::TestScene other;
  PickingTest::TestStarter bare(&other);
  auto* remark = world.CreateObject("Loose")->AddComponent<PCStoryText>();
  // The fields are set by hand before InitObserver, as no document fills them in. Text and sound
  // are both valid, so the silence that follows comes from the starter alone.
  remark->m_textId = "lamp_remark";
  remark->m_tapSound.m_sfxName = "tap";
  remark->InitObserver(entity, bare);
  EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "IMainGameController"));
  Tap(remark);
  Frame();
  EXPECT_EQ(Caption(), "<none>");
  EXPECT_EQ(TapPlays(), 0);  // that starter has no host either
}

}  // namespace
}  // namespace Orvane::PointClick
