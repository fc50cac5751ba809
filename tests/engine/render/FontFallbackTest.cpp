// Characters a font lacks: split into runs for the fallback font, measured and drawn with it,
// wrapped and fitted by those measures, combining marks kept with their character, and what
// happens when no fallback font is installed.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/render/Font.h"
#include "engine/render/TextLayout.h"

using namespace Engine;

namespace {

constexpr int kSize = 32;
const std::string kChinese = "守塔人的灯熄灭了";
const std::string kRussian = "ру\u0301сский";

struct Fallback : ::testing::Test {
  void SetUp() override {
    if (!std::filesystem::exists(Font::kFallbackPath)) GTEST_SKIP() << "no fallback font at " << Font::kFallbackPath;
    Font::SetFallbackPath(Font::kFallbackPath, Font::kFallbackFaceIndex);
  }
  void TearDown() override { Font::SetFallbackPath(Font::kFallbackPath, Font::kFallbackFaceIndex); }

  struct RunView {
    std::string text;
    bool fallback;
    bool operator==(const RunView&) const = default;
  };
  std::vector<RunView> Runs(const std::string& text) const {
    std::vector<RunView> out;
    for (const Font::Run& run : font.SplitRuns(text, kSize)) out.push_back({std::string(run.text), run.fallback});
    return out;
  }
  // The columns of a surface that hold any ink.
  static std::vector<bool> InkColumns(SDL_Surface* surface) {
    std::vector<bool> ink(surface->w, false);
    SDL_LockSurface(surface);
    for (int y = 0; y < surface->h; ++y) {
      const auto* row = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(surface->pixels) + y * surface->pitch);
      for (int x = 0; x < surface->w; ++x) {
        uint8_t r, g, b, a;
        SDL_GetRGBA(row[x], surface->format, &r, &g, &b, &a);
        if (a > 0) ink[x] = true;
      }
    }
    SDL_UnlockSurface(surface);
    return ink;
  }

  const Font& font = *Font::Default();
};

void PrintTo(const Fallback::RunView& run, std::ostream* os) { *os << (run.fallback ? "fallback:" : "primary:") << run.text; }

}  // namespace

TEST_F(Fallback, LinesAreSplitWhereThePrimaryFontLacksCharacters) {
  using R = RunView;
  EXPECT_EQ(Runs("Brackmere"), (std::vector<R>{{"Brackmere", false}}));
  EXPECT_EQ(Runs("Lamp: 灯塔, ok"), (std::vector<R>{{"Lamp: ", false}, {"灯塔", true}, {", ok", false}}));
  EXPECT_EQ(Runs("読み込み中…"), (std::vector<R>{{"読み込み中", true}, {"…", false}}));
  // Cyrillic and its combining accent are in the primary font: one run.
  EXPECT_EQ(Runs(kRussian), (std::vector<R>{{kRussian, false}}));
  // A combining mark stays with the character it sits on, whichever font that is.
  EXPECT_EQ(Runs("中\u0301a"), (std::vector<R>{{"中\u0301", true}, {"a", false}}));
  EXPECT_EQ(Runs(""), std::vector<R>{});
}

TEST_F(Fallback, MeasuringAndDrawingAgreeOnMixedLines) {
  const Font& fallback = *Font::Fallback();
  // Ideographs are a full em wide in the fallback font, and far wider than the primary's boxes.
  EXPECT_EQ(font.MeasureWidth("中文", kSize), fallback.MeasureWidth("中文", kSize));
  EXPECT_GE(font.MeasureWidth("中文", kSize), 2 * kSize - 2);
  EXPECT_EQ(font.MeasureWidth("ab中文cd", kSize),
            font.MeasureWidth("ab", kSize) + fallback.MeasureWidth("中文", kSize) + font.MeasureWidth("cd", kSize));

  for (const std::string& text : {std::string("Brackmere 灯塔の明かり。"), kChinese, kRussian, std::string("Loading…")}) {
    SCOPED_TRACE(text);
    SDL_Surface* line = font.RenderLine(text, kSize, SDL_Color{255, 255, 255, 255});
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(line->w, font.MeasureWidth(text, kSize));
    EXPECT_EQ(line->h, font.LineHeight(kSize));
    SDL_FreeSurface(line);
  }
}

TEST_F(Fallback, EveryIdeographOfALineIsDrawn) {
  // Eight ideographs of one em each: every eighth of the line has ink.
  SDL_Surface* line = font.RenderLine(kChinese, kSize, SDL_Color{0, 0, 0, 255});
  ASSERT_NE(line, nullptr);
  const std::vector<bool> ink = InkColumns(line);
  const int cell = line->w / 8;
  for (int i = 0; i < 8; ++i) {
    bool any = false;
    for (int x = i * cell; x < (i + 1) * cell; ++x) any = any || ink[x];
    EXPECT_TRUE(any) << "character " << i;
  }
  SDL_FreeSurface(line);
}

TEST_F(Fallback, TextWithoutSpacesWrapsBetweenCharactersByTheFallbackMeasures) {
  const float width = static_cast<float>(font.MeasureWidth("守塔人", kSize)) + 1.0f;
  TextLayoutSettings settings;
  settings.fontSize = kSize;
  const TextBlock block = LayOutText(font, kChinese, {width, 1000.0f}, settings);
  std::vector<std::string> lines;
  for (const TextLine& line : block.lines) {
    lines.push_back(line.text);
    EXPECT_LE(line.rect.width, width);
    EXPECT_EQ(line.rect.width, static_cast<float>(font.MeasureWidth(line.text, kSize)));
  }
  EXPECT_EQ(lines, (std::vector<std::string>{"守塔人", "的灯熄", "灭了"}));

  // Best fit shrinks the unwrapped line until its fallback-measured width fits.
  settings.wrap = false;
  settings.bestFit = true;
  settings.minSize = 4;
  const TextBlock fitted = LayOutText(font, kChinese, {static_cast<float>(4 * kSize), 1000.0f}, settings);
  EXPECT_TRUE(fitted.fits);
  EXPECT_LE(fitted.width, 4.0f * kSize);
  EXPECT_LE(fitted.fontSize, kSize / 2);
}

TEST_F(Fallback, AWordCutBelowTheFloorIsNeverCutInFrontOfACombiningMark) {
  // Room for two letters only and no smaller size allowed: "ру́" must stay together with its accent.
  const float width = static_cast<float>(font.MeasureWidth("ру\u0301", kSize)) + 1.0f;
  TextLayoutSettings settings;
  settings.fontSize = kSize;
  settings.minSize = kSize;
  const TextBlock block = LayOutText(font, kRussian, {width, 1000.0f}, settings);
  EXPECT_TRUE(block.brokeInsideWord);
  ASSERT_GE(block.lines.size(), 2u);
  EXPECT_EQ(block.lines[0].text, "ру\u0301");
  std::string joined;
  for (const TextLine& line : block.lines) {
    size_t pos = 0;
    EXPECT_FALSE(ExtendsGrapheme(DecodeUtf8(line.text, pos))) << line.text;
    joined += line.text;
  }
  EXPECT_EQ(joined, kRussian);
}

TEST(FontWithoutFallback, MissingCharactersStillDrawAsBoxesAndOneWarningIsLogged) {
  LogCapture log;
  Font::SetFallbackPath("/nonexistent/NoSuchFont.ttc");
  const Font& font = *Font::Default();
  const int width = font.MeasureWidth("中文", kSize);
  EXPECT_GT(width, 0);
  SDL_Surface* line = font.RenderLine("灯 lamp 灯", kSize, SDL_Color{255, 255, 255, 255});
  ASSERT_NE(line, nullptr);
  EXPECT_EQ(line->w, font.MeasureWidth("灯 lamp 灯", kSize));
  SDL_FreeSurface(line);
  EXPECT_EQ(font.SplitRuns("灯 lamp", kSize).size(), 1u);
  EXPECT_EQ(log.Count(LogLevel::Warning), 1);
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "NoSuchFont.ttc"));
  // Text the font has needs no fallback and logs nothing.
  log.Clear();
  Font::SetFallbackPath("/nonexistent/NoSuchFont.ttc");
  EXPECT_GT(font.MeasureWidth("Brackmere ру\u0301сский", kSize), 0);
  EXPECT_EQ(log.Count(LogLevel::Warning), 0);
  Font::SetFallbackPath(Font::kFallbackPath, Font::kFallbackFaceIndex);
}

TEST(Utf8, DecodesCodePointsAndReplacesMalformedSequences) {
  struct Case {
    std::string bytes;
    std::vector<uint32_t> codePoints;
  };
  const Case cases[] = {
      {"a", {'a'}},
      {"é", {0xE9}},
      {"灯", {0x706F}},
      {"\xF0\x9F\x94\xA6", {0x1F526}},
      {"\xE7\x81", {0xFFFD}},           // cut off
      {"\x81" "a", {0xFFFD, 'a'}},      // a stray continuation byte
      {"\xC0\xAF", {0xFFFD, 0xFFFD}},   // C0 is never a lead byte
      {"\xE0\x80\xAF", {0xFFFD}},       // overlong
      {"\xED\xA0\x80", {0xFFFD}},       // a surrogate
      {"\xE7" "ab", {0xFFFD}},          // a lead whose continuation is missing
  };
  for (const Case& c : cases) {
    std::vector<uint32_t> decoded;
    for (size_t pos = 0; pos < c.bytes.size();) decoded.push_back(DecodeUtf8(c.bytes, pos));
    EXPECT_EQ(decoded, c.codePoints) << c.bytes;
  }
}
