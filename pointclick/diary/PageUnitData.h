// The saved record of one diary page that holds found units ("pageDiary0", "pageNoteSolution2", ...).
#pragma once

#include <string>
#include <utility>

namespace Orvane::PointClick {

struct PageUnitData {
  std::string m_id;

  PageUnitData() = default;
  explicit PageUnitData(std::string id) : m_id(std::move(id)) {}
  bool operator==(const PageUnitData&) const = default;

  template <class F>
  static void Describe(F& f) {
    f.Field("m_id", &PageUnitData::m_id);
  }
};

}  // namespace Orvane::PointClick
