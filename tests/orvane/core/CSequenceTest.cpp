// The sequence checker: inputs matched in order, the restart on a mistake (which does not count the
// mistaken input as a new first input), and replacing the sequence midway.
#include "orvane/core/CSequence.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using Orvane::Core::CSequence;

namespace {

// Feeds inputs to a sequence one at a time and collects the answers, changing the sequence as it
// goes. A match removes the head of the remaining items; a mistake refuses the input and restores
// the remaining items from the whole sequence. The count therefore shows how much is still
// expected after the last input. Replacing, appending, resetting and clearing are checked against
// both the whole and the remaining items.
std::vector<bool> Feed(CSequence<int>& sequence, const std::vector<int>& inputs) {
  std::vector<bool> results;
  for (int input : inputs) results.push_back(sequence.IsMatchPeek(input));
  return results;
}

}  // namespace

TEST(CSequence, InputsAreMatchedInOrder) {
  struct Case {
    const char* name;
    std::vector<int> inputs;
    std::vector<bool> expected;
    int countAfter;
  };
  // For 1, 1, 2 the second 1 meets an expected 2, so all three items come back; the final 2 then
  // meets an expected 1 and fails too, leaving 3. Once everything is matched, a further input
  // fails but nothing is restored, so the count stays 0.
  const Case cases[] = {
      {"the whole sequence", {1, 2, 3}, {true, true, true}, 0},
      {"an input after the end is refused without a restart", {1, 2, 3, 1}, {true, true, true, false}, 0},
      {"a repeated first input does not start a new attempt", {1, 1, 2}, {true, false, false}, 3},
      {"after the restart the sequence is expected from its start",
       {1, 2, 9, 1, 2, 3},
       {true, true, false, true, true, true},
       0},
      {"a wrong first input", {2, 1}, {false, true}, 2},
  };
  for (const Case& c : cases) {
    CSequence<int> sequence(std::vector<int>{1, 2, 3});
    // Has to run before the count is read, because matching consumes the remaining items.
    EXPECT_EQ(Feed(sequence, c.inputs), c.expected) << c.name;
    EXPECT_EQ(sequence.Count(), c.countAfter) << c.name;
  }
}

TEST(CSequence, AnEmptySequenceRefusesEveryInput) {
  CSequence<int> sequence;
  // 0 is also the empty value of int, so this shows that an empty sequence does not match by
  // accident.
  EXPECT_FALSE(sequence.IsMatchPeek(0));
  EXPECT_EQ(sequence.Count(), 0);
}

TEST(CSequence, AddSequencesReplacesAHalfMatchedSequenceAndStartsOver) {
  CSequence<int> sequence(std::vector<int>{1, 2, 3});
  ASSERT_TRUE(sequence.IsMatchPeek(1));
  ASSERT_TRUE(sequence.IsMatchPeek(2));
  sequence.AddSequences(std::vector<int>{7, 8});
  EXPECT_EQ(sequence.GetInitialSequences(), (std::vector<int>{7, 8}));
  EXPECT_EQ(sequence.Count(), 2);
  // 3 was the next input of the old sequence. It now fails against 7, and the restart leaves 7 and
  // 8 both expected.
  EXPECT_FALSE(sequence.IsMatchPeek(3));
  EXPECT_EQ(Feed(sequence, {7, 8}), (std::vector<bool>{true, true}));
}

TEST(CSequence, AddSequenceAppendsToBothTheWholeAndTheRemainingSequence) {
  CSequence<std::string> sequence;
  sequence.AddSequence("red");
  sequence.AddSequence("blue");
  ASSERT_TRUE(sequence.IsMatchPeek("red"));
  // Appended while "red" is already matched: only "blue" and "green" remain, and the matched item
  // does not come back.
  sequence.AddSequence("green");
  EXPECT_EQ(sequence.Count(), 2);
  EXPECT_TRUE(sequence.IsMatchPeek("blue"));
  EXPECT_TRUE(sequence.IsMatchPeek("green"));
  EXPECT_EQ(sequence.GetInitialSequences(), (std::vector<std::string>{"red", "blue", "green"}));
}

TEST(CSequence, ResetDequeueAndClear) {
  CSequence<int> sequence(std::vector<int>{4, 5});
  EXPECT_EQ(sequence.DequeueSequence(), 4);
  EXPECT_EQ(sequence.DequeueSequence(), 5);
  EXPECT_EQ(sequence.DequeueSequence(), 0);  // nothing left: the empty value
  // Taking items out did not touch the whole sequence, so the reset can refill from it and hand it
  // back.
  EXPECT_EQ(sequence.ResetSequences(), (std::vector<int>{4, 5}));
  EXPECT_EQ(sequence.Count(), 2);
  sequence.ClearAll();
  EXPECT_EQ(sequence.Count(), 0);
  EXPECT_TRUE(sequence.GetInitialSequences().empty());
  // Clearing dropped the whole sequence as well, so a reset has nothing to restore.
  EXPECT_TRUE(sequence.ResetSequences().empty());
}
