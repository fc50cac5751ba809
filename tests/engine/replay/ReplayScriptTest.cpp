// Parsing replay scripts: every step form, comments, and errors that name their line.
#include <gtest/gtest.h>

#include "engine/replay/ReplayScript.h"

using namespace Engine;
using Kind = ReplayStep::Kind;

// Hands short scripts to ParseReplay and checks the steps and errors that come back, with no
// application running. A well-formed line adds one step; a malformed one adds one error and no
// step, and the lines around it are still parsed. All kinds share one step record, so a field such
// as path or seconds means something only together with the step's kind. The tests check that
// errors are empty before they index steps, since a rejected line would shift every later index.
TEST(ReplayScript, ParsesEveryStepForm) {
  const auto r = ParseReplay(
      "# a comment\n"
      "tap Canvas/Play\n"
      "\n"
      "tap-at 960 540\n"
      "drag Canvas/Piece 100 -50\n"
      "drag Canvas/Piece 1 2 0.5   # slow\n"
      "type Ada Lovelace #1\n"
      "key enter\n"
      "wait 1.5\n"
      "frames 3\n"
      "expect-text Canvas/Title Hello, world\n"
      "expect-active Canvas/Panel\n"
      "expect-inactive Canvas/Popup\n"
      "expect-scene Menu\n"
      "screenshot menu.png\n"
      "tap-small Canvas/Dot\n"
      "drag-small Canvas/Dot 5 0\n"
      "expect-visible Canvas/Panel\n"
      "expect-hidden Canvas/Popup\n");
  ASSERT_TRUE(r.errors.empty()) << r.errors.front();
  // Nineteen lines go in; the comment and the blank line give no step, which leaves seventeen.
  ASSERT_EQ(r.steps.size(), 17u);
  EXPECT_EQ(r.steps[0].kind, Kind::Tap);
  EXPECT_EQ(r.steps[0].path, "Canvas/Play");
  // Skipped lines still count towards the numbering: the first step stands on the script's second
  // line.
  EXPECT_EQ(r.steps[0].line, 2);
  EXPECT_EQ(r.steps[1].kind, Kind::TapAt);
  EXPECT_FLOAT_EQ(r.steps[1].y, 540);
  // This drag gives no duration, so the parser fills in a quarter of a second.
  EXPECT_FLOAT_EQ(r.steps[2].seconds, 0.25f);
  EXPECT_FLOAT_EQ(r.steps[2].y, -50);
  EXPECT_FLOAT_EQ(r.steps[3].seconds, 0.5f);
  // A comment is cut even from free text: "Ada Lovelace #1" loses "#1" and the blank before it,
  // while the blank between the words stays.
  EXPECT_EQ(r.steps[4].text, "Ada Lovelace");
  // A step with a single word argument keeps it in path, even when it is a key name or, as in step
  // 12, a file name.
  EXPECT_EQ(r.steps[5].path, "enter");
  EXPECT_FLOAT_EQ(r.steps[6].seconds, 1.5f);
  EXPECT_EQ(r.steps[7].frames, 3);
  EXPECT_EQ(r.steps[8].path, "Canvas/Title");
  // Only the first word after expect-text is the path; the rest of the line is the text, its comma
  // and inner blank included.
  EXPECT_EQ(r.steps[8].text, "Hello, world");
  EXPECT_EQ(r.steps[12].path, "menu.png");
  // Only the small forms waive the fingertip's size.
  EXPECT_FALSE(r.steps[0].anySize);
  EXPECT_FALSE(r.steps[2].anySize);
  // The small forms have no kind of their own: they parse to Tap and Drag and differ in anySize
  // alone.
  EXPECT_EQ(r.steps[13].kind, Kind::Tap);
  EXPECT_TRUE(r.steps[13].anySize);
  EXPECT_EQ(r.steps[14].kind, Kind::Drag);
  EXPECT_TRUE(r.steps[14].anySize);
  EXPECT_FLOAT_EQ(r.steps[14].x, 5);
  EXPECT_EQ(r.steps[15].kind, Kind::ExpectVisible);
  EXPECT_EQ(r.steps[16].kind, Kind::ExpectHidden);
  EXPECT_EQ(r.steps[16].path, "Canvas/Popup");
}

TEST(ReplayScript, ADragPathHoldsItsPointsInTurnAndEndsOnTheLast) {
  const auto r = ParseReplay("drag-path Canvas/Ring 1.5 100 0 100 -40.5 -20 60\ndrag Canvas/P 7 8\n");
  ASSERT_TRUE(r.errors.empty()) << r.errors.front();
  ASSERT_EQ(r.steps.size(), 2u);
  EXPECT_EQ(r.steps[0].kind, Kind::Drag);
  EXPECT_EQ(r.steps[0].path, "Canvas/Ring");
  EXPECT_FLOAT_EQ(r.steps[0].seconds, 1.5f);
  // The numbers after the seconds are taken in pairs, so six of them make three points. Each is an
  // offset from where the drag starts, not from the point before it.
  EXPECT_EQ(r.steps[0].points, (std::vector<Vec2>{{100, 0}, {100, -40.5f}, {-20, 60}}));
  // x and y repeat the last point, so code that needs only the end of a drag can read them for
  // either form.
  EXPECT_FLOAT_EQ(r.steps[0].x, -20);
  EXPECT_FLOAT_EQ(r.steps[0].y, 60);
  EXPECT_FALSE(r.steps[0].anySize);
  // A plain drag is a path of one point.
  EXPECT_EQ(r.steps[1].points, (std::vector<Vec2>{{7, 8}}));
}

TEST(ReplayScript, BadLinesAreReportedWithTheirNumbers) {
  struct Case {
    const char* line;
    const char* problem;
  };
  // The malformed forms come first, then numbers that parse but are not finite or lie out of
  // range. "frames 10000001" is one past the largest count, and "10 0 20" leaves a point without
  // its DY. A line with two faults, such as "tap-at a b", still gives a single error.
  const Case cases[] = {
      {"jump Canvas", "unknown step 'jump'"},
      {"tap", "tap takes one argument"},
      {"tap-at 1", "tap-at takes two numbers"},
      {"tap-at a b", "tap-at takes two numbers"},
      {"drag Canvas/P 1", "drag takes PATH DX DY"},
      {"drag-small Canvas/P", "drag-small takes PATH DX DY"},
      {"tap-small", "tap-small takes one argument"},
      {"expect-visible", "expect-visible takes one argument"},
      {"wait -1", "wait takes a number"},
      {"frames 2.5", "frames takes a whole number"},
      {"type", "type needs a text"},
      {"expect-text", "expect-text takes PATH TEXT"},
      {"expect-value Canvas/Slider", "expect-value takes PATH VALUE"},
      {"expect-value Canvas/Slider half", "expect-value takes PATH VALUE"},
      // Every number is finite and bounded: a frame count beyond int's range was once converted
      // anyway (undefined), and infinite or huge times and points are slips, not steps.
      {"frames 6666e6", "frames takes a whole number"},
      {"frames -5e9", "frames takes a whole number"},
      {"frames inf", "frames takes a whole number"},
      {"frames nan", "frames takes a whole number"},
      {"frames 10000001", "frames takes a whole number"},
      {"wait inf", "wait takes a number"},
      {"wait nan", "wait takes a number"},
      {"wait 1e30", "wait takes a number"},
      {"drag Canvas/P 1 2 inf", "drag takes PATH DX DY"},
      {"drag Canvas/P 1 2 1e9", "drag takes PATH DX DY"},
      {"drag Canvas/P nan 2", "drag takes PATH DX DY"},
      {"drag-small Canvas/P 1 -inf", "drag-small takes PATH DX DY"},
      {"tap-at inf 540", "tap-at takes two numbers"},
      {"tap-at 960 -1e38", "tap-at takes two numbers"},
      {"expect-value Canvas/Slider nan", "expect-value takes PATH VALUE"},
      {"drag-path Canvas/P 0.5", "drag-path takes PATH SECONDS DX DY"},
      {"drag-path Canvas/P 0.5 10", "drag-path takes PATH SECONDS DX DY"},
      {"drag-path Canvas/P 0.5 10 0 20", "drag-path takes PATH SECONDS DX DY"},
      {"drag-path Canvas/P inf 10 0", "drag-path takes PATH SECONDS DX DY"},
      {"drag-path Canvas/P 0.5 10 0 nan 5", "drag-path takes PATH SECONDS DX DY"},
      {"drag-path Canvas/P 0.5 10 0 5 2e6", "drag-path takes PATH SECONDS DX DY"},
  };
  for (const Case& c : cases) {
    const auto r = ParseReplay(std::string("frames 1\n") + c.line + "\n");
    ASSERT_EQ(r.errors.size(), 1u) << c.line;
    EXPECT_NE(r.errors[0].find("line 2: "), std::string::npos) << r.errors[0];
    EXPECT_NE(r.errors[0].find(c.problem), std::string::npos) << r.errors[0];
    EXPECT_EQ(r.steps.size(), 1u);
  }
}

TEST(ReplayScript, NumbersAtTheirBoundsAreSteps) {
  // The bounds themselves are allowed, and distances are bounded alike on both sides of zero.
  // "1e3" passes as a frame count because its value is whole, however it is written.
  const auto r = ParseReplay("frames 10000000\nframes 1e3\nwait 100000\ndrag Canvas/P -1e6 1e6 100000\n");
  ASSERT_TRUE(r.errors.empty()) << r.errors.front();
  ASSERT_EQ(r.steps.size(), 4u);
  EXPECT_EQ(r.steps[0].frames, MaxReplayFrames);
  EXPECT_EQ(r.steps[1].frames, 1000);
  EXPECT_FLOAT_EQ(r.steps[2].seconds, MaxReplaySeconds);
  EXPECT_FLOAT_EQ(r.steps[3].x, -MaxReplayDistance);
  EXPECT_FLOAT_EQ(r.steps[3].y, MaxReplayDistance);
}

// "#" starts a comment after any blank that trimming takes, a carriage return too: a text left
// starting with "#" could not be written back as a step.
TEST(ReplayScript, CommentsStartAfterEveryBlank) {
  // Three lines, three outcomes: the first keeps its path with an empty text, the second has
  // nothing left to type and is an error, and the third keeps its "#" because no blank stands
  // before it.
  const auto r = ParseReplay("expect-text Canvas/T \r# a note\ntype \r#x\ntype a#b\n");
  ASSERT_EQ(r.errors.size(), 1u);
  EXPECT_NE(r.errors[0].find("line 2: type needs a text"), std::string::npos) << r.errors[0];
  ASSERT_EQ(r.steps.size(), 2u);
  EXPECT_EQ(r.steps[0].path, "Canvas/T");
  // An empty text is valid here, though type refuses one: a script can expect a label to be empty.
  EXPECT_EQ(r.steps[0].text, "");
  EXPECT_EQ(r.steps[1].text, "a#b");
}
