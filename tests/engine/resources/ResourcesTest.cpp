// Content by path below the content root: texts with and without extensions, folders of texts,
// typed assets with their cache and release, and paths that must not reach outside the content.
#include <gtest/gtest.h>

#include <unistd.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "../platform/TempFolder.h"
#include "engine/core/Log.h"
#include "engine/platform/FileSystem.h"
#include "engine/resources/Resources.h"

using namespace Engine;

namespace {

// Checks Resources against a fixture folder on disk, asking for content by relative path and
// comparing both the answers and the log. Each fixture test gets a fresh cache, a captured log and
// a Picture loader that notes the full path it is handed, so a cached answer can be told from a
// second load. Failures show up as empty results plus error lines, which is why tests count lines
// as well as values. The link test at the end builds its own content folder, because it needs
// links that point outside the root.
const std::string kRoot = BRACKMERE_TEST_FIXTURES "/resources/content";

struct Picture {
  std::string contents;
};

// A resource that holds another one, as a template holds its pictures.
struct Sheet {
  std::shared_ptr<Picture> picture;
};

std::string ReadWhole(const std::string& path) {
  std::string text;
  RealFileSystem().ReadFile(path, text);
  return text;
}

struct ResourcesTest : ::testing::Test {
  void SetUp() override {
    // The extensions are given with and without a dot and both forms must work: pictures/square is
    // found as square.pic and pictures/other as other.img.
    resources.RegisterLoader<Picture>({".pic", "img"}, [this](const std::string& fullPath) -> std::shared_ptr<Picture> {
      loadedFrom.push_back(fullPath);
      std::string contents = ReadWhole(fullPath);
      if (contents == "broken") return nullptr;
      return std::make_shared<Picture>(Picture{contents});
    });
  }
  LogCapture log;
  // The root ends in a slash here, yet the loader must be handed paths with a single slash after
  // it.
  Resources resources{kRoot + "/"};
  std::vector<std::string> loadedFrom;
};

}  // namespace

TEST_F(ResourcesTest, TextWithoutExtensionTriesTxtThenJson) {
  EXPECT_EQ(resources.LoadText("both/choice"), "from txt");
  EXPECT_EQ(resources.LoadText("both/data"), "only json");
  EXPECT_EQ(resources.LoadText("both/choice.json"), "from json");
  EXPECT_EQ(resources.LoadText("locale/locale_en"), "{\"hello\": \"Hello\"}");
  EXPECT_EQ(log.Lines().size(), 0u);
}

TEST_F(ResourcesTest, AMissingTextIsLoggedOncePerPath) {
  EXPECT_EQ(resources.LoadText("locale/locale_xx"), std::nullopt);
  EXPECT_EQ(resources.LoadText("locale/locale_xx"), std::nullopt);
  EXPECT_EQ(resources.LoadText("locale/locale_yy.txt"), std::nullopt);
  EXPECT_EQ(resources.LoadText("locale"), std::nullopt);  // a folder is not a text
  ASSERT_EQ(log.Count(LogLevel::Error), 3);
  EXPECT_TRUE(log.Contains(LogLevel::Error, "missing resource 'locale/locale_xx'"));
  EXPECT_TRUE(log.Contains(LogLevel::Error, "missing resource 'locale/locale_yy.txt'"));
  EXPECT_TRUE(log.Contains(LogLevel::Error, "missing resource 'locale'"));
}

TEST_F(ResourcesTest, EveryTextOfAFolderComesSortedByFileName) {
  // Names are compared as text, so e10 comes before e2, and .txt and .json files share one order.
  // The keys are file names without their extension.
  const std::vector<std::pair<std::string, std::string>> expected = {
      {"e1", "{\"m_sceneId\":\"e1\"}"}, {"e10", "{\"m_sceneId\":\"e10\"}"}, {"e2", "{\"m_sceneId\":\"e2\"}"}};
  EXPECT_EQ(resources.LoadAllTexts("scenedata"), expected);  // no hidden files, other kinds or subfolders
  EXPECT_EQ(log.Lines().size(), 0u);

  EXPECT_TRUE(resources.LoadAllTexts("nothing").empty());
  EXPECT_TRUE(log.Contains(LogLevel::Error, "'nothing'"));
}

TEST_F(ResourcesTest, ListFilesMatchesExtensionsWithOrWithoutTheDotInAnyCase) {
  const std::vector<std::string> pics = {"broken.pic", "round.PIC", "square.pic"};
  EXPECT_EQ(resources.ListFiles("pictures", {".pic"}), pics);
  EXPECT_EQ(resources.ListFiles("pictures", {"PIC"}), pics);
  // An empty list means no filter. Unlike LoadAllTexts, the names keep their extension and their
  // case.
  EXPECT_EQ(resources.ListFiles("pictures", {}), (std::vector<std::string>{"broken.pic", "other.img", "round.PIC", "square.pic"}));
  EXPECT_EQ(resources.ListFiles("scenedata", {".txt", ".json"}), (std::vector<std::string>{"e1.json", "e10.txt", "e2.txt"}));
  EXPECT_TRUE(resources.ListFiles("pictures", {".png"}).empty());
}

TEST_F(ResourcesTest, AssetsLoadOnceByTypeAndPathFromTheLoadersExtensions) {
  const std::shared_ptr<Picture> square = resources.Load<Picture>("pictures/square");
  ASSERT_TRUE(square);
  EXPECT_EQ(square->contents, "square");
  // The pointers are compared, not the contents: the second call must hand back the same object,
  // and the loader's record below shows that it ran once.
  EXPECT_EQ(resources.Load<Picture>("pictures/square"), square);
  EXPECT_EQ(loadedFrom, std::vector<std::string>{kRoot + "/pictures/square.pic"});
  EXPECT_EQ(resources.PathOf(square.get()), "pictures/square");

  const std::shared_ptr<Picture> other = resources.Load<Picture>("pictures/other");  // the second extension
  ASSERT_TRUE(other);
  EXPECT_EQ(other->contents, "other");
  const std::shared_ptr<Picture> exact = resources.Load<Picture>("pictures/square.pic");
  ASSERT_TRUE(exact);
  EXPECT_NE(exact, square);  // cached by the path as asked for
  EXPECT_EQ(resources.CachedCount(), 3u);

  Picture stranger;
  EXPECT_EQ(resources.PathOf(&stranger), "");
  EXPECT_EQ(resources.PathOf(nullptr), "");
  EXPECT_EQ(log.Lines().size(), 0u);
}

TEST_F(ResourcesTest, MissingOrUnloadableAssetsGiveNullAndOneErrorPerPath) {
  // Six failing calls give two errors. The missing asset is named as asked for, the broken one by
  // the file that was found.
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(resources.Load<Picture>("pictures/none"), nullptr);
    EXPECT_EQ(resources.Load<Picture>("pictures/broken"), nullptr);
  }
  EXPECT_EQ(log.Count(LogLevel::Error), 2);
  EXPECT_TRUE(log.Contains(LogLevel::Error, "missing resource 'pictures/none'"));
  EXPECT_TRUE(log.Contains(LogLevel::Error, "pictures/broken.pic"));
  EXPECT_EQ(resources.CachedCount(), 0u);

  log.Clear();
  EXPECT_EQ(resources.Load<Sheet>("pictures/square"), nullptr);  // no loader for the type
  EXPECT_TRUE(log.Contains(LogLevel::Error, "no loader"));
}

TEST_F(ResourcesTest, ALoaderThatThrowsIsLoggedNotFatal) {
  resources.RegisterLoader<Sheet>({".pic"}, [](const std::string&) -> std::shared_ptr<Sheet> { throw std::runtime_error("bad header"); });
  EXPECT_EQ(resources.Load<Sheet>("pictures/square"), nullptr);
  EXPECT_TRUE(log.Contains(LogLevel::Error, "bad header"));
}

TEST_F(ResourcesTest, ReleaseUnusedDropsWhatNobodyElseHolds) {
  // The loader calls Load on the same Resources while the outer Load is still running, so the
  // cache has to stand a new entry being added in the middle of a load.
  resources.RegisterLoader<Sheet>({".pic"}, [this](const std::string&) {
    return std::make_shared<Sheet>(Sheet{resources.Load<Picture>("pictures/round.PIC")});
  });
  std::shared_ptr<Picture> kept = resources.Load<Picture>("pictures/square");
  resources.Load<Picture>("pictures/other");
  resources.Load<Sheet>("pictures/square");  // holds pictures/round.PIC in turn
  // The Picture and Sheet entries for pictures/square are separate, so they count as two; other
  // and round.PIC make four.
  ASSERT_EQ(resources.CachedCount(), 4u);

  // Only kept survives. round.PIC becomes free after its sheet is gone, so one call must keep
  // looking until nothing more can be dropped, in whatever order it meets the entries.
  EXPECT_EQ(resources.ReleaseUnused(), 3);  // the sheet first, then the picture it held
  EXPECT_EQ(resources.CachedCount(), 1u);
  EXPECT_EQ(resources.Load<Picture>("pictures/square"), kept);

  kept.reset();
  EXPECT_EQ(resources.ReleaseUnused(), 1);
  loadedFrom.clear();
  ASSERT_TRUE(resources.Load<Picture>("pictures/square"));
  EXPECT_EQ(loadedFrom.size(), 1u);  // loaded again after the release
}

TEST_F(ResourcesTest, PathsThatCouldLeaveTheContentAreRefused) {
  // The rule goes by how the path is written: both//data and ./both/data would name content that
  // exists, and both/.. the root itself, yet they are refused.
  for (const std::string path : {"../resources/content/both/choice.txt", "/etc/passwd", "both//data", "./both/data", "both\\data", "",
                                 "both/.."}) {
    SCOPED_TRACE(path);
    log.Clear();
    EXPECT_EQ(resources.FullPath(path), std::nullopt);
    EXPECT_EQ(resources.LoadText(path), std::nullopt);
    EXPECT_FALSE(resources.Exists(path));
    EXPECT_EQ(resources.Load<Picture>(path), nullptr);
    EXPECT_TRUE(resources.ListFiles(path, {}).empty());
    EXPECT_TRUE(resources.LoadAllTexts(path).empty());
    // One error for each of the six calls above: a refusal is logged every time, unlike a missing
    // resource, which is logged once per path.
    EXPECT_EQ(log.Count(LogLevel::Error), 6);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "refused resource path '" + path + "'"));
  }
  EXPECT_TRUE(loadedFrom.empty());
}

TEST(ResourcesLinks, LinksLeadingOutsideTheContentAreRefusedLinksInsideWork) {
  TempFolder temp;
  temp.Write("secret.txt", "secret");
  temp.Write("content/texts/real.txt", "real");
  temp.Write("outside/a.txt", "a");
  // escape.txt and elsewhere point out of the content, one at a file and one at a folder.
  // alias.txt has a relative target, which is resolved from the folder the link is in, so it stays
  // in texts.
  ASSERT_EQ(::symlink((temp / "secret.txt").c_str(), (temp / "content/texts/escape.txt").c_str()), 0);
  ASSERT_EQ(::symlink("real.txt", (temp / "content/texts/alias.txt").c_str()), 0);
  ASSERT_EQ(::symlink((temp / "outside").c_str(), (temp / "content/elsewhere").c_str()), 0);

  LogCapture log;
  Resources resources(temp / "content");
  EXPECT_EQ(resources.LoadText("texts/escape"), std::nullopt);
  EXPECT_EQ(resources.LoadText("elsewhere/a"), std::nullopt);
  EXPECT_TRUE(resources.ListFiles("elsewhere", {}).empty());
  EXPECT_FALSE(resources.Exists("texts/escape.txt"));
  EXPECT_TRUE(log.Contains(LogLevel::Error, "'texts/escape.txt': it leads outside the content root"));
  EXPECT_TRUE(log.Contains(LogLevel::Error, "'elsewhere/a.txt': it leads outside the content root"));

  log.Clear();
  EXPECT_EQ(resources.LoadText("texts/alias"), "real");
  // A refused link costs only its own entry: the other texts still come, with alias listed under
  // the link's name, and one error is logged.
  EXPECT_EQ(resources.LoadAllTexts("texts"), (std::vector<std::pair<std::string, std::string>>{{"alias", "real"}, {"real", "real"}}));
  EXPECT_EQ(log.Count(LogLevel::Error), 1);
  EXPECT_TRUE(log.Contains(LogLevel::Error, "'texts/escape.txt'"));
}
