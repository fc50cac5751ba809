// The steps of a chain in order. The first step is kept inline, since most chains have one, so a
// playing tween and its step sit together in memory; any further steps go on the heap.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "orvane/tween/TweenLerpData.h"

namespace Orvane::Tween {

class TweenSteps {
 public:
  TweenSteps() = default;
  explicit TweenSteps(TweenLerpData step) : m_count(1), m_first(std::move(step)) {}
  explicit TweenSteps(std::vector<TweenLerpData> steps) : m_count(static_cast<uint32_t>(steps.size())) {
    if (steps.empty()) return;
    m_first.emplace(std::move(steps.front()));
    if (steps.size() == 1) return;
    m_rest = std::make_unique<std::vector<TweenLerpData>>();
    m_rest->reserve(steps.size() - 1);
    for (size_t i = 1; i < steps.size(); ++i) m_rest->push_back(std::move(steps[i]));
  }

  size_t size() const { return m_count; }
  bool empty() const { return m_count == 0; }
  TweenLerpData& operator[](size_t i) { return i == 0 ? *m_first : (*m_rest)[i - 1]; }
  const TweenLerpData& operator[](size_t i) const { return i == 0 ? *m_first : (*m_rest)[i - 1]; }
  void clear() {
    m_count = 0;
    m_first.reset();
    m_rest.reset();
  }

  template <class F>
  void ForEach(F&& f) {
    if (!m_first) return;
    f(*m_first);
    if (m_rest)
      for (TweenLerpData& step : *m_rest) f(step);
  }

 private:
  uint32_t m_count = 0;  // kept, so that the hot path need not look at the heap part
  std::optional<TweenLerpData> m_first;
  std::unique_ptr<std::vector<TweenLerpData>> m_rest;  // only for chains of several steps
};

}  // namespace Orvane::Tween
