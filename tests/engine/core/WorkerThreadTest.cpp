// The background thread: jobs in the order posted, waiting for them, and the queue finished on the
// way out.
#include <gtest/gtest.h>

#include <atomic>
#include <mutex>
#include <thread>
#include <vector>

#include "engine/core/WorkerThread.h"

namespace {

// Posts jobs from the test thread and reads their shared results only once WaitIdle or the
// worker's destructor has returned, which is what makes the final counts and order definite.
TEST(WorkerThread, RunsJobsOneAtATimeInTheOrderPostedOffTheCallersThread) {
  Engine::WorkerThread worker;
  std::mutex mutex;
  std::vector<int> order;
  std::atomic<int> running{0}, most{0};
  const auto caller = std::this_thread::get_id();
  std::atomic<bool> elsewhere{true};
  for (int i = 0; i < 50; ++i) {
    worker.Post([&, i] {
      // Two jobs overlapping would take running to 2, and most keeps the highest value seen, so a
      // final 1 means they ran singly.
      most = std::max(most.load(), ++running);
      if (std::this_thread::get_id() == caller) elsewhere = false;
      {
        std::lock_guard lock(mutex);
        order.push_back(i);
      }
      --running;
    });
  }
  worker.WaitIdle();
  std::lock_guard lock(mutex);
  ASSERT_EQ(order.size(), 50u);
  for (int i = 0; i < 50; ++i) EXPECT_EQ(order[i], i);
  EXPECT_EQ(most.load(), 1);
  EXPECT_TRUE(elsewhere);
}

TEST(WorkerThread, WaitingWithNothingPostedReturnsAndTheQueueIsFinishedOnDestruction) {
  std::atomic<int> done{0};
  {
    // The inner scope makes the destructor run before the check, and done is declared outside so
    // that it outlives the jobs.
    Engine::WorkerThread worker;
    worker.WaitIdle();
    for (int i = 0; i < 20; ++i)
      worker.Post([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        ++done;
      });
  }
  EXPECT_EQ(done.load(), 20);
}

}  // namespace
