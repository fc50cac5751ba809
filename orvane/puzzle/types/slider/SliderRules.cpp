// The slider puzzle's rules core: reading and writing boards and releases, and moving a handle.
#include "orvane/puzzle/types/slider/SliderRules.h"

#include "orvane/puzzle/RulesJsonPoint.h"


namespace Orvane::Puzzle {

namespace {

// Turns slider boards and releases into JSON and back, lists the releases to try from a board, and
// works out the board a release leads to. The reading methods answer with either a value or an
// error text, and NumberAt writes its error only when it fails. What StateToJson writes has the
// shape StateFromJson reads. ApplyTo changes a copy, so one board can serve for trying many moves.
std::optional<float> NumberAt(const RulesJson& json, const char* key, std::string& error) {
  auto it = json.find(key);
  if (it == json.end() || !RulesFloatFits(*it)) {
    error = std::string("\"") + key + "\" must be a number";
    return std::nullopt;
  }
  return it->get<float>();
}

}  // namespace

RulesRead<SliderBoard> SliderRules::StateFromJson(const RulesJson& json) const {
  auto sliders = json.is_object() ? json.find("sliders") : json.end();
  if (!json.is_object() || sliders == json.end() || !sliders->is_array() || sliders->empty())
    return {std::nullopt, "a slider board must be {\"sliders\": [one slider or more]}"};
  SliderBoard board;
  std::string error;
  for (const RulesJson& entry : *sliders) {
    if (!entry.is_object()) return {std::nullopt, "a slider must be a JSON object"};
    SliderBoard::Slider s;
    const RulesJson axis = entry.value("axis", RulesJson(0));
    if (!axis.is_number_integer() || (axis.get<int32_t>() != 0 && axis.get<int32_t>() != 1))
      return {std::nullopt, "a slider's \"axis\" must be 0 (horizontal) or 1 (vertical), found " + axis.dump()};
    s.m_axis = axis.get<int32_t>();
    // Each read runs only if the one before it succeeded, so error names the first bad field: with
    // both max and at absent, it speaks of max.
    const std::optional<float> min = NumberAt(entry, "min", error), max = min ? NumberAt(entry, "max", error) : std::nullopt;
    const std::optional<float> at = max ? NumberAt(entry, "at", error) : std::nullopt;
    if (!at) return {std::nullopt, "a slider's " + error};
    if (!(*min < *max)) return {std::nullopt, "a slider's \"min\" must be below its \"max\""};
    s.m_min = *min;
    s.m_max = *max;
    // A start outside the bounds is moved to the nearest one: 500 between 0 and 400 becomes 400.
    s.m_at = s.Clamp(*at);
    // A pixel target wins over correct, which is then neither read nor checked.
    if (entry.contains("pixel")) {
      const std::optional<float> pixel = NumberAt(entry, "pixel", error);
      if (!pixel) return {std::nullopt, "a slider's " + error};
      s.m_pixelCorrect = *pixel;
    } else {
      const std::optional<float> correct = NumberAt(entry, "correct", error);
      if (!correct || *correct < 0.0f || *correct > 1.0f)
        return {std::nullopt, "a slider's \"correct\" must be a share of its travel, 0 to 1"};
      s.m_correct = *correct;
    }
    board.m_sliders.push_back(s);
  }
  return {std::move(board), {}};
}

RulesJson SliderRules::StateToJson(const SliderBoard& board) const {
  RulesJson json = {{"sliders", RulesJson::array()}};
  for (const SliderBoard::Slider& s : board.m_sliders) {
    RulesJson entry = {{"axis", s.m_axis}, {"min", s.m_min}, {"max", s.m_max}};
    // Only the target in force is written, so reading the board back picks the same way of
    // judging.
    if (s.m_pixelCorrect) entry["pixel"] = *s.m_pixelCorrect;
    else entry["correct"] = s.m_correct;
    entry["at"] = s.m_at;
    json["sliders"].push_back(std::move(entry));
  }
  return json;
}

RulesRead<SliderRelease> SliderRules::MoveFromJson(const RulesJson& json) const {
  // The contains tests come first because indexing a const object needs the key to be there.
  if (!json.is_object() || !json.contains("slider") || !json["slider"].is_number_integer() || !json.contains("to") ||
      !RulesFloatFits(json["to"]))
    return {std::nullopt, "a slider move must be {\"slider\": n, \"to\": a position}, found " + json.dump()};
  return {SliderRelease{json["slider"].get<int32_t>(), json["to"].get<float>()}, {}};
}

RulesJson SliderRules::MoveToJson(const SliderRelease& move) const {
  return {{"slider", move.m_slider}, {"to", move.m_to}};
}

std::vector<SliderRelease> SliderRules::LegalMovesOf(const SliderBoard& board) const {
  std::vector<SliderRelease> moves;
  for (size_t i = 0; i < board.m_sliders.size(); ++i) {
    const SliderBoard::Slider& s = board.m_sliders[i];
    // Both ends count, giving eleven stops: from -200 to 200 they are 40 apart, and k = 3 gives
    // -80.
    for (int32_t k = 0; k <= kStops; ++k) {
      const float to = s.m_min + (s.m_max - s.m_min) * static_cast<float>(k) / static_cast<float>(kStops);
      // The comparison is exact: with bounds 0 and 400, a handle at 40 gets ten moves and one at
      // 41 gets eleven.
      if (to != s.m_at) moves.push_back({static_cast<int32_t>(i), to});
    }
  }
  return moves;
}

RulesOutcome<SliderBoard> SliderRules::ApplyTo(const SliderBoard& board, const SliderRelease& move) const {
  // MoveFromJson has no board to check the index against, so it is done here; the sign is tested
  // before the cast, which would turn -1 into a huge number.
  if (move.m_slider < 0 || static_cast<size_t>(move.m_slider) >= board.m_sliders.size())
    return RulesOutcome<SliderBoard>::Refuse("there is no slider " + std::to_string(move.m_slider));
  SliderBoard next = board;
  SliderBoard::Slider& s = next.m_sliders[static_cast<size_t>(move.m_slider)];
  s.m_at = s.Clamp(move.m_to);
  return {std::move(next), {}};
}

}  // namespace Orvane::Puzzle
