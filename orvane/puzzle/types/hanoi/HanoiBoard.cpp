// The weights-on-pegs board: lifting, the weight rule and the solved test.
#include "orvane/puzzle/types/hanoi/HanoiBoard.h"

#include <algorithm>

namespace Orvane::Puzzle {

// Holds the peg contents as stacks of disk indices, and each rule looks up weights through those
// indices. RefusalOf is the one place a move is judged; Apply asks it before touching a peg, so a
// refused move leaves the board as it was. SetPegs puts a whole layout through the same weight
// rule and swaps it in only once it has passed. A disk therefore never stands on two places, which
// is what lets IsSolved compare plain counts.
HanoiBoard::HanoiBoard(std::vector<int32_t> weights, int32_t pegs, int32_t target)
    : m_weights(std::move(weights)), m_pegs(static_cast<size_t>(std::max(pegs, 0))), m_target(target) {
  // A peg count of zero or less was clamped to no pegs, so there is no m_pegs[0] to fill.
  if (m_pegs.empty()) return;
  for (size_t d = 0; d < m_weights.size(); ++d) {
    const int32_t top = TopOf(0);
    // Weights 4, 3, 5 put disks 0 and 1 on the peg; disk 2 is left off because the top weighs 3.
    // Equal weights stack.
    if (top < 0 || m_weights[static_cast<size_t>(top)] >= m_weights[d]) m_pegs[0].push_back(static_cast<int32_t>(d));
  }
}

int32_t HanoiBoard::PegOf(int32_t disk) const {
  for (size_t p = 0; p < m_pegs.size(); ++p)
    if (std::find(m_pegs[p].begin(), m_pegs[p].end(), disk) != m_pegs[p].end()) return static_cast<int32_t>(p);
  return -1;
}

int32_t HanoiBoard::TopOf(int32_t peg) const {
  if (peg < 0 || peg >= PegCount() || m_pegs[static_cast<size_t>(peg)].empty()) return -1;
  return m_pegs[static_cast<size_t>(peg)].back();
}

bool HanoiBoard::CanLift(int32_t disk) const {
  const int32_t peg = PegOf(disk);
  // The peg test matters for disk -1: PegOf and TopOf both answer -1 there, and the comparison
  // alone would call it liftable.
  return peg >= 0 && TopOf(peg) == disk;
}

std::string HanoiBoard::RefusalOf(const Move& move) const {
  const auto onBoard = [this](int32_t peg) { return peg >= 0 && peg < PegCount(); };
  // Checked first because TopOf gives -1 for an unknown peg as well as an empty one, which would
  // blur the reasons below.
  if (!onBoard(move.m_from) || !onBoard(move.m_to))
    return "there are pegs 0 to " + std::to_string(PegCount() - 1) + " only";
  const int32_t disk = TopOf(move.m_from);
  if (disk < 0) return "peg " + std::to_string(move.m_from) + " holds no disk";
  if (move.m_from == move.m_to) return "disk " + std::to_string(disk) + " is already on peg " + std::to_string(move.m_to);
  const int32_t below = TopOf(move.m_to);
  if (below >= 0 && m_weights[static_cast<size_t>(below)] < m_weights[static_cast<size_t>(disk)])
    return "disk " + std::to_string(disk) + " (weight " + std::to_string(m_weights[static_cast<size_t>(disk)]) +
           ") may not lie on the lighter disk " + std::to_string(below) + " (weight " +
           std::to_string(m_weights[static_cast<size_t>(below)]) + ")";
  return {};
}

bool HanoiBoard::Apply(const Move& move) {
  if (!RefusalOf(move).empty()) return false;
  std::vector<int32_t>& from = m_pegs[static_cast<size_t>(move.m_from)];
  // RefusalOf has ruled out equal pegs, so this push cannot reallocate the vector that `from`
  // refers to.
  m_pegs[static_cast<size_t>(move.m_to)].push_back(from.back());
  from.pop_back();
  return true;
}

bool HanoiBoard::IsSolved() const {
  return m_target >= 0 && m_target < PegCount() && m_pegs[static_cast<size_t>(m_target)].size() == m_weights.size();
}

bool HanoiBoard::SetPegs(std::vector<std::vector<int32_t>> pegs, std::string& error) {
  if (pegs.size() != m_pegs.size()) {
    error = std::to_string(pegs.size()) + " pegs given for a puzzle of " + std::to_string(m_pegs.size());
    return false;
  }
  std::vector<int32_t> seen(m_weights.size(), 0);
  for (size_t p = 0; p < pegs.size(); ++p)
    for (size_t k = 0; k < pegs[p].size(); ++k) {
      const int32_t disk = pegs[p][k];
      if (disk < 0 || static_cast<size_t>(disk) >= m_weights.size()) {
        error = "peg " + std::to_string(p) + " names disk " + std::to_string(disk) + ", but there are " +
                std::to_string(m_weights.size()) + " disks";
        return false;
      }
      if (++seen[static_cast<size_t>(disk)] > 1) {
        error = "disk " + std::to_string(disk) + " stands on two places";
        return false;
      }
      // Comparing neighbours is enough, as a pile that never grows heavier step by step is ordered
      // throughout. The disk at k - 1 passed the range check one round earlier.
      if (k > 0 && m_weights[static_cast<size_t>(pegs[p][k - 1])] < m_weights[static_cast<size_t>(disk)]) {
        error = "on peg " + std::to_string(p) + " disk " + std::to_string(disk) + " lies on the lighter disk " +
                std::to_string(pegs[p][k - 1]);
        return false;
      }
    }
  if (const auto missing = std::find(seen.begin(), seen.end(), 0); missing != seen.end()) {
    error = "disk " + std::to_string(missing - seen.begin()) + " stands on no peg";
    return false;
  }
  m_pegs = std::move(pegs);
  return true;
}

int32_t HanoiBoard::NearestPeg(const std::vector<Engine::Vec2>& pegs, Engine::Vec2 point) {
  int32_t best = -1;
  float bestDistance = 0.0f;
  for (size_t p = 0; p < pegs.size(); ++p) {
    // The first peg is taken whatever its distance, so the starting bestDistance of 0 is never
    // compared.
    const float distance = (pegs[p] - point).Length();
    // Strictly nearer only, so the earlier peg keeps a tie.
    if (best < 0 || distance < bestDistance) {
      best = static_cast<int32_t>(p);
      bestDistance = distance;
    }
  }
  return best;
}

}  // namespace Orvane::Puzzle
