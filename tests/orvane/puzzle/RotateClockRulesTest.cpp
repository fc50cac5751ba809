// The clock puzzle's rules: a table of holds (judged only when let go, on the circle, the leeways'
// edges included, wrap-around angles read onto the circle), a long hold that keeps the hands on the
// circle, bad states and holds refused, and the search setting the tower clock.
#include "orvane/puzzle/types/clock/RotateClockRules.h"

#include <gtest/gtest.h>

#include "tests/orvane/puzzle/RulesPositionTable.h"

namespace Orvane::Puzzle {
namespace {

// Twenty past eight, wanting five o'clock.
constexpr const char* kEightTwenty = R"({"hour":110,"minute":240,"answer":{"hour":210,"minute":0}})";

// Angles grow anticlockwise from twelve, so a later time has a smaller angle. The hour hand loses
// 30 degrees an hour and half a degree a minute, the minute hand 6 a minute: 8:20 gives 360 - 240
// - 10 = 110 and 360 - 120 = 240. Twelve must come out as 0, not 360.
TEST(RotateClockRulesTest, FaceTimesAsHandAngles) {
  const struct {
    int32_t hour, minute;
    float hourAngle, minuteAngle;
  } cases[] = {{12, 0, 0, 0}, {3, 0, 270, 0}, {5, 0, 210, 0}, {8, 20, 110, 240}, {6, 20, 170, 240}, {11, 45, 7.5f, 90}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.hour) + ":" + std::to_string(c.minute));
    EXPECT_FLOAT_EQ(ClockBoard::HourAngleOf(c.hour, c.minute), c.hourAngle);
    EXPECT_FLOAT_EQ(ClockBoard::MinuteAngleOf(c.minute), c.minuteAngle);
  }
}

// A hold turns the minute hand 400 degrees a second, and up raises both angles. Three seconds add
// 1200 and 100: 240 becomes 1440, which is 0, and 110 becomes 210. Half a second more leaves the
// hands at 200 and about 226.7, both off the answer. The rows at the edges fix the leeways at 10
// degrees for the hour and 20 for the minute.
TEST(RotateClockRulesTest, Positions) {
  // Seconds are continuous while the legal moves are only stops, so the table is run as sampled
  // and a hold that applies need not be listed. No row expects a refusal; holds that do not read
  // are in the bad-input table below.
  ExpectPositions(RotateClockRules(), {
      {"at its start", kEightTwenty, nullptr, false, false},
      {"up for three seconds takes twenty past eight back to five", kEightTwenty, R"({"hold":"up","seconds":3})", false, true},
      {"down takes the clock on, away from five", kEightTwenty, R"({"hold":"down","seconds":3})", false, false},
      {"held on past five: passing the answer does not count", kEightTwenty, R"({"hold":"up","seconds":3.5})", false, false},
      {"hands authored at the answer wait for a release",
       R"({"hour":210,"minute":0,"answer":{"hour":210,"minute":0}})", nullptr, false, false},
      {"a tap judges them where they stand",
       R"({"hour":210,"minute":0,"answer":{"hour":210,"minute":0}})", R"({"hold":"down","seconds":0})", false, true},
      {"both leeways' edges count",
       R"({"hour":220,"minute":20,"answer":{"hour":210,"minute":0}})", R"({"hold":"up","seconds":0})", false, true},
      {"half a degree past the hour's edge",
       R"({"hour":220.5,"minute":0,"answer":{"hour":210,"minute":0}})", R"({"hold":"up","seconds":0})", false, false},
      {"half a degree past the minute's edge",
       R"({"hour":210,"minute":339.5,"answer":{"hour":210,"minute":0}})", R"({"hold":"up","seconds":0})", false, false},
      {"the hour right is not enough",
       R"({"hour":210,"minute":180,"answer":{"hour":210,"minute":0}})", R"({"hold":"up","seconds":0})", false, false},
      {"a minute hand at 359.99997 meets an answer of 0",
       R"({"hour":210,"minute":359.99997,"answer":{"hour":210,"minute":0}})", R"({"hold":"up","seconds":0})", false, true},
      {"an hour hand at 2 meets an answer of 355",
       R"({"hour":2,"minute":0,"answer":{"hour":355,"minute":0}})", R"({"hold":"up","seconds":0})", false, true},
      {"an hour hand at 340 misses an answer of 355",
       R"({"hour":340,"minute":0,"answer":{"hour":355,"minute":0}})", R"({"hold":"up","seconds":0})", false, false},
      {"-450 reads as 270",
       R"({"hour":-450,"minute":0,"answer":{"hour":270,"minute":0}})", R"({"hold":"up","seconds":0})", false, true},
      {"720 reads as 0, and an answer of 360 as 0",
       R"({"hour":720,"minute":720,"answer":{"hour":360,"minute":0}})", R"({"hold":"up","seconds":0})", false, true},
      {"both hands turned up through 360: ten past twelve back to twelve",
       R"({"hour":355,"minute":300,"answer":{"hour":0,"minute":0}})", R"({"hold":"up","seconds":0.15})", false, true},
      {"a hold on a set clock turns it off the answer",
       R"({"hour":210,"minute":0,"answer":{"hour":210,"minute":0},"solved":true})", R"({"hold":"down","seconds":0.5})",
       false, false},
  }, /*sampled=*/true);
}

// The expected hour is left unwrapped because these starts stay within 0 to 360, while the minute
// is given as it lands: 240 + 400 = 640 reads as 280, and 240 - 400 = -160 reads as 200.
TEST(RotateClockRulesTest, HoldsTurnTheHourHandATwelfthOfTheMinuteHandAndStayOnTheCircle) {
  const struct {
    const char* name;
    const char* move;
    float hour, minute;
  } cases[] = {
      {"a second up", R"({"hold":"up","seconds":1})", 110 + 400.0f / 12, 280},
      {"a second down", R"({"hold":"down","seconds":1})", 110 - 400.0f / 12, 200},
      {"a tap", R"({"hold":"down","seconds":0})", 110, 240},
      // 1 440 000 degrees: 333 times round both hands and 1440 more.
      {"an hour's hold", R"({"hold":"up","seconds":3600})", 230, 240},
  };
  const RotateClockRules rules;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const RulesOutcome<RulesJson> out = rules.Apply(*rules.ReadState(J(kEightTwenty)).value, J(c.move));
    ASSERT_TRUE(out.next) << out.refusal;
    // Compared with a tolerance, since a twelfth of 400 has no exact float.
    EXPECT_NEAR((*out.next)["hour"].get<float>(), c.hour, 0.001f);
    EXPECT_NEAR((*out.next)["minute"].get<float>(), c.minute, 0.001f);
  }
}

// An angle that rounds up to a full turn must print as 0: both 359.99997 and -0.0001 do. A state
// that leaves out "solved" gets it as false.
TEST(RotateClockRulesTest, StatesPrintOnTheCircleAndReadBackAlike) {
  const RotateClockRules rules;
  const RulesRead<RulesJson> read = rules.ReadState(J(R"({"hour":-90,"minute":359.99997,"answer":{"hour":370,"minute":-0.0001}})"));
  ASSERT_TRUE(read.value) << read.error;
  EXPECT_EQ(*read.value, J(R"({"hour":270,"minute":0,"answer":{"hour":10,"minute":0},"solved":false})"));
  // Reading a printed state again must change nothing, or one clock could have two texts.
  EXPECT_EQ(*rules.ReadState(*read.value).value, *read.value);
}

// The reason names whose angle is wrong, the clock's or the answer's. 1e300 is a valid JSON number
// but beyond a float's range, so it is refused rather than turned infinite. 3600 seconds itself is
// accepted, as the hour's hold above shows.
TEST(RotateClockRulesTest, BadClocksAndHoldsAreRefusedWithTheirReason) {
  ExpectBadInput(RotateClockRules(), {
      {R"({"hour":0,"minute":0})", false, "\"answer\""},
      {R"({"hour":"noon","minute":0,"answer":{"hour":0,"minute":0}})", false, "the clock's \"hour\" must be an angle"},
      {R"({"hour":0,"answer":{"hour":0,"minute":0}})", false, "the clock's \"minute\" must be an angle"},
      {R"({"hour":0,"minute":0,"answer":{"hour":0,"minute":1e300}})", false, "the answer's \"minute\""},
      {R"({"hour":0,"minute":0,"answer":{"hour":0,"minute":0},"solved":1})", false, "\"solved\" must be true or false"},
      {R"({"hold":"left","seconds":1})", true, "\"up\" or \"down\""},
      {R"({"hold":"up","seconds":-0.5})", true, "\"seconds\": 0 to 3600"},
      {R"({"hold":"up","seconds":3601})", true, "\"seconds\": 0 to 3600"},
      {R"({"hold":"up","seconds":1e39})", true, "\"seconds\": 0 to 3600"},
      {R"({"hold":"up"})", true, "\"seconds\""},
  });
}

// The solver aims at the middle of the stretch of travel in which both hands are right. From 215
// and 10, turning up stays right for 10 more degrees of the minute hand, so it aims at 5, and 5 /
// 400 is 0.0125 seconds. Down would stay right for 30, making that hold longer.
TEST(RotateClockRulesTest, TheSolverSetsTheClockWithOneHoldTheShorterWayRound) {
  const RotateClockRules rules;
  const struct {
    const char* name;
    const char* state;
    const char* move;  // null: already solved
  } cases[] = {
      // Three hours and twenty minutes back: three seconds of the up arrow, not eight of the down.
      {"the tower clock", kEightTwenty, R"({"hold":"up","seconds":3})"},
      // 3:17 to 10:43 is 7 h 26 min on and 4 h 34 min back.
      {"any time to any other", R"({"hour":261.5,"minute":258,"answer":{"hour":38.5,"minute":102}})",
       R"({"hold":"up","seconds":4.11})"},
      {"right already: a nudge to the middle of the stretch", R"({"hour":215,"minute":10,"answer":{"hour":210,"minute":0}})",
       R"({"hold":"up","seconds":0.0125})"},
      {"set already", R"({"hour":210,"minute":0,"answer":{"hour":210,"minute":0},"solved":true})", nullptr},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const RulesJson start = *rules.ReadState(J(c.state)).value;
    const RulesSolution solution = rules.Solve(start);
    ASSERT_TRUE(solution.found) << solution.why;
    if (!c.move) {
      // Found with no moves is the answer for a clock already set; there is no first move to look
      // at, so the row ends here.
      EXPECT_TRUE(solution.moves.empty());
      continue;
    }
    ASSERT_EQ(solution.moves.size(), 1u);
    EXPECT_EQ(solution.moves[0]["hold"], J(c.move)["hold"]);
    // The tolerance of 0.003 seconds is 1.2 degrees of the minute hand, well inside its leeway.
    EXPECT_NEAR(solution.moves[0]["seconds"].get<float>(), J(c.move)["seconds"].get<float>(), 0.003f);
    // Playing the hold through Apply shows that it solves the clock by the rules themselves, not
    // just by the solver's arithmetic.
    const RulesOutcome<RulesJson> played = rules.Apply(start, solution.moves[0]);
    ASSERT_TRUE(played.next) << played.refusal;
    EXPECT_TRUE(rules.IsSolved(*played.next));
  }
  // The breadth-first search over the lab's stops finds the tower clock too, forty stops up.
  const RulesSolution stops = rules.RulesCore::Solve(*rules.ReadState(J(kEightTwenty)).value);
  // Naming RulesCore in the call above skips this type's own one-hold Solve and runs the general
  // search.
  ASSERT_TRUE(stops.found) << stops.why;
  // Forty stops over 1200 degrees come to 30 of the minute hand each; one fewer would leave it 30
  // short, outside its leeway of 20.
  EXPECT_EQ(stops.moves.size(), 40u);
}

TEST(RotateClockRulesTest, HandsThatNeverMeetTheAnswerTogetherHaveNoSolution) {
  // The minute hand half a turn off the hour hand's time: bringing it to twelve takes the hour hand
  // fifteen degrees from five, beyond its leeway of ten.
  const RotateClockRules rules;
  // The minute's own leeway does not help: at least 160 degrees are needed to come within 20 of
  // twelve, and those move the hour hand 13.3. Each further full turn of the minute hand shifts
  // the hour hand by 30, so it passes from one side of the answer to the other without coming
  // closer.
  const RulesSolution none = rules.Solve(*rules.ReadState(J(R"({"hour":210,"minute":180,"answer":{"hour":210,"minute":0}})")).value);
  EXPECT_FALSE(none.found);
  EXPECT_NE(none.why.find("never both"), std::string::npos) << none.why;
}

}  // namespace
}  // namespace Orvane::Puzzle
