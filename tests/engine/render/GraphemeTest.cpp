// Grapheme clusters: what a reader counts as one character, by the segmentation rules the
// segmenter implements, and the steps backwards and forwards over them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/render/Grapheme.h"

using namespace Engine;

namespace {

// Checks cluster splitting forwards, stepping backwards, cutting to a number of clusters, and the
// strict UTF-8 decoder. Clusters takes each returned offset as the start of the next piece, so the
// pieces joined give back the text, and its loop ends only if the boundary moves forward each
// time.
std::vector<std::string> Clusters(std::string_view text) {
  std::vector<std::string> out;
  for (size_t at = 0; at < text.size();) {
    const size_t next = NextGraphemeBoundary(text, at);
    out.emplace_back(text.substr(at, next - at));
    at = next;
  }
  return out;
}

}  // namespace

TEST(Grapheme, ClustersFollowTheSegmentationRules) {
  struct Case {
    const char* what;
    std::string text;
    std::vector<std::string> clusters;
  };
  // Regional indicators pair from the left, so five of them give two pairs and a single. The split
  // literal in the last case keeps b out of the hex escape, which would otherwise take it as
  // another digit.
  const Case cases[] = {
      {"CR LF is one", "a\r\nb", {"a", "\r\n", "b"}},
      {"a control stands alone, a mark after it too", "\t\u0301", {"\t", "\u0301"}},
      {"marks extend a letter", "e\u0301\u0323x", {"e\u0301\u0323", "x"}},
      {"a spacing mark joins (Devanagari)", "\u0915\u093F", {"\u0915\u093F"}},
      {"a variation selector joins", "\u2764\uFE0F!", {"\u2764\uFE0F", "!"}},
      {"skin tone joins its emoji", "\U0001F44B\U0001F3FD", {"\U0001F44B\U0001F3FD"}},
      {"ZWJ joins pictographs", "\U0001F469\u200D\U0001F469\u200D\U0001F467", {"\U0001F469\u200D\U0001F469\u200D\U0001F467"}},
      {"ZWJ after a letter does not join the next pictograph", "a\u200D\U0001F467", {"a\u200D", "\U0001F467"}},
      {"regional indicators pair up", "\U0001F1EB\U0001F1F7\U0001F1E9\U0001F1EA\U0001F1EE",
       {"\U0001F1EB\U0001F1F7", "\U0001F1E9\U0001F1EA", "\U0001F1EE"}},
      {"Hangul jamo form a syllable", "\u1100\u1161\u11A8\uAC00", {"\u1100\u1161\u11A8", "\uAC00"}},
      {"a precomposed LV syllable takes a final", "\uAC00\u11A8\uAC01\u11A8", {"\uAC00\u11A8", "\uAC01\u11A8"}},
      {"ideographs stand alone", "日本", {"日", "本"}},
      {"a stray byte is one", "a\x80" "b", {"a", "\x80", "b"}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Clusters(c.text), c.clusters) << c.what;
    EXPECT_EQ(GraphemeCount(c.text), c.clusters.size()) << c.what;
  }
}

TEST(Grapheme, StepsBackAndCutsAtClusterBoundaries) {
  const std::string text = "ae\u0301\U0001F1EB\U0001F1F7";
  const size_t end = text.size();
  // Offsets are in bytes: a takes 1, e with its accent 3 and the two indicators 4 each, 12 in all.
  // Stepping back from 12 gives 4, and from 4 gives 1.
  const size_t flag = PreviousGraphemeBoundary(text, end);
  EXPECT_EQ(text.substr(flag), "\U0001F1EB\U0001F1F7");
  EXPECT_EQ(text.substr(PreviousGraphemeBoundary(text, flag), flag - PreviousGraphemeBoundary(text, flag)), "e\u0301");
  EXPECT_EQ(PreviousGraphemeBoundary(text, 0), 0u);
  EXPECT_EQ(FirstGraphemes(text, 2), "ae\u0301");
  // Asking for more clusters than the three present returns the whole text.
  EXPECT_EQ(FirstGraphemes(text, 10), text);
  EXPECT_EQ(NextGraphemeBoundary(text, end), end);
}

TEST(Grapheme, StrictDecodingTellsMalformedBytesFromCharacters) {
  struct Case {
    std::string bytes;
    bool valid;
    uint32_t codePoint;
    size_t length;
  };
  const Case cases[] = {
      {"A", true, 'A', 1},        {"\xC3\xA9", true, 0xE9, 2},      {"\xEF\xBF\xBD", true, 0xFFFD, 3},
      {"\xC0\xAF", false, 0xFFFD, 1},  // overlong
      {"\xED\xA0\x80", false, 0xFFFD, 1},  // surrogate
      {"\xF4\x90\x80\x80", false, 0xFFFD, 1},  // past U+10FFFF
      {"\xE8\xB0", false, 0xFFFD, 1},  // cut off
  };
  for (const Case& c : cases) {
    // pos is both input and output. A rejected sequence moves it by one byte however long the
    // sequence is, so F4 90 80 80 ends at 1, while the valid EF BF BD ends at 3. Both yield
    // U+FFFD, so the code point alone cannot tell them apart.
    size_t pos = 0;
    uint32_t cp = 0;
    EXPECT_EQ(DecodeValidUtf8(c.bytes, pos, cp), c.valid) << c.bytes;
    EXPECT_EQ(cp, c.codePoint) << c.bytes;
    EXPECT_EQ(pos, c.length) << c.bytes;
  }
}
