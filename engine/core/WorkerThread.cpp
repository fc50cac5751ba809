/*
 * Feeds queued jobs to a thread that Post starts on first use, with m_mutex guarding the queue and
 * both flags while m_wake rouses Run and m_idle rouses WaitIdle.
 */
#include "engine/core/WorkerThread.h"

#include <utility>

namespace Engine {

WorkerThread::~WorkerThread() {
  {
    std::lock_guard lock(m_mutex);
    m_stop = true;
  }
  m_wake.notify_all();
  if (m_thread.joinable()) m_thread.join();
}

void WorkerThread::Post(std::function<void()> job) {
  {
    std::lock_guard lock(m_mutex);
    m_queue.push_back(std::move(job));
    if (!m_thread.joinable()) m_thread = std::thread([this] { Run(); });
  }
  m_wake.notify_all();
}

void WorkerThread::WaitIdle() {
  std::unique_lock lock(m_mutex);
  // m_busy counts the job already off the queue, so a job must not call this: it would wait for
  // itself.
  m_idle.wait(lock, [this] { return m_queue.empty() && !m_busy; });
}

void WorkerThread::Run() {
  std::unique_lock lock(m_mutex);
  for (;;) {
    m_wake.wait(lock, [this] { return m_stop || !m_queue.empty(); });
    // Stopping still runs what is queued.
    if (m_queue.empty()) return;
    std::function<void()> job = std::move(m_queue.front());
    m_queue.pop_front();
    m_busy = true;
    lock.unlock();
    job();
    // Frees what the job captured outside the lock and before WaitIdle can return.
    job = nullptr;
    lock.lock();
    m_busy = false;
    if (m_queue.empty()) m_idle.notify_all();
  }
}

}  // namespace Engine
