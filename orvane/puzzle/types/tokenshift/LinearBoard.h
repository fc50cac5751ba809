// The rules of the token-shifting puzzle as plain data: places joined by paths, tokens standing on
// some of them. A token moves to the first empty place among those its own place is connected to,
// in the order the connections are listed, or not at all when none is empty. Solved when every
// token stands on its correct place. It knows nothing of pictures or taps.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace Orvane::Puzzle {

class LinearBoard {
 public:
  static constexpr int32_t kEmpty = -1;

  struct Place {
    // The places connected to this one, in priority order.
    std::vector<int32_t> m_next;
  };
  struct Token {
    int32_t m_at = 0;       // the place it stands on
    int32_t m_correct = 0;  // the place it belongs on
  };

  std::vector<Place> m_places;
  std::vector<Token> m_tokens;

  // Empty when the board can be played: every connection names a place, every token stands on a
  // place and belongs on one, and no two tokens share a place. Otherwise the first fault found.
  std::string Problem() const;

  // The token standing on the place, or kEmpty (also for a place that does not exist).
  int32_t TokenOn(int32_t place) const;
  // Where the token goes when tapped: the first connected place that is empty, or kEmpty when
  // none is (or the token does not exist). A connection naming no place is passed over.
  int32_t DestinationOf(int32_t token) const;
  // Moves the token to its destination; false, with nothing changed, when it has none.
  bool Shift(int32_t token);

  bool IsSolved() const;
  // Puts every token on its correct place; false, with nothing changed, when two tokens belong on
  // the same place.
  bool PlaceSolved();
};

}  // namespace Orvane::Puzzle
