// The rules of the safe lock as plain data: dials that rest on a shared list of notch angles, each
// right on a notch of its own. Turning a dial turns its partner (if it has one) with it, by the same
// angle or against it; let go, both settle on the notch nearest to where they stand. The lock opens
// when every dial rests on its own notch, and stays open.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Orvane::Puzzle {

class SafeBoard {
 public:
  // The dial a turned dial drags along, and the sign of its turn (+1 with it, -1 against it).
  struct Partner {
    int32_t m_dial = 0;
    int32_t m_sign = 1;
    bool operator==(const Partner&) const = default;
  };

  // The lock's coupling by dial number: 0 drags 1, 1 drags 2, 2 turns alone, 3 and 4 drag each
  // other the other way round.
  static constexpr int32_t kCoupledDials = 5;

  struct Dial {
    float m_at = 0.0f;       // the notch it rests on
    float m_correct = 0.0f;  // the notch where it is right
  };

  std::vector<float> m_notches;
  std::vector<Dial> m_dials;
  // Set once every dial has been right at the same time; never cleared.
  bool m_opened = false;

  // The partner of `dial` in a lock of `dialCount` dials: none for a dial without one, and none
  // where the partner's number is not among the dials (a lock with fewer dials than the coupling
  // names turns that dial alone).
  static std::optional<Partner> PartnerOf(int32_t dial, int32_t dialCount);
  // The notch nearest to `angle` (taken to a whole degree first) on the circle, so that 350 is 10
  // from a notch at 0; the earlier notch wins a tie. `angle` itself when there are no notches.
  static float NearestNotch(const std::vector<float>& notches, float angle);

  // Why this is no lock, or empty: at least one dial and one notch, every angle a finite number,
  // and every dial's right angle one of the notches (else it could never be right).
  std::string Problem() const;

  int32_t Size() const { return static_cast<int32_t>(m_dials.size()); }
  bool DialIsRight(int32_t dial) const;
  bool AllRight() const;
  bool IsSolved() const { return m_opened || AllRight(); }

  // Puts every dial on the notch nearest to its angle (as a lock starts) and opens the lock when
  // they are all right so.
  void Settle();
  // The angles `dial` and its partner reach while `dial` is turned by `by` degrees from its notch.
  // (the partner's is unset without one).
  struct Turning {
    float m_dial = 0.0f;
    std::optional<Partner> m_partner;
    float m_partnerAt = 0.0f;
  };
  Turning TurningBy(int32_t dial, float by) const;
  // `dial` (which must be on the board) turned by `by` degrees and let go: it and its partner settle
  // on their nearest notches, and the lock opens when every dial is then right.
  void Turn(int32_t dial, float by);

  // Each dial's notch as its index in m_notches (the first equal one); -1 for a dial on none.
  std::vector<int32_t> NotchIndices() const;
};

}  // namespace Orvane::Puzzle
