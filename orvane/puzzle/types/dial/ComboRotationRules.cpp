// The combination knob's rules core: reading and writing knobs and releases, and letting one go.
#include "orvane/puzzle/types/dial/ComboRotationRules.h"

#include <algorithm>
#include <cmath>

#include "orvane/puzzle/Angle.h"
#include "orvane/puzzle/RulesJsonPoint.h"

namespace Orvane::Puzzle {

namespace {

// Turns combination knobs and releases between JSON and plain structs, lists the releases a search
// can try, and applies one of them to a copy of a board. Reading stops at the first bad value with
// a message, so a partly read board is never returned. Whether a release hits is decided by
// ComboKnob::Release, which ApplyTo calls; no state is kept here between calls.
constexpr size_t kMaxKnobs = 16, kMaxCombination = 64;

// Integral degrees are written as whole numbers, so that equal states print alike.
RulesJson Degrees(float degrees) {
  const float whole = std::round(degrees);
  // 252.0 is written as 252, while 12.5 stays a float. The size bound keeps the cast within
  // int32_t.
  if (whole == degrees && std::fabs(whole) < 1e6f) return static_cast<int32_t>(whole);
  return degrees;
}

}  // namespace

bool ComboRotationBoard::IsSolved() const {
  // all_of is true for an empty list, so the first test keeps a board without knobs from counting
  // as solved.
  return !m_knobs.empty() && std::all_of(m_knobs.begin(), m_knobs.end(), [](const ComboKnob& k) { return k.IsSolved(); });
}

RulesRead<ComboRotationBoard> ComboRotationRules::StateFromJson(const RulesJson& json) const {
  auto knobs = json.is_object() ? json.find("knobs") : json.end();
  // The object test comes first and short-circuits, so knobs is dereferenced only when the key was
  // found.
  if (!json.is_object() || knobs == json.end() || !knobs->is_array() || knobs->empty() || knobs->size() > kMaxKnobs)
    return {std::nullopt, "a combination lock must be {\"knobs\": [1 to 16 knobs]}"};
  ComboRotationBoard board;
  for (const RulesJson& entry : *knobs) {
    if (!entry.is_object()) return {std::nullopt, "a knob must be a JSON object"};
    ComboKnob knob;
    auto combination = entry.find("combination");
    if (combination == entry.end() || !combination->is_array() || combination->empty() ||
        combination->size() > kMaxCombination)
      return {std::nullopt, "a knob's \"combination\" must be a list of 1 to 64 angles"};
    for (const RulesJson& angle : *combination) {
      if (!RulesFloatFits(angle)) return {std::nullopt, "a knob's combination angle must be a number, found " + angle.dump()};
      knob.m_combination.push_back(WrapDeg(angle.get<float>()));
    }
    const RulesJson leeway = entry.value("leeway", RulesJson(ComboKnob::kDefaultLeeway));
    // Zero is refused because a hit needs a distance strictly below the leeway, so nothing could
    // meet it. Two angles on a circle are at most 180 degrees apart.
    if (!RulesFloatFits(leeway) || !(leeway.get<float>() > 0.0f) || leeway.get<float>() > 180.0f)
      return {std::nullopt, "a knob's \"leeway\" must be a number of degrees above 0 and at most 180"};
    knob.m_leeway = leeway.get<float>();
    const RulesJson next = entry.value("next", RulesJson(0));
    // The combination must be read before this, as its size is the upper bound. A value equal to
    // the size is valid and means a solved knob: 3 for three angles. The range is tested in 64
    // bits before the value is narrowed below.
    if (!next.is_number_integer() || next.get<int64_t>() < 0 ||
        next.get<int64_t>() > static_cast<int64_t>(knob.m_combination.size()))
      return {std::nullopt, "a knob's \"next\" must count the angles hit, 0 to " +
                                std::to_string(knob.m_combination.size()) + ", found " + next.dump()};
    knob.m_next = next.get<int32_t>();
    const RulesJson angle = entry.value("angle", RulesJson(0));
    if (!RulesFloatFits(angle)) return {std::nullopt, "a knob's \"angle\" must be a number"};
    knob.m_angle = WrapDeg(angle.get<float>());
    board.m_knobs.push_back(std::move(knob));
  }
  return {std::move(board), {}};
}

RulesJson ComboRotationRules::StateToJson(const ComboRotationBoard& board) const {
  RulesJson json = {{"knobs", RulesJson::array()}};
  for (const ComboKnob& knob : board.m_knobs) {
    RulesJson combination = RulesJson::array();
    for (float a : knob.m_combination) combination.push_back(Degrees(a));
    json["knobs"].push_back({{"combination", std::move(combination)},
                             {"leeway", Degrees(knob.m_leeway)},
                             {"next", knob.m_next},
                             {"angle", Degrees(knob.m_angle)}});
  }
  return json;
}

RulesRead<ComboRelease> ComboRotationRules::MoveFromJson(const RulesJson& json) const {
  // The key tests must precede the indexing: json is const, so reading a missing key would not
  // create it.
  if (!json.is_object() || !json.contains("knob") || !json["knob"].is_number_integer() || !json.contains("release") ||
      !RulesFloatFits(json["release"]))
    return {std::nullopt, "a knob move must be {\"knob\": n, \"release\": degrees}, found " + json.dump()};
  // The release is kept as given, not wrapped; ComboKnob::Release puts it on the circle later.
  return {ComboRelease{json["knob"].get<int32_t>(), json["release"].get<float>()}, {}};
}

RulesJson ComboRotationRules::MoveToJson(const ComboRelease& move) const {
  return {{"knob", move.m_knob}, {"release", Degrees(move.m_release)}};
}

std::vector<ComboRelease> ComboRotationRules::LegalMovesOf(const ComboRotationBoard& board) const {
  std::vector<ComboRelease> moves;
  for (size_t i = 0; i < board.m_knobs.size(); ++i) {
    std::vector<float> stops(board.m_knobs[i].m_combination);
    // Adds 0, 10, up to 350. For the combination 252, 0, 108 that gives 39 stops, and 38 once the
    // second 0 is dropped. The combination's own angles matter when the leeway is small: with a
    // leeway of 3, a target of 255 is missed from both 250 and 260.
    for (int32_t a = 0; a < 360; a += kStopDegrees) stops.push_back(static_cast<float>(a));
    std::sort(stops.begin(), stops.end());
    stops.erase(std::unique(stops.begin(), stops.end()), stops.end());
    for (float a : stops) moves.push_back({static_cast<int32_t>(i), a});
  }
  return moves;
}

RulesOutcome<ComboRotationBoard> ComboRotationRules::ApplyTo(const ComboRotationBoard& board,
                                                             const ComboRelease& move) const {
  if (move.m_knob < 0 || static_cast<size_t>(move.m_knob) >= board.m_knobs.size())
    return RulesOutcome<ComboRotationBoard>::Refuse("there is no knob " + std::to_string(move.m_knob));
  // The caller's board stays untouched. Release's result is dropped on purpose: a miss is still a
  // legal move that leaves the knob at a new angle. With 0 as the next angle and a leeway of 10, a
  // release at 355 is 5 away, so m_next goes up by one.
  ComboRotationBoard next = board;
  next.m_knobs[static_cast<size_t>(move.m_knob)].Release(move.m_release);
  return {std::move(next), {}};
}

}  // namespace Orvane::Puzzle
