// The drag-and-collide rules core: reading and writing boards and drags, and the drags a player
// aims for.
#include "orvane/puzzle/types/collide/CollideRules.h"

#include <algorithm>
#include <cmath>

namespace Orvane::Puzzle {

namespace {

using Kind = CollideBoard::Kind;
using Axis = CollideBoard::Axis;

// Numbers beyond this are slips (and a double past a float's range does not convert).
constexpr double kFarthest = 1e9;

// Refuses non-numbers and anything beyond kFarthest either way; the negated test also catches NaN.
// On failure `out` keeps its old value.
bool ToFloat(const RulesJson& json, float& out) {
  if (!json.is_number()) return false;
  const double v = json.get<double>();
  if (!(std::abs(v) <= kFarthest)) return false;
  out = static_cast<float>(v);
  return true;
}

// A [a, b] pair of numbers.
bool ReadPair(const RulesJson& json, Engine::Vec2& v) {
  // If the second number is bad, v.x has already been written, so callers must drop the pair on
  // failure, as those here do.
  return json.is_array() && json.size() == 2 && ToFloat(json[0], v.x) && ToFloat(json[1], v.y);
}

// Only a missing key takes the fallback. A key that is present but unreadable fails, so a slip is
// reported and not silently replaced by the default.
bool ReadNumber(const RulesJson& json, const char* key, float fallback, float& out) {
  auto it = json.find(key);
  if (it == json.end()) {
    out = fallback;
    return true;
  }
  return ToFloat(*it, out);
}

bool ReadBool(const RulesJson& json, const char* key, bool fallback, bool& out) {
  auto it = json.find(key);
  if (it == json.end()) {
    out = fallback;
    return true;
  }
  if (!it->is_boolean()) return false;
  out = it->get<bool>();
  return true;
}

// Fills a piece field by field and stops at the first fault, with `error` saying why. It checks
// the form of the values only; sizes, overlaps and the border are left to CollideBoard::Fault,
// which needs the whole board.
std::optional<CollideBoard::Piece> ReadPiece(const RulesJson& json, std::string& error) {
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
  // Sets the error and returns nullopt, so each check below can refuse in one statement. It needs
  // `name`, hence the id is read first.
  const auto fail = [&](const std::string& why) {
    error = name + why;
    return std::nullopt;
  };
  // Compared as JSON, so a kind that is not a string matches none of the three and is refused with
  // its value shown.
  const RulesJson kind = json.value("kind", RulesJson("block"));
  if (kind == "block") piece.m_kind = Kind::Block;
  else if (kind == "position") piece.m_kind = Kind::Position;
  else if (kind == "item") piece.m_kind = Kind::Item;
  else return fail("\"kind\" must be \"block\", \"position\" or \"item\", found " + kind.dump());
  const bool item = piece.m_kind == Kind::Item;
  // A missing key becomes a null value, which is no array, so missing and malformed pairs get the
  // same message.
  if (!ReadPair(json.value("at", RulesJson()), piece.m_position)) return fail("\"at\" must be [x, y]");
  if (!ReadPair(json.value("size", RulesJson()), piece.m_size)) return fail("\"size\" must be [width, height]");
  // The default depends on the kind, which must therefore be known by now. An item may say "h"
  // without being refused, but it is still made vertical below.
  const RulesJson axis = json.value("axis", RulesJson(item ? "v" : "h"));
  if (axis != "h" && axis != "v") return fail("\"axis\" must be \"h\" or \"v\", found " + axis.dump());
  // The item only ever falls.
  piece.m_axis = axis == "h" && !item ? Axis::Horizontal : Axis::Vertical;
  if (!ReadBool(json, "draggable", !item, piece.m_isDraggable)) return fail("\"draggable\" must be true or false");
  if (!ReadBool(json, "border", true, piece.m_isUsingBorder)) return fail("\"border\" must be true or false");
  // An item's "draggable" is checked for its type above, then overruled here.
  if (item) piece.m_isDraggable = false;
  // Position pieces and the item must have a target; on a block, "target" and "leeway" are
  // ignored.
  if (piece.m_kind != Kind::Block) {
    if (!ReadPair(json.value("target", RulesJson()), piece.m_correctPosition))
      return fail("\"target\" must be [x, y]");
    if (!ReadNumber(json, "leeway", 0.0f, piece.m_correctPosLeeway)) return fail("\"leeway\" must be a number");
  }
  if (piece.m_kind == Kind::Position) {
    if (auto offside = json.find("offside"); offside != json.end()) {
      AllowOffsideBorder& o = piece.m_allowOffsideBorder;
      // The order is top, left, bottom, right, the same as PieceToJson writes.
      if (!offside->is_array() || offside->size() != 4 || !ToFloat((*offside)[0], o.top) ||
          !ToFloat((*offside)[1], o.left) || !ToFloat((*offside)[2], o.bottom) || !ToFloat((*offside)[3], o.right))
        return fail("\"offside\" must be [top, left, bottom, right]");
    }
  }
  if (item && !ReadNumber(json, "acceleration", 1.0f, piece.m_acceleration))
    return fail("\"acceleration\" must be a number");
  return piece;
}

// Writes each field that ReadPiece uses for the kind, defaults included. Whether the item rests is
// not written, because StateFromJson works it out again by letting the item settle.
RulesJson PieceToJson(const CollideBoard::Piece& piece) {
  // Indexed by the value of Kind, so the order must follow the enum.
  static const char* const kKinds[] = {"block", "position", "item"};
  RulesJson json = {{"id", piece.m_id},
                    {"kind", kKinds[static_cast<int32_t>(piece.m_kind)]},
                    {"at", {piece.m_position.x, piece.m_position.y}},
                    {"size", {piece.m_size.x, piece.m_size.y}}};
  // Left out for an item because ReadPiece fixes both whatever the JSON says.
  if (piece.m_kind != Kind::Item) {
    json["axis"] = piece.m_axis == Axis::Horizontal ? "h" : "v";
    json["draggable"] = piece.m_isDraggable;
  }
  json["border"] = piece.m_isUsingBorder;
  if (piece.m_kind != Kind::Block) {
    json["target"] = {piece.m_correctPosition.x, piece.m_correctPosition.y};
    json["leeway"] = piece.m_correctPosLeeway;
  }
  if (piece.m_kind == Kind::Position) {
    const AllowOffsideBorder& o = piece.m_allowOffsideBorder;
    json["offside"] = {o.top, o.left, o.bottom, o.right};
  }
  if (piece.m_kind == Kind::Item) json["acceleration"] = piece.m_acceleration;
  return json;
}

// Picks the coordinate of v on p's axis; v may be a position or size of another piece.
float Along(const CollideBoard::Piece& p, Engine::Vec2 v) { return p.m_axis == Axis::Horizontal ? v.x : v.y; }

}  // namespace

// Checks that the board suits the puzzle that m_withItem selects: one with an item, or one with at
// least one position piece and no item. A second item has already been refused by Fault.
std::string CollideRules::KindFault(const CollideBoard& board) const {
  const bool hasItem = board.ItemIndex().has_value();
  if (m_withItem) return hasItem ? "" : "a falling-item board needs a piece of kind \"item\"";
  if (hasItem) return "a falling item belongs to a falling-item board";
  const auto& pieces = board.Pieces();
  if (std::none_of(pieces.begin(), pieces.end(), [](const CollideBoard::Piece& p) { return p.m_kind == Kind::Position; }))
    return "no piece of kind \"position\": nothing to arrange";
  return {};
}

RulesRead<CollideBoard> CollideRules::StateFromJson(const RulesJson& json) const {
  std::string error;
  if (!json.is_object()) return {std::nullopt, "a collide board must be a JSON object"};
  Engine::Vec2 border;
  if (!ReadPair(json.value("border", RulesJson()), border)) return {std::nullopt, "\"border\" must be [width, height]"};
  CollideBoard board(border);
  auto pieces = json.find("pieces");
  if (pieces == json.end() || !pieces->is_array()) return {std::nullopt, "\"pieces\" must be a list"};
  for (const RulesJson& entry : *pieces) {
    std::optional<CollideBoard::Piece> piece = ReadPiece(entry, error);
    if (!piece) return {std::nullopt, error};
    board.Pieces().push_back(std::move(*piece));
  }
  if (std::string fault = board.Fault(); !fault.empty()) return {std::nullopt, fault};
  if (std::string fault = KindFault(board); !fault.empty()) return {std::nullopt, fault};
  // Comes after the fault checks, so the fall starts from a valid board. In a border 100 high, an
  // item 10 high at y 20 with nothing below it drops to -45, so the board given back can differ
  // from the JSON.
  board.Settle();
  return {std::move(board), {}};
}

RulesJson CollideRules::StateToJson(const CollideBoard& board) const {
  RulesJson json = {{"border", {board.Border().x, board.Border().y}}, {"pieces", RulesJson::array()}};
  for (const CollideBoard::Piece& piece : board.Pieces()) json["pieces"].push_back(PieceToJson(piece));
  return json;
}

RulesRead<CollideDrag> CollideRules::MoveFromJson(const RulesJson& json) const {
  // find is called only on an object; otherwise both iterators are end(), and the test below
  // refuses before looking at them.
  auto drag = json.is_object() ? json.find("drag") : json.end();
  auto to = json.is_object() ? json.find("to") : json.end();
  float place = 0.0f;
  if (!json.is_object() || drag == json.end() || !drag->is_string() || to == json.end() || !ToFloat(*to, place))
    return {std::nullopt, "a collide move must be {\"drag\": piece, \"to\": place}, found " + json.dump()};
  return {CollideDrag{drag->get<std::string>(), place}, {}};
}

RulesJson CollideRules::MoveToJson(const CollideDrag& move) const { return {{"drag", move.m_piece}, {"to", move.m_to}}; }

// ApplyTo and LegalMovesOf both go through here, so a listed drag and a played one follow the same
// rules. DragStep must come first: it refreshes whether the item is held, and Settle reads that.
// Without an item, Settle does nothing.
CollideBoard CollideRules::Dragged(const CollideBoard& board, size_t piece, float to) {
  CollideBoard next = board;
  next.DragStep(piece, to);
  next.Settle();
  return next;
}

// A drag can end anywhere, so this tries a short list of aims for each draggable piece and keeps
// the distinct places where it really ends up.
std::vector<CollideDrag> CollideRules::LegalMovesOf(const CollideBoard& board) const {
  std::vector<CollideDrag> moves;
  const auto& pieces = board.Pieces();
  for (size_t i = 0; i < pieces.size(); ++i) {
    const CollideBoard::Piece& p = pieces[i];
    if (!p.m_isDraggable || p.m_kind == Kind::Item) continue;
    const float half = Along(p, p.HalfSize());
    // Farther than any border or piece lets it go.
    const float far = Along(p, board.Border()) + Along(p, p.m_size) + 1.0f;
    std::vector<float> aims = {-far, far};
    if (p.m_kind == Kind::Position) aims.push_back(Along(p, p.m_correctPosition));
    for (size_t j = 0; j < pieces.size(); ++j) {
      const CollideBoard::Piece& q = pieces[j];
      // Pieces sliding along the same axis are passed over, as the far aims already run up against
      // those in the way. The item counts whatever its axis.
      if (j == i || (q.m_axis == p.m_axis && q.m_kind != Kind::Item)) continue;
      // Both half sizes plus the 1 unit gap that ForceMove leaves. For a piece 10 wide and another
      // 20 wide at 50, that is 5 + 10 + 1 = 16, giving aims at 34 and 66.
      const float centre = Along(p, q.m_position), clear = Along(p, q.HalfSize()) + half + 1.0f;
      aims.push_back(centre - clear);
      aims.push_back(centre + clear);
    }
    std::vector<float> landed;
    for (float aim : aims) {
      const CollideBoard next = Dragged(board, i, aim);
      const float at = Along(p, next.Pieces()[i].m_position);
      // Drops aims that leave the piece where it was or repeat a landing place. Comparing floats
      // exactly is enough to catch places reached by the same sums.
      if (at == Along(p, p.m_position) || std::find(landed.begin(), landed.end(), at) != landed.end()) continue;
      landed.push_back(at);
      // The move holds the place reached, not the aim: 111 in a border 100 wide becomes 45 for a
      // bordered block 10 wide with a clear path.
      moves.push_back({p.m_id, at});
    }
  }
  return moves;
}

// Refuses only drags that make no sense for the piece. One that is blocked or cut short is still
// played, and the piece stands where it was stopped.
RulesOutcome<CollideBoard> CollideRules::ApplyTo(const CollideBoard& board, const CollideDrag& move) const {
  using Out = RulesOutcome<CollideBoard>;
  const std::optional<size_t> index = board.IndexOf(move.m_piece);
  if (!index) return Out::Refuse("there is no piece \"" + move.m_piece + "\"");
  const CollideBoard::Piece& p = board.Pieces()[*index];
  if (p.m_kind == Kind::Item) return Out::Refuse("the item \"" + move.m_piece + "\" only falls");
  if (!p.m_isDraggable) return Out::Refuse("piece \"" + move.m_piece + "\" cannot be dragged");
  // MoveFromJson lets no such number through, but a CollideDrag can also be built directly.
  if (!std::isfinite(move.m_to)) return Out::Refuse("a drag must go to a place that is a number");
  return {Dragged(board, *index, move.m_to), {}};
}

}  // namespace Orvane::Puzzle
