// The rules of the chain circles as plain data: circles carrying pieces, each outer circle touching
// a centre circle at one place. Pieces are whole numbers. An outer circle holds the piece at the
// place it shares with the centre (its overlap) and its own pieces in turning order, the first being
// the one that reaches the overlap next; it may also count pieces lying at its other overlaps, which
// never move. A centre lists the outer circles it touches, in the order its turn hands their
// overlap pieces on.
//  - Turning an outer circle: its first own piece comes to the overlap and the overlap piece goes to
//    the end of its own pieces. A circle without own pieces hands nothing over.
//  - Turning a centre: outer circle i of its list receives the overlap piece of circle i + 1, and
//    the last receives the first one's.
// Solved when every outer circle carries (as own, overlap or fixed pieces) every piece it wants.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace Orvane::Puzzle {

struct ChainCircle {
  bool m_isCenter = false;
  // A centre: the outer circles it touches, by index.
  std::vector<int32_t> m_ring;
  // An outer circle: the piece at its overlap with the centre, its own pieces in turning order, the
  // pieces at its other overlaps and the pieces it must carry.
  int32_t m_overlap = -1;
  std::vector<int32_t> m_own;
  std::vector<int32_t> m_fixed;
  std::vector<int32_t> m_wants;

  // Whether the piece is among its own, overlap or fixed pieces.
  bool Carries(int32_t piece) const;
  bool Satisfied() const;
};

class ChainBoard {
 public:
  // Pieces are below this, so that a save record's list of them stays short.
  static constexpr int32_t kMaxPieces = 256;

  std::vector<ChainCircle> m_circles;

  // Why this is no board, or empty: one circle or more; every outer circle has a piece at its
  // overlap; no piece lies in two moving places; every centre lists outer circles of the board,
  // each once; every wanted piece lies somewhere on the board; pieces are 0 .. kMaxPieces - 1.
  std::string Problem() const;

  int32_t Size() const { return static_cast<int32_t>(m_circles.size()); }
  bool IsSolved() const;
  // Turns circle `circle` (on the board) and hands its pieces over.
  void Turn(int32_t circle);

  // The moving pieces of the outer circles in circle order, each circle's overlap piece first and
  // then its own: the arrangement a save record keeps.
  std::vector<int32_t> Arrangement() const;
  // Puts `pieces` (as Arrangement gives them) back; false, leaving the board as it was, when they
  // are not a rearrangement of the board's moving pieces with each circle's count.
  bool SetArrangement(const std::vector<int32_t>& pieces);
};

// The angles of one turn of a circle reading `reported` degrees: it starts from that angle, taken
// to the nearest whole degree and brought onto 0 .. 360 (360 stays 360, so that a turn that ended
// there goes on from it), and always ends `delta` further on, so that a circle at 360 turns to 450
// rather than back the long way to 90.
struct ChainTurn {
  float m_from = 0.0f;
  float m_to = 0.0f;
};
ChainTurn ChainTurnFrom(float reported, float delta);

}  // namespace Orvane::Puzzle
