// The wall clock, behind a seam so that tests can set the time.
#pragma once

#include <cstdint>

namespace Engine {

class Clock {
 public:
  virtual ~Clock() = default;
  // Whole seconds since 1970-01-01 00:00 UTC.
  virtual int64_t NowUtcSeconds() const;
};

// A clock that shows what it was set to.
class ManualClock : public Clock {
 public:
  explicit ManualClock(int64_t nowUtcSeconds = 0) : m_now(nowUtcSeconds) {}
  int64_t NowUtcSeconds() const override { return m_now; }
  void Set(int64_t nowUtcSeconds) { m_now = nowUtcSeconds; }
  void Advance(int64_t seconds) { m_now += seconds; }

 private:
  int64_t m_now;
};

}  // namespace Engine
