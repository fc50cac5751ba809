// The localization system: reading the tables through the resources, the look-up with its
// fallback, tables that are missing, unreadable or repeat ids, languages listed twice, and the
// shipped system template run by the host.
#include "orvane/locale/LocalizationManager.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/content/BuiltinComponents.h"
#include "engine/content/ComponentRegistry.h"
#include "engine/content/Document.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/render/TextLayout.h"
#include "engine/resources/Resources.h"
#include "orvane/core/CoreComponents.h"
#include "orvane/core/OrvaneEngine.h"
#include "orvane/locale/LocaleComponents.h"
#include "orvane/locale/LocaleConstant.h"
#include "tests/engine/platform/TempFolder.h"

using Engine::LogLevel;
using namespace Orvane::Locale;

namespace {

using Codes = std::vector<LocaleCode>;

// Shared set-up for the tests of one LocalizationManager: Table writes files, Make lists
// languages, Load also reads the tables, and Text looks a text up. Nothing is loaded until a test
// asks for it, so files and settings can be prepared first.
struct Localization : ::testing::Test {
  Localization() { world.GetServices().resources = &resources; }

  // The folder argument also carries the file prefix, since the code is appended straight to it:
  // "en" with the default gives content/locale/locale_en.txt, and with "texts/lang-" it gives
  // content/texts/lang-en.txt.
  void Table(const std::string& code, const std::string& text, const std::string& folder = "locale/locale_") {
    temp.Write("content/" + folder + code + ".txt", text);
  }
  // Stops short of LoadTables so that a test can still change the default language, the path or
  // the prefix, which have to be set before the tables are read.
  LocalizationManager* Make(const Codes& codes) {
    manager = world.CreateObject("Localization")->AddComponent<LocalizationManager>();
    std::vector<LocaleLangData> languages;
    for (LocaleCode code : codes) languages.push_back(LocaleLangData{code});
    manager->SetLanguages(languages);
    return manager;
  }
  LocalizationManager* Load(const Codes& codes) {
    Make(codes)->LoadTables();
    return manager;
  }
  // The language stays switched after the call, so a later direct look-up on the manager uses the
  // last one passed here.
  std::string Text(const std::string& lang, const std::string& id) {
    manager->SetLang(lang);
    return manager->GetLocalizedText(id);
  }

  // The declaration order matters: resources takes its path from temp, so temp must be built
  // first. Destruction runs in reverse, so the world goes before the resources it points to, and
  // the folder goes last.
  TempFolder temp;
  Engine::Resources resources{temp.Path() + "/content"};
  Engine::World world;
  Engine::LogCapture log;
  LocalizationManager* manager = nullptr;
};

// Binary mode keeps the bytes as they are on disk. A file that cannot be opened gives an empty
// string, not a failure here.
std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

}  // namespace

TEST_F(Localization, LoadsEveryListedLanguageAndStartsInTheDefault) {
  Table("en", R"({"menu_play": "Play", "only_en": "English only"})");
  Table("fr", R"({"menu_play": "Jouer"})");
  Load({LocaleCode::en, LocaleCode::fr});

  EXPECT_EQ(log.Count(LogLevel::Error), 0);
  EXPECT_EQ(manager->Lang(), "en");
  EXPECT_EQ(manager->GetLocalizedText("menu_play"), "Play");
  EXPECT_TRUE(manager->HasLanguage("en"));
  EXPECT_TRUE(manager->HasLanguage("fr"));
  // German was neither listed nor given a file, so it is unknown to the manager.
  EXPECT_FALSE(manager->HasLanguage("de"));
}

TEST_F(Localization, LookUpFallsBackToTheDefaultLanguageThenToTheMarker) {
  Table("en", R"({"menu_play": "Play", "only_en": "English only"})");
  Table("fr", R"({"menu_play": "Jouer", "only_fr": "Seulement"})");
  Load({LocaleCode::en, LocaleCode::fr});

  struct Row {
    const char* lang;
    const char* id;
    const char* expected;
  };
  const Row rows[] = {
      {"fr", "menu_play", "Jouer"},
      {"fr", "only_en", "English only"},  // missing in French: the default language's text
      {"fr", "nowhere", "??"},
      {"fr", "", "??"},
      {"en", "only_fr", "??"},  // the default has no fallback of its own
      // A language without a table gives the marker, even for ids the default has.
      {"it", "menu_play", "??"},
      {"", "menu_play", "??"},
      {"EN", "menu_play", "??"},  // language names are compared exactly
  };
  // Text sets the language for every row, so no row depends on the one before it.
  for (const Row& row : rows) EXPECT_EQ(Text(row.lang, row.id), row.expected) << row.lang << " " << row.id;
  EXPECT_EQ(log.Count(LogLevel::Error), 0);  // missing texts are silent
}

TEST_F(Localization, AMissingTableAndARepeatedIdAreLoggedAndTheRestLoads) {
  Table("en", R"({"hello": "Hello", "bye": "Bye", "yes": "Yes"})");
  // The id "hello" comes twice with different texts, which shows which one is kept: the first,
  // "Hallo", while "Guten Tag" is only reported. The id "yes" is left out so that it has to come
  // from English.
  Table("de", R"({"hello": "Hallo", "bye": "Tschüss", "hello": "Guten Tag"})");
  Load({LocaleCode::en, LocaleCode::fr, LocaleCode::de});

  EXPECT_TRUE(log.Contains(LogLevel::Error, "locale/locale_fr"));
  EXPECT_TRUE(log.Contains(LogLevel::Error, "locale table 'locale/locale_de' repeats the id 'hello'"));
  EXPECT_EQ(Text("de", "hello"), "Hallo");
  EXPECT_EQ(Text("de", "bye"), "Tschüss");
  EXPECT_EQ(Text("de", "yes"), "Yes");
  // The missing table is registered empty, so French falls back instead of giving the marker.
  EXPECT_TRUE(manager->HasLanguage("fr"));
  EXPECT_EQ(Text("fr", "hello"), "Hello");
  EXPECT_EQ(Text("en", "bye"), "Bye");
}

TEST_F(Localization, AnUnreadableTableIsNamedAndKeepsWhatCouldBeRead) {
  Table("en", R"({"a": "A", "b": "B", "c": "C"})");
  // The text breaks off inside the value of "b". The pair for "a" was already complete and is
  // kept; "b" is dropped and its look-up falls back to the English "B".
  Table("de", R"({"a": "Ah", "b": "Be)");
  // An empty file counts as unreadable, unlike a table that merely lacks ids, yet the language
  // still falls back to English.
  Table("ru", "");
  // Well formed but without "b": a gap like this is filled from English and logs no error.
  Table("jp", R"({"a": "エー", "c": "シー"})");
  Load({LocaleCode::en, LocaleCode::de, LocaleCode::ru, LocaleCode::jp});

  EXPECT_TRUE(log.Contains(LogLevel::Error, "cant read locale table 'locale/locale_de'"));
  EXPECT_TRUE(log.Contains(LogLevel::Error, "cant read locale table 'locale/locale_ru'"));
  EXPECT_FALSE(log.Contains(LogLevel::Error, "locale/locale_jp"));
  EXPECT_EQ(Text("de", "a"), "Ah");
  EXPECT_EQ(Text("de", "b"), "B");
  EXPECT_EQ(Text("ru", "c"), "C");
  EXPECT_EQ(Text("jp", "c"), "シー");
  EXPECT_EQ(Text("jp", "b"), "B");
}

TEST_F(Localization, ALanguageListedTwiceKeepsItsFirstPlaceAndUnknownCodesAreSkipped) {
  // Each table holds its own language code as the text, so a look-up shows which file was read.
  for (const char* code : {"en", "fr", "de"}) Table(code, std::string(R"({"id": ")") + code + "\"}");
  // Six entries shrink to three: fr and en are taken, the second fr is dropped, 42 matches no
  // language, de is taken, and the second en is dropped. The order left is fr, en, de.
  Load({LocaleCode::fr, LocaleCode::en, LocaleCode::fr, static_cast<LocaleCode>(42), LocaleCode::de, LocaleCode::en});

  std::vector<LocaleCode> codes;
  for (const LocaleLangData& language : manager->GetLanguages()) codes.push_back(language.m_code);
  EXPECT_EQ(codes, (Codes{LocaleCode::fr, LocaleCode::en, LocaleCode::de}));
  EXPECT_TRUE(log.Contains(LogLevel::Error, "language 'fr' is listed more than once"));
  EXPECT_TRUE(log.Contains(LogLevel::Error, "language 'en' is listed more than once"));
  EXPECT_TRUE(log.Contains(LogLevel::Error, "unknown language code 42"));
  EXPECT_EQ(Text("fr", "id"), "fr");
  EXPECT_EQ(Text("de", "id"), "de");
}

TEST_F(Localization, TheDefaultLanguageMustBeLoaded) {
  Table("fr", R"({"a": "A"})");
  // Set before LoadTables, because loading is what checks the default against the list and makes
  // it the current language.
  Make({LocaleCode::fr})->SetDefaultLanguage("de");
  manager->LoadTables();
  EXPECT_TRUE(log.Contains(LogLevel::Error, "the default language 'de' is not among the supported languages"));
  EXPECT_EQ(manager->Lang(), "de");  // nothing loaded for it: every look-up gives the marker
  EXPECT_EQ(manager->GetLocalizedText("a"), "??");
  // A bad default does not spoil the listed languages: French works once it is chosen.
  EXPECT_EQ(Text("fr", "a"), "A");
}

TEST_F(Localization, TheFolderAndPrefixAreAuthored) {
  // Both files exist and hold different texts, so the look-up proves that the authored folder and
  // prefix were used and not the usual ones.
  Table("en", R"({"a": "from texts"})", "texts/lang-");
  Table("en", R"({"a": "from locale"})");
  Make({LocaleCode::en});
  manager->SetPath("texts");
  manager->SetPrefix("lang-");
  manager->LoadTables();
  EXPECT_EQ(manager->GetLocalizedText("a"), "from texts");
  EXPECT_EQ(log.Count(LogLevel::Error), 0);
}

TEST_F(Localization, AJsonTableIsFoundWhenThereIsNoTextFile) {
  // Written directly because Table always adds ".txt". The manager asks for the same path as
  // before, and the resources find the .json file under it.
  temp.Write("content/locale/locale_en.json", R"({"a": "json"})");
  Load({LocaleCode::en});
  EXPECT_EQ(manager->GetLocalizedText("a"), "json");
}

TEST_F(Localization, WithoutResourcesEveryTableIsEmpty) {
  // Undoes what the fixture's constructor set, and must come before Load, which is when the tables
  // are fetched.
  world.GetServices().resources = nullptr;
  Load({LocaleCode::en});
  EXPECT_TRUE(log.Contains(LogLevel::Error, "LocalizationManager has no resources"));
  EXPECT_EQ(manager->GetLocalizedText("menu_play"), "??");
}

TEST_F(Localization, BeforeLoadingEveryLookUpGivesTheMarker) {
  Table("en", R"({"a": "A"})");
  // The file is there and the language is listed, but only LoadTables reads it.
  Make({LocaleCode::en});
  EXPECT_EQ(manager->GetLocalizedText("a"), "??");
}

TEST(LocaleConstant, NamesAndDisplayNamesOfEveryCode) {
  // The position in this list is the enum's integer value, which is also what m_code stores in
  // documents: de is 4 and fr is 7. Moving an entry would change the meaning of stored data.
  const char* names[] = {"en", "es", "it", "nl", "de", "ch", "jp", "fr", "ru", "pt"};
  for (int i = 0; i < 10; ++i) {
    const auto code = static_cast<LocaleCode>(i);
    EXPECT_EQ(LocaleCodeName(code), names[i]);
    EXPECT_EQ(LocaleCodeFromName(names[i]), code);
  }
  // The valid codes are 0 to 9, so 10 and -1 lie just outside each end. An unknown code gives an
  // empty name, while an unknown name gives no code at all, since every integer from 0 up could be
  // mistaken for a language.
  EXPECT_EQ(LocaleCodeName(static_cast<LocaleCode>(10)), "");
  EXPECT_EQ(LocaleCodeFromName("EN"), std::nullopt);
  EXPECT_EQ(LocaleConstant::LocaleString(static_cast<LocaleCode>(-1)), "");
  EXPECT_EQ(LocaleConstant::NotFoundLocaleText, "??");

  // Each language in its own words, as the picker shows it.
  const char* own[] = {"English", "español", "italiano", "Nederlands", "Deutsch", "中文", "日本語", "français"};
  // Covers codes 0 to 7; ru (8) and pt (9) are checked on their own below.
  for (int i = 0; i < 8; ++i) EXPECT_EQ(LocaleConstant::LocaleString(static_cast<LocaleCode>(i)), own[i]);
  EXPECT_EQ(LocaleConstant::LocaleString(LocaleCode::pt), "Português");
  // Russian: р, у, then the combining acute accent, then the rest.
  const std::string_view russian = LocaleConstant::LocaleString(LocaleCode::ru);
  std::vector<uint32_t> codePoints;
  // The loop header has no step because DecodeUtf8 moves pos past the character it read. Comparing
  // code points makes the separate accent 0x301 visible, which looks the same as other spellings
  // on screen.
  for (size_t pos = 0; pos < russian.size();) codePoints.push_back(Engine::DecodeUtf8(russian, pos));
  EXPECT_EQ(codePoints, (std::vector<uint32_t>{0x440, 0x443, 0x301, 0x441, 0x441, 0x43A, 0x438, 0x439}));
}

TEST(LocaleLangData, TheCodeIsStoredAsItsInteger) {
  EXPECT_EQ(Engine::WriteRecord(LocaleLangData{LocaleCode::jp}).dump(), R"({"m_code":6})");
  LocaleLangData read;
  Engine::ReadContext ctx;
  ASSERT_TRUE(Engine::ReadRecord(Engine::Json::parse(R"({"m_code": 8})"), read, ctx));
  EXPECT_EQ(read.m_code, LocaleCode::ru);
}

// The shipped template through the host: all ten languages, in the enum's order, from the shipped
// tables, found with GetSystem.
TEST(LocalizationTemplate, TheHostBuildsTheSystemWithEveryShippedLanguage) {
  // The default registry is shared by the whole test program, so each group is registered only if
  // its component is not there yet.
  static const bool registered = [] {
    Engine::ComponentRegistry& registry = Engine::ComponentRegistry::Default();
    if (!registry.Find("OrvaneEngine")) Orvane::Core::RegisterCoreComponents(registry);
    if (!registry.Find("LocalizationManager")) RegisterLocaleComponents(registry);
    return true;
  }();
  (void)registered;
  // Starts after the registration above, so that only messages from building the host and its
  // system are counted.
  Engine::LogCapture log;
  // The host's instance outlives a single test, so it is cleared here and again at the end, when
  // this test's world is about to go.
  Orvane::Core::OrvaneEngine::ResetInstanceForTests();
  Engine::Resources resources(BRACKMERE_ASSETS_DIR);
  Engine::World world;
  world.GetServices().resources = &resources;
  const std::string path = std::string(BRACKMERE_ASSETS_DIR) + "/templates/systems/Localization.json";

  world.BeginConstruction();
  auto* host = world.CreateObject("Host")->AddComponent<Orvane::Core::OrvaneEngine>();
  // The templates are handed over while construction is still open; the system is asked for only
  // after EndConstruction.
  host->SetSystemTemplates({Engine::TemplateAsset::FromText(ReadFile(path), "templates/systems/Localization")});
  world.EndConstruction();

  auto* localization = host->GetSystem<LocalizationManager>();
  ASSERT_NE(localization, nullptr);
  EXPECT_EQ(log.Count(LogLevel::Error), 0) << (log.Lines().empty() ? "" : log.Lines().front().text);
  // Has to stop the test on a mismatch, because the next line indexes the list up to 9.
  ASSERT_EQ(localization->GetLanguages().size(), 10u);
  for (int i = 0; i < 10; ++i) EXPECT_EQ(localization->GetLanguages()[i].m_code, static_cast<LocaleCode>(i));
  EXPECT_EQ(localization->GetDefaultLanguage(), "en");
  EXPECT_EQ(localization->GetLocalizedText("menu_play"), "Play");
  localization->SetLang("jp");
  EXPECT_EQ(localization->GetLocalizedText("menu_play"), "プレイ");
  Orvane::Core::OrvaneEngine::ResetInstanceForTests();
}

TEST(LocaleComponents, EveryComponentIsRegisteredUnderItsName) {
  // A fresh registry, so the result does not depend on what other tests put in the default one.
  Engine::ComponentRegistry registry;
  RegisterLocaleComponents(registry);
  for (const char* name :
       {"LocalizationManager", "LocaleText", "LocaleSceneManager", "SelectLocaleController", "SelectLocaleButton"}) {
    std::unique_ptr<Engine::Component> created = registry.Create(name);
    ASSERT_NE(created, nullptr) << name;
    // The name a component reports must equal the one it is registered under.
    EXPECT_EQ(created->GetTypeName(), name);
  }
}
