// Helpers on lists (std::vector): mapping, folding, swapping, shuffling with the game's generator,
// and comparisons.
#pragma once

#include <algorithm>
#include <functional>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/platform/Random.h"

namespace Orvane::Core::ListExt {

// A new list of the mapped items, in order.
template <class T, class F>
auto Map(const std::vector<T>& list, F&& mapper) {
  using U = std::decay_t<std::invoke_result_t<F&, const T&>>;
  std::vector<U> out;
  out.reserve(list.size());
  for (const T& item : list) out.push_back(std::invoke(mapper, item));
  return out;
}

// The accumulator starts at initialValue; each item in order replaces it by reducer(prev, current).
template <class T, class A, class F>
A Fold(const std::vector<T>& list, A initialValue, F&& reducer) {
  for (const T& item : list) initialValue = std::invoke(reducer, std::move(initialValue), item);
  return initialValue;
}

// Calls iter(item, index) for each item.
template <class T, class F>
void Loop(std::vector<T>& list, F&& iter) {
  for (size_t i = 0; i < list.size(); ++i) std::invoke(iter, list[i], static_cast<int>(i));
}
template <class T, class F>
void Loop(const std::vector<T>& list, F&& iter) {
  for (size_t i = 0; i < list.size(); ++i) std::invoke(iter, list[i], static_cast<int>(i));
}

// Exchanges two items; an index out of range leaves the list as it is.
template <class T>
void Swap(std::vector<T>& list, int indexA, int indexB) {
  const auto size = static_cast<int>(list.size());
  if (indexA < 0 || indexB < 0 || indexA >= size || indexB >= size) return;
  using std::swap;
  swap(list[static_cast<size_t>(indexA)], list[static_cast<size_t>(indexB)]);
}

// In place: for n from the count down to 2, k uniform in 0..n - 1, then items k and n - 1 exchange.
template <class T>
void Shuffle(std::vector<T>& list, Engine::Random& random) {
  for (int n = static_cast<int>(list.size()); n > 1; --n) Swap(list, random.Range(0, n), n - 1);
}

// The same count and equal items in the same order.
template <class T>
bool IsEqual(const std::vector<T>& list1, const std::vector<T>& list2) {
  return list1 == list2;
}

// Every item of list2 occurs in list1; with shouldSameSize the counts must be equal too.
template <class T>
bool IsContain(const std::vector<T>& list1, const std::vector<T>& list2, bool shouldSameSize) {
  if (shouldSameSize && list1.size() != list2.size()) return false;
  return std::all_of(list2.begin(), list2.end(),
                     [&](const T& item) { return std::find(list1.begin(), list1.end(), item) != list1.end(); });
}

// The first item that is present (a non-null pointer, a filled optional), or an empty one.
template <class T>
T GetNullable(const std::vector<T>& list) {
  for (const T& item : list)
    if (item) return item;
  return T{};
}

}  // namespace Orvane::Core::ListExt
