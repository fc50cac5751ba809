// A scene's localization through the host and the scene starter: labels below the root filled at
// start (inactive ones too), the language picker's buttons built from their template, a tap that
// switches the language, refills every label and moves the marker, what is missing or gone, and
// the title's own picker button with every language's name.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "engine/content/BuiltinComponents.h"
#include "engine/content/ComponentRegistry.h"
#include "engine/content/Document.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/input/EventTrigger.h"
#include "engine/render/TextLayout.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "orvane/core/CoreComponents.h"
#include "orvane/core/OrvaneEngine.h"
#include "orvane/locale/LocaleComponents.h"
#include "orvane/locale/LocaleConstant.h"
#include "orvane/locale/LocaleSceneManager.h"
#include "orvane/locale/LocalizationManager.h"
#include "orvane/locale/SelectLocaleButton.h"
#include "orvane/locale/SelectLocaleController.h"
#include "tests/engine/platform/TempFolder.h"

using Engine::LogLevel;
using Engine::SceneObject;
using Orvane::Core::OrvaneEngine;
using namespace Orvane::Locale;
using Strings = std::vector<std::string>;

namespace {

void RegisterTypes() {
  static const bool done = [] {
    Engine::ComponentRegistry& registry = Engine::ComponentRegistry::Default();
    if (!registry.Find("Label")) Engine::RegisterBuiltinComponents(registry);
    if (!registry.Find("OrvaneEngine")) Orvane::Core::RegisterCoreComponents(registry);
    if (!registry.Find("LocaleText")) RegisterLocaleComponents(registry);
    return true;
  }();
  (void)done;
}

const char* kButtonTemplate = R"({
  "name": "LangButton", "rect": {"position": [12, 34], "size": [200, 60]},
  "components": [{"type": "SelectLocaleButton", "m_selectedObj": "Selected", "m_text": "Title"}],
  "children": [{"name": "Title", "components": [{"type": "Label"}]}, {"name": "Selected", "active": false}]
})";

// A label with a translated text, as a child entry of a scene document.
std::string Text(const std::string& name, const std::string& path, const std::string& id, bool active = true) {
  return R"({"name": ")" + name + R"(", "active": )" + (active ? "true" : "false") +
         R"(, "components": [{"type": "Label", "text": "authored"}, {"type": "LocaleText", "m_text": ")" + path +
         R"(", "m_textId": ")" + id + R"("}]})";
}

// The scene: a starter running the locale manager, whose root "UI" holds a title, a hidden panel
// with a label and the picker; one label sits outside the root.
std::string Scene(const std::string& root = R"("UI")", const std::string& picker =
                                                             R"("m_selectBtnTemplate": "templates/LangButton", "m_selectBtnGroup": "UI/Picker/Group")") {
  return R"({"name": "Scene", "components": [{"type": "SceneStarter", "m_sceneControllerObjs": ["Locale"]}],
  "children": [
    {"name": "Locale", "components": [{"type": "LocaleSceneManager", "m_root": )" +
         root + R"(}]},
    {"name": "UI", "children": [)" +
         Text("Title", "UI/Title", "title") + R"(,
      {"name": "Panel", "active": false, "children": [)" +
         Text("Play", "UI/Panel/Play", "play") + R"(]},
      {"name": "Picker", "components": [{"type": "SelectLocaleController", )" +
         picker + R"(}], "children": [{"name": "Group"}]}
    ]},)" + Text("Outside", "Outside", "title") +
         "]}";
}

// Registers before the fixture's log capture exists: what other tests registered already is
// reported then, and is not this test's concern.
struct Registered {
  Registered() { RegisterTypes(); }
};

struct LocaleScene : Registered, ::testing::Test {
  LocaleScene() {
    OrvaneEngine::ResetInstanceForTests();
    Engine::RegisterTemplateLoader(resources);
    world.GetServices().resources = &resources;
    temp.Write("content/locale/locale_en.txt", R"({"title": "The lamp", "play": "Play"})");
    temp.Write("content/locale/locale_fr.txt", R"({"title": "La lampe", "play": "Jouer"})");
    temp.Write("content/locale/locale_de.txt", R"({"title": "Die Lampe"})");
    temp.Write("content/templates/LangButton.json", kButtonTemplate);
  }
  ~LocaleScene() override { OrvaneEngine::ResetInstanceForTests(); }

  // A host whose one system is the localization, with English, French and German.
  OrvaneEngine* MakeHost(bool withLocalization = true) {
    world.BeginConstruction();
    host = world.CreateObject("Host")->AddComponent<OrvaneEngine>();
    if (withLocalization)
      host->SetSystemTemplates({Engine::TemplateAsset::FromText(
          R"({"name": "Localization", "components": [{"type": "LocalizationManager",
              "m_languages": [{"m_code": 0}, {"m_code": 7}, {"m_code": 4}]}]})",
          "templates/systems/Localization")});
    world.EndConstruction();
    localization = host->GetSystem<LocalizationManager>();
    return host;
  }
  // Builds the scene and runs its first frame, which starts the controllers.
  SceneObject* Start(const std::string& document) {
    scene = Engine::DocumentLoader(world).InstantiateText(document, "scenes/Test");
    Frame();
    return scene;
  }
  void Frame() {
    world.Update(0.1f);
    world.EndFrame();
  }

  std::string LabelOf(const std::string& path) const {
    SceneObject* obj = scene->Find(path);
    return obj ? obj->GetComponent<Engine::Label>()->GetText() : "no object";
  }
  Strings Labels() const { return {LabelOf("UI/Title"), LabelOf("UI/Panel/Play"), LabelOf("Outside")}; }
  SceneObject* Group() const { return scene->Find("UI/Picker/Group"); }
  Strings ButtonNames() const {
    Strings names;
    for (const auto& child : Group()->Children()) names.push_back(child->GetName());
    return names;
  }
  // The button names whose marker shows.
  Strings Marked() const {
    Strings names;
    for (const auto& child : Group()->Children())
      if (child->Find("Selected")->IsActiveSelf()) names.push_back(child->GetName());
    return names;
  }
  void Tap(const std::string& button) {
    SceneObject* obj = Group()->Find(button);
    ASSERT_NE(obj, nullptr) << button;
    auto* trigger = obj->GetComponent<Engine::EventTrigger>();
    ASSERT_NE(trigger, nullptr);
    trigger->OnPointerClick(Engine::PointerEventData{});
  }
  SelectLocaleController* Picker() const { return scene->Find("UI/Picker")->GetComponent<SelectLocaleController>(); }

  TempFolder temp;
  Engine::Resources resources{temp.Path() + "/content"};
  Engine::World world;
  Engine::LogCapture log;
  OrvaneEngine* host = nullptr;
  LocalizationManager* localization = nullptr;
  SceneObject* scene = nullptr;
};

}  // namespace

TEST_F(LocaleScene, StartFillsEveryLabelBelowTheRootAndBuildsOneButtonPerLanguage) {
  MakeHost();
  ASSERT_NE(localization, nullptr);
  ASSERT_NE(Start(Scene()), nullptr);

  EXPECT_EQ(log.Count(LogLevel::Error), 0) << (log.Lines().empty() ? "" : log.Lines().front().text);
  // The hidden panel's label is filled too; the one outside the root keeps its authored text.
  EXPECT_EQ(Labels(), (Strings{"The lamp", "Play", "authored"}));
  EXPECT_EQ(ButtonNames(), (Strings{"button_en", "button_fr", "button_de"}));
  EXPECT_EQ(Marked(), (Strings{"button_en"}));
  EXPECT_EQ(Picker()->ButtonIds(), (Strings{"en", "fr", "de"}));

  Strings titles;
  for (const auto& child : Group()->Children()) {
    titles.push_back(child->Find("Title")->GetComponent<Engine::Label>()->GetText());
    // Each copy keeps the template's own placement under the group.
    EXPECT_FLOAT_EQ(child->GetRect()->m_anchoredPosition.x, 12.0f);
    EXPECT_FLOAT_EQ(child->GetRect()->m_anchoredPosition.y, 34.0f);
    EXPECT_EQ(child->GetComponent<SelectLocaleButton>()->Controller(), Picker());
  }
  EXPECT_EQ(titles, (Strings{"English", "français", "Deutsch"}));

  auto* manager = scene->Find("Locale")->GetComponent<LocaleSceneManager>();
  EXPECT_EQ(manager->GetLocaleManager(), localization);
  EXPECT_EQ(manager->LocaleTexts().size(), 2u);
  EXPECT_EQ(manager->LocaleControllers().size(), 1u);
}

TEST_F(LocaleScene, ATapSwitchesTheLanguageRefillsEveryLabelAndMovesTheMarker) {
  MakeHost();
  Start(Scene());

  Tap("button_fr");
  EXPECT_EQ(localization->Lang(), "fr");
  EXPECT_EQ(Labels(), (Strings{"La lampe", "Jouer", "authored"}));
  EXPECT_EQ(Marked(), (Strings{"button_fr"}));

  // German lacks "play": the English text stands in.
  Tap("button_de");
  EXPECT_EQ(localization->Lang(), "de");
  EXPECT_EQ(Labels(), (Strings{"Die Lampe", "Play", "authored"}));
  EXPECT_EQ(Marked(), (Strings{"button_de"}));

  // Names are compared exactly: no button matches, and no table is loaded for "FR".
  Picker()->ChangeLanguage("FR");
  EXPECT_EQ(Marked(), Strings{});
  EXPECT_EQ(Labels(), (Strings{"??", "??", "authored"}));
  EXPECT_EQ(log.Count(LogLevel::Error), 0);
}

TEST_F(LocaleScene, TheSceneStartsInTheLanguageAlreadyChosen) {
  MakeHost();
  localization->SetLang("fr");
  Start(Scene());
  EXPECT_EQ(Labels(), (Strings{"La lampe", "Jouer", "authored"}));
  EXPECT_EQ(Marked(), (Strings{"button_fr"}));
}

TEST_F(LocaleScene, ALabelGoneWithItsObjectIsSkippedWhenTheLanguageChanges) {
  MakeHost();
  Start(Scene());
  scene->Find("UI/Panel")->Destroy();
  Frame();
  ASSERT_EQ(scene->Find("UI")->GetChildCount(), 2u);  // the panel is freed

  Tap("button_fr");
  EXPECT_EQ(LabelOf("UI/Title"), "La lampe");
}

TEST_F(LocaleScene, APickerWithoutAButtonOnItsTemplateOrWithoutAGroupBuildsNoButtons) {
  temp.Write("content/templates/Plain.json", R"({"name": "Plain", "components": [{"type": "Label"}]})");
  MakeHost();
  Start(Scene(R"("UI")", R"("m_selectBtnTemplate": "templates/Plain", "m_selectBtnGroup": "UI/Picker/Group")"));
  EXPECT_TRUE(log.Contains(LogLevel::Error, "has no SelectLocaleButton on its root"));
  EXPECT_EQ(Labels(), (Strings{"The lamp", "Play", "authored"}));
  EXPECT_EQ(ButtonNames(), Strings{});

  log.Clear();
  Start(Scene(R"("UI")", R"("m_selectBtnTemplate": "templates/LangButton")"));
  EXPECT_TRUE(log.Contains(LogLevel::Error, "has no m_selectBtnGroup"));
  EXPECT_EQ(Picker()->ButtonIds(), Strings{});
  EXPECT_EQ(LabelOf("UI/Title"), "The lamp");
}

TEST_F(LocaleScene, WithoutTheSystemOrARootTheLabelsKeepTheirAuthoredTexts) {
  MakeHost(false);
  Start(Scene());
  EXPECT_TRUE(log.Contains(LogLevel::Error, "cant find system Orvane.Locale.LocalizationManager"));
  EXPECT_EQ(Labels(), (Strings{"authored", "authored", "authored"}));
  EXPECT_EQ(ButtonNames(), Strings{});
}

TEST_F(LocaleScene, WithoutARootNothingIsLocalized) {
  MakeHost();
  Start(Scene("null"));
  EXPECT_TRUE(log.Contains(LogLevel::Error, "has no m_root"));
  EXPECT_EQ(Labels(), (Strings{"authored", "authored", "authored"}));
}

namespace {

// The first object called `name` in a document's tree, depth first; null when there is none.
const Engine::Json* FindEntry(const Engine::Json& entry, const std::string& name) {
  if (entry.is_object() && entry.value("name", "") == name) return &entry;
  for (const char* key : {"roots", "children"}) {
    if (!entry.is_object() || !entry.contains(key)) continue;
    for (const Engine::Json& child : entry[key])
      if (const Engine::Json* found = FindEntry(child, name)) return found;
  }
  return nullptr;
}

}  // namespace

// Every language names itself on the title's picker, whole and at one size: a size that shrank to
// fit each name would make the longest ones look smaller than the rest.
TEST(LanguagePicker, EveryNameFitsTheTitlesButtonWholeAtOneSize) {
  RegisterTypes();
  const std::filesystem::path assets = BRACKMERE_ASSETS_DIR;
  std::ifstream menuFile(assets / "scenes" / "Menu.json");
  const Engine::Json menu = Engine::Json::parse(menuFile);
  const Engine::Json* languages = FindEntry(menu, "Languages");
  ASSERT_NE(languages, nullptr);
  Engine::Vec2 cell;
  for (const Engine::Json& component : (*languages)["components"])
    if (component["type"] == "GridLayout") cell = {component["cellSize"][0], component["cellSize"][1]};
  ASSERT_GT(cell.x, 0.0f);

  Engine::World world;
  std::ifstream templateFile(assets / "templates" / "menu" / "LanguageButton.json");
  const std::string text((std::istreambuf_iterator<char>(templateFile)), std::istreambuf_iterator<char>());
  SceneObject* button = Engine::DocumentLoader(world).InstantiateText(text, "templates/menu/LanguageButton");
  ASSERT_NE(button, nullptr);
  const Engine::Label* label = button->GetComponent<SelectLocaleButton>()->m_text;
  ASSERT_NE(label, nullptr);
  const Engine::Vec2 box = label->GetSceneObject()->GetRect()->SizeIn(cell);
  EXPECT_FALSE(label->m_bestFit);

  float widest = 0.0f;
  for (const std::string_view name : LocaleConstant::LocaleStrings) {
    SCOPED_TRACE(std::string(name));
    const Engine::TextBlock block = Engine::LayOutText(label->GetFont(), name, box, label->GetLayoutSettings());
    EXPECT_TRUE(block.fits) << block.width << " wide in " << box.x;
    EXPECT_EQ(block.lines.size(), 1u);
    EXPECT_EQ(block.fontSize, label->GetFontSize());
    widest = std::max(widest, block.width);
  }
  // The one size is the largest that lets the longest name fit, give or take a step.
  EXPECT_GT(widest, 0.8f * box.x);
}
