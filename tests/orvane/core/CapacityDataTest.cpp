// The bounded counter: adding up to the capacity, removing down to zero, and resetting.
#include "orvane/core/CapacityData.h"

#include <gtest/gtest.h>

#include <vector>

using Orvane::Core::CapacityData;

// Drives the bounded counter to both of its limits. Adds stop at Max and removes stop at zero, and
// the bool each call returns tells whether the count moved. Reset goes back to the count the
// counter started with, which is zero only when none was given.
TEST(CapacityData, AddsUpToTheCapacityAndRemovesDownToZero) {
  CapacityData capacity(2);
  EXPECT_FALSE(capacity.IsAny());
  // Braced initialisers are evaluated left to right, so the third call is the one refused at the
  // capacity of 2.
  std::vector<bool> adds{capacity.Add(), capacity.Add(), capacity.Add()};
  EXPECT_EQ(adds, (std::vector<bool>{true, true, false}));
  EXPECT_TRUE(capacity.IsFull());
  EXPECT_EQ(capacity.Cur, 2);

  std::vector<bool> removes{capacity.Remove(), capacity.Remove(), capacity.Remove()};
  EXPECT_EQ(removes, (std::vector<bool>{true, true, false}));
  EXPECT_EQ(capacity.Cur, 0);
  EXPECT_FALSE(capacity.IsAny());
}

TEST(CapacityData, ResetReturnsToTheStartingCount) {
  CapacityData capacity(5, 3);
  capacity.Add();
  capacity.Add();
  capacity.Reset();
  EXPECT_EQ(capacity.Cur, 3);

  CapacityData empty(5);
  empty.Add();
  empty.Reset();
  EXPECT_EQ(empty.Cur, 0);
}

TEST(CapacityData, ACounterStartingFromAnotherResetsToWhereTheOtherWas) {
  CapacityData original(4, 1);
  original.Add();  // 2 now, 1 at reset
  // The copy takes the current 2 as its own starting count, so Remove to 1 and then Reset gives 2,
  // not 1.
  CapacityData copy = CapacityData::StartingFrom(original);
  EXPECT_EQ(copy.Max, 4);
  EXPECT_EQ(copy.Cur, 2);
  copy.Remove();
  copy.Reset();
  EXPECT_EQ(copy.Cur, 2);

  CapacityData plain = original;  // a plain copy keeps the starting count
  plain.Reset();
  EXPECT_EQ(plain.Cur, 1);
}

TEST(CapacityData, ANegativeCountRemovesNothingAndSettlesAtZero) {
  CapacityData capacity(3, -2);
  EXPECT_FALSE(capacity.IsAny());
  // The refused Remove must leave Cur at 0, not at -2 or -3.
  EXPECT_FALSE(capacity.Remove());
  EXPECT_EQ(capacity.Cur, 0);
}
