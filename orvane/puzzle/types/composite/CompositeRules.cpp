// The composite puzzle's rules core: reading and writing boards and taps.
#include "orvane/puzzle/types/composite/CompositeRules.h"

#include "orvane/puzzle/Angle.h"

namespace Orvane::Puzzle {

namespace {

// Turns JSON into boards and taps and back, and plays a tap without changing the board it was
// given. A board is read piece by piece: angles are wrapped onto the circle, a dial must pass
// DialFault, and the first fault found ends the read with a text describing it. A read gives
// either a value or an error, so callers must check before using the value. Piece numbers in moves
// are checked against the board in ApplyTo, not when they are parsed.
bool ReadInts(const RulesJson& json, std::vector<int32_t>& out) {
  if (!json.is_array()) return false;
  for (const RulesJson& v : json) {
    if (!v.is_number_integer()) return false;
    out.push_back(v.get<int32_t>());
  }
  return true;
}

std::optional<CompositePiece> ReadPiece(const RulesJson& json, size_t index, std::string& error) {
  const std::string where = "piece " + std::to_string(index) + ": ";
  CompositePiece piece;
  if (json.is_object() && json.size() == 1 && json.contains("dial") && json["dial"].is_object()) {
    const RulesJson& dial = json["dial"];
    if (!dial.contains("angle") || !dial["angle"].is_number_integer() || !dial.contains("turn") ||
        !dial["turn"].is_number_integer()) {
      error = where + "a dial needs whole-number \"angle\" and \"turn\"";
      return std::nullopt;
    }
    // Stored within one circle, so that -90 and 270 give the same board.
    piece.m_angle = WrapDeg(dial["angle"].get<int32_t>());
    piece.m_turn = dial["turn"].get<int32_t>();
    // A missing "correct" reads as an empty list, which DialFault then refuses.
    if (!ReadInts(dial.value("correct", RulesJson::array()), piece.m_correct)) {
      error = where + "a dial's \"correct\" must be a list of whole degrees";
      return std::nullopt;
    }
    for (int32_t& c : piece.m_correct) c = WrapDeg(c);
    if (std::string fault = CompositeRules::DialFault(piece); !fault.empty()) {
      error = where + fault;
      return std::nullopt;
    }
    return piece;
  }
  if (json.is_object() && json.size() == 1 && json.contains("switch") && json["switch"].is_object()) {
    const RulesJson& sw = json["switch"];
    // An absent key reads as null, which is not a boolean, so it gets the same error as a wrong
    // type.
    if (!sw.value("on", RulesJson()).is_boolean() || !sw.value("needOn", RulesJson()).is_boolean()) {
      error = where + "a switch needs true or false \"on\" and \"needOn\"";
      return std::nullopt;
    }
    piece.m_kind = CompositePiece::Kind::Switch;
    piece.m_on = sw["on"].get<bool>();
    piece.m_needOn = sw["needOn"].get<bool>();
    return piece;
  }
  error = where + "must be {\"dial\": {...}} or {\"switch\": {...}}, found " + json.dump();
  return std::nullopt;
}

}  // namespace

// Tries the turns out from the current angle, which itself counts, so a dial that starts on a
// correct angle passes. With turn 60 from 0 it visits 0, 60, 120, 180, 240 and 300: a correct
// angle of 120 passes and one of 90 is refused.
std::string CompositeRules::DialFault(const CompositePiece& dial) {
  // A full circle is no turn either: 360 wraps to 0.
  if (WrapDeg(dial.m_turn) == 0) return "the dial's turn " + std::to_string(dial.m_turn) + " does not move it";
  if (dial.m_correct.empty()) return "the dial has no correct angle";
  int32_t angle = WrapDeg(dial.m_angle);
  // There are 360 whole-degree angles and the turn is fixed, so after 360 steps the walk can only
  // repeat itself.
  for (int step = 0; step < 360; ++step, angle = WrapDeg(angle + dial.m_turn))
    if (CompositeBoard::DialAtCorrect(angle, dial.m_correct)) return {};
  return "turning by " + std::to_string(dial.m_turn) + " from " + std::to_string(dial.m_angle) +
         " the dial never reaches a correct angle";
}

RulesRead<CompositeBoard> CompositeRules::StateFromJson(const RulesJson& json) const {
  if (!json.is_object()) return {std::nullopt, "a composite board must be a JSON object"};
  auto pieces = json.find("pieces");
  if (pieces == json.end() || !pieces->is_array() || pieces->empty() || pieces->size() > kMaxPieces)
    return {std::nullopt, "\"pieces\" must be a list of 1 to " + std::to_string(kMaxPieces) + " pieces"};
  CompositeBoard board;
  std::string error;
  for (size_t i = 0; i < pieces->size(); ++i) {
    std::optional<CompositePiece> piece = ReadPiece((*pieces)[i], i, error);
    if (!piece) return {std::nullopt, error};
    board.m_pieces.push_back(std::move(*piece));
  }
  if (auto forbidden = json.find("forbidden"); forbidden != json.end()) {
    if (!forbidden->is_array()) return {std::nullopt, "\"forbidden\" must be a list of combinations"};
    for (const RulesJson& combo : *forbidden) {
      std::vector<int32_t> values;
      if (!ReadInts(combo, values)) return {std::nullopt, "a forbidden combination must be a list of whole degrees, found " + combo.dump()};
      // Wrapped like the dials' own angles, so that a forbidden -60 matches a dial at 300.
      for (int32_t& v : values) v = WrapDeg(v);
      board.m_forbidden.push_back(std::move(values));
    }
  }
  if (auto reset = json.find("resetCount"); reset != json.end()) {
    if (!reset->is_number_integer() || reset->get<int32_t>() < 0)
      return {std::nullopt, "\"resetCount\" must be a whole number, 0 or more"};
    board.m_resetCount = reset->get<int32_t>();
  }
  return {std::move(board), {}};
}

// The optional keys are written even when empty or 0, and the turn keeps its sign, so a valid
// board reads back through StateFromJson unchanged.
RulesJson CompositeRules::StateToJson(const CompositeBoard& board) const {
  RulesJson pieces = RulesJson::array();
  for (const CompositePiece& p : board.m_pieces) {
    if (p.m_kind == CompositePiece::Kind::Dial)
      pieces.push_back({{"dial", {{"angle", p.m_angle}, {"turn", p.m_turn}, {"correct", p.m_correct}}}});
    else
      pieces.push_back({{"switch", {{"on", p.m_on}, {"needOn", p.m_needOn}}}});
  }
  return {{"pieces", std::move(pieces)}, {"forbidden", board.m_forbidden}, {"resetCount", board.m_resetCount}};
}

// A number past the last piece still passes, since there is no board here to compare it with;
// ApplyTo refuses it.
RulesRead<CompositeTap> CompositeRules::MoveFromJson(const RulesJson& json) const {
  // A piece number built in code is a signed integer, one read from text an unsigned one.
  if (!json.is_object() || json.size() != 1 || !json.contains("tap") || !json["tap"].is_number_integer() ||
      json["tap"].get<int64_t>() < 0)
    return {std::nullopt, "a composite move must be {\"tap\": piece}, found " + json.dump()};
  return {CompositeTap{json["tap"].get<size_t>()}, {}};
}

std::vector<CompositeTap> CompositeRules::LegalMovesOf(const CompositeBoard& board) const {
  std::vector<CompositeTap> moves;
  for (size_t i = 0; i < board.m_pieces.size(); ++i) moves.push_back({i});
  return moves;
}

// Taps a copy, so the caller's board stays as it was whether the move is accepted or refused.
RulesOutcome<CompositeBoard> CompositeRules::ApplyTo(const CompositeBoard& board, const CompositeTap& move) const {
  CompositeBoard next = board;
  if (!next.Tap(move.m_piece).m_tapped)
    return RulesOutcome<CompositeBoard>::Refuse("there is no piece " + std::to_string(move.m_piece) + " among the " +
                                                std::to_string(board.m_pieces.size()));
  return {std::move(next), {}};
}

}  // namespace Orvane::Puzzle
