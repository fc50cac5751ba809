// The safe lock's rules core: reading and writing locks and turns, and the turns worth trying.
#include "orvane/puzzle/types/safe/SafeRules.h"

#include <algorithm>
#include <cmath>
#include <set>

#include "orvane/puzzle/Angle.h"

namespace Orvane::Puzzle {

namespace {

using Outcome = RulesOutcome<SafeBoard>;

// Writes `error` only on failure; the caller puts "a dial's " in front of it.
std::optional<float> NumberAt(const RulesJson& json, const char* key, std::string& error) {
  const auto it = json.find(key);
  if (it == json.end() || !it->is_number()) {
    error = std::string("\"") + key + "\" must be a number";
    return std::nullopt;
  }
  return it->get<float>();
}

// The turns of a dial standing at `from` at which the notch it settles on changes: halfway between
// two neighbouring notches, in [0, 360).
std::vector<float> Boundaries(const std::vector<float>& notches, float from, float sign) {
  std::vector<float> sorted;
  for (float n : notches) sorted.push_back(WrapDeg(n));
  std::sort(sorted.begin(), sorted.end());
  // A notch listed twice would otherwise add a boundary at its own angle, where nothing changes.
  sorted.erase(std::unique(sorted.begin(), sorted.end()), sorted.end());
  std::vector<float> out;
  // With a single notch the dial settles there whatever the turn, so there are no boundaries.
  if (sorted.size() < 2) return out;
  for (size_t k = 0; k < sorted.size(); ++k) {
    // The last notch pairs with the first one a full circle on: 315 and 0 are taken as 315 and
    // 360, whose middle is 337.5.
    const float a = sorted[k], b = k + 1 < sorted.size() ? sorted[k + 1] : sorted.front() + 360.0f;
    // A turn t brings the dial to from + sign * t; solved for t, this is sign * (middle - from),
    // as the sign is 1 or -1. A dial at 90 that turns against reaches 112.5 at -22.5, kept as
    // 337.5.
    out.push_back(WrapDeg(sign * ((a + b) / 2.0f - from)));
  }
  return out;
}

}  // namespace

RulesRead<SafeBoard> SafeRules::StateFromJson(const RulesJson& json) const {
  if (!json.is_object() || !json.contains("notches") || !json.contains("dials"))
    return {std::nullopt, "a safe must be an object with \"notches\" and \"dials\""};
  SafeBoard board;
  std::string error;
  if (!json["notches"].is_array()) return {std::nullopt, "\"notches\" must be a list of angles"};
  for (const RulesJson& n : json["notches"]) {
    if (!n.is_number()) return {std::nullopt, "\"notches\" holds " + n.dump() + ", not an angle"};
    board.m_notches.push_back(n.get<float>());
  }
  if (!json["dials"].is_array()) return {std::nullopt, "\"dials\" must be a list of dials"};
  for (const RulesJson& d : json["dials"]) {
    if (!d.is_object()) return {std::nullopt, "a dial must be an object with \"at\" and \"correct\""};
    // "correct" is read only once "at" has been, so one empty optional stands for either failure
    // and `error` names the first.
    const std::optional<float> at = NumberAt(d, "at", error), correct = at ? NumberAt(d, "correct", error) : std::nullopt;
    if (!correct) return {std::nullopt, "a dial's " + error};
    board.m_dials.push_back({*at, *correct});
  }
  // Checked before settling, so the angles as written are judged. "at" only has to be finite,
  // since Settle moves it to a notch.
  if (std::string problem = board.Problem(); !problem.empty()) return {std::nullopt, problem};
  // Optional, and read before Settle, which can only set the flag: a lock whose dials all settle
  // right comes out open even where this says false.
  if (const auto opened = json.find("opened"); opened != json.end()) {
    if (!opened->is_boolean()) return {std::nullopt, "\"opened\" must be true or false"};
    board.m_opened = opened->get<bool>();
  }
  board.Settle();
  return {std::move(board), {}};
}

RulesJson SafeRules::StateToJson(const SafeBoard& board) const {
  RulesJson dials = RulesJson::array();
  // The flag is written beside the angles because they cannot stand in for it: an opened lock
  // stays open after a dial is turned away.
  for (const SafeBoard::Dial& d : board.m_dials) dials.push_back({{"at", d.m_at}, {"correct", d.m_correct}});
  return {{"notches", board.m_notches}, {"dials", std::move(dials)}, {"opened", board.m_opened}};
}

RulesRead<SafeTurn> SafeRules::MoveFromJson(const RulesJson& json) const {
  // For anything but an object both iterators are end(), so the test below refuses it before
  // either is dereferenced.
  const auto dial = json.is_object() ? json.find("dial") : json.end();
  const auto turn = json.is_object() ? json.find("turn") : json.end();
  if (dial == json.end() || turn == json.end() || !dial->is_number_integer() || !turn->is_number())
    return {std::nullopt, "a safe move must be {\"dial\": number, \"turn\": degrees}, found " + json.dump()};
  const int64_t n = dial->get<int64_t>();
  // The range is tested at 64 bits, since narrowing 4294967296 straight to 32 would give dial 0.
  // Numbers outside it become -1, which ApplyTo refuses.
  return {SafeTurn{n < 0 || n > 1000000 ? -1 : static_cast<int32_t>(n), turn->get<float>()}, {}};
}

RulesJson SafeRules::MoveToJson(const SafeTurn& move) const { return {{"dial", move.m_dial}, {"turn", move.m_turn}}; }

// Gathers candidate turns for each dial, tries each on a copy of the board and keeps the first
// that leads to each new arrangement.
std::vector<SafeTurn> SafeRules::LegalMovesOf(const SafeBoard& board) const {
  std::vector<SafeTurn> moves;
  if (board.IsSolved()) return moves;
  const std::vector<int32_t> now = board.NotchIndices();
  for (int32_t dial = 0; dial < board.Size(); ++dial) {
    const float at = board.m_dials[static_cast<size_t>(dial)].m_at;
    std::vector<float> turns;
    // Added first, so where several turns give the same arrangement, the one straight onto a notch
    // is kept.
    for (float notch : board.m_notches) turns.push_back(SignedAngleDeg(at, notch));
    // Where the dial or its partner would settle elsewhere, and a turn inside each stretch between.
    std::vector<float> cuts = Boundaries(board.m_notches, at, 1.0f);
    if (const std::optional<SafeBoard::Partner> p = SafeBoard::PartnerOf(dial, board.Size())) {
      const std::vector<float> more =
          Boundaries(board.m_notches, board.m_dials[static_cast<size_t>(p->m_dial)].m_at, static_cast<float>(p->m_sign));
      cuts.insert(cuts.end(), more.begin(), more.end());
    }
    std::sort(cuts.begin(), cuts.end());
    for (size_t k = 0; k < cuts.size(); ++k) {
      // The last stretch runs past 360 to the first cut. With cuts at 22.5, 67.5 and so on to
      // 337.5, it ends at 382.5 and its middle is 360, no turn at all.
      const float next = k + 1 < cuts.size() ? cuts[k + 1] : cuts.front() + 360.0f;
      turns.push_back(SignedAngleDeg(0.0f, cuts[k]));
      // Cuts of the dial and its partner can coincide; such an empty stretch has no turn of its
      // own.
      if (next - cuts[k] > 1e-3f) turns.push_back(SignedAngleDeg(0.0f, (cuts[k] + next) / 2.0f));
    }
    // Starts with the present arrangement, so turns that settle back where they began are dropped.
    // The set is fresh for each dial: an arrangement that two dials can reach is listed once for
    // each.
    std::set<std::vector<int32_t>> reached{now};
    for (float turn : turns) {
      // Turn itself decides where the dials settle, including its rounding to whole degrees, so
      // the cuts need only supply enough candidates.
      SafeBoard next = board;
      next.Turn(dial, turn);
      if (reached.insert(next.NotchIndices()).second) moves.push_back({dial, turn});
    }
  }
  return moves;
}

// Works on a copy and leaves `board` as it was. An open lock is not refused here, though
// LegalMovesOf offers no turns for it.
RulesOutcome<SafeBoard> SafeRules::ApplyTo(const SafeBoard& board, const SafeTurn& move) const {
  if (move.m_dial < 0 || move.m_dial >= board.Size())
    return Outcome::Refuse("the lock has no dial " + std::to_string(move.m_dial) + " among its " +
                           std::to_string(board.Size()));
  if (!std::isfinite(move.m_turn)) return Outcome::Refuse("a turn must be a number of degrees");
  SafeBoard next = board;
  next.Turn(move.m_dial, move.m_turn);
  return {std::move(next), {}};
}

}  // namespace Orvane::Puzzle
