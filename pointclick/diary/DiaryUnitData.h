// The saved record of one found diary unit.
#pragma once

#include <string>
#include <utility>

namespace Orvane::PointClick {

struct DiaryUnitData {
  std::string m_id;

  DiaryUnitData() = default;
  explicit DiaryUnitData(std::string id) : m_id(std::move(id)) {}
  bool operator==(const DiaryUnitData&) const = default;

  template <class F>
  static void Describe(F& f) {
    f.Field("m_id", &DiaryUnitData::m_id);
  }
};

}  // namespace Orvane::PointClick
