// The saved story hints: the ones not yet passed, in story order, and the last one shown.
#pragma once

#include <string>
#include <utility>
#include <vector>

namespace Orvane::PointClick {

struct HintProgressData {
  std::vector<std::string> m_hintId;
  // Empty when no hint was shown yet.
  std::string m_lastHintUsed;

  HintProgressData() = default;
  explicit HintProgressData(std::vector<std::string> hintIds) : m_hintId(std::move(hintIds)) {}

  bool operator==(const HintProgressData&) const = default;

  template <class F>
  static void Describe(F& f) {
    f.Field("m_hintId", &HintProgressData::m_hintId);
    f.Field("m_lastHintUsed", &HintProgressData::m_lastHintUsed);
  }
};

}  // namespace Orvane::PointClick
