// Fonts and text layout without a renderer: wrapping, line breaks, alignment, spacing and best fit.
// Box sizes are taken from the font's own measures, so the tests do not depend on its metrics.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/render/Font.h"
#include "engine/render/TextLayout.h"

using namespace Engine;

namespace {

const std::string kFixtures = std::string(BRACKMERE_TEST_FIXTURES) + "/ui/";
constexpr int kSize = 20;

std::vector<std::string> Texts(const TextBlock& block) {
  std::vector<std::string> out;
  for (const TextLine& line : block.lines) out.push_back(line.text);
  return out;
}

struct Layout : ::testing::Test {
  const Font& font = *Font::Default();
  float Width(const std::string& text, int size = kSize) const {
    return static_cast<float>(font.MeasureWidth(text, size));
  }
  TextBlock Lay(const std::string& text, Vec2 box, TextLayoutSettings s = {}) const {
    if (s.fontSize == TextLayoutSettings{}.fontSize) s.fontSize = kSize;
    return LayOutText(font, text, box, s);
  }
};

}  // namespace

TEST(Font, MissingFileIsReportedOnceAndTheDefaultStandsIn) {
  LogCapture log;
  const auto first = Font::FromFile(kFixtures + "no-such-font.ttf");
  const auto second = Font::FromFile(kFixtures + "no-such-font.ttf");
  EXPECT_EQ(first, Font::Default());
  EXPECT_EQ(second, Font::Default());
  EXPECT_EQ(log.Count(LogLevel::Error), 1);
  EXPECT_TRUE(log.Contains(LogLevel::Error, "no-such-font.ttf"));
  EXPECT_GT(first->MeasureWidth("abc", kSize), 0);
}

TEST(Font, FilesAreSharedAndLoaderRefusesWhatIsNotAFont) {
  const std::string path = "/usr/share/fonts/truetype/dejavu/DejaVuSansMono.ttf";
  const auto a = Font::FromFile(path);
  EXPECT_EQ(Font::FromFile(path), a);
  EXPECT_EQ(a->GetPath(), path);
  // A monospaced font: every glyph has the same advance.
  EXPECT_EQ(a->MeasureWidth("iiii", kSize), a->MeasureWidth("MMMM", kSize));

  LogCapture log;
  EXPECT_EQ(Font::LoadFile(kFixtures + "not-a-font.ttf"), nullptr);
  EXPECT_TRUE(log.Contains(LogLevel::Error, "not-a-font.ttf"));
  EXPECT_NE(Font::LoadFile(path), nullptr);
}

TEST(Font, SizesAreMeasuredApartAndClamped) {
  const Font& font = *Font::Default();
  EXPECT_GT(font.MeasureWidth("Hello", 40), font.MeasureWidth("Hello", 20));
  EXPECT_GT(font.LineHeight(40), font.LineHeight(20));
  EXPECT_EQ(font.MeasureWidth("", 20), 0);
  EXPECT_NE(font.AtSize(0), nullptr);  // clamped to 1
  EXPECT_EQ(font.AtSize(100000), font.AtSize(Font::kMaxPixelSize));
}

TEST_F(Layout, WrapsAtSpacesToTheBoxWidth) {
  const float width = Width("aaa bbb") + 1;
  const TextBlock block = Lay("aaa bbb ccc ddd eee", {width, 1000});
  EXPECT_EQ(Texts(block), (std::vector<std::string>{"aaa bbb", "ccc ddd", "eee"}));
  for (const TextLine& line : block.lines) EXPECT_LE(line.rect.width, width);
  EXPECT_TRUE(block.fits);
}

TEST_F(Layout, ExplicitLineBreaksAndEmptyLinesAreKept) {
  EXPECT_EQ(Texts(Lay("one\n\ntwo\r\nthree", {1000, 1000})),
            (std::vector<std::string>{"one", "", "two", "three"}));
  EXPECT_TRUE(Lay("", {1000, 1000}).lines.empty());
  EXPECT_EQ(Lay("", {1000, 1000}).height, 0.0f);
}

TEST_F(Layout, AWordWiderThanTheBoxShrinksTheTextInsteadOfBeingCut) {
  // Best fit or not, the word stays whole on a line of its own at a smaller size.
  const std::string word = "abcdefghijklmnop";
  const float width = Width("abcd") + 1;
  for (const bool bestFit : {false, true}) {
    TextLayoutSettings s;
    s.bestFit = bestFit;
    s.minSize = 2;
    const TextBlock block = Lay("xy " + word, {width, 1000}, s);
    EXPECT_LT(block.fontSize, kSize) << bestFit;
    EXPECT_FALSE(block.brokeInsideWord);
    EXPECT_TRUE(block.fits);
    EXPECT_LE(static_cast<float>(font.MeasureWidth(word, block.fontSize)), width);
    // Shrinking only as far as the word needs: one size larger would not take it.
    EXPECT_GT(static_cast<float>(font.MeasureWidth(word, block.fontSize + 1)), width);
    ASSERT_FALSE(block.lines.empty());
    EXPECT_EQ(block.lines.back().text, word);
  }
  // The title-screen fault: one Russian word in a box a little too narrow.
  const std::string workshop = "Мастерская";
  const TextBlock title = Lay(workshop, {Width("Мастерск"), 1000});
  EXPECT_EQ(Texts(title), (std::vector<std::string>{workshop}));
  EXPECT_FALSE(title.IsMisfit());
}

TEST_F(Layout, OnlyBelowTheFloorIsAWordCutBetweenCharacters) {
  const std::string word = "abcdefghijklmnop";
  const float width = Width("abcd") + 1;
  TextLayoutSettings s;
  s.minSize = kSize;  // no room to shrink
  const TextBlock block = Lay("xy " + word, {width, 1000}, s);
  EXPECT_TRUE(block.brokeInsideWord);
  EXPECT_TRUE(block.IsMisfit());
  ASSERT_GE(block.lines.size(), 4u);
  EXPECT_EQ(block.lines[0].text, "xy");
  std::string joined;
  for (size_t i = 1; i < block.lines.size(); ++i) {
    EXPECT_LE(block.lines[i].rect.width, width);
    joined += block.lines[i].text;
  }
  EXPECT_EQ(joined, word);

  // Even a box narrower than one glyph moves on by one character per line.
  EXPECT_EQ(Texts(Lay("abc", {1, 1000}, s)), (std::vector<std::string>{"a", "b", "c"}));
}

TEST_F(Layout, LinesBreakWhereTheLanguageAllows) {
  struct Case {
    const char* what;
    std::string text;
    std::string room;  // the widest line the box takes
    std::vector<std::string> lines;
  };
  const Case cases[] = {
      {"after a hyphen", "well-known", "well-kn", {"well-", "known"}},
      {"between ideographs", "日本語の文章", "日本語", {"日本語", "の文章"}},
      // A full stop never starts a line: the ideograph before it goes down with it.
      {"not before a full stop", "日本語。", "日本語", {"日本", "語。"}},
      {"not inside a number", "room 1,000", "room 1,0", {"room", "1,000"}},
      {"not before an exclamation mark", "Va bene !", "Va bene", {"Va", "bene !"}},
      // Flags (pairs of regional indicators) once aborted the line breaker: they break like a word.
      {"flags as a word", "Ann \xF0\x9F\x87\xAB\xF0\x9F\x87\xB7\xF0\x9F\x87\xA9\xF0\x9F\x87\xAA",
       "Ann \xF0\x9F\x87\xAB\xF0\x9F\x87\xB7",
       {"Ann", "\xF0\x9F\x87\xAB\xF0\x9F\x87\xB7\xF0\x9F\x87\xA9\xF0\x9F\x87\xAA"}},
  };
  for (const Case& c : cases) {
    const TextBlock block = Lay(c.text, {Width(c.room) + 1, 1000});
    EXPECT_EQ(Texts(block), c.lines) << c.what;
    EXPECT_FALSE(block.IsMisfit()) << c.what;
    EXPECT_EQ(block.fontSize, kSize) << c.what;
  }
}

// Line breaking allows a break between a space and a mark on it; to a reader they are one character,
// so the line does not start with the mark alone.
TEST_F(Layout, NoBreakBetweenASpaceAndItsMark) {
  const std::string mark = "\xCC\x81";
  // Room for "ab" and not for what follows: the text shrinks rather than break there.
  const TextBlock block = Lay("ab " + mark + "cd", {Width("ab " + mark) + 1, 1000});
  ASSERT_FALSE(block.lines.empty());
  EXPECT_EQ(block.lines[0].text, "ab " + mark + "cd");
  EXPECT_LT(block.fontSize, kSize);
}

TEST_F(Layout, BreaksNeverSplitAMultiByteCharacter) {
  const std::string text = "ÉéÆøßЖЖжж日本語の文章";
  const TextBlock block = Lay(text, {Width("日本") + 1, 1000});
  ASSERT_GT(block.lines.size(), 2u);
  std::string joined;
  for (const TextLine& line : block.lines) {
    ASSERT_FALSE(line.text.empty());
    // A line starts on a lead byte and ends with a complete sequence.
    EXPECT_NE(static_cast<unsigned char>(line.text[0]) & 0xC0, 0x80) << line.text;
    size_t end = 0;
    while (end < line.text.size()) end += Utf8SequenceLength(static_cast<unsigned char>(line.text[end]));
    EXPECT_EQ(end, line.text.size()) << line.text;
    joined += line.text;
  }
  EXPECT_EQ(joined, text);
  EXPECT_EQ(Utf8CodePointCount(text), 15u);
}

TEST_F(Layout, WithoutWrappingLinesOverflowAndDoNotFit) {
  TextLayoutSettings s;
  s.wrap = false;
  const TextBlock block = Lay("aaa bbb ccc", {Width("aaa"), 1000}, s);
  EXPECT_EQ(Texts(block), (std::vector<std::string>{"aaa bbb ccc"}));
  EXPECT_FALSE(block.fits);
}

TEST_F(Layout, HorizontalAlignmentPlacesEachLine) {
  const Vec2 box{300, 200};
  struct Case {
    HorizontalAlign align;
    float expectedX;  // for the line "ab"
  };
  const float w = Width("ab");
  const Case cases[] = {{HorizontalAlign::Left, 0}, {HorizontalAlign::Center, (300 - w) / 2}, {HorizontalAlign::Right, 300 - w}};
  for (const Case& c : cases) {
    TextLayoutSettings s;
    s.horizontal = c.align;
    const TextBlock block = Lay("ab\nabcdef", box, s);
    ASSERT_EQ(block.lines.size(), 2u);
    EXPECT_FLOAT_EQ(block.lines[0].rect.x, c.expectedX);
    EXPECT_FLOAT_EQ(block.lines[0].rect.width, w);
    // The longer line is aligned on its own.
    if (c.align == HorizontalAlign::Right) {
      EXPECT_FLOAT_EQ(block.lines[1].rect.XMax(), 300);
    }
    if (c.align == HorizontalAlign::Left) {
      EXPECT_FLOAT_EQ(block.lines[1].rect.x, 0);
    }
  }
}

TEST_F(Layout, VerticalAlignmentPlacesTheBlock) {
  const Vec2 box{300, 200};
  struct Case {
    VerticalAlign align;
    float expectedTop;
  };
  const float height = Lay("a\nb", box).height;
  const Case cases[] = {
      {VerticalAlign::Top, 200}, {VerticalAlign::Middle, (200 + height) / 2}, {VerticalAlign::Bottom, height}};
  for (const Case& c : cases) {
    TextLayoutSettings s;
    s.vertical = c.align;
    const TextBlock block = Lay("a\nb", box, s);
    ASSERT_EQ(block.lines.size(), 2u);
    EXPECT_FLOAT_EQ(block.lines[0].rect.YMax(), c.expectedTop);
    EXPECT_FLOAT_EQ(block.lines[1].rect.y, c.expectedTop - height);
  }
}

TEST_F(Layout, LineSpacingScalesTheDistanceBetweenLines) {
  const float lineHeight = static_cast<float>(font.LineHeight(kSize));
  const float skip = static_cast<float>(font.LineSkip(kSize));
  for (const float spacing : {1.0f, 2.0f, 0.5f}) {
    TextLayoutSettings s;
    s.lineSpacing = spacing;
    const TextBlock block = Lay("a\nb\nc", {300, 500}, s);
    ASSERT_EQ(block.lines.size(), 3u);
    EXPECT_FLOAT_EQ(block.lines[0].rect.y - block.lines[1].rect.y, skip * spacing);
    EXPECT_FLOAT_EQ(block.height, lineHeight + 2 * skip * spacing);
    EXPECT_FLOAT_EQ(block.lines[0].rect.height, lineHeight);
  }
}

TEST_F(Layout, BestFitTakesTheLargestSizeThatFits) {
  const std::string text = "The quick brown fox jumps over the lazy dog";
  const Vec2 box{200, 80};
  TextLayoutSettings s;
  s.fontSize = 60;
  s.bestFit = true;
  s.minSize = 8;
  const TextBlock block = LayOutText(font, text, box, s);
  EXPECT_TRUE(block.fits);
  EXPECT_GT(block.fontSize, 8);
  EXPECT_LT(block.fontSize, 60);
  EXPECT_LE(block.height, box.y + 0.5f);
  // One size larger no longer fits.
  TextLayoutSettings fixed = s;
  fixed.bestFit = false;
  fixed.fontSize = block.fontSize + 1;
  EXPECT_FALSE(LayOutText(font, text, box, fixed).fits);

  // Text that fits at the label's size keeps it; text that never fits gets the minimum.
  EXPECT_EQ(LayOutText(font, "hi", box, s).fontSize, 60);
  const TextBlock tooMuch = LayOutText(font, text + " " + text + " " + text, {40, 10}, s);
  EXPECT_EQ(tooMuch.fontSize, 8);
  EXPECT_FALSE(tooMuch.fits);
}
