// The rotary dial's rules core: reading and writing the number and the holes, and dialling a hole.
#include "orvane/puzzle/types/dial/DialRules.h"

#include <algorithm>
#include <limits>

namespace Orvane::Puzzle {

namespace {

// Reads and writes the dial's number, holes and progress as JSON, lists the digits that can be
// dialled, and applies one to a copy of the state. Both digit lists pass through ReadDigits, and
// the number must be read before the progress, which is bounded by its length. Matching is left to
// DialNumber::Dial.
constexpr size_t kMaxDigits = 64;

// A list of 1 to 64 whole numbers, or why not.
bool ReadDigits(const RulesJson& json, const char* key, std::vector<int32_t>& out, std::string& error) {
  auto it = json.find(key);
  if (it == json.end() || !it->is_array() || it->empty() || it->size() > kMaxDigits) {
    error = std::string("\"") + key + "\" must be a list of 1 to 64 digits";
    return false;
  }
  for (const RulesJson& d : *it) {
    // Compared in 64 bits, so that a number too large for int32_t is refused instead of being cut
    // down by the get below.
    if (!d.is_number_integer() || d.get<int64_t>() < std::numeric_limits<int32_t>::min() ||
        d.get<int64_t>() > std::numeric_limits<int32_t>::max()) {
      error = std::string("a digit of \"") + key + "\" must be a whole number, found " + d.dump();
      return false;
    }
    out.push_back(d.get<int32_t>());
  }
  return true;
}

}  // namespace

RulesRead<DialNumber> DialRules::StateFromJson(const RulesJson& json) const {
  if (!json.is_object()) return {std::nullopt, "a dial must be a JSON object"};
  DialNumber dial;
  std::string error;
  // The first list that fails ends the reading, so error speaks of that one. Digits already
  // appended to dial are discarded with it.
  if (!ReadDigits(json, "number", dial.m_number, error) || !ReadDigits(json, "holes", dial.m_holes, error))
    return {std::nullopt, error};
  const RulesJson matched = json.value("matched", RulesJson(0));
  // The full length is allowed and stands for a solved dial: 3 for the number 3, 0, 7.
  if (!matched.is_number_integer() || matched.get<int64_t>() < 0 ||
      matched.get<int64_t>() > static_cast<int64_t>(dial.m_number.size()))
    return {std::nullopt, "\"matched\" must count the digits dialled, 0 to " + std::to_string(dial.m_number.size()) +
                              ", found " + matched.dump()};
  dial.m_matched = matched.get<int32_t>();
  return {std::move(dial), {}};
}

RulesJson DialRules::StateToJson(const DialNumber& dial) const {
  return {{"number", dial.m_number}, {"holes", dial.m_holes}, {"matched", dial.m_matched}};
}

RulesRead<DialTurn> DialRules::MoveFromJson(const RulesJson& json) const {
  if (!json.is_object() || !json.contains("dial") || !json["dial"].is_number_integer() ||
      json["dial"].get<int64_t>() < std::numeric_limits<int32_t>::min() ||
      json["dial"].get<int64_t>() > std::numeric_limits<int32_t>::max())
    return {std::nullopt, "a dial move must be {\"dial\": a digit}, found " + json.dump()};
  return {DialTurn{json["dial"].get<int32_t>()}, {}};
}

RulesJson DialRules::MoveToJson(const DialTurn& move) const { return {{"dial", move.m_digit}}; }

std::vector<DialTurn> DialRules::LegalMovesOf(const DialNumber& dial) const {
  std::vector<DialTurn> moves;
  // A hole is listed only if its digit does not occur before it. For holes 1, 2, 1 the last one
  // finds its digit at index 0, not 2, and is skipped.
  for (size_t i = 0; i < dial.m_holes.size(); ++i)
    if (std::find(dial.m_holes.begin(), dial.m_holes.begin() + static_cast<std::ptrdiff_t>(i), dial.m_holes[i]) ==
        dial.m_holes.begin() + static_cast<std::ptrdiff_t>(i))
      moves.push_back({dial.m_holes[i]});
  return moves;
}

RulesOutcome<DialNumber> DialRules::ApplyTo(const DialNumber& dial, const DialTurn& move) const {
  if (!dial.HasHole(move.m_digit))
    return RulesOutcome<DialNumber>::Refuse("no finger hole dials " + std::to_string(move.m_digit));
  DialNumber next = dial;
  // A wrong digit is not refused: it is a legal move that sets the progress back. With 3, 0, 7 and
  // two matched, dialling 7 solves the dial, while dialling 3 leaves nothing matched.
  next.Dial(move.m_digit);
  return {std::move(next), {}};
}

}  // namespace Orvane::Puzzle
