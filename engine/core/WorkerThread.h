// One background thread that runs the jobs posted to it, one at a time in the order posted. It
// starts with the first job; destroying it finishes what is queued, then joins the thread.
#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

namespace Engine {

class WorkerThread {
 public:
  WorkerThread() = default;
  ~WorkerThread();
  WorkerThread(const WorkerThread&) = delete;
  WorkerThread& operator=(const WorkerThread&) = delete;

  void Post(std::function<void()> job);
  // Blocks until every job posted so far has run.
  void WaitIdle();

 private:
  void Run();

  std::mutex m_mutex;
  std::condition_variable m_wake;
  std::condition_variable m_idle;
  std::deque<std::function<void()>> m_queue;
  bool m_busy = false;
  bool m_stop = false;
  std::thread m_thread;
};

}  // namespace Engine
