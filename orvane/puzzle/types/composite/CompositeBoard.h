// The rules of a composite puzzle as plain data: a row of pieces (dials that turn by a fixed angle
// per tap, switches that toggle), the forbidden combinations of dial values, and the count of
// switches that may be on before all snap back off. The components and the lab both ask it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace Orvane::Puzzle {

struct CompositePiece {
  enum class Kind { Dial, Switch };
  Kind m_kind = Kind::Dial;
  // A dial: its angle (0..359), its turn per tap (signed degrees) and the angles that count as right.
  int32_t m_angle = 0;
  int32_t m_turn = 0;
  std::vector<int32_t> m_correct;
  // A switch: whether it is on, and whether it must be on to count as right. Switches start off.
  bool m_on = false;
  bool m_needOn = false;

  bool operator==(const CompositePiece&) const = default;
};

struct CompositeBoard {
  std::vector<CompositePiece> m_pieces;
  // Forbidden combinations of the dials' values, compared as sets (see IsForbidden).
  std::vector<std::vector<int32_t>> m_forbidden;
  // With a count above 0: when a tap leaves that many switches on and the puzzle unsolved, every
  // switch snaps back off.
  int32_t m_resetCount = 0;

  bool operator==(const CompositeBoard&) const = default;

  // A dial at `angle` is right when it stands on one of its correct angles, compared on the circle.
  static bool DialAtCorrect(int32_t angle, const std::vector<int32_t>& correct);
  static bool PieceSolved(const CompositePiece& piece);
  // The combination is forbidden when some entry has as many values as it and each of the entry's
  // values occurs in it: order and repeats do not matter.
  static bool IsForbidden(const std::vector<int32_t>& values, const std::vector<std::vector<int32_t>>& forbidden);
  static bool ShouldReset(int32_t switchesOn, int32_t resetCount) { return resetCount > 0 && switchesOn >= resetCount; }

  // The dials' angles in piece order (switches expose no value).
  std::vector<int32_t> Values() const;
  int32_t SwitchesOn() const;
  bool IsSolved() const;

  struct TapResult {
    bool m_tapped = false;  // false for a piece that is not there
    bool m_reset = false;   // the tap threw every switch back off
  };
  // Turns the dial or flips the switch; then applies the reset rule.
  TapResult Tap(size_t piece);
};

}  // namespace Orvane::Puzzle
