// The pair of queues: items move from the head of one to the end of the other, nothing is lost.
#include "orvane/core/CDoubleQueue.h"

#include <gtest/gtest.h>

#include <deque>
#include <vector>

using Orvane::Core::CDoubleQueue;

// Moves items between two queues and checks both contents after each step, with a count that
// covers the two together, so passing an item across leaves it unchanged.
TEST(CDoubleQueue, ItemsPassBackAndForthAndTheCountStays) {
  CDoubleQueue<int> queue(std::vector<int>{1, 2, 3});
  EXPECT_EQ(queue.DequeueFirst(), 1);
  EXPECT_EQ(queue.Second(), (std::deque<int>{1}));
  EXPECT_EQ(queue.DequeueSecond(), 1);
  EXPECT_EQ(queue.First(), (std::deque<int>{2, 3, 1}));
  EXPECT_TRUE(queue.Second().empty());
  EXPECT_EQ(queue.Count(), 3);
}

TEST(CDoubleQueue, TakingFromAnEmptyQueueGivesTheEmptyValueAndChangesNothing) {
  CDoubleQueue<int*> queue;
  EXPECT_EQ(queue.DequeueFirst(), nullptr);
  EXPECT_EQ(queue.DequeueSecond(), nullptr);
  EXPECT_EQ(queue.Count(), 0);

  int a = 1;
  queue.Enqueue(&a);
  // The item went into the first queue, so the second is still empty and must not draw from the
  // first.
  EXPECT_EQ(queue.DequeueSecond(), nullptr);
  EXPECT_EQ(queue.First(), (std::deque<int*>{&a}));
}

TEST(CDoubleQueue, EnqueueAppendsToTheFirstQueue) {
  CDoubleQueue<int> queue;
  queue.Enqueue(5);
  queue.Enqueue(6);
  EXPECT_EQ(queue.DequeueFirst(), 5);
  queue.Enqueue(7);
  // Taking 5 moved it to the second queue, so 7 lines up behind 6 here while the count still
  // includes 5.
  EXPECT_EQ(queue.First(), (std::deque<int>{6, 7}));
  EXPECT_EQ(queue.Count(), 3);
}
