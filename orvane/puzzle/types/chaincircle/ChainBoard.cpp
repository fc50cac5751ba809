// The chain circles' board: its checks, turns and arrangement.
#include "orvane/puzzle/types/chaincircle/ChainBoard.h"

#include <algorithm>
#include <cmath>
#include <set>

#include "orvane/puzzle/Angle.h"

namespace Orvane::Puzzle {

bool ChainCircle::Carries(int32_t piece) const {
  return m_overlap == piece || std::find(m_own.begin(), m_own.end(), piece) != m_own.end() ||
         std::find(m_fixed.begin(), m_fixed.end(), piece) != m_fixed.end();
}

bool ChainCircle::Satisfied() const {
  // A circle that wants nothing counts as satisfied.
  return std::all_of(m_wants.begin(), m_wants.end(), [this](int32_t piece) { return Carries(piece); });
}

std::string ChainBoard::Problem() const {
  if (m_circles.empty()) return "a chain board needs one circle or more";
  // Two sets are kept because only own and overlap pieces must be unique; a fixed piece may be
  // listed by several circles, and goes into `anywhere` alone.
  std::set<int32_t> moving, anywhere;
  const auto inRange = [](int32_t piece) { return piece >= 0 && piece < kMaxPieces; };
  for (size_t i = 0; i < m_circles.size(); ++i) {
    const ChainCircle& c = m_circles[i];
    const std::string which = "circle " + std::to_string(i);
    if (c.m_isCenter) {
      // The set is made anew for each centre, so two centres may share an outer circle while one
      // centre may not list it twice.
      std::set<int32_t> listed;
      for (int32_t outer : c.m_ring) {
        // The range is tested before the index is used, and a centre listing itself or another
        // centre is refused here too.
        if (outer < 0 || outer >= Size() || m_circles[static_cast<size_t>(outer)].m_isCenter)
          return which + " (a centre) lists " + std::to_string(outer) + ", which is no outer circle";
        if (!listed.insert(outer).second) return which + " (a centre) lists circle " + std::to_string(outer) + " twice";
      }
      continue;
    }
    if (c.m_overlap < 0) return which + " has no piece at its overlap with the centre";
    std::vector<int32_t> pieces = c.m_own;
    pieces.push_back(c.m_overlap);
    for (int32_t piece : pieces) {
      if (!inRange(piece)) return which + " holds the piece " + std::to_string(piece) + ", outside 0 .. 255";
      if (!moving.insert(piece).second) return "the piece " + std::to_string(piece) + " lies in two places";
      anywhere.insert(piece);
    }
    for (int32_t piece : c.m_fixed) {
      if (!inRange(piece)) return which + " holds the piece " + std::to_string(piece) + ", outside 0 .. 255";
      anywhere.insert(piece);
    }
  }
  // This needs a second pass, because a circle may want a piece that only a later circle carries.
  for (size_t i = 0; i < m_circles.size(); ++i)
    for (int32_t piece : m_circles[i].m_wants)
      if (!anywhere.count(piece))
        return "circle " + std::to_string(i) + " wants the piece " + std::to_string(piece) + ", which no circle carries";
  return {};
}

bool ChainBoard::IsSolved() const {
  return std::all_of(m_circles.begin(), m_circles.end(),
                     [](const ChainCircle& c) { return c.m_isCenter || c.Satisfied(); });
}

// The index is used unchecked, so it must be on a board that passes Problem. An outer circle with
// overlap 5 and own pieces {1, 2, 3} becomes overlap 1 and {2, 3, 5}, and four such turns restore
// it.
void ChainBoard::Turn(int32_t circle) {
  ChainCircle& c = m_circles[static_cast<size_t>(circle)];
  if (!c.m_isCenter) {
    if (c.m_own.empty()) return;
    const int32_t arriving = c.m_own.front();
    c.m_own.erase(c.m_own.begin());
    c.m_own.push_back(c.m_overlap);
    c.m_overlap = arriving;
    return;
  }
  if (c.m_ring.empty()) return;
  // The first overlap piece is saved because the loop overwrites it: overlaps 10, 11, 12 in ring
  // order become 11, 12, 10. With a single circle the loop does not run and its piece stays.
  const int32_t first = m_circles[static_cast<size_t>(c.m_ring.front())].m_overlap;
  for (size_t i = 0; i + 1 < c.m_ring.size(); ++i)
    m_circles[static_cast<size_t>(c.m_ring[i])].m_overlap = m_circles[static_cast<size_t>(c.m_ring[i + 1])].m_overlap;
  m_circles[static_cast<size_t>(c.m_ring.back())].m_overlap = first;
}

std::vector<int32_t> ChainBoard::Arrangement() const {
  std::vector<int32_t> pieces;
  for (const ChainCircle& c : m_circles) {
    if (c.m_isCenter) continue;
    pieces.push_back(c.m_overlap);
    pieces.insert(pieces.end(), c.m_own.begin(), c.m_own.end());
  }
  return pieces;
}

// Comparing sorted copies ignores order but catches missing, extra and repeated pieces. Equal
// lists have equal lengths, so `at` cannot run past the end below, and nothing is written before
// the check passes.
bool ChainBoard::SetArrangement(const std::vector<int32_t>& pieces) {
  std::vector<int32_t> have = Arrangement(), given = pieces;
  std::sort(have.begin(), have.end());
  std::sort(given.begin(), given.end());
  if (have != given) return false;
  size_t at = 0;
  for (ChainCircle& c : m_circles) {
    if (c.m_isCenter) continue;
    c.m_overlap = pieces[at++];
    // Only values are replaced, so each circle keeps its number of own pieces: {4, 1, 2, 7, 3}
    // fills a circle with two own pieces, then one with a single own piece.
    for (int32_t& piece : c.m_own) piece = pieces[at++];
  }
  return true;
}

ChainTurn ChainTurnFrom(float reported, float delta) {
  // Rounding keeps small errors from adding up over turns: a reading of 89.7 with a delta of 90
  // turns from 90 to 180.
  const float whole = std::round(reported);
  // Outside 0 .. 360 a true modulo, so that -450 starts from 270 and 720 from 0.
  const float from = whole >= 0.0f && whole <= 360.0f ? whole : WrapDeg(whole);
  return {from, from + delta};
}

}  // namespace Orvane::Puzzle
