// The safe lock's rules: turns and snaps compared on the circle (a dial let go at 350 or read back
// as 360 settles on a notch at 0), the coupling of partners, a lock of fewer dials than the coupling
// names, dials settled on their nearest notch at the start, bad locks and moves, and the search
// proving the lock as it stands in the clock room and reaching every different outcome of a turn.
#include "orvane/puzzle/types/safe/SafeRules.h"

#include <cmath>

#include <gtest/gtest.h>

#include "tests/orvane/puzzle/RulesPositionTable.h"

namespace Orvane::Puzzle {
namespace {

constexpr const char* kQuarters = R"("notches": [0, 90, 180, 270])";

// Five dials on quarter notches: dials 0, 1, 3 and 4 are right where they stand, dial 2 (which has
// no partner) wants 0 and stands at `at2`.
std::string DialTwoAt(const char* at2, const char* correct2 = "0") {
  return std::string("{") + kQuarters + R"(, "dials": [{"at": 90, "correct": 90}, {"at": 180, "correct": 180},
      {"at": )" + at2 + R"(, "correct": )" + correct2 + R"(}, {"at": 0, "correct": 0}, {"at": 270, "correct": 270}]})";
}

SafeBoard Read(const std::string& json) {
  RulesRead<SafeBoard> read = SafeRules().StateFromJson(RulesJson::parse(json));
  EXPECT_TRUE(read.value) << read.error;
  return read.value.value_or(SafeBoard{});
}

std::vector<float> Angles(const SafeBoard& board) {
  std::vector<float> at;
  for (const SafeBoard::Dial& d : board.m_dials) at.push_back(d.m_at);
  return at;
}

TEST(SafeRulesTest, PositionsAroundTheCircle) {
  const std::string at90 = DialTwoAt("90"), at180 = DialTwoAt("180"), at0 = DialTwoAt("0");
  const std::string wants270 = DialTwoAt("0", "270"), wants360 = DialTwoAt("0", "360");
  const std::string twoNotches = R"({"notches": [0, 180], "dials": [{"at": 180, "correct": 0}]})";
  const std::string opened = std::string("{") + kQuarters + R"(, "opened": true,
      "dials": [{"at": 90, "correct": 0}, {"at": 0, "correct": 0}]})";
  ExpectPositions(SafeRules(),
                  {
                      {"dial 2 off its notch", at90.c_str(), nullptr, false, false},
                      {"let go at 350, it settles on 0 by turning +10", at90.c_str(), R"({"dial": 2, "turn": 260})",
                       false, true},
                      {"read back as 359.7, it is 360 and settles on 0", at90.c_str(), R"({"dial": 2, "turn": 269.7})",
                       false, true},
                      {"let go at 300, it settles on 270", at90.c_str(), R"({"dial": 2, "turn": 210})", false, false},
                      {"355 is 5 from a notch at 0, not 175 from one at 180", twoNotches.c_str(),
                       R"({"dial": 0, "turn": 175})", false, true},
                      {"right at 360 is right on the notch at 0", wants360.c_str(), nullptr, false, true},
                      {"right at 359.99997 is right on 0", DialTwoAt("0", "359.99997").c_str(), nullptr, false, true},
                      {"a turn of -450 from 0 ends on 270", wants270.c_str(), R"({"dial": 2, "turn": -450})", false,
                       true},
                      {"two turns round come back to the same notch", at0.c_str(), R"({"dial": 2, "turn": 720})", false,
                       true},
                      {"half a turn round from 180 reaches 0", at180.c_str(), R"({"dial": 2, "turn": -180})", false,
                       true},
                      {"a dial the lock does not have", at90.c_str(), R"({"dial": 5, "turn": 90})", true, false},
                      {"a dial below 0", at90.c_str(), R"({"dial": -1, "turn": 90})", true, false},
                      {"an opened lock stays open when a dial is turned away", opened.c_str(), R"({"dial": 1, "turn": 90})",
                       false, true},
                  },
                  /*sampled=*/true);
}

TEST(SafeRulesTest, ATurnedDialDragsItsPartnerAndBothSettle) {
  struct Case {
    const char* name;
    int32_t dial;
    float turn;
    std::vector<float> after;
  };
  // From every dial at 0 on quarter notches.
  const std::vector<Case> cases = {
      {"dial 0 drags dial 1 the same way", 0, 90, {90, 90, 0, 0, 0}},
      {"dial 1 drags dial 2 the same way", 1, -100, {0, 270, 270, 0, 0}},
      {"dial 2 turns alone", 2, 180, {0, 0, 180, 0, 0}},
      {"dial 3 by 30 turns dial 4 by -30; both settle back", 3, 30, {0, 0, 0, 0, 0}},
      {"dial 3 by 60 drags dial 4 to 300, which settles on 270", 3, 60, {0, 0, 0, 90, 270}},
      {"dial 4 drags dial 3 the other way", 4, 170, {0, 0, 0, 180, 180}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SafeBoard board = Read(std::string("{") + kQuarters + R"(, "dials": [{"at": 0, "correct": 90},
        {"at": 0, "correct": 90}, {"at": 0, "correct": 90}, {"at": 0, "correct": 90}, {"at": 0, "correct": 90}]})");
    board.Turn(c.dial, c.turn);
    EXPECT_EQ(Angles(board), c.after);
  }
}

TEST(SafeRulesTest, ALockOfFewerDialsTurnsADialWhosePartnerIsMissingAlone) {
  struct Case {
    int32_t dial, count;
    std::optional<SafeBoard::Partner> partner;
  };
  for (const Case& c : std::vector<Case>{{0, 5, SafeBoard::Partner{1, 1}},
                                         {3, 5, SafeBoard::Partner{4, -1}},
                                         {4, 5, SafeBoard::Partner{3, -1}},
                                         {2, 5, std::nullopt},
                                         {3, 4, std::nullopt},  // dial 4 is not there
                                         {1, 2, std::nullopt},
                                         {0, 1, std::nullopt},
                                         {5, 6, std::nullopt},  // past the coupling
                                         {-1, 5, std::nullopt}}) {
    SCOPED_TRACE(std::to_string(c.dial) + " of " + std::to_string(c.count));
    EXPECT_EQ(SafeBoard::PartnerOf(c.dial, c.count), c.partner);
  }
  // Four dials: turning dial 3 touches nothing else, and nothing is read past the dials.
  SafeBoard four = Read(std::string("{") + kQuarters + R"(, "dials": [{"at": 0, "correct": 0}, {"at": 0, "correct": 0},
      {"at": 0, "correct": 0}, {"at": 0, "correct": 90}]})");
  four.Turn(3, 90);
  EXPECT_EQ(Angles(four), (std::vector<float>{0, 0, 0, 90}));
  EXPECT_TRUE(four.IsSolved());
}

TEST(SafeRulesTest, AtTheStartADialTakesTheNotchNearestWhereItStands) {
  // Right at 0 but standing at 90: not right. Standing at 0: right, and with all right, open.
  EXPECT_FALSE(Read(DialTwoAt("90")).DialIsRight(2));
  EXPECT_TRUE(Read(DialTwoAt("0")).DialIsRight(2));
  EXPECT_TRUE(Read(DialTwoAt("0")).m_opened);
  // Off every notch, it is put on the nearest: 80 on 90, 350 and 359.6 on 0, -100 on 270.
  const SafeBoard off = Read(std::string("{") + kQuarters + R"(, "dials": [{"at": 80, "correct": 0},
      {"at": 350, "correct": 0}, {"at": 359.6, "correct": 0}, {"at": -100, "correct": 0}, {"at": 45, "correct": 0}]})");
  EXPECT_EQ(Angles(off), (std::vector<float>{90, 0, 0, 270, 0}));  // 45 is a tie: the earlier notch
  EXPECT_FALSE(off.m_opened);
}

TEST(SafeRulesTest, BadLocksAndMovesAreRefusedWithTheirReason) {
  ExpectBadInput(SafeRules(), {
                                  {R"({"notches": [0, 90], "dials": []})", false, "no dials"},
                                  {R"({"notches": [], "dials": [{"at": 0, "correct": 0}]})", false, "no notches"},
                                  {R"({"notches": [0, 90], "dials": [{"at": 0, "correct": 45}]})", false,
                                   "none of the notches"},
                                  {R"({"notches": [0, "ninety"], "dials": [{"at": 0, "correct": 0}]})", false,
                                   "not an angle"},
                                  {R"({"notches": [0], "dials": [{"at": 0}]})", false, "\"correct\""},
                                  {R"({"dials": [{"at": 0, "correct": 0}]})", false, "\"notches\""},
                                  {R"({"notches": [0], "dials": [{"at": 0, "correct": 0}], "opened": 1})", false,
                                   "\"opened\""},
                                  {R"({"dial": 1})", true, "\"turn\""},
                                  {R"({"dial": 1.5, "turn": 90})", true, "\"dial\""},
                              });
}

// The lock in the clock room: eight notches; dials 0 to 2 are set one after another, the pair 3/4
// by one turn, since turning either keeps the sum of their angles.
constexpr const char* kClockRoomSafe =
    R"({"notches": [0, 45, 90, 135, 180, 225, 270, 315],
        "dials": [{"at": 0, "correct": 135}, {"at": 0, "correct": 270}, {"at": 0, "correct": 45},
                  {"at": 45, "correct": 315}, {"at": 0, "correct": 90}]})";

TEST(SafeRulesTest, TheSearchOpensTheClockRoomsLockAndEveryOutcomeOfATurn) {
  const SafeRules rules;
  const RulesSolution solution = rules.Solve(*rules.ReadState(J(kClockRoomSafe)).value);
  ASSERT_TRUE(solution.found) << solution.why;
  EXPECT_EQ(solution.moves.size(), 4u);
  RulesJson state = *rules.ReadState(J(kClockRoomSafe)).value;
  for (const RulesJson& move : solution.moves) state = *rules.Apply(state, move).next;
  EXPECT_TRUE(rules.IsSolved(state));

  // Turning dial 3 or 4 keeps the sum of their angles but for a release exactly half-way between
  // notches, where both round up: a pair whose sum is off opens only by such a turn, and the
  // search offers it.
  const RulesSolution tie = rules.Solve(*rules.ReadState(J(R"({"notches": [0, 45, 90, 135, 180, 225, 270, 315],
      "dials": [{"at": 0, "correct": 0}, {"at": 0, "correct": 0}, {"at": 0, "correct": 0},
                {"at": 0, "correct": 0}, {"at": 0, "correct": 45}]})")).value);
  ASSERT_TRUE(tie.found) << tie.why;
  ASSERT_EQ(tie.moves.size(), 1u);
  EXPECT_FLOAT_EQ(std::fabs(tie.moves[0]["turn"].get<float>()), 22.5f) << tie.moves[0].dump();

  // With notches that are not evenly spaced, the partner may settle apart from any turn that puts
  // the dial straight on a notch: dial 3 on 90 with dial 4 on 200 takes a turn between 110 and 145,
  // and the moves offered reach it in one.
  const SafeBoard uneven = Read(R"({"notches": [0, 90, 200, 300],
      "dials": [{"at": 0, "correct": 0}, {"at": 0, "correct": 0}, {"at": 0, "correct": 0},
                {"at": 0, "correct": 90}, {"at": 0, "correct": 200}]})");
  bool reached = false;
  for (const SafeTurn& move : rules.LegalMovesOf(uneven)) {
    const RulesOutcome<SafeBoard> out = rules.ApplyTo(uneven, move);
    reached = reached || (out.next && out.next->IsSolved());
  }
  EXPECT_TRUE(reached);
}

}  // namespace
}  // namespace Orvane::Puzzle
