// A cell of a grid: a row and a column; index 0 of the indexer is the row, any other the column.
#pragma once

#include <cstdint>

namespace Orvane::Core {

class GridData {
 public:
  int32_t m_row = 0;
  int32_t m_col = 0;

  constexpr GridData() = default;
  constexpr GridData(int32_t row, int32_t col) : m_row(row), m_col(col) {}

  template <class F>
  static void Describe(F& f) {
    f.Field("m_row", &GridData::m_row);
    f.Field("m_col", &GridData::m_col);
  }

  constexpr bool IsEqual(const GridData& other) const { return m_row == other.m_row && m_col == other.m_col; }
  constexpr bool operator==(const GridData& other) const { return IsEqual(other); }

  constexpr int32_t& operator[](int index) { return index == 0 ? m_row : m_col; }
  constexpr const int32_t& operator[](int index) const { return index == 0 ? m_row : m_col; }
};

}  // namespace Orvane::Core
