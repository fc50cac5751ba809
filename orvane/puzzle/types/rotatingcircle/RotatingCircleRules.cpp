// The rotating circles' rules core: reading and writing rings and taps.
#include "orvane/puzzle/types/rotatingcircle/RotatingCircleRules.h"

namespace Orvane::Puzzle {

// Carries rings and taps between JSON and the board's types, and plays taps on boards for callers
// that hold only values. The two readers return either a value or no value with a message that
// quotes or describes the faulty part, and the state reader stops at the first fault. LegalMovesOf
// and ApplyTo both ask the board's WhatTapDoes, so a tap that the first lists is one that the
// second accepts. Nothing is kept between calls.
RulesRead<RotatingCircleBoard> RotatingCircleRules::StateFromJson(const RulesJson& json) const {
  if (!json.is_object() || !json.contains("rings") || !json["rings"].is_array())
    return {std::nullopt, "a rotating circles state must be {\"rings\": [{\"static\": b, \"slots\": [...]}, ...]}"};
  std::vector<RotatingCircleRing> rings;
  for (const RulesJson& ring : json["rings"]) {
    if (!ring.is_object() || !ring.contains("slots") || !ring["slots"].is_array() ||
        (ring.contains("static") && !ring["static"].is_boolean()))
      return {std::nullopt, "ring " + std::to_string(rings.size()) + " must be {\"static\": b, \"slots\": [...]}, found " +
                                ring.dump()};
    RotatingCircleRing read;
    // A ring without "static" is read as one that can turn.
    read.m_isStatic = ring.value("static", false);
    for (const RulesJson& slot : ring["slots"]) {
      // Compared as 64-bit before the narrowing below: 4294967296 cast to 32 bits would pass as
      // ring 0. The limit is kMaxRings, not the number of rings in the list, because later rings
      // are not read yet.
      if (!slot.is_number_integer() || slot.get<int64_t>() < -1 || slot.get<int64_t>() >= RotatingCircleBoard::kMaxRings)
        return {std::nullopt, "ring " + std::to_string(rings.size()) + " holds " + slot.dump() +
                                  ": a slot is -1 (empty) or the ring a token belongs in"};
      read.m_slots.push_back(slot.get<int32_t>());
    }
    rings.push_back(std::move(read));
  }
  RotatingCircleBoard board(std::move(rings));
  // Checks that need the whole board wait until every ring is read; an empty text means the board
  // is accepted.
  if (std::string problem = board.Problem(); !problem.empty()) return {std::nullopt, problem};
  return {std::move(board), {}};
}

RulesJson RotatingCircleRules::StateToJson(const RotatingCircleBoard& board) const {
  RulesJson rings = RulesJson::array();
  for (const RotatingCircleRing& ring : board.Rings()) rings.push_back({{"static", ring.m_isStatic}, {"slots", ring.m_slots}});
  return {{"rings", std::move(rings)}};
}

RulesRead<RotatingCircleMove> RotatingCircleRules::MoveFromJson(const RulesJson& json) const {
  // Only keeps the numbers small enough to cast. A tap such as ring -1, slot 0 is read without
  // complaint, and it is ApplyTo that refuses it. The key is looked up first because indexing a
  // const object by a missing key is not allowed.
  const auto small = [&](const char* key) {
    return json.contains(key) && json[key].is_number_integer() && json[key].get<int64_t>() >= -1000 &&
           json[key].get<int64_t>() <= 1000;
  };
  if (!json.is_object() || !small("ring") || !small("slot"))
    return {std::nullopt, "a rotating circles move must be {\"ring\": r, \"slot\": s}, found " + json.dump()};
  return {RotatingCircleMove{json["ring"].get<int32_t>(), json["slot"].get<int32_t>()}, {}};
}

RulesJson RotatingCircleRules::MoveToJson(const RotatingCircleMove& move) const {
  return {{"ring", move.m_ring}, {"slot", move.m_slot}};
}

std::vector<RotatingCircleMove> RotatingCircleRules::LegalMovesOf(const RotatingCircleBoard& board) const {
  std::vector<RotatingCircleMove> moves;
  for (int32_t r = 0; r < board.RingCount(); ++r)
    for (int32_t s = 0; s < static_cast<int32_t>(board.Rings()[static_cast<size_t>(r)].m_slots.size()); ++s) {
      const RotatingCircleTap::Kind kind = board.WhatTapDoes(r, s).m_kind;
      if (kind == RotatingCircleTap::Kind::Move || kind == RotatingCircleTap::Kind::Turn) moves.push_back({r, s});
    }
  return moves;
}

RulesOutcome<RotatingCircleBoard> RotatingCircleRules::ApplyTo(const RotatingCircleBoard& board,
                                                               const RotatingCircleMove& move) const {
  using Outcome = RulesOutcome<RotatingCircleBoard>;
  const std::string at = "ring " + std::to_string(move.m_ring) + " slot " + std::to_string(move.m_slot);
  // Each refusal returns before the board is copied; only the two kinds that change something
  // reach the Tap below.
  switch (board.WhatTapDoes(move.m_ring, move.m_slot).m_kind) {
    case RotatingCircleTap::Kind::OffBoard: return Outcome::Refuse(at + " is not on the board");
    case RotatingCircleTap::Kind::Empty: return Outcome::Refuse(at + " is an empty place");
    case RotatingCircleTap::Kind::StaticRing:
      return Outcome::Refuse(at + ": the ring is fixed and no neighbour has room at that position");
    case RotatingCircleTap::Kind::Move:
    case RotatingCircleTap::Kind::Turn: break;
  }
  // The tap is played on a copy, so the caller's board stays as it was.
  RotatingCircleBoard next = board;
  next.Tap(move.m_ring, move.m_slot);
  return {std::move(next), {}};
}

}  // namespace Orvane::Puzzle
