// The scene builder: the shipped places rebuild from their templates, inactive entities stay out,
// a rebuild is stable, failed writes are reported as failures, hand-written records are kept
// unless forced, and names that could leave the folder are refused.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "apps/scenebuilder/SceneBuilder.h"
#include "orvane/serialization/RecordText.h"
#include "tests/apps/AssetsDir.h"
#include "tests/engine/platform/TempFolder.h"

namespace {

using namespace Quenby::Brackmere::SceneBuilder;
using Orvane::PointClick::PCSceneData;

// These tests run the scene builder on templates and check its result code, its two output streams
// and the files it leaves. Most go through the SceneBuilderRun fixture: Request fills in a
// BuildRequest, RunIt executes it, and the written record is read back with ReadScene or compared
// as raw text. The shipped-places test builds in memory and writes nothing, and the command-line
// test stops at the parsed request. Tests share no files, but runs within one test do, so a second
// run meets the record of the first.
const std::string kFixtures = std::string(BRACKMERE_TEST_FIXTURES) + "/scenebuilder";

// The parser's problem text is dropped here, so a failed check on the result shows that the text
// was no readable record, not why.
std::optional<PCSceneData> ReadScene(const std::string& text) {
  std::string problem;
  return Orvane::Serialization::ReadRecordOf<PCSceneData>(text, problem);
}

// Keeps the record's order and any repeats, so one comparison with a literal list catches a
// missing, extra, doubled or misplaced entity.
std::vector<std::string> EntityIds(const PCSceneData& data) {
  std::vector<std::string> ids;
  for (const auto& entity : data.m_puzzleEntitiesData) ids.push_back(entity.m_id);
  return ids;
}

// The builder run on the fixture templates, writing into a temporary folder.
struct SceneBuilderRun : ::testing::Test {
  // GoogleTest constructs the fixture anew for each test, so each one starts with its own folder
  // and streams.
  TempFolder temp;
  std::ostringstream out, err;

  // Leaves dataDir and force as BuildRequest starts them; tests that need them set them on the
  // returned request.
  BuildRequest Request(const std::string& sceneId, std::vector<std::string> templates) {
    BuildRequest request;
    request.sceneId = sceneId;
    request.assetsDir = kFixtures;
    request.outDir = temp / "scenedata";
    // The last value is alwaysAccessible, so no entity has it unless a test switches it on.
    for (const std::string& name : templates) request.entities.push_back({name, DefaultEntityId(name), false});
    return request;
  }
  // Clears both streams first, so after several runs in one test they hold the output of the
  // latest alone. Passing another fs lets a test inject disk failures.
  int RunIt(const BuildRequest& request, Engine::FileSystem& fs = Engine::RealFileSystem()) {
    out.str("");
    err.str("");
    // Fully qualified because testing::Test has a member named Run, which an unqualified call
    // would find first.
    return Quenby::Brackmere::SceneBuilder::Run(request, out, err, fs);
  }
};

// The shipped place records are what the builder makes of their templates: the records and the
// templates agree on every entity's puzzleables and their order.
TEST(SceneBuilderShipped, RebuildsEveryShippedPlaceFromItsTemplates) {
  // Templates stand in the order of the entities in the shipped record; the final comparison is of
  // whole texts, so order counts.
  const struct {
    const char* scene;
    std::vector<std::string> templates;
  } kPlaces[] = {
      {"e1", {"E1Yard", "E1Pot", "E1Mailbox"}},
      {"e2", {"E2Garden", "E2Planter", "E2Fountain"}},
      {"e3", {"E3Hall", "E3Laser", "E3CoatRack", "E3Panel", "E3Mosaic"}},
      {"e4", {"E4Study", "E4Desk", "E4Lamp"}},
  };
  for (const auto& place : kPlaces) {
    SCOPED_TRACE(place.scene);
    // Going through the command line also tests the derived ids and the accessibility flags. For
    // e1 the list begins --scene e1 --entity E1Yard --always-accessible E1Yard and comes to 2 + 3
    // * 4 = 14 arguments.
    std::vector<std::string> args = {"--scene", place.scene};
    for (const std::string& name : place.templates) {
      args.insert(args.end(), {"--entity", name, "--always-accessible", name});
    }
    const CommandLineResult parsed = ParseCommandLine(args, AssetsDir().string());
    ASSERT_EQ(parsed.error, "");
    std::vector<std::string> problems;
    const std::optional<PCSceneData> built = BuildSceneData(parsed.request, problems);
    // The guard matters because front() on an empty vector is undefined.
    ASSERT_TRUE(built) << (problems.empty() ? "" : problems.front());
    std::ifstream in(AssetsDir() / "scenedata" / (std::string(place.scene) + ".txt"));
    // The extra parentheses around the first iterator keep this from being parsed as a function
    // declaration.
    const std::string shipped((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const std::optional<PCSceneData> expected = ReadScene(shipped);
    ASSERT_TRUE(expected);
    // Both sides are written out by SceneText, so the records' data is compared, not the
    // formatting of the shipped file.
    EXPECT_EQ(SceneText(*built), SceneText(*expected));
  }
}

// Attic is the entity left out: it is requested between the other two, yet the run still counts as
// saved.
TEST_F(SceneBuilderRun, LeavesOutAnInactiveEntityButKeepsInactivePuzzleablesInHierarchyOrder) {
  BuildRequest request = Request("p1", {"Hall", "Attic", "Cellar"});
  // Set on Hall alone, so the checks below also show that the flag does not spread to Cellar.
  request.entities[0].alwaysAccessible = true;
  ASSERT_EQ(RunIt(request), kSaved) << err.str();
  const std::optional<PCSceneData> written = ReadScene(temp.Read("scenedata/p1.txt"));
  ASSERT_TRUE(written);
  EXPECT_EQ(written->m_sceneId, "p1");
  EXPECT_EQ(EntityIds(*written), (std::vector<std::string>{"hall", "cellar"}));
  const auto& hall = written->m_puzzleEntitiesData[0];
  EXPECT_EQ(hall.m_prefabName, "Hall");
  EXPECT_TRUE(hall.m_isAlwaysAccessible);
  EXPECT_FALSE(written->m_puzzleEntitiesData[1].m_isAlwaysAccessible);
  std::vector<std::string> puzzleables;
  for (const auto& p : hall.m_puzzleables) puzzleables.push_back(p.m_id);
  EXPECT_EQ(puzzleables, (std::vector<std::string>{"hall_door", "hall_box", "hall_clock"}));
  // An exact match: leaving out Attic adds nothing to the success line.
  EXPECT_EQ(out.str(), "p1 successfully saved\n");
}

TEST_F(SceneBuilderRun, BuildingTwiceWritesTheSameFileWithEachEntityOnce) {
  const BuildRequest request = Request("p1", {"Hall", "Cellar"});
  ASSERT_EQ(RunIt(request), kSaved) << err.str();
  const std::string first = temp.Read("scenedata/p1.txt");
  ASSERT_EQ(RunIt(request), kSaved) << err.str();  // its own file: no --force needed
  // Equal bytes show that the second run replaced the record instead of adding its entities to it.
  EXPECT_EQ(temp.Read("scenedata/p1.txt"), first);
  EXPECT_EQ(EntityIds(*ReadScene(first)), (std::vector<std::string>{"hall", "cellar"}));
  EXPECT_TRUE(IsBuilderText(first));
}

// With dataDir set, one run writes two files of the same name and the same bytes, one in each
// folder.
TEST_F(SceneBuilderRun, WritesTheSaveFileTheGameReadsIntoTheDataFolder) {
  BuildRequest request = Request("p1", {"Cellar"});
  request.dataDir = temp / "data";
  ASSERT_EQ(RunIt(request), kSaved) << err.str();
  EXPECT_EQ(temp.Read("data/p1.txt"), temp.Read("scenedata/p1.txt"));
}

// A write that fails is reported as a failure naming its path, and nothing claims success.
TEST_F(SceneBuilderRun, AFolderThatCannotBeWrittenGivesAnErrorLineAndNoSuccessLine) {
  // A regular file in the middle of a path stops folders from being made below it even for root,
  // which removing permissions would not.
  temp.Write("blocker", "a file where a folder would be");
  const struct {
    const char* what;
    std::string outDir, dataDir;
  } kCases[] = {
      {"record folder", temp / "blocker/scenedata", ""},
      {"data folder", temp / "scenedata", temp / "blocker/data"},
  };
  // In the second case the record folder is writable and just the data folder fails; that alone
  // must make the run kNotSaved with no success line.
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.what);
    BuildRequest request = Request("p1", {"Cellar"});
    request.outDir = c.outDir;
    request.dataDir = c.dataDir;
    EXPECT_EQ(RunIt(request), kNotSaved);
    EXPECT_EQ(out.str(), "");
    EXPECT_NE(err.str().find("could not be saved to"), std::string::npos) << err.str();
    EXPECT_NE(err.str().find("blocker"), std::string::npos) << err.str();
  }
}

// A disk that refuses the final step of the replacement: the old record stays whole.
TEST_F(SceneBuilderRun, AWriteRefusedHalfWayKeepsTheOldRecordAndReportsTheFailure) {
  ASSERT_EQ(RunIt(Request("p1", {"Cellar"})), kSaved);
  const std::string before = temp.Read("scenedata/p1.txt");
  Engine::FaultyFileSystem disk(Engine::RealFileSystem());
  // Makes the rename step fail as if the disk were full, while the wrapped real file system does
  // the other work.
  disk.Add({Engine::FaultyFileSystem::Step::Rename, std::errc::no_space_on_device});
  // Asks for different entities than the first run, so a record that had been replaced would
  // differ from the saved text.
  EXPECT_EQ(RunIt(Request("p1", {"Hall", "Cellar"}), disk), kNotSaved);
  EXPECT_EQ(out.str(), "");
  EXPECT_NE(err.str().find("p1.txt"), std::string::npos) << err.str();
  EXPECT_EQ(temp.Read("scenedata/p1.txt"), before);
}

TEST_F(SceneBuilderRun, KeepsARecordItDidNotWriteUnlessForced) {
  const std::string handWritten = "{\n  \"m_sceneId\": \"p1\",\n  \"m_puzzleEntitiesData\": []\n}\n";
  ASSERT_EQ(RunIt(Request("p1", {"Cellar"})), kSaved);
  const std::string own = temp.Read("scenedata/p1.txt");
  // The second text is the builder's own output plus one newline: even that small an edit makes
  // the record count as not its own. Each pass overwrites the file first, so the forced save of
  // one case does not affect the next.
  for (const std::string& existing : {handWritten, own + "\n", std::string("not a record")}) {
    SCOPED_TRACE(existing);
    temp.Write("scenedata/p1.txt", existing);
    BuildRequest request = Request("p1", {"Cellar"});
    EXPECT_EQ(RunIt(request), kNotSaved);
    EXPECT_EQ(out.str(), "");
    EXPECT_NE(err.str().find("--force"), std::string::npos) << err.str();
    EXPECT_EQ(temp.Read("scenedata/p1.txt"), existing);
    request.force = true;
    EXPECT_EQ(RunIt(request), kSaved) << err.str();
    // A forced save gives the same bytes as a build into an empty folder; nothing of the old text
    // survives.
    EXPECT_EQ(temp.Read("scenedata/p1.txt"), own);
  }
}

TEST_F(SceneBuilderRun, RefusesNamesThatAreNotPlainAndTemplatesThatAreNoEntity) {
  const struct {
    const char* what;
    std::string sceneId, templateName, entityId;
  } kCases[] = {
      {"scene id with a folder", "../p1", "Cellar", "cellar"},
      {"scene id with a space", "p 1", "Cellar", "cellar"},
      {"empty scene id", "", "Cellar", "cellar"},
      {"template in a folder", "p1", "../places/Cellar", "cellar"},
      {"template with a dot", "p1", "Cellar.json", "cellar"},
      {"entity id with a slash", "p1", "Cellar", "cel/lar"},
      {"missing template", "p1", "Kitchen", "kitchen"},
      {"template without a puzzle entity", "p1", "Painting", "painting"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.what);
    // Starts with no templates and adds the entity by hand, because Request would derive the id
    // from the template name and the cases need to choose both.
    BuildRequest request = Request(c.sceneId, {});
    request.entities.push_back({c.templateName, c.entityId, false});
    EXPECT_EQ(RunIt(request), kBadInput);
    EXPECT_EQ(out.str(), "");
    EXPECT_NE(err.str(), "");
    // Refusal has to come before any folder is made. The cases share one temp folder, so a
    // successful run added ahead of this check would break it.
    EXPECT_FALSE(temp.Has("scenedata"));
  }
  // Both entries have the same template and the same derived id; the builder refuses the request
  // instead of dropping one.
  BuildRequest twice = Request("p1", {"Cellar", "Cellar"});
  EXPECT_EQ(RunIt(twice), kBadInput);
  EXPECT_NE(err.str().find("given twice"), std::string::npos) << err.str();
}

TEST(SceneBuilderCommandLine, ReadsEntitiesInOrderWithTheirIdsAndAccessibility) {
  // E9Box=box replaces the derived id, while --always-accessible still refers to the entity by its
  // template name, E9Box.
  const CommandLineResult parsed = ParseCommandLine(
      {"--scene", "e9", "--entity", "E9BigHall", "--entity", "E9Box=box", "--always-accessible", "E9Box", "--out", "o",
       "--data-dir", "d", "--force"},
      "assets");
  ASSERT_EQ(parsed.error, "");
  const BuildRequest& r = parsed.request;
  EXPECT_EQ(r.sceneId, "e9");
  ASSERT_EQ(r.entities.size(), 2u);
  // The derived id is lower case with an underscore between words; the digit stays with its
  // letter, so E9BigHall gives e9_big_hall.
  EXPECT_EQ(r.entities[0].id, "e9_big_hall");
  EXPECT_FALSE(r.entities[0].alwaysAccessible);
  EXPECT_EQ(r.entities[1].templateName, "E9Box");
  EXPECT_EQ(r.entities[1].id, "box");
  EXPECT_TRUE(r.entities[1].alwaysAccessible);
  EXPECT_EQ(r.assetsDir, "assets");
  EXPECT_EQ(r.outDir, "o");
  EXPECT_EQ(r.dataDir, "d");
  EXPECT_TRUE(r.force);

  // Each list breaks one rule; the last uses an option the parser does not know.
  for (const std::vector<std::string>& bad : std::vector<std::vector<std::string>>{
           {"--entity", "E1Yard"},                                         // no scene
           {"--scene", "e1", "--entity"},                                  // no value
           {"--scene", "e1", "--entity", "E1Yard", "--always-accessible", "E1Pot"},  // names no entity
           {"--scene", "e1", "--colour", "red"}}) {
    EXPECT_NE(ParseCommandLine(bad, "assets").error, "");
  }
  // Help is recognised even without the otherwise required --scene.
  EXPECT_TRUE(ParseCommandLine({"--help"}, "assets").help);
  EXPECT_NE(UsageText().find("--force"), std::string::npos);
}

}  // namespace
