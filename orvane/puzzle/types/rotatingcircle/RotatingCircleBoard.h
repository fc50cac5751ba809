// The rings of the rotating circles puzzle as plain data: each ring's slots by slot position, each
// holding an empty place (kEmpty) or a token, written as the index of the ring it belongs in.
// A tap on a token moves it into the ring before its own when that ring's slot at the same position
// is empty, else into the ring after; with neither, the token's ring turns by one slot (every
// slot's position advances by one, the last wrapping to 0), unless the ring is fixed.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace Orvane::Puzzle {

struct RotatingCircleRing {
  bool m_isStatic = false;
  std::vector<int32_t> m_slots;

  bool operator==(const RotatingCircleRing&) const = default;
};

// What a tap on a slot does.
struct RotatingCircleTap {
  enum class Kind {
    OffBoard,    // no such ring or slot position
    Empty,       // an empty place: nothing happens
    Move,        // the token moves into m_toRing, at the same slot position
    Turn,        // the token's ring turns by one slot
    StaticRing,  // the ring is fixed and no neighbour has room: nothing changes
  };
  Kind m_kind = Kind::OffBoard;
  int32_t m_toRing = -1;
};

class RotatingCircleBoard {
 public:
  static constexpr int32_t kEmpty = -1;
  static constexpr int32_t kMaxRings = 8;
  static constexpr int32_t kMaxSlots = 24;

  RotatingCircleBoard() = default;
  explicit RotatingCircleBoard(std::vector<RotatingCircleRing> rings) : m_rings(std::move(rings)) {}

  // Why the rings cannot stand as a puzzle (no ring, too many, a ring without slots, a token that
  // names no ring), or empty when they can.
  std::string Problem() const;

  const std::vector<RotatingCircleRing>& Rings() const { return m_rings; }
  int32_t RingCount() const { return static_cast<int32_t>(m_rings.size()); }
  // The slot's content, or kEmpty off the board.
  int32_t At(int32_t ring, int32_t slot) const;

  RotatingCircleTap WhatTapDoes(int32_t ring, int32_t slot) const;
  // Plays the tap and returns what it did.
  RotatingCircleTap Tap(int32_t ring, int32_t slot);
  // Every token lies in its own ring.
  bool IsSolved() const;

  bool operator==(const RotatingCircleBoard&) const = default;

 private:
  bool IsEmptyAt(int32_t ring, int32_t slot) const;

  std::vector<RotatingCircleRing> m_rings;
};

// The angle a ring turns to when it turns by one slot: from its current angle brought into
// (-180, 180] on the circle (so that 720, 359.99997 or -450 read as 0, 0 and -90), by -360 / count.
float RingTurnTargetDeg(float currentDeg, int32_t slotCount);

}  // namespace Orvane::Puzzle
