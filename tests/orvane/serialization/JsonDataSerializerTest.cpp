// The save form of a record, reading files that the game did not write exactly as it writes them,
// and what becomes of a file that cannot be used.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "TestRecords.h"
#include "engine/core/Log.h"
#include "engine/platform/Storage.h"
#include "engine/platform/TempFolder.h"
#include "orvane/serialization/JsonDataSerializer.h"

using namespace Engine;
using namespace SerializationTest;
using Orvane::Serialization::JsonDataSerializer;
using Step = FaultyFileSystem::Step;

namespace {

// Checks the serializer from both sides: it saves records and compares the exact text on disk, and
// it plants hand-written text and compares what Load makes of it. The serializer works through a
// Storage on a temporary data folder, over a file system that can be made to fail, while the tests
// look at the files through the TempFolder directly. Each member is built from those above it, so
// their order matters. Load gives an empty optional when there is no usable record, and the log
// capture shows whether that counted as an error.
struct JsonDataSerializerTest : ::testing::Test {
  TempFolder temp;
  std::string data = temp / "data";
  FaultyFileSystem fs{RealFileSystem()};
  Storage storage{data, fs};
  JsonDataSerializer serializer{&storage};
  LogCapture log;

  std::string PathOf(const std::string& name) const { return data + "/" + name; }
  std::string FileText(const std::string& name) const { return temp.Read("data/" + name); }
};

// One entity with one unsolved puzzle whose tag list is empty, so the expected text covers nesting
// two lists deep and an empty list at the bottom.
SceneRec SampleScene() {
  SceneRec scene;
  scene.m_sceneId = "e1";
  EntityRec main{"e1_main", true, "E1Main", false, {PuzzleRec{"e1_gate", false, {}}}};
  scene.m_puzzleEntitiesData.push_back(main);
  return scene;
}

}  // namespace

TEST_F(JsonDataSerializerTest, WritesOneCompactLineWithKeysInDeclarationOrder) {
  ASSERT_TRUE(serializer.Save(SampleScene(), PathOf("e1.txt")));
  EXPECT_EQ(FileText("e1.txt"),
            R"({"m_sceneId":"e1","m_puzzleEntitiesData":[{"m_id":"e1_main","m_isAlwaysAccessible":true,)"
            R"("m_prefabName":"E1Main","m_hasSolved":false,"m_puzzleables":[{"m_id":"e1_gate","m_hasSolved":false,"tags":[]}]}]})");

  // A whole-number float keeps its ".0" in the file, unlike the integer m_count further down,
  // which is written as 7.
  ASSERT_TRUE(serializer.Save(SettingsRec{}, PathOf("settingsdata.txt")));
  EXPECT_EQ(FileText("settingsdata.txt"), R"({"FxVolume":1.0,"BgmVolume":1.0,"Lang":"en"})");

  // Enums as integers, an empty list as [], a nested record as an object, an absent list as null.
  ASSERT_TRUE(serializer.Save(MixedRec{}, PathOf("mixed.txt")));
  EXPECT_EQ(FileText("mixed.txt"),
            R"({"m_count":7,"m_mood":2,"m_title":"untitled","m_numbers":[1,2],"m_names":[],)"
            R"("m_settings":{"FxVolume":0.5,"BgmVolume":0.25,"Lang":"fr"},"m_units":[],"m_maybe":null})");
  EXPECT_EQ(log.Lines().size(), 0u);
}

TEST_F(JsonDataSerializerTest, ARecordReadsBackAsItWasSaved) {
  MixedRec record;
  record.m_count = -3;
  record.m_mood = Mood::Calm;
  // Covers characters outside ASCII as well as the quotes and the newline that JSON has to escape.
  record.m_title = "Grüße, \"quoted\"\n日本";
  // A new MixedRec holds {1, 2} here. Saving an empty list shows that Load replaces the
  // constructed list and does not keep it or add to it.
  record.m_numbers = {};
  record.m_names = {"a", ""};
  record.m_settings = {0.0f, 0.7f, "jp"};
  record.m_units = {PuzzleRec{"p1", true, {"red", "blue"}}, PuzzleRec{"p2", false, {}}};
  // A list that is present but empty has to stay distinct from an absent one, which is written as
  // null.
  record.m_maybe = std::vector<int>{};
  ASSERT_TRUE(serializer.Save(record, PathOf("mixed.txt")));
  EXPECT_EQ(serializer.Load<MixedRec>(PathOf("mixed.txt")), record);

  const SceneRec scene = SampleScene();
  ASSERT_TRUE(serializer.Save(scene, PathOf("e1.txt")));
  EXPECT_EQ(serializer.Load<SceneRec>(PathOf("e1.txt")), scene);
}

// Each value goes through the file and must return with the same bits; the last part checks that
// the text itself stays short.
TEST_F(JsonDataSerializerTest, FloatsReadBackAsTheSameValueWithoutGrowingDigits) {
  // The edges of the type: negative zero, the smallest subnormal and normal values, one close to
  // the maximum, and 16777216, above which a float no longer holds every whole number.
  const float values[] = {0.1f, 1.0f, 0.3f, 0.7f, -0.0f, 1e-7f, 123456.79f, 16777216.0f,
                          std::numeric_limits<float>::denorm_min(), std::numeric_limits<float>::min(), 3.0e38f};
  for (float value : values) {
    SCOPED_TRACE(value);
    SettingsRec record;
    record.FxVolume = value;
    ASSERT_TRUE(serializer.Save(record, PathOf("settingsdata.txt")));
    const std::optional<SettingsRec> loaded = serializer.Load<SettingsRec>(PathOf("settingsdata.txt"));
    ASSERT_TRUE(loaded);
    // Compares bytes because == treats -0.0 and 0.0 as equal and would miss a lost sign.
    EXPECT_EQ(std::memcmp(&loaded->FxVolume, &value, sizeof value), 0) << FileText("settingsdata.txt");
  }
  SettingsRec tenth;
  // Widened to a double, 0.1f would print as 0.10000000149011612. The file has to say 0.1, the
  // shortest text that gives the same float back.
  tenth.FxVolume = 0.1f;
  tenth.BgmVolume = 0.7f;
  ASSERT_TRUE(serializer.Save(tenth, PathOf("settingsdata.txt")));
  EXPECT_EQ(FileText("settingsdata.txt"), R"({"FxVolume":0.1,"BgmVolume":0.7,"Lang":"en"})");
}

TEST_F(JsonDataSerializerTest, MissingKeysKeepConstructedValuesAndNullsReadAsEmpty) {
  struct Case {
    const char* what;
    const char* text;
    std::function<void(MixedRec&)> expect;  // the changes from a freshly constructed record
  };
  // Null means different things by type: a string becomes empty and a list loses its items, but a
  // number, an enum or a nested record keeps its constructed value. So
  // {"FxVolume":null,"Lang":null} keeps the 0.5 and empties the language. Keys are case-sensitive,
  // which is why M_COUNT does not override the 9.
  const Case cases[] = {
      {"an empty object", "{}", [](MixedRec&) {}},
      {"unknown keys", R"({"m_gone":[1,{"x":2}],"m_count":9,"M_COUNT":3})", [](MixedRec& r) { r.m_count = 9; }},
      {"a null string", R"({"m_title":null})", [](MixedRec& r) { r.m_title = ""; }},
      {"null lists", R"({"m_numbers":null,"m_names":null,"m_units":null})", [](MixedRec& r) { r.m_numbers.clear(); }},
      {"null in lists", R"({"m_names":["a",null],"m_units":[null,{"m_id":"u","tags":null}]})",
       [](MixedRec& r) {
         r.m_names = {"a", ""};
         r.m_units = {PuzzleRec{}, PuzzleRec{"u", false, {}}};
       }},
      {"a null nested record", R"({"m_settings":null})", [](MixedRec&) {}},
      {"nulls inside a nested record", R"({"m_settings":{"FxVolume":null,"Lang":null}})",
       [](MixedRec& r) { r.m_settings.Lang = ""; }},
      {"a null number and enum", R"({"m_count":null,"m_mood":null})", [](MixedRec&) {}},
      {"an absent list given as null", R"({"m_maybe":null})", [](MixedRec&) {}},
      {"an integer written as a float", R"({"m_count":4.0})", [](MixedRec& r) { r.m_count = 4; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    temp.Write("data/mixed.txt", c.text);
    // Starts as a freshly constructed record, and the case then applies just the differences it
    // expects.
    MixedRec expected;
    c.expect(expected);
    EXPECT_EQ(serializer.Load<MixedRec>(PathOf("mixed.txt")), expected);
    // The file is still under its own name: odd but readable text is not treated as damage.
    EXPECT_TRUE(temp.Has("data/mixed.txt"));
  }
  EXPECT_EQ(log.Lines().size(), 0u);
}

// JSON has no way to write NaN, so the save succeeds with null in its place. On loading, the null
// leaves the constructed 1.0, so the NaN does not come back.
TEST_F(JsonDataSerializerTest, ANumberThatJsonCannotHoldIsSavedAsNullAndReadsAsItsConstructedValue) {
  SettingsRec record;
  record.FxVolume = std::nanf("");
  record.BgmVolume = 0.5f;
  ASSERT_TRUE(serializer.Save(record, PathOf("settingsdata.txt")));
  EXPECT_EQ(FileText("settingsdata.txt"), R"({"FxVolume":null,"BgmVolume":0.5,"Lang":"en"})");
  EXPECT_EQ(serializer.Load<SettingsRec>(PathOf("settingsdata.txt")), (SettingsRec{1.0f, 0.5f, "en"}));
  // The file is alone in the folder, so loading the null did not cause a copy to be moved aside.
  EXPECT_TRUE(temp.Names("data") == std::vector<std::string>{"settingsdata.txt"});
}

// A float cannot hold 1e39: such a file is not a record the game wrote, and is kept aside.
TEST_F(JsonDataSerializerTest, ANumberBeyondAFloatIsARefusedRecord) {
  // The largest float is about 3.4e38. One such number has the whole record refused, although the
  // other two fields are fine.
  const std::string text = R"({"FxVolume":1e39,"BgmVolume":0.5,"Lang":"en"})";
  temp.Write("data/settingsdata.txt", text);
  EXPECT_EQ(serializer.Load<SettingsRec>(PathOf("settingsdata.txt")), std::nullopt);
  EXPECT_EQ(FileText("settingsdata.txt.corrupt"), text);
  EXPECT_TRUE(log.Contains(LogLevel::Error, "expected a number a float can hold"));
}

TEST_F(JsonDataSerializerTest, TextThatIsNotUtf8IsSavedWithReplacementCharacters) {
  MixedRec record;
  // 0xff can never occur in UTF-8, and 0xc3 opens a two-byte character that is cut short. Each
  // becomes its own U+FFFD, the bytes EF BF BD, so two replacements follow "ab".
  record.m_title = "ab\xff\xc3";
  ASSERT_TRUE(serializer.Save(record, PathOf("mixed.txt")));
  const std::optional<MixedRec> loaded = serializer.Load<MixedRec>(PathOf("mixed.txt"));
  ASSERT_TRUE(loaded);
  EXPECT_EQ(loaded->m_title, "ab\xEF\xBF\xBD\xEF\xBF\xBD");
}

// A missing file is an ordinary answer, not an error: Load gives nothing, logs nothing and creates
// nothing.
TEST_F(JsonDataSerializerTest, AMissingFileLoadsAsNothingAndIsNotCreated) {
  EXPECT_FALSE(serializer.Exists(PathOf("progressdata.txt")));
  EXPECT_EQ(serializer.Load<ProgressRec>(PathOf("progressdata.txt")), std::nullopt);
  EXPECT_FALSE(serializer.Exists(PathOf("progressdata.txt")));
  EXPECT_TRUE(temp.Names("data").empty());

  serializer.Delete(PathOf("progressdata.txt"));  // nothing to delete: nothing happens
  EXPECT_EQ(log.Lines().size(), 0u);

  ASSERT_TRUE(serializer.Save(ProgressRec{"e2"}, PathOf("progressdata.txt")));
  EXPECT_TRUE(serializer.Exists(PathOf("progressdata.txt")));
  serializer.Delete(PathOf("progressdata.txt"));
  EXPECT_FALSE(serializer.Exists(PathOf("progressdata.txt")));
  EXPECT_EQ(log.Lines().size(), 0u);
}

TEST_F(JsonDataSerializerTest, PathsAreInsideTheDataFolderOrRefused) {
  // A bare name is taken as relative to the data folder, so the full path on the next line reaches
  // the same file.
  ASSERT_TRUE(serializer.Save(ProgressRec{"e3"}, "progressdata.txt"));
  EXPECT_EQ(serializer.Load<ProgressRec>(PathOf("progressdata.txt")), ProgressRec{"e3"});
  EXPECT_EQ(serializer.GetPersistentDataPath(), data);

  const std::string outside = temp / "elsewhere.txt";
  EXPECT_FALSE(serializer.Save(ProgressRec{"e3"}, outside));
  EXPECT_FALSE(temp.Has("elsewhere.txt"));
  EXPECT_TRUE(log.Contains(LogLevel::Error, outside));
  log.Clear();
  // This path begins with the data folder and still leads out of it, so comparing the beginning of
  // the text would not be enough to refuse it.
  EXPECT_FALSE(serializer.Save(ProgressRec{"e3"}, PathOf("../escape.txt")));
  EXPECT_FALSE(temp.Has("escape.txt"));
  EXPECT_EQ(log.Count(LogLevel::Error), 1);
}

// The names .corrupt and .corrupt.1 are taken, so the bad file goes to .corrupt.2 and both earlier
// copies keep their contents. One error names the old path and the new one.
TEST_F(JsonDataSerializerTest, ABadFileIsMovedAsideWithoutReplacingAnEarlierCopy) {
  temp.Write("data/hintdata.txt.corrupt", "first");
  temp.Write("data/hintdata.txt.corrupt.1", "second");
  temp.Write("data/hintdata.txt", "{\"m_currentScene\":");

  EXPECT_EQ(serializer.Load<ProgressRec>(PathOf("hintdata.txt")), std::nullopt);
  EXPECT_FALSE(temp.Has("data/hintdata.txt"));
  EXPECT_EQ(FileText("hintdata.txt.corrupt"), "first");
  EXPECT_EQ(FileText("hintdata.txt.corrupt.1"), "second");
  EXPECT_EQ(FileText("hintdata.txt.corrupt.2"), "{\"m_currentScene\":");
  ASSERT_EQ(log.Count(LogLevel::Error), 1);
  EXPECT_TRUE(log.Contains(LogLevel::Error, PathOf("hintdata.txt")));
  EXPECT_TRUE(log.Contains(LogLevel::Error, PathOf("hintdata.txt.corrupt.2")));
}

TEST_F(JsonDataSerializerTest, AFileThatCannotBeReadIsMovedAsideNotSavedOver) {
  temp.Write("data/mapdata.txt", R"({"m_currentScene":"e9"})");
  // The text itself is a good record; the failure is in reading it. Moving the file needs no read,
  // so the contents survive under the .corrupt name.
  fs.Add({.step = Step::Read, .error = std::errc::permission_denied});

  EXPECT_EQ(serializer.Load<ProgressRec>(PathOf("mapdata.txt")), std::nullopt);
  EXPECT_TRUE(log.Contains(LogLevel::Error, "Permission denied"));
  EXPECT_EQ(FileText("mapdata.txt.corrupt"), R"({"m_currentScene":"e9"})");
  // The original name is free after the move, so a new save can use it.
  EXPECT_TRUE(serializer.Save(ProgressRec{}, PathOf("mapdata.txt")));
}

TEST_F(JsonDataSerializerTest, ABadFileThatCannotBeMovedAsideIsNotSavedOver) {
  temp.Write("data/charname.txt", "garbage");
  // The rename is the step that moves a bad file aside, so when it fails the file stays under its
  // own name.
  fs.Add({.step = Step::Rename, .error = std::errc::read_only_file_system});

  EXPECT_EQ(serializer.Load<ProgressRec>(PathOf("charname.txt")), std::nullopt);
  EXPECT_TRUE(log.Contains(LogLevel::Error, "could not be moved aside"));
  log.Clear();
  // The refusal outlasts the failed load: writing here would destroy the one copy of the text that
  // could not be moved.
  EXPECT_FALSE(serializer.Save(ProgressRec{"new"}, PathOf("charname.txt")));
  EXPECT_TRUE(log.Contains(LogLevel::Error, PathOf("charname.txt")));
  EXPECT_EQ(FileText("charname.txt"), "garbage");
  EXPECT_EQ(temp.Names("data"), std::vector<std::string>{"charname.txt"});
}

TEST_F(JsonDataSerializerTest, WithoutADataFolderNothingLoadsAndSavesAreRefused) {
  // Built without a storage, as when no data folder could be provided. Each call still returns a
  // plain failure or an empty result, and the log gives the reason.
  JsonDataSerializer none;
  EXPECT_EQ(none.GetPersistentDataPath(), "");
  EXPECT_FALSE(none.Save(ProgressRec{}, "progressdata.txt"));
  EXPECT_EQ(none.Load<ProgressRec>("progressdata.txt"), std::nullopt);
  EXPECT_FALSE(none.Exists("progressdata.txt"));
  EXPECT_TRUE(log.Contains(LogLevel::Error, "no data folder"));
}
