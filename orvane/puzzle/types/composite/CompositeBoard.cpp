// The composite puzzle's rules: right pieces, forbidden combinations, taps and the reset.
#include "orvane/puzzle/types/composite/CompositeBoard.h"

#include <algorithm>

#include "orvane/puzzle/Angle.h"

namespace Orvane::Puzzle {

// Applies taps to a row of dials and switches and decides when the row is solved. Tap changes one
// piece and, after a switch, may clear all switches; IsSolved needs each piece right by itself and
// the dials' values together not forbidden, so right dials alone may not be enough. Angles are
// wrapped before they are compared, so 360 matches 0, and a dial with no correct angles is never
// right.
bool CompositeBoard::DialAtCorrect(int32_t angle, const std::vector<int32_t>& correct) {
  return std::any_of(correct.begin(), correct.end(), [angle](int32_t c) { return WrapDeg(c) == WrapDeg(angle); });
}

bool CompositeBoard::PieceSolved(const CompositePiece& piece) {
  if (piece.m_kind == CompositePiece::Kind::Switch) return piece.m_on == piece.m_needOn;
  return DialAtCorrect(piece.m_angle, piece.m_correct);
}

bool CompositeBoard::IsForbidden(const std::vector<int32_t>& values, const std::vector<std::vector<int32_t>>& forbidden) {
  return std::any_of(forbidden.begin(), forbidden.end(), [&](const std::vector<int32_t>& combo) {
    // Only the entry's values are wrapped here, so `values` must come in wrapped, as Values()
    // gives them. Against {0, 90, 180}, the entry {360, 0, 90} matches: both have three values,
    // and 0, 0 and 90 all occur.
    return combo.size() == values.size() && std::all_of(combo.begin(), combo.end(), [&](int32_t v) {
             return std::find(values.begin(), values.end(), WrapDeg(v)) != values.end();
           });
  });
}

std::vector<int32_t> CompositeBoard::Values() const {
  std::vector<int32_t> values;
  for (const CompositePiece& piece : m_pieces)
    if (piece.m_kind == CompositePiece::Kind::Dial) values.push_back(WrapDeg(piece.m_angle));
  return values;
}

int32_t CompositeBoard::SwitchesOn() const {
  return static_cast<int32_t>(std::count_if(m_pieces.begin(), m_pieces.end(), [](const CompositePiece& p) {
    return p.m_kind == CompositePiece::Kind::Switch && p.m_on;
  }));
}

bool CompositeBoard::IsSolved() const {
  return !IsForbidden(Values(), m_forbidden) && std::all_of(m_pieces.begin(), m_pieces.end(), PieceSolved);
}

CompositeBoard::TapResult CompositeBoard::Tap(size_t index) {
  if (index >= m_pieces.size()) return {};
  CompositePiece& piece = m_pieces[index];
  if (piece.m_kind == CompositePiece::Kind::Dial) {
    // Wrapping keeps the angle in range for negative turns too: a turn of -90 from 0 gives 270.
    piece.m_angle = WrapDeg(piece.m_angle + piece.m_turn);
    return {true, false};
  }
  piece.m_on = !piece.m_on;
  // The solved test comes first, or a solution with m_resetCount or more switches on would be
  // wiped by the tap that completes it.
  if (IsSolved() || !ShouldReset(SwitchesOn(), m_resetCount)) return {true, false};
  for (CompositePiece& p : m_pieces)
    if (p.m_kind == CompositePiece::Kind::Switch) p.m_on = false;
  return {true, true};
}

}  // namespace Orvane::Puzzle
