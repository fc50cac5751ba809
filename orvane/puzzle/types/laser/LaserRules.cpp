// The laser path's rules core: reading and writing boards and turns, and turning movers.
#include "orvane/puzzle/types/laser/LaserRules.h"

namespace Orvane::Puzzle {

namespace {

// An integer member, or why not.
std::optional<int32_t> IntAt(const RulesJson& json, const char* key, std::string& error) {
  // Only the type is tested here; the callers check the range. The error text is written on
  // failure only.
  auto it = json.find(key);
  if (it == json.end() || !it->is_number_integer()) {
    error = std::string("\"") + key + "\" must be a whole number";
    return std::nullopt;
  }
  return it->get<int32_t>();
}

std::optional<Direction> SideOf(const RulesJson& json, std::string& error) {
  // The number is cast before it is tested, so IsDirection decides which values are sides: 3 is
  // read as left, 4 is refused.
  if (!json.is_number_integer() || !IsDirection(static_cast<Direction>(json.get<int32_t>()))) {
    error = "a side must be 0 (up), 1 (right), 2 (down) or 3 (left), found " + json.dump();
    return std::nullopt;
  }
  return static_cast<Direction>(json.get<int32_t>());
}

// A [row, col] pair on the board.
bool ReadPosition(const RulesJson& json, const LaserBoard& board, int32_t& row, int32_t& col, std::string& error) {
  if (!json.is_array() || json.size() != 2 || !json[0].is_number_integer() || !json[1].is_number_integer()) {
    error = "a position must be [row, col], found " + json.dump();
    return false;
  }
  // Both outputs are written before the bounds test, so after a false result they may hold a
  // position off the board. Positions count from 0: on a board of 3 rows and 4 columns [2, 3] is
  // the last cell and [3, 0] is refused.
  row = json[0].get<int32_t>();
  col = json[1].get<int32_t>();
  if (!board.Contains(row, col)) {
    error = "the position " + json.dump() + " is outside the board";
    return false;
  }
  return true;
}

std::optional<LaserBoard::Mover> ReadMover(const RulesJson& json, std::string& error) {
  auto states = json.find("states");
  if (!json.is_object() || states == json.end() || !states->is_array()) {
    error = "a mover must hold \"states\", a list";
    return std::nullopt;
  }
  LaserBoard::Mover mover;
  for (const RulesJson& state : *states) {
    LaserBoard::MoverState entries;
    if (!state.is_array()) {
      error = "a mover state must be a list of [enter, leave] pairs";
      return std::nullopt;
    }
    for (const RulesJson& pair : state) {
      if (!pair.is_array() || pair.size() != 2) {
        error = "a mover state must be a list of [enter, leave] pairs, found " + pair.dump();
        return std::nullopt;
      }
      // The second side is read only if the first was good, so testing the second covers both and
      // the error still describes the first failure.
      const std::optional<Direction> from = SideOf(pair[0], error), to = from ? SideOf(pair[1], error) : std::nullopt;
      if (!to) return std::nullopt;
      entries.emplace_back(*from, *to);
    }
    mover.m_states.push_back(std::move(entries));
  }
  const std::optional<int32_t> current = IntAt(json, "current", error);
  if (!current) return std::nullopt;
  // An empty list of states fails here as well, since no index is below 0. A mover read from JSON
  // therefore has at least one state and a current index inside the list.
  if (*current < 0 || static_cast<size_t>(*current) >= mover.m_states.size()) {
    error = "the mover's \"current\" " + std::to_string(*current) + " is not one of its " +
            std::to_string(mover.m_states.size()) + " states";
    return std::nullopt;
  }
  mover.m_current = *current;
  return mover;
}

RulesJson SideList(const std::vector<Direction>& sides) {
  RulesJson list = RulesJson::array();
  for (Direction d : sides) list.push_back(static_cast<int32_t>(d));
  return list;
}

}  // namespace

// Reads in the order the checks need: the size first, because positions are tested against the
// board, then cells, then beams, and the trace last. The first failure ends the reading with its
// message and no board.
RulesRead<LaserBoard> LaserRules::StateFromJson(const RulesJson& json) const {
  std::string error;
  if (!json.is_object()) return {std::nullopt, "a laser board must be a JSON object"};
  // A failure on \"rows\" leaves cols empty too, so one test serves for both and the message names
  // the first bad member.
  const std::optional<int32_t> rows = IntAt(json, "rows", error), cols = rows ? IntAt(json, "cols", error) : std::nullopt;
  if (!cols) return {std::nullopt, error};
  if (*rows < 1 || *cols < 1 || *rows > 64 || *cols > 64)
    return {std::nullopt, "a board must have 1 to 64 rows and columns, found " + std::to_string(*rows) + " x " +
                              std::to_string(*cols)};
  // The board starts with plain cells, so \"cells\" may be left out or list just the cells that
  // differ.
  LaserBoard board(*rows, *cols);
  if (auto cells = json.find("cells"); cells != json.end()) {
    if (!cells->is_array()) return {std::nullopt, "\"cells\" must be a list"};
    for (const RulesJson& entry : *cells) {
      if (!entry.is_object()) return {std::nullopt, "a cell must be a JSON object"};
      int32_t row = 0, col = 0;
      // A missing row or col becomes a null value, which ReadPosition refuses as not a whole
      // number.
      if (!ReadPosition(RulesJson::array({entry.value("row", RulesJson()), entry.value("col", RulesJson())}), board, row,
                        col, error))
        return {std::nullopt, "a cell's " + error};
      // CellAt cannot give null here, because ReadPosition has just confirmed that the position is
      // on the board. If two entries name the same cell, the later one replaces the members it
      // holds and leaves the others.
      LaserBoard::Cell& cell = *board.CellAt(row, col);
      if (auto blocker = entry.find("blocker"); blocker != entry.end()) {
        if (!blocker->is_array()) return {std::nullopt, "a cell's \"blocker\" must be a list of sides"};
        std::vector<Direction> sides;
        for (const RulesJson& side : *blocker) {
          const std::optional<Direction> d = SideOf(side, error);
          if (!d) return {std::nullopt, error};
          sides.push_back(*d);
        }
        // An empty list is stored as a list rather than as no blocker, so StateToJson writes it
        // out again.
        cell.m_blocker = std::move(sides);
      }
      if (auto mover = entry.find("mover"); mover != entry.end()) {
        cell.m_mover = ReadMover(*mover, error);
        if (!cell.m_mover) return {std::nullopt, error};
      }
    }
  }
  auto beams = json.find("beams");
  if (beams == json.end() || !beams->is_array() || beams->empty())
    return {std::nullopt, "\"beams\" must be a list of one beam or more"};
  for (const RulesJson& entry : *beams) {
    if (!entry.is_object()) return {std::nullopt, "a beam must be a JSON object"};
    LaserBoard::Beam beam;
    if (!ReadPosition(entry.value("start", RulesJson()), board, beam.m_startRow, beam.m_startCol, error) ||
        !ReadPosition(entry.value("target", RulesJson()), board, beam.m_targetRow, beam.m_targetCol, error))
      return {std::nullopt, "a beam's start or target: " + error};
    // Missing sides become null values and fail in SideOf.
    const std::optional<Direction> enter = SideOf(entry.value("enter", RulesJson()), error);
    const std::optional<Direction> leave = enter ? SideOf(entry.value("leave", RulesJson()), error) : std::nullopt;
    if (!leave) return {std::nullopt, "a beam's \"enter\" and \"leave\": " + error};
    beam.m_startDirection = DirectionFromTo(*enter, *leave);
    // The returned index can be ignored: AddBeam refuses only positions outside the board, and
    // both were checked above.
    board.AddBeam(beam);
  }
  // AddBeam leaves each path empty. Without this trace TurnMover would find no beam passing a
  // mover, and no beam would count as arrived.
  board.TraceAll();
  return {std::move(board), {}};
}

// Writes the form that StateFromJson reads. The paths are left out because they follow from the
// cells and beams and are traced again on reading.
RulesJson LaserRules::StateToJson(const LaserBoard& board) const {
  RulesJson json = {{"rows", board.Rows()}, {"cols", board.Cols()}, {"cells", RulesJson::array()}};
  for (int32_t row = 0; row < board.Rows(); ++row)
    for (int32_t col = 0; col < board.Cols(); ++col) {
      const LaserBoard::Cell& cell = *board.CellAt(row, col);
      // Plain cells are skipped, as the reader creates them from the size: a 5 x 5 board with two
      // movers and no blockers writes two entries.
      if (!cell.m_blocker && !cell.m_mover) continue;
      RulesJson entry = {{"row", row}, {"col", col}};
      if (cell.m_blocker) entry["blocker"] = SideList(*cell.m_blocker);
      if (cell.m_mover) {
        RulesJson states = RulesJson::array();
        for (const LaserBoard::MoverState& state : cell.m_mover->m_states) {
          RulesJson pairs = RulesJson::array();
          for (const DirectionFromTo& d : state)
            pairs.push_back({static_cast<int32_t>(d.m_from), static_cast<int32_t>(d.m_to)});
          states.push_back(std::move(pairs));
        }
        entry["mover"] = {{"states", std::move(states)}, {"current", cell.m_mover->m_current}};
      }
      json["cells"].push_back(std::move(entry));
    }
  json["beams"] = RulesJson::array();
  for (size_t i = 0; i < board.BeamCount(); ++i) {
    const LaserBoard::Beam& beam = board.BeamAt(i);
    json["beams"].push_back({{"start", {beam.m_startRow, beam.m_startCol}},
                             {"enter", static_cast<int32_t>(beam.m_startDirection.m_from)},
                             {"leave", static_cast<int32_t>(beam.m_startDirection.m_to)},
                             {"target", {beam.m_targetRow, beam.m_targetCol}}});
  }
  return json;
}

// Checks the form alone, as there is no board to compare with; a position such as [-1, 0] is read
// here and refused by ApplyTo.
RulesRead<LaserTurn> LaserRules::MoveFromJson(const RulesJson& json) const {
  auto turn = json.is_object() ? json.find("turn") : json.end();
  if (!json.is_object() || turn == json.end() || !turn->is_array() || turn->size() != 2 ||
      !(*turn)[0].is_number_integer() || !(*turn)[1].is_number_integer())
    return {std::nullopt, "a laser move must be {\"turn\": [row, col]}, found " + json.dump()};
  return {LaserTurn{(*turn)[0].get<int32_t>(), (*turn)[1].get<int32_t>()}, {}};
}

RulesJson LaserRules::MoveToJson(const LaserTurn& move) const { return {{"turn", {move.m_row, move.m_col}}}; }

// Lists the moves row by row, left to right, with the same conditions that ApplyTo sets. A mover
// counts even if no beam passes it.
std::vector<LaserTurn> LaserRules::LegalMovesOf(const LaserBoard& board) const {
  std::vector<LaserTurn> moves;
  for (int32_t row = 0; row < board.Rows(); ++row)
    for (int32_t col = 0; col < board.Cols(); ++col) {
      const LaserBoard::Cell& cell = *board.CellAt(row, col);
      if (cell.m_mover && !cell.m_mover->m_states.empty()) moves.push_back({row, col});
    }
  return moves;
}

RulesOutcome<LaserBoard> LaserRules::ApplyTo(const LaserBoard& board, const LaserTurn& move) const {
  const std::string where = "[" + std::to_string(move.m_row) + ", " + std::to_string(move.m_col) + "]";
  const LaserBoard::Cell* cell = board.CellAt(move.m_row, move.m_col);
  // Tested before TurnMover, which would log an error line for a position outside the board.
  if (!cell) return RulesOutcome<LaserBoard>::Refuse(where + " is outside the board");
  if (!cell->m_mover) return RulesOutcome<LaserBoard>::Refuse("the cell " + where + " has no mover");
  // The turn is made on a copy that carries the traced paths along, so the caller's board stays as
  // it was and only beams passing the mover are traced again. The board passed in must already be
  // traced.
  LaserBoard next = board;
  if (!next.TurnMover(move.m_row, move.m_col).m_turned)
    return RulesOutcome<LaserBoard>::Refuse("the mover at " + where + " has no states to turn through");
  return {std::move(next), {}};
}

}  // namespace Orvane::Puzzle
