// The drag-and-collide rules core: reading and writing boards and slides, and sliding pieces.
#include "orvane/puzzle/types/collide/CollideRules.h"

namespace Orvane::Puzzle {

namespace {

// A [a, b] pair of whole numbers.
bool ReadPair(const RulesJson& json, int32_t& a, int32_t& b) {
  if (!json.is_array() || json.size() != 2 || !json[0].is_number_integer() || !json[1].is_number_integer()) return false;
  a = json[0].get<int32_t>();
  b = json[1].get<int32_t>();
  return true;
}

std::optional<CollideBoard::Piece> ReadPiece(const RulesJson& json, bool item, std::string& error) {
  if (!json.is_object()) {
    error = "a piece must be a JSON object";
    return std::nullopt;
  }
  CollideBoard::Piece piece;
  auto id = json.find("id");
  if (id == json.end() || !id->is_string() || id->get<std::string>().empty()) {
    error = "a piece needs an \"id\", a name";
    return std::nullopt;
  }
  piece.m_id = id->get<std::string>();
  const std::string name = "piece \"" + piece.m_id + "\": ";
  if (!ReadPair(json.value("at", RulesJson()), piece.m_at.m_col, piece.m_at.m_row)) {
    error = name + "\"at\" must be [column, row]";
    return std::nullopt;
  }
  if (!ReadPair(json.value("size", RulesJson::array({1, 1})), piece.m_width, piece.m_height)) {
    error = name + "\"size\" must be [width, height]";
    return std::nullopt;
  }
  const RulesJson axis = json.value("axis", RulesJson(item ? "v" : ""));
  if (axis != "h" && axis != "v") {
    error = name + "\"axis\" must be \"h\" or \"v\", found " + axis.dump();
    return std::nullopt;
  }
  // The item only ever falls.
  piece.m_axis = axis == "h" && !item ? CollideBoard::Axis::Horizontal : CollideBoard::Axis::Vertical;
  const RulesJson draggable = json.value("draggable", RulesJson(!item));
  if (!draggable.is_boolean()) {
    error = name + "\"draggable\" must be true or false";
    return std::nullopt;
  }
  piece.m_draggable = draggable.get<bool>() && !item;
  if (auto target = json.find("target"); target != json.end()) {
    CollideBoard::Cell cell;
    if (!ReadPair(*target, cell.m_col, cell.m_row)) {
      error = name + "\"target\" must be [column, row]";
      return std::nullopt;
    }
    piece.m_target = cell;
  }
  return piece;
}

RulesJson PieceToJson(const CollideBoard::Piece& piece, bool item) {
  RulesJson json = {{"id", piece.m_id}, {"at", {piece.m_at.m_col, piece.m_at.m_row}},
                    {"size", {piece.m_width, piece.m_height}}};
  if (!item) {
    json["axis"] = piece.m_axis == CollideBoard::Axis::Horizontal ? "h" : "v";
    json["draggable"] = piece.m_draggable;
  }
  if (piece.m_target) json["target"] = {piece.m_target->m_col, piece.m_target->m_row};
  return json;
}

std::string StopName(const CollideBoard& board, int32_t stop) {
  if (stop == CollideBoard::kEdge) return "the edge of the board";
  if (stop == CollideBoard::kItem) return "the item \"" + board.Item()->m_id + "\"";
  return "piece \"" + board.Pieces()[static_cast<size_t>(stop)].m_id + "\"";
}

}  // namespace

RulesRead<CollideBoard> CollideRules::StateFromJson(const RulesJson& json) const {
  std::string error;
  if (!json.is_object()) return {std::nullopt, "a collide board must be a JSON object"};
  const RulesJson cols = json.value("cols", RulesJson()), rows = json.value("rows", RulesJson());
  if (!cols.is_number_integer() || !rows.is_number_integer())
    return {std::nullopt, "\"cols\" and \"rows\" must be whole numbers"};
  CollideBoard board(cols.get<int32_t>(), rows.get<int32_t>());
  auto pieces = json.find("pieces");
  if (pieces == json.end() || !pieces->is_array()) return {std::nullopt, "\"pieces\" must be a list"};
  for (const RulesJson& entry : *pieces) {
    std::optional<CollideBoard::Piece> piece = ReadPiece(entry, false, error);
    if (!piece) return {std::nullopt, error};
    board.Pieces().push_back(std::move(*piece));
  }
  auto item = json.find("item");
  if (m_withItem != (item != json.end()))
    return {std::nullopt, m_withItem ? "a falling-item board needs an \"item\"" : "this board has no \"item\""};
  if (m_withItem) {
    board.Item() = ReadPiece(*item, true, error);
    if (!board.Item()) return {std::nullopt, "the item: " + error};
  }
  if (std::string fault = board.Fault(); !fault.empty()) return {std::nullopt, fault};
  board.Settle();
  return {std::move(board), {}};
}

RulesJson CollideRules::StateToJson(const CollideBoard& board) const {
  RulesJson json = {{"cols", board.Cols()}, {"rows", board.Rows()}, {"pieces", RulesJson::array()}};
  for (const CollideBoard::Piece& piece : board.Pieces()) json["pieces"].push_back(PieceToJson(piece, false));
  if (board.Item()) json["item"] = PieceToJson(*board.Item(), true);
  return json;
}

RulesRead<CollideSlide> CollideRules::MoveFromJson(const RulesJson& json) const {
  auto slide = json.is_object() ? json.find("slide") : json.end();
  auto by = json.is_object() ? json.find("by") : json.end();
  if (!json.is_object() || slide == json.end() || !slide->is_string() || by == json.end() || !by->is_number_integer())
    return {std::nullopt, "a collide move must be {\"slide\": piece, \"by\": cells}, found " + json.dump()};
  return {CollideSlide{slide->get<std::string>(), by->get<int32_t>()}, {}};
}

RulesJson CollideRules::MoveToJson(const CollideSlide& move) const {
  return {{"slide", move.m_piece}, {"by", move.m_by}};
}

std::vector<CollideSlide> CollideRules::LegalMovesOf(const CollideBoard& board) const {
  std::vector<CollideSlide> moves;
  for (size_t i = 0; i < board.Pieces().size(); ++i) {
    if (!board.Pieces()[i].m_draggable) continue;
    const CollideBoard::Range range = board.FreeRange(i);
    for (int32_t by = range.m_min; by <= range.m_max; ++by)
      if (by != 0) moves.push_back({board.Pieces()[i].m_id, by});
  }
  return moves;
}

RulesOutcome<CollideBoard> CollideRules::ApplyTo(const CollideBoard& board, const CollideSlide& move) const {
  using Out = RulesOutcome<CollideBoard>;
  const int32_t index = board.IndexOf(move.m_piece);
  if (index < 0) return Out::Refuse("there is no piece \"" + move.m_piece + "\"");
  const auto piece = static_cast<size_t>(index);
  if (!board.Pieces()[piece].m_draggable) return Out::Refuse("piece \"" + move.m_piece + "\" cannot be dragged");
  if (move.m_by == 0) return Out::Refuse("a slide by 0 cells moves nothing");
  const CollideBoard::Range range = board.FreeRange(piece);
  if (move.m_by < range.m_min || move.m_by > range.m_max) {
    const bool back = move.m_by < 0;
    return Out::Refuse("piece \"" + move.m_piece + "\" slides " + std::to_string(back ? -range.m_min : range.m_max) +
                       " cells that way at most: " + StopName(board, back ? range.m_stopMin : range.m_stopMax) +
                       " is in the way");
  }
  CollideBoard next = board;
  next.Slide(piece, move.m_by);
  return {std::move(next), {}};
}

}  // namespace Orvane::Puzzle
