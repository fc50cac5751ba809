// The drag-and-drop rules core: reading and writing boards and drops, and dropping.
#include "orvane/puzzle/types/dragdrop/DragDropRules.h"

#include <string>

#include "orvane/puzzle/RulesJsonPoint.h"

namespace Orvane::Puzzle {

namespace {

// Fills `error` only on failure, without saying which piece the point belongs to; StateFromJson
// puts that in front, while MoveFromJson passes the text on as it is.
std::optional<Engine::Vec2> PointOf(const RulesJson& json, std::string& error) {
  std::optional<Engine::Vec2> point = RulesPointOf(json);
  if (!point) error = "a point must be [x, y], found " + json.dump();
  return point;
}

}  // namespace

// Reads piece by piece and gives up at the first fault, so a caller gets either a whole board or a
// message, never a partly filled board.
RulesRead<DragDropBoard> DragDropRules::StateFromJson(const RulesJson& json) const {
  // Searching is done only on an object; for other JSON the end iterator stands in, and the
  // is_object test below comes first so that it is never dereferenced.
  auto pieces = json.is_object() ? json.find("pieces") : json.end();
  if (!json.is_object() || pieces == json.end() || !pieces->is_array() || pieces->empty())
    return {std::nullopt, "a state must hold \"pieces\", a list of at least one piece"};
  DragDropBoard board;
  std::string error;
  for (size_t i = 0; i < pieces->size(); ++i) {
    const RulesJson& p = (*pieces)[i];
    const std::string which = "piece " + std::to_string(i);
    auto places = p.is_object() ? p.find("places") : p.end();
    if (!p.is_object() || places == p.end() || !places->is_array() || places->empty())
      return {std::nullopt, which + " must hold \"places\", a list of at least one [x, y]"};
    DragDropBoard::Piece piece;
    for (const RulesJson& place : *places) {
      const std::optional<Engine::Vec2> point = PointOf(place, error);
      if (!point) return {std::nullopt, which + ": " + error};
      piece.m_places.push_back(*point);
    }
    // A missing "placedAt" and an explicit null mean the same: the piece is still loose. This has
    // to follow the reading of the places, because their count is the upper limit for the index.
    if (auto at = p.find("placedAt"); at != p.end() && !at->is_null()) {
      // The range is tested on the 64-bit value before it is narrowed: 4294967296 is refused here,
      // whereas narrowed first it could pass for place 0. With two places, 0 and 1 are accepted
      // and 2 is refused.
      if (!at->is_number_integer() || at->get<int64_t>() < 0 ||
          at->get<int64_t>() >= static_cast<int64_t>(piece.m_places.size()))
        return {std::nullopt, which + ": \"placedAt\" must be null or one of its " +
                                  std::to_string(piece.m_places.size()) + " places, found " + at->dump()};
      piece.m_placedAt = at->get<int32_t>();
    }
    board.m_pieces.push_back(std::move(piece));
  }
  return {std::move(board), {}};
}

RulesJson DragDropRules::StateToJson(const DragDropBoard& board) const {
  RulesJson pieces = RulesJson::array();
  for (const DragDropBoard::Piece& piece : board.m_pieces) {
    RulesJson places = RulesJson::array();
    for (Engine::Vec2 p : piece.m_places) places.push_back(RulesPointJson(p));
    RulesJson out;
    out["places"] = std::move(places);
    // A loose piece is written with an explicit null, which StateFromJson reads back as no place.
    out["placedAt"] = piece.m_placedAt ? RulesJson(*piece.m_placedAt) : RulesJson(nullptr);
    pieces.push_back(std::move(out));
  }
  RulesJson state;
  state["pieces"] = std::move(pieces);
  return state;
}

// Checks only the shape of the move. Whether the piece exists and the drop lands depends on a
// board, so ApplyTo decides that.
RulesRead<DragDropDrop> DragDropRules::MoveFromJson(const RulesJson& json) const {
  auto piece = json.is_object() ? json.find("piece") : json.end();
  auto at = json.is_object() ? json.find("at") : json.end();
  if (piece == json.end() || !piece->is_number_integer() || at == json.end())
    return {std::nullopt, "a move must be {\"piece\": n, \"at\": [x, y]}"};
  std::string error;
  const std::optional<Engine::Vec2> point = PointOf(*at, error);
  if (!point) return {std::nullopt, error};
  return {DragDropDrop{piece->get<int32_t>(), *point}, {}};
}

RulesJson DragDropRules::MoveToJson(const DragDropDrop& move) const {
  RulesJson out;
  out["piece"] = move.m_piece;
  out["at"] = RulesPointJson(move.m_at);
  return out;
}

// Aims each drop exactly at a place, at distance 0, so ApplyTo accepts it. It may still land
// elsewhere: with places [0, 0] and [50, 0], the drop at [50, 0] lands on index 0, since that
// place is within 70 and comes first.
std::vector<DragDropDrop> DragDropRules::LegalMovesOf(const DragDropBoard& board) const {
  std::vector<DragDropDrop> moves;
  for (size_t i = 0; i < board.m_pieces.size(); ++i) {
    if (board.m_pieces[i].m_placedAt) continue;
    for (Engine::Vec2 place : board.m_pieces[i].m_places) moves.push_back({static_cast<int32_t>(i), place});
  }
  return moves;
}

// Only the piece's own places are looked at, so another piece already lying on the same point does
// not block the drop.
RulesOutcome<DragDropBoard> DragDropRules::ApplyTo(const DragDropBoard& board, const DragDropDrop& move) const {
  if (move.m_piece < 0 || static_cast<size_t>(move.m_piece) >= board.m_pieces.size())
    return RulesOutcome<DragDropBoard>::Refuse("there is no piece " + std::to_string(move.m_piece));
  const auto piece = static_cast<size_t>(move.m_piece);
  if (board.m_pieces[piece].m_placedAt)
    return RulesOutcome<DragDropBoard>::Refuse("piece " + std::to_string(piece) + " is already in place");
  // The index has been checked above, so an empty answer here can only mean that no place was near
  // enough, which is what the refusal says.
  const std::optional<int32_t> place = board.PlaceNear(piece, move.m_at);
  if (!place)
    return RulesOutcome<DragDropBoard>::Refuse("piece " + std::to_string(piece) + " has no place of its own within " +
                                               std::to_string(static_cast<int>(DragDropBoard::kSnapDistance)) +
                                               " units of the drop");
  // The change is made on a copy; the caller's board stays as it was and must be replaced with the
  // result for the drop to count.
  DragDropBoard next = board;
  next.m_pieces[piece].m_placedAt = place;
  return {std::move(next), {}};
}

}  // namespace Orvane::Puzzle
