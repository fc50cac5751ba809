// The title screen's controller over a data folder: which start buttons a fresh folder and a saved
// game show, the reset question answered yes, and answered no by Escape.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/content/AssetLoaders.h"
#include "engine/content/ComponentRegistry.h"
#include "engine/content/Document.h"
#include "engine/content/MethodRegistry.h"
#include "engine/core/World.h"
#include "engine/input/EventSystem.h"
#include "engine/platform/Storage.h"
#include "engine/resources/Resources.h"
#include "engine/ui/TextInputField.h"
#include "orvane/core/OrvaneEngine.h"
#include "orvane/serialization/IDataSerializer.h"
#include "orvane/serialization/IPersister.h"
#include "orvane/ui/AlertManager.h"
#include "orvane/ui/AlertWindow.h"
#include "orvane/ui/UiComponents.h"
#include "pointclick/menu/IPCNamePersister.h"
#include "pointclick/menu/PCMenuController.h"
#include "tests/engine/platform/TempFolder.h"
#include "tests/pointclick/RecordsFixture.h"

using Engine::SceneObject;

namespace {

// The content of charname.txt. The tests write and compare that file as literal JSON, so the field
// name given in Describe has to match their text.
struct NameRecord {
  std::string m_currentName;
  template <class F>
  static void Describe(F& f) {
    f.Field("m_currentName", &NameRecord::m_currentName);
  }
};

// The character name on file, as the game's own name persister keeps it: a name means a game.
class TestNamePersister : public Engine::Component,
                          public Orvane::Serialization::IPersister,
                          public Orvane::PointClick::IPCNamePersister {
 public:
  template <class F>
  static void Describe(F&) {}
  const std::string& CurrentName() const override { return m_record.m_currentName; }
  void SetCurrentName(std::string name) override { m_record.m_currentName = std::move(name); }
  void Init(Orvane::Serialization::IDataSerializer& serializer) override {
    // When nothing can be loaded, an empty record is written at once. After a first start the file
    // therefore exists with an empty name, and the menu still has to treat that as no game.
    if (!serializer.LoadInto(Path(serializer), m_record, "no name yet")) Reset(serializer);
  }
  // This record needs nothing from the other persisters, so there is no second step.
  void StartPersister(Orvane::Serialization::GamePersisters&) override {}
  void Save(Orvane::Serialization::IDataSerializer& serializer) override { serializer.Save(m_record, Path(serializer)); }
  void Reset(Orvane::Serialization::IDataSerializer& serializer) override {
    // Memory is emptied first and then saved, so both agree when Reset returns. The reset test
    // depends on this, since it reads the file without saving all records.
    m_record = NameRecord{};
    Save(serializer);
  }

 private:
  static std::string Path(const Orvane::Serialization::IDataSerializer& serializer) {
    return serializer.GetPersistentDataPath() + "/charname.txt";
  }
  NameRecord m_record;
};

const char* kPersisters = R"({"name": "GamePersisters", "components": [{"type": "GamePersisters"}],
    "children": [{"name": "Settings", "components": [{"type": "PCSettingsPersister"}]},
                 {"name": "Name", "components": [{"type": "TestNamePersister"}]}]})";

// The title's buttons and its controller, started by the scene starter.
const char* kTitle = R"({"name": "Title", "components": [{"type": "SceneStarter", "m_sceneControllerObjs": ["Menu"]}],
    "children": [
      {"name": "Menu", "components": [{"type": "PCMenuController", "m_playButton": "Play",
          "m_continueButton": "Continue", "m_resetButton": "Reset", "m_charName": "Field:TextInputField"}]},
      {"name": "Play"}, {"name": "Continue", "active": false}, {"name": "Reset", "active": false},
      {"name": "Field", "components": [{"type": "TextInputField"}]}]})";

// Holds only the data folder and the registrations. The program itself lives in Run, so one test
// can start it more than once over the same files.
struct Title : ::testing::Test {
  static constexpr float kFrame = 0.05f;

  Title() {
    RecordsTest::EnsureRegistered();
    Engine::ComponentRegistry& registry = Engine::ComponentRegistry::Default();
    // The default registry outlives a single test, so each type is registered only if an earlier
    // test has not done so. AlertManager is looked up to tell whether the whole set of UI
    // components is there.
    if (!registry.Find("AlertManager")) Orvane::UI::RegisterUiComponents(registry, Engine::MethodRegistry::Default());
    if (!registry.Find("TestNamePersister")) registry.Register<TestNamePersister>("TestNamePersister");
    Orvane::Core::OrvaneEngine::ResetInstanceForTests();
  }
  ~Title() override { Orvane::Core::OrvaneEngine::ResetInstanceForTests(); }

  // One start of the program over the data folder: the host with the records and the alert
  // window, then the title.
  struct Run {
    // The order follows the dependencies: services and loaders first, then the host with its
    // records and alert window, then the title that uses them, and last a frame to start the
    // title.
    explicit Run(const TempFolder& temp)
        : resources(BRACKMERE_ASSETS_DIR), storage(temp / "data") {
      world.GetServices().resources = &resources;
      world.GetServices().storage = &storage;
      world.GetServices().events = &events;
      Engine::RegisterAssetLoaders(resources);
      // The host is created and given its templates inside one construction bracket, so the list
      // is already set when construction ends.
      world.BeginConstruction();
      host = world.CreateObject("Engine")->AddComponent<Orvane::Core::OrvaneEngine>();
      // The records come from the text in this test, but the alert window is the game's own
      // template, so the assets folder must contain it.
      host->SetSystemTemplates({Engine::TemplateAsset::FromText(kPersisters, "templates/systems/TestPersisters"),
                                resources.Load<Engine::TemplateAsset>("templates/systems/Alert")});
      world.EndConstruction();
      Engine::DocumentLoader(world).InstantiateText(kTitle, "scenes/Title");
      // The buttons show their authored state until the scene starter has run. This frame lets the
      // controller choose among them before a test looks.
      Frame();
      alert = host->GetSystem<Orvane::UI::AlertManager>()->Window();
      menu = world.Find("Title/Menu")->GetComponent<Orvane::PointClick::PCMenuController>();
    }
    ~Run() {
      // The world is emptied while its services still exist. Resetting the instance then lets
      // another Run in the same test create its own host.
      world.Clear();
      Orvane::Core::OrvaneEngine::ResetInstanceForTests();
    }
    void Frame(int count = 1) {
      for (int i = 0; i < count; ++i) {
        world.Update(kFrame);
        world.EndFrame();
      }
    }
    // Which of Play, Continue and Reset are on screen.
    std::string Shown() const {
      // Joins the names with single spaces in a fixed order, so a saved game reads as Continue
      // Reset and a fresh folder as Play.
      std::string shown;
      for (const char* name : {"Play", "Continue", "Reset"})
        if (world.Find(std::string("Title/") + name)->IsActiveSelf()) shown += (shown.empty() ? "" : " ") + std::string(name);
      return shown;
    }

    Engine::Resources resources;
    Engine::Storage storage;
    Engine::World world;
    // Built from world, so it must be declared after it.
    Engine::EventSystem events{world};
    Engine::LogCapture log;
    Orvane::Core::OrvaneEngine* host = nullptr;
    Orvane::UI::AlertWindow* alert = nullptr;
    Orvane::PointClick::PCMenuController* menu = nullptr;
  };

  TempFolder temp;
};

}  // namespace

TEST_F(Title, AFreshFolderOffersNoResetAndASavedGameOffersContinueAndReset) {
  {
    // The block ends this run before the next one starts, because both use the one engine
    // instance. It also leaves a name file with an empty name behind, which the write below
    // replaces.
    Run fresh(temp);
    EXPECT_EQ(fresh.Shown(), "Play");
  }
  temp.Write("data/charname.txt", R"({"m_currentName":"Ann"})");
  Run saved(temp);
  EXPECT_EQ(saved.Shown(), "Continue Reset");
}

TEST_F(Title, EscapeAnswersTheResetQuestionNoAndYesStartsAfresh) {
  temp.Write("data/charname.txt", R"({"m_currentName":"Ann"})");
  Run run(temp);
  ASSERT_NE(run.alert, nullptr);
  run.menu->ResetGame();
  ASSERT_TRUE(run.alert->IsOpen());
  // Escape goes through the event system, as a real key press does, and two frames follow so that
  // the answer can take effect and the window can close.
  run.events.FeedKey(Engine::Key::Escape);
  run.Frame(2);
  EXPECT_FALSE(run.alert->IsOpen());
  EXPECT_EQ(run.Shown(), "Continue Reset");
  // Answering no must leave the file as it was, not just the buttons.
  EXPECT_EQ(temp.Read("data/charname.txt"), R"({"m_currentName":"Ann"})");

  run.menu->ResetGame();
  // The yes button is clicked directly, with no pointer event. The same run then goes from
  // Continue and Reset back to Play, without a restart.
  run.alert->m_yesButton->OnClick();
  run.Frame(2);
  EXPECT_FALSE(run.alert->IsOpen());
  EXPECT_EQ(run.Shown(), "Play");
  EXPECT_EQ(temp.Read("data/charname.txt"), R"({"m_currentName":""})");
}

// A name refused at Start leaves the field ready for typing: the press on Start took the focus.
TEST_F(Title, ARefusedNameGivesTheFieldTheFocusAgain) {
  Run run(temp);
  auto* field = run.world.Find("Title/Field")->GetComponent<Engine::TextInputField>();
  ASSERT_NE(field, nullptr);
  field->SetText("   ");
  // The focus is taken away explicitly, so if the field is being edited afterwards, EnterName must
  // have given it back.
  run.events.SetKeyboardFocus(nullptr);
  run.menu->EnterName();
  EXPECT_TRUE(field->IsEditing());
  run.events.FeedText("Ann");
  // The refused blanks stay in the field and typing goes on after them: three blanks, then Ann.
  EXPECT_EQ(field->GetText(), "   Ann");
  EXPECT_EQ(run.Shown(), "Play");
}
