// The rotating circles' taps, turns and solved test.
#include "orvane/puzzle/types/rotatingcircle/RotatingCircleBoard.h"

#include <utility>

#include "orvane/puzzle/Angle.h"

namespace Orvane::Puzzle {

// Keeps the puzzle's rules on plain numbers, apart from the scene. Problem decides whether a set
// of rings can be played. WhatTapDoes names a tap's effect without changing the board, and Tap
// carries out that same answer, so a preview and a real tap agree. RingTurnTargetDeg uses no board
// state and only works out the angle for a turn.
std::string RotatingCircleBoard::Problem() const {
  if (m_rings.empty() || RingCount() > kMaxRings)
    return "the puzzle needs 1 to " + std::to_string(kMaxRings) + " rings, found " + std::to_string(m_rings.size());
  for (int32_t r = 0; r < RingCount(); ++r) {
    const std::vector<int32_t>& slots = m_rings[static_cast<size_t>(r)].m_slots;
    if (slots.empty() || slots.size() > static_cast<size_t>(kMaxSlots))
      return "ring " + std::to_string(r) + " needs 1 to " + std::to_string(kMaxSlots) + " slots, found " +
             std::to_string(slots.size());
    for (size_t s = 0; s < slots.size(); ++s)
      if (slots[s] < kEmpty || slots[s] >= RingCount())
        return "ring " + std::to_string(r) + " slot " + std::to_string(s) + " holds " + std::to_string(slots[s]) +
               ": a token's ring must be 0 to " + std::to_string(RingCount() - 1) + " (-1: an empty place)";
  }
  return {};
}

int32_t RotatingCircleBoard::At(int32_t ring, int32_t slot) const {
  if (ring < 0 || ring >= RingCount()) return kEmpty;
  const std::vector<int32_t>& slots = m_rings[static_cast<size_t>(ring)].m_slots;
  return slot >= 0 && static_cast<size_t>(slot) < slots.size() ? slots[static_cast<size_t>(slot)] : kEmpty;
}

bool RotatingCircleBoard::IsEmptyAt(int32_t ring, int32_t slot) const {
  // Off the board counts as no room, while At answers kEmpty there. With At instead, a token in
  // ring 0 would seem free to move into ring -1.
  if (ring < 0 || ring >= RingCount()) return false;
  const std::vector<int32_t>& slots = m_rings[static_cast<size_t>(ring)].m_slots;
  return slot >= 0 && static_cast<size_t>(slot) < slots.size() && slots[static_cast<size_t>(slot)] == kEmpty;
}

RotatingCircleTap RotatingCircleBoard::WhatTapDoes(int32_t ring, int32_t slot) const {
  using Kind = RotatingCircleTap::Kind;
  if (ring < 0 || ring >= RingCount() || slot < 0 ||
      static_cast<size_t>(slot) >= m_rings[static_cast<size_t>(ring)].m_slots.size())
    return {Kind::OffBoard, -1};
  if (At(ring, slot) == kEmpty) return {Kind::Empty, -1};
  // The ring listed before first.
  if (IsEmptyAt(ring - 1, slot)) return {Kind::Move, ring - 1};
  // Rings may differ in size: position 5 finds no room in a ring of four slots, since IsEmptyAt is
  // false past its end.
  if (IsEmptyAt(ring + 1, slot)) return {Kind::Move, ring + 1};
  return {m_rings[static_cast<size_t>(ring)].m_isStatic ? Kind::StaticRing : Kind::Turn, -1};
}

RotatingCircleTap RotatingCircleBoard::Tap(int32_t ring, int32_t slot) {
  const RotatingCircleTap tap = WhatTapDoes(ring, slot);
  if (tap.m_kind == RotatingCircleTap::Kind::Move) {
    std::swap(m_rings[static_cast<size_t>(ring)].m_slots[static_cast<size_t>(slot)],
              m_rings[static_cast<size_t>(tap.m_toRing)].m_slots[static_cast<size_t>(slot)]);
  } else if (tap.m_kind == RotatingCircleTap::Kind::Turn) {
    std::vector<int32_t>& slots = m_rings[static_cast<size_t>(ring)].m_slots;
    // Filled apart from the old slots, because shifting in place would overwrite values not yet
    // read. The slots 2, -1, 0 become 0, 2, -1.
    std::vector<int32_t> turned(slots.size());
    for (size_t s = 0; s < slots.size(); ++s) turned[(s + 1) % slots.size()] = slots[s];
    slots = std::move(turned);
  }
  return tap;
}

bool RotatingCircleBoard::IsSolved() const {
  // Empty places are passed over, so a board without tokens counts as solved.
  for (int32_t r = 0; r < RingCount(); ++r)
    for (int32_t token : m_rings[static_cast<size_t>(r)].m_slots)
      if (token != kEmpty && token != r) return false;
  return true;
}

float RingTurnTargetDeg(float currentDeg, int32_t slotCount) {
  // With four slots, -270 is read as 90 and the target is 0. The target itself is not wrapped:
  // -135 leads to -225, which keeps the turn one slot long.
  const float from = SignedAngleDeg(0.0f, currentDeg);
  return slotCount > 0 ? from - 360.0f / static_cast<float>(slotCount) : from;
}

}  // namespace Orvane::Puzzle
