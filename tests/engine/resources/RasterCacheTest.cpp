// The disk cache of SVG rasters: pictures read from it when it holds an intact file for them, and
// rasterised and written back when the file is missing, stale, damaged or foreign.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <unistd.h>

#include "engine/render/Sprite.h"
#include "engine/resources/RasterCache.h"

using namespace Engine;
namespace fs = std::filesystem;

namespace {

// Draws small one-colour SVGs through Sprite with a cache folder installed, and tells from the
// top-left pixel where the raster came from. The SVG is usually red and planted cache files are
// green, so green means the file was read and red means the picture was rasterised. The installed
// cache is shared by the whole process, so the fixture installs a new one before each test and
// removes it afterwards. The last test stands apart: it checks how the default folder is chosen
// from environment variables.
std::vector<uint8_t> Svg(const std::string& fill) {
  const std::string text = "<svg xmlns='http://www.w3.org/2000/svg' width='8' height='6'><rect width='8' height='6' fill='" +
                           fill + "'/></svg>";
  return {text.begin(), text.end()};
}

// A file that cannot be opened gives an empty vector rather than an error.
std::vector<uint8_t> ReadAll(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The temporary stream closes at the end of the statement, so the bytes can be read back at once.
// It does not create folders, so tests that plant a file make the cache folder first.
void WriteAll(const std::string& path, const std::vector<uint8_t>& bytes) {
  std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

// The red, green and blue of the top-left pixel, 0..255.
std::vector<int> TopLeft(const SDL_Surface* s) {
  // Reads the bytes in memory order, so the surface must hold four bytes a pixel as red, green,
  // blue, alpha.
  const auto* p = static_cast<const uint8_t*>(s->pixels);
  return {p[0], p[1], p[2], p[3]};
}

SurfacePtr SolidRaster(int w, int h, uint8_t r, uint8_t g, uint8_t b) {
  // RGBA32 names a byte order, not a packed integer layout, so TopLeft reads the same channels on
  // any machine.
  SurfacePtr s(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32));
  SDL_FillRect(s.get(), nullptr, SDL_MapRGBA(s->format, r, g, b, 255));
  return s;
}

// A fresh cache folder, installed as the one every picture uses, and taken away afterwards.
class RasterCacheTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id and the test's name keep runs and tests going on side by side out of each
    // other's folders.
    m_folder = fs::temp_directory_path() / ("brackmere-raster-cache-" + std::to_string(::getpid()) + "-" +
                                            ::testing::UnitTest::GetInstance()->current_test_info()->name());
    // Only clears leftovers; the folder is deliberately not made. A miss must create it, and the
    // test without a cache checks that it stays absent.
    fs::remove_all(m_folder);
    m_cache = std::make_shared<RasterCache>(m_folder.string());
    RasterCache::InstallShared(m_cache);
  }
  void TearDown() override {
    // Uninstalled before the folder goes, so that no later picture in this process writes there
    // through this cache.
    RasterCache::InstallShared(nullptr);
    fs::remove_all(m_folder);
  }
  // 8 by 6 is the size written in Svg. Change one and the other must follow, or planted files are
  // never looked up.
  std::string PathOf(const std::vector<uint8_t>& svg) const { return m_cache->PathFor(RasterCache::Hash(svg), 8, 6); }
  // The picture's natural-size raster, as the renderer would ask for it.
  static std::vector<int> Draw(const std::vector<uint8_t>& svg) {
    // A new sprite for each call makes the draw go back to the cache, which lets one test draw the
    // same picture again after changing its file.
    const auto sprite = Sprite::FromEncoded("p", svg.data(), svg.size());
    return TopLeft(sprite->GetSurface());
  }
  // Throws if the folder does not exist, so it is only for tests in which something has created
  // it.
  std::vector<std::string> FilesInFolder() const {
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator(m_folder)) names.push_back(e.path().filename().string());
    return names;
  }

  fs::path m_folder;
  std::shared_ptr<RasterCache> m_cache;
};

const std::vector<int> kRed = {255, 0, 0, 255};
const std::vector<int> kGreen = {0, 255, 0, 255};

}  // namespace

TEST_F(RasterCacheTest, AMissRasterisesAndLeavesOneWholeFileUnderItsName) {
  const auto svg = Svg("red");
  EXPECT_EQ(Draw(svg), kRed);
  // Comparing the whole listing also shows that no temporary or second file is left behind.
  ASSERT_EQ(FilesInFolder(), std::vector<std::string>{fs::path(PathOf(svg)).filename().string()});
  // Decoding the file directly checks what was stored, which the drawn colour alone cannot show.
  const SurfacePtr cached = RasterCache::Decode(ReadAll(PathOf(svg)), RasterCache::Hash(svg), 8, 6);
  ASSERT_NE(cached, nullptr);
  EXPECT_EQ(TopLeft(cached.get()), kRed);
}

TEST_F(RasterCacheTest, AHitIsReadFromTheFileNotRasterised) {
  // A green raster filed under the red picture: only a read of the file can give green.
  const auto svg = Svg("red");
  fs::create_directories(m_folder);
  // The file is intact and carries the red picture's hash, so nothing marks it as wrong and it
  // counts as a hit.
  WriteAll(PathOf(svg), RasterCache::Encode(*SolidRaster(8, 6, 0, 255, 0), RasterCache::Hash(svg)));
  EXPECT_EQ(Draw(svg), kGreen);
  // Rasters at other sizes have files of their own.
  const auto sprite = Sprite::FromEncoded("p", svg.data(), svg.size());
  // No file exists for 16 by 12, so red shows that the SVG was rasterised anew and the green 8 by
  // 6 raster was not scaled up.
  EXPECT_EQ(TopLeft(sprite->SurfaceForDrawing(16, 12, false)), kRed);
  EXPECT_TRUE(fs::exists(m_cache->PathFor(RasterCache::Hash(svg), 16, 12)));
}

TEST_F(RasterCacheTest, AChangedPictureIsRasterisedAgain) {
  const auto before = Svg("red"), after = Svg("blue");
  fs::create_directories(m_folder);
  WriteAll(PathOf(before), RasterCache::Encode(*SolidRaster(8, 6, 0, 255, 0), RasterCache::Hash(before)));
  EXPECT_EQ(Draw(after), (std::vector<int>{0, 0, 255, 255}));
  // A file put under the new content's name but made for the old content is not trusted either.
  WriteAll(PathOf(after), ReadAll(PathOf(before)));
  // The name matches this time, so only the content hash stored inside the file can give the
  // mismatch away.
  EXPECT_EQ(Draw(after), (std::vector<int>{0, 0, 255, 255}));
}

TEST_F(RasterCacheTest, DamagedOrForeignFilesAreIgnoredAndReplaced) {
  const auto svg = Svg("red");
  const uint64_t hash = RasterCache::Hash(svg);
  // Every case starts from this green raster, valid for the red picture, so drawing red proves
  // that the file was refused.
  const std::vector<uint8_t> good = RasterCache::Encode(*SolidRaster(8, 6, 0, 255, 0), hash);
  struct Case {
    const char* what;
    std::function<std::vector<uint8_t>()> make;
  };
  // Flips one bit and keeps the length, so a check of the file's size cannot be what catches the
  // change.
  auto changed = [&good](size_t at) {
    std::vector<uint8_t> f = good;
    f[at] ^= 0x01;
    return f;
  };
  // The labels name the header field found at each changed offset. The 6 by 8 raster has the same
  // 48 pixels as an 8 by 6 one, so its dimensions must be compared, not just its amount of data.
  const Case cases[] = {
      {"empty", [] { return std::vector<uint8_t>(); }},
      {"header only", [&] { return std::vector<uint8_t>(good.begin(), good.begin() + RasterCache::kHeaderSize); }},
      {"one byte short", [&] { return std::vector<uint8_t>(good.begin(), good.end() - 1); }},
      {"one byte long", [&] { auto f = good; f.push_back(0); return f; }},
      {"magic", [&] { return changed(0); }},
      {"format version", [&] { return changed(8); }},
      {"width", [&] { return changed(12); }},
      {"height", [&] { return changed(16); }},
      {"build", [&] { return changed(24); }},
      {"content hash", [&] { return changed(32); }},
      {"checksum", [&] { return changed(40); }},
      {"a pixel", [&] { return changed(good.size() - 3); }},
      {"another size's raster", [&] { return RasterCache::Encode(*SolidRaster(6, 8, 0, 255, 0), hash); }},
      {"a text file", [] { const std::string t = "not a raster\n"; return std::vector<uint8_t>(t.begin(), t.end()); }},
  };
  fs::create_directories(m_folder);
  for (const Case& c : cases) {
    WriteAll(PathOf(svg), c.make());
    EXPECT_EQ(Draw(svg), kRed) << c.what;
    // Red on screen is not enough: a cache that refused the bad file but left it in place would
    // rasterise on every later draw.
    const SurfacePtr replaced = RasterCache::Decode(ReadAll(PathOf(svg)), hash, 8, 6);
    ASSERT_NE(replaced, nullptr) << c.what;
    EXPECT_EQ(TopLeft(replaced.get()), kRed) << c.what;
  }
  // The unchanged file itself is trusted, so each case above fails on its one change alone.
  WriteAll(PathOf(svg), good);
  EXPECT_EQ(Draw(svg), kGreen);
}

TEST_F(RasterCacheTest, AnUnwritableFolderOnlyCostsRasterisingAgain) {
  // A folder below a plain file can never be made, whoever runs the test.
  fs::create_directories(m_folder);
  WriteAll((m_folder / "file").string(), {1});
  const auto cache = std::make_shared<RasterCache>((m_folder / "file" / "cache").string());
  // Takes the place of the cache from SetUp; TearDown uninstalls whichever one is current.
  RasterCache::InstallShared(cache);
  const auto svg = Svg("red");
  EXPECT_EQ(Draw(svg), kRed);
  // The first draw could store nothing, so this one meets the same failure again and must still
  // give the picture.
  EXPECT_EQ(Draw(svg), kRed);
  EXPECT_FALSE(cache->Store(svg, *SolidRaster(8, 6, 255, 0, 0)));
  EXPECT_EQ(FilesInFolder(), std::vector<std::string>{"file"});
}

TEST_F(RasterCacheTest, WithNoCacheInstalledNothingIsWritten) {
  RasterCache::InstallShared(nullptr);
  EXPECT_EQ(Draw(Svg("red")), kRed);
  EXPECT_FALSE(fs::exists(m_folder));
}

TEST(RasterCacheFolder, FollowsTheSettingThenTheCacheHomeThenHome) {
  struct Case {
    const char* setting;
    const char* cacheHome;
    const char* home;
    std::string expected;
  };
  // The setting comes first and is used as it stands, with no "brackmere" added; "off" and "0"
  // give an empty folder name. A trailing slash on the cache home is not doubled.
  const Case cases[] = {
      {nullptr, "/xdg/cache/", "/home/p", "/xdg/cache/brackmere"},
      {nullptr, "relative/cache", "/home/p", "/home/p/.cache/brackmere"},  // a relative one is ignored
      {nullptr, nullptr, "/home/p", "/home/p/.cache/brackmere"},
      {nullptr, nullptr, nullptr, ""},
      {"off", "/xdg/cache", "/home/p", ""},
      {"0", "/xdg/cache", "/home/p", ""},
      {"/elsewhere/rasters", "/xdg/cache", "/home/p", "/elsewhere/rasters"},
  };
  // Copies the value, since later setenv calls may invalidate getenv's pointer, and keeps unset
  // apart from set but empty.
  auto keep = [](const char* name) -> std::optional<std::string> {
    const char* v = std::getenv(name);
    return v ? std::optional<std::string>(v) : std::nullopt;
  };
  auto put = [](const char* name, const std::optional<std::string>& v) {
    if (v) ::setenv(name, v->c_str(), 1);
    else ::unsetenv(name);
  };
  // Saved before the loop changes them and put back after it. The loop uses EXPECT, not ASSERT, so
  // a failed case cannot return early and leave the process with a false HOME.
  const auto setting = keep("BRACKMERE_RASTER_CACHE"), cacheHome = keep("XDG_CACHE_HOME"), home = keep("HOME");
  for (const Case& c : cases) {
    // Each case sets or unsets all three variables, so nothing carries over from the case before.
    put("BRACKMERE_RASTER_CACHE", c.setting ? std::optional<std::string>(c.setting) : std::nullopt);
    put("XDG_CACHE_HOME", c.cacheHome ? std::optional<std::string>(c.cacheHome) : std::nullopt);
    put("HOME", c.home ? std::optional<std::string>(c.home) : std::nullopt);
    EXPECT_EQ(RasterCache::DefaultFolder(), c.expected) << (c.setting ? c.setting : "-") << " " << (c.cacheHome ? c.cacheHome : "-");
  }
  put("BRACKMERE_RASTER_CACHE", setting);
  put("XDG_CACHE_HOME", cacheHome);
  put("HOME", home);
}
