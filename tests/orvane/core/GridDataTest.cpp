// Grid cells: the indexer (0 is the row, anything else the column), equality and the record form.
#include "orvane/core/GridData.h"

#include <gtest/gtest.h>

#include "engine/content/Fields.h"

using Orvane::Core::GridData;

// Reads and writes a cell through its indexer, then checks equality and the record form. An index
// is not range-checked: whatever is not 0, even -1, means the column.
TEST(GridData, IndexZeroIsTheRowAndAnyOtherIndexTheColumn) {
  GridData cell(2, 7);
  struct Case {
    int index;
    int expected;
  };
  for (const Case& c : {Case{0, 2}, Case{1, 7}, Case{5, 7}, Case{-1, 7}}) EXPECT_EQ(cell[c.index], c.expected) << c.index;

  // Assigning through the indexer changes the fields themselves.
  cell[0] = 4;
  cell[5] = 9;
  EXPECT_EQ(cell.m_row, 4);
  EXPECT_EQ(cell.m_col, 9);
}

TEST(GridData, EqualOnlyWhenRowAndColumnAgree) {
  EXPECT_TRUE(GridData(1, 2).IsEqual(GridData(1, 2)));
  EXPECT_FALSE(GridData(1, 2).IsEqual(GridData(2, 1)));
  EXPECT_FALSE(GridData(1, 2).IsEqual(GridData(1, 3)));
}

TEST(GridData, RecordForm) {
  EXPECT_EQ(Engine::WriteRecord(GridData(3, -1)).dump(), R"({"m_row":3,"m_col":-1})");
  GridData read;
  Engine::ReadContext ctx;
  // A field absent from the record is no failure: m_row keeps its default of 0.
  ASSERT_TRUE(Engine::ReadRecord(Engine::Json::parse(R"({"m_col":6})"), read, ctx));
  EXPECT_TRUE(read.IsEqual(GridData(0, 6)));
}
