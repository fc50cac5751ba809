// The saved record of one diary section: the units found and the pages they lie on.
#pragma once

#include <vector>

#include "pointclick/diary/DiaryUnitData.h"
#include "pointclick/diary/PageUnitData.h"

namespace Orvane::PointClick {

struct NoteDiaryData {
  // In the order found; an id may occur more than once.
  std::vector<DiaryUnitData> m_units;
  // In the order first reached (not book order); each page once.
  std::vector<PageUnitData> m_pageUnits;

  bool operator==(const NoteDiaryData&) const = default;

  template <class F>
  static void Describe(F& f) {
    f.Field("m_units", &NoteDiaryData::m_units);
    f.Field("m_pageUnits", &NoteDiaryData::m_pageUnits);
  }
};

}  // namespace Orvane::PointClick
