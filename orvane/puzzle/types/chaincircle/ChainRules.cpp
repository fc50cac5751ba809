// The chain circles' rules core: reading and writing boards and turns.
#include "orvane/puzzle/types/chaincircle/ChainRules.h"

#include <limits>

namespace Orvane::Puzzle {

namespace {

// A list of whole numbers under `key` (none there: empty), or why not.
bool ReadInts(const RulesJson& circle, const char* key, std::vector<int32_t>& out, std::string& error) {
  auto it = circle.find(key);
  if (it == circle.end()) return true;
  if (!it->is_array()) {
    error = std::string("\"") + key + "\" must be a list of whole numbers, found " + it->dump();
    return false;
  }
  for (const RulesJson& v : *it) {
    // The integer test runs first, so the range is judged only on whole numbers: 3.0 and "3" are
    // refused by type. The value is compared as 64 bits before it is narrowed, so 2147483648 is
    // refused instead of wrapping to a negative number.
    if (!v.is_number_integer() || v.get<int64_t>() < std::numeric_limits<int32_t>::min() ||
        v.get<int64_t>() > std::numeric_limits<int32_t>::max()) {
      error = std::string("\"") + key + "\" holds " + v.dump() + ", not a whole number";
      return false;
    }
    out.push_back(v.get<int32_t>());
  }
  return true;
}

}  // namespace

RulesRead<ChainBoard> ChainRules::StateFromJson(const RulesJson& json) const {
  auto circles = json.is_object() ? json.find("circles") : json.end();
  // The early exits keep `circles` from being dereferenced unless it points at a real entry.
  if (!json.is_object() || circles == json.end() || !circles->is_array())
    return {std::nullopt, "a chain board must be an object with \"circles\", a list"};
  ChainBoard board;
  std::string error;
  for (const RulesJson& entry : *circles) {
    if (!entry.is_object()) return {std::nullopt, "a circle must be a JSON object, found " + entry.dump()};
    ChainCircle circle;
    // Earlier entries have all been pushed by now, so the size is this entry's index, counted from
    // 0.
    const std::string which = "circle " + std::to_string(board.m_circles.size()) + ": ";
    // The key's presence alone decides the kind: {"centre": []} is still a centre, and any "own"
    // or "overlap" beside it is not read.
    circle.m_isCenter = entry.contains("centre");
    if (circle.m_isCenter) {
      if (!ReadInts(entry, "centre", circle.m_ring, error)) return {std::nullopt, which + error};
    } else {
      auto overlap = entry.find("overlap");
      // Unlike the three lists below, "overlap" has no default: a missing one is refused, as is
      // anything outside 0 to kMaxPieces - 1.
      if (overlap == entry.end() || !overlap->is_number_integer() || overlap->get<int64_t>() < 0 ||
          overlap->get<int64_t>() >= ChainBoard::kMaxPieces)
        return {std::nullopt, which + "an outer circle's \"overlap\" must be a piece number"};
      circle.m_overlap = overlap->get<int32_t>();
      // Reading stops at the first bad list, so `error` describes that one.
      if (!ReadInts(entry, "own", circle.m_own, error) || !ReadInts(entry, "fixed", circle.m_fixed, error) ||
          !ReadInts(entry, "wants", circle.m_wants, error))
        return {std::nullopt, which + error};
    }
    board.m_circles.push_back(std::move(circle));
  }
  // The whole-board check waits until each circle has been read; an empty string means no
  // objection.
  if (std::string problem = board.Problem(); !problem.empty()) return {std::nullopt, problem};
  return {std::move(board), {}};
}

RulesJson ChainRules::StateToJson(const ChainBoard& board) const {
  RulesJson circles = RulesJson::array();
  for (const ChainCircle& c : board.m_circles) {
    if (c.m_isCenter) {
      circles.push_back({{"centre", c.m_ring}});
      continue;
    }
    RulesJson entry = {{"overlap", c.m_overlap}, {"own", c.m_own}};
    // Leaving the key out loses nothing, because ReadInts takes a missing list as empty.
    if (!c.m_fixed.empty()) entry["fixed"] = c.m_fixed;
    entry["wants"] = c.m_wants;
    circles.push_back(std::move(entry));
  }
  return {{"circles", std::move(circles)}};
}

RulesRead<ChainMove> ChainRules::MoveFromJson(const RulesJson& json) const {
  auto turn = json.is_object() ? json.find("turn") : json.end();
  // Only the number's form and 32-bit range are judged here. {"turn": -1} reads as a move, and
  // ApplyTo refuses it, since only there is the board known.
  if (!json.is_object() || turn == json.end() || !turn->is_number_integer() ||
      turn->get<int64_t>() < std::numeric_limits<int32_t>::min() || turn->get<int64_t>() > std::numeric_limits<int32_t>::max())
    return {std::nullopt, "a chain move must be {\"turn\": circle}, found " + json.dump()};
  return {ChainMove{turn->get<int32_t>()}, {}};
}

std::vector<ChainMove> ChainRules::LegalMovesOf(const ChainBoard& board) const {
  std::vector<ChainMove> moves;
  if (board.IsSolved()) return moves;
  // The centre is offered too: moves are plain indexes into m_circles, the same range ApplyTo
  // accepts.
  for (int32_t i = 0; i < board.Size(); ++i) moves.push_back({i});
  return moves;
}

RulesOutcome<ChainBoard> ChainRules::ApplyTo(const ChainBoard& board, const ChainMove& move) const {
  if (move.m_circle < 0 || move.m_circle >= board.Size())
    return RulesOutcome<ChainBoard>::Refuse("the board has no circle " + std::to_string(move.m_circle));
  if (board.IsSolved()) return RulesOutcome<ChainBoard>::Refuse("the board is solved");
  // The turn is made on a copy, so the caller can still compare its own board with the result, as
  // PuzzleChainCircle::OnCircleTapped does.
  ChainBoard next = board;
  next.Turn(move.m_circle);
  return {std::move(next), {}};
}

}  // namespace Orvane::Puzzle
