// List helpers: mapping and folding in order, swapping, the shuffle's spread, and comparisons.
#include "orvane/core/ListExt.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/platform/Random.h"

namespace ListExt = Orvane::Core::ListExt;

// Runs the list helpers on small lists whose results can be read off by eye, and the shuffle on
// many lists to see its spread. Map and Fold return new values, while Loop, Swap and Shuffle work
// on the list they are given. Loop hands over the item first and its index second.
TEST(ListExt, MapFoldAndLoopVisitTheItemsInOrder) {
  const std::vector<int> list{1, 2, 3};
  EXPECT_EQ(ListExt::Map(list, [](int v) { return std::to_string(v * 10); }),
            (std::vector<std::string>{"10", "20", "30"}));
  EXPECT_EQ(ListExt::Fold(list, std::string(">"), [](std::string acc, int v) { return acc + std::to_string(v); }),
            ">123");
  EXPECT_EQ(ListExt::Fold(std::vector<int>{}, 7, [](int acc, int v) { return acc + v; }), 7);

  std::vector<std::string> seen;
  ListExt::Loop(list, [&](int item, int index) { seen.push_back(std::to_string(index) + ":" + std::to_string(item)); });
  EXPECT_EQ(seen, (std::vector<std::string>{"0:1", "1:2", "2:3"}));

  std::vector<int> doubled = list;
  // Taking the item by reference lets the callback change the list in place.
  ListExt::Loop(doubled, [](int& item, int) { item *= 2; });
  EXPECT_EQ(doubled, (std::vector<int>{2, 4, 6}));
}

TEST(ListExt, SwapExchangesTwoItemsAndIgnoresIndexesOutOfRange) {
  std::vector<int> list{1, 2, 3};
  ListExt::Swap(list, 0, 2);
  EXPECT_EQ(list, (std::vector<int>{3, 2, 1}));
  // Swapping an item with itself, an index below zero and one equal to the size all leave the list
  // as it is.
  ListExt::Swap(list, 1, 1);
  ListExt::Swap(list, -1, 1);
  ListExt::Swap(list, 0, 3);
  EXPECT_EQ(list, (std::vector<int>{3, 2, 1}));
}

TEST(ListExt, ShuffleKeepsTheItemsAndReachesEveryOrderEvenly) {
  // The fixed seed makes the counts below the same on each run.
  Engine::Random random(17);
  std::map<std::vector<int>, int> orders;
  const int runs = 6000;
  for (int i = 0; i < runs; ++i) {
    std::vector<int> list{1, 2, 3};
    ListExt::Shuffle(list, random);
    ++orders[list];
  }
  // Three distinct items have 3 * 2 * 1 = 6 orders.
  ASSERT_EQ(orders.size(), 6u);  // the unchanged order included
  for (const auto& [order, count] : orders) {
    EXPECT_TRUE(std::is_permutation(order.begin(), order.end(), std::vector<int>{1, 2, 3}.begin()));
    // Each order is expected 1000 times, give or take 200. Chance alone strays by about 29, so the
    // margin is wide for an even shuffle.
    EXPECT_NEAR(count, runs / 6, runs / 6 / 5) << "an order appears far from a sixth of the time";
  }

  // Lists too short to have a second order must pass through unharmed.
  std::vector<int> none, one{4};
  ListExt::Shuffle(none, random);
  ListExt::Shuffle(one, random);
  EXPECT_EQ(one, (std::vector<int>{4}));
}

TEST(ListExt, IsEqualAndIsContain) {
  EXPECT_TRUE(ListExt::IsEqual(std::vector<int>{1, 2}, std::vector<int>{1, 2}));
  EXPECT_FALSE(ListExt::IsEqual(std::vector<int>{1, 2}, std::vector<int>{2, 1}));
  EXPECT_FALSE(ListExt::IsEqual(std::vector<int>{1, 2}, std::vector<int>{1, 2, 3}));

  struct Case {
    std::vector<int> list1, list2;
    bool sameSize, result;
  };
  // The question is whether each item of list2 occurs in list1, whatever the order. With sameSize
  // set, the lengths must match first, so {3, 1} fails against {1, 2, 3}. Repeats are not counted:
  // {1, 1, 2} contains {2, 2, 1}. An empty list2 is contained in {1, 2}.
  const Case cases[] = {
      {{1, 2, 3}, {3, 1}, false, true},    {{1, 2, 3}, {3, 1}, true, false}, {{1, 2, 3}, {3, 2, 1}, true, true},
      {{1, 2, 3}, {4}, false, false},      {{1, 2}, {}, false, true},        {{1, 1, 2}, {2, 2, 1}, true, true},
  };
  for (const Case& c : cases) EXPECT_EQ(ListExt::IsContain(c.list1, c.list2, c.sameSize), c.result);
}

TEST(ListExt, GetNullableGivesTheFirstPresentItem) {
  int a = 1, b = 2;
  EXPECT_EQ(ListExt::GetNullable(std::vector<int*>{nullptr, &a, &b}), &a);
  EXPECT_EQ(ListExt::GetNullable(std::vector<int*>{nullptr, nullptr}), nullptr);
  EXPECT_EQ(ListExt::GetNullable(std::vector<int*>{}), nullptr);
  // An optional holding 0 is present, so the search stops there and does not go on to 5.
  EXPECT_EQ(ListExt::GetNullable(std::vector<std::optional<int>>{std::nullopt, 0, 5}), std::optional<int>(0));
}
