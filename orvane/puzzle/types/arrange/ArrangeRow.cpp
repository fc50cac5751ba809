// The arrange-row rules: the row's checks, moving a tile, and the solved test.
#include "orvane/puzzle/types/arrange/ArrangeRow.h"

#include <algorithm>

namespace Orvane::Puzzle {

namespace {

// Empty when `v` holds each of 0 .. n - 1 once.
std::string PermutationProblem(const std::vector<int32_t>& v, const char* what) {
  const auto n = static_cast<int64_t>(v.size());
  std::vector<bool> seen(v.size(), false);
  for (int32_t x : v) {
    // The range test comes first because x indexes `seen` next, and a negative value would turn
    // into a huge size_t.
    if (x < 0 || x >= n) return std::string(what) + " " + std::to_string(x) + " is not between 0 and " + std::to_string(n - 1);
    if (seen[static_cast<size_t>(x)]) return std::string(what) + " " + std::to_string(x) + " is given twice";
    seen[static_cast<size_t>(x)] = true;
  }
  // With n values in range and none repeated, every number from 0 to n - 1 must be present, so
  // gaps need no search.
  return {};
}

}  // namespace

ArrangeRow ArrangeRow::Start(std::vector<int32_t> correct) {
  ArrangeRow row;
  row.m_order.resize(correct.size());
  for (size_t i = 0; i < correct.size(); ++i) row.m_order[i] = static_cast<int32_t>(i);
  row.m_correct = std::move(correct);
  return row;
}

std::string ArrangeRow::Problem(const std::vector<int32_t>& correct, const std::vector<int32_t>& order) {
  if (order.empty()) return "a row needs at least one tile";
  // IsSolved indexes m_correct by the tile numbers in m_order, so the lengths have to agree.
  if (correct.size() != order.size())
    return std::to_string(correct.size()) + " correct slots for a row of " + std::to_string(order.size()) + " tiles";
  if (std::string p = PermutationProblem(correct, "the correct slot"); !p.empty()) return p;
  return PermutationProblem(order, "the tile");
}

int32_t ArrangeRow::SlotOf(int32_t tile) const {
  const auto it = std::find(m_order.begin(), m_order.end(), tile);
  return it == m_order.end() ? -1 : static_cast<int32_t>(it - m_order.begin());
}

void ArrangeRow::MoveTile(int32_t tile, int32_t to) {
  const int32_t from = SlotOf(tile);
  if (from < 0 || to < 0 || to >= Size() || from == to) return;
  const auto begin = m_order.begin();
  // In the row 0 1 2 3, tile 0 to slot 2 turns slots 0 to 2 left by one, giving 1 2 0 3; tile 3 to
  // slot 1 turns slots 1 to 3 right, giving 0 3 1 2.
  if (from < to) std::rotate(begin + from, begin + from + 1, begin + to + 1);
  else std::rotate(begin + to, begin + from, begin + from + 1);
}

bool ArrangeRow::IsSolved() const {
  // With m_correct 2 0 1 the solved order is 1 2 0: tile 1 belongs in slot 0, tile 2 in slot 1 and
  // tile 0 in slot 2.
  for (int32_t slot = 0; slot < Size(); ++slot)
    if (m_correct[static_cast<size_t>(m_order[static_cast<size_t>(slot)])] != slot) return false;
  return true;
}

}  // namespace Orvane::Puzzle
