// Letter placing's rules core: reading and writing boards and drops, and the filling solver.
#include "orvane/puzzle/types/letters/LetterRules.h"

#include <algorithm>

namespace Orvane::Puzzle {

namespace {

// Turns letter boards and drops into JSON and back, lists and applies moves, and fills a board by
// itself. Reading checks every slot index against the slot list, because LetterBoard indexes its
// vectors without checks of its own. ApplyTo is the gate for moves: it refuses bad ones and
// otherwise places the tile on a copy, leaving the given board as it was. Solve reads a board
// through StateFromJson and makes each of its moves through ApplyTo, so its answer obeys the same
// rules as a player's drops.
std::optional<int32_t> SlotAt(const RulesJson& json, size_t slots, std::string& error) {
  // Compared as 64-bit before the narrowing below, so that a number such as 4294967296 is refused
  // instead of being cut down to slot 0.
  if (!json.is_number_integer() || json.get<int64_t>() < LetterBoard::kNoSlot ||
      json.get<int64_t>() >= static_cast<int64_t>(slots)) {
    error = "a slot must be -1 or one of the " + std::to_string(slots) + " slots, found " + json.dump();
    return std::nullopt;
  }
  return json.get<int32_t>();
}

}  // namespace

RulesRead<LetterBoard> LetterRules::StateFromJson(const RulesJson& json) const {
  if (!json.is_object()) return {std::nullopt, "a letter board must be a JSON object"};
  LetterBoard board;
  // Slots are read before tiles and words, whose indices are checked against their number.
  auto slots = json.find("slots");
  if (slots == json.end() || !slots->is_array() || slots->empty())
    return {std::nullopt, "\"slots\" must be a list of one correct letter or more"};
  for (const RulesJson& letter : *slots) {
    if (!letter.is_string()) return {std::nullopt, "a slot's correct letter must be a string, found " + letter.dump()};
    board.m_correct.push_back(letter.get<std::string>());
  }
  auto tiles = json.find("tiles");
  if (tiles == json.end() || !tiles->is_array()) return {std::nullopt, "\"tiles\" must be a list"};
  std::string error;
  for (const RulesJson& entry : *tiles) {
    auto letter = entry.is_object() ? entry.find("letter") : entry.end();
    if (!entry.is_object() || letter == entry.end() || !letter->is_string() || letter->get<std::string>().empty())
      return {std::nullopt, "a tile must be {\"letter\": a letter, \"slot\": n}, found " + entry.dump()};
    // A tile without a "slot" entry is at its start.
    const std::optional<int32_t> slot = SlotAt(entry.value("slot", RulesJson(-1)), board.m_correct.size(), error);
    if (!slot) return {std::nullopt, "a tile's " + error};
    // Any number of tiles may be at their start, so only real slots are checked for a second tile.
    // The test sees the tiles read so far, which is enough to catch the later one of a pair.
    if (*slot != LetterBoard::kNoSlot && board.TileIn(*slot) >= 0)
      return {std::nullopt, "two tiles in slot " + std::to_string(*slot)};
    board.m_tiles.push_back({letter->get<std::string>(), *slot});
  }
  if (auto words = json.find("words"); words != json.end()) {
    if (!words->is_array()) return {std::nullopt, "\"words\" must be a list"};
    for (const RulesJson& entry : *words) {
      auto wordSlots = entry.is_object() ? entry.find("slots") : entry.end();
      if (!entry.is_object() || wordSlots == entry.end() || !wordSlots->is_array())
        return {std::nullopt, "a word must be {\"slots\": [...], \"found\": false}, found " + entry.dump()};
      LetterBoard::Word word;
      for (const RulesJson& s : *wordSlots) {
        const std::optional<int32_t> slot = SlotAt(s, board.m_correct.size(), error);
        // -1 passes SlotAt but is refused here, since a word's slots are used as indices into
        // m_correct.
        if (!slot || *slot == LetterBoard::kNoSlot) return {std::nullopt, "a word's " + (slot ? "slot -1" : error)};
        word.m_slots.push_back(*slot);
      }
      word.m_found = entry.value("found", false);
      board.m_words.push_back(std::move(word));
    }
  }
  return {std::move(board), {}};
}

RulesJson LetterRules::StateToJson(const LetterBoard& board) const {
  RulesJson json = {{"tiles", RulesJson::array()}, {"slots", board.m_correct}};
  for (const LetterBoard::Tile& tile : board.m_tiles)
    json["tiles"].push_back({{"letter", tile.m_letter}, {"slot", tile.m_slot}});
  // A board without words leaves the key out, and reading it back gives an empty word list again.
  if (!board.m_words.empty()) {
    json["words"] = RulesJson::array();
    for (const LetterBoard::Word& word : board.m_words)
      json["words"].push_back({{"slots", word.m_slots}, {"found", word.m_found}});
  }
  return json;
}

RulesRead<LetterDrop> LetterRules::MoveFromJson(const RulesJson& json) const {
  // Only the shape is checked here; whether the tile and slot exist depends on the board and is
  // left to ApplyTo.
  if (!json.is_object() || !json.contains("tile") || !json.contains("slot") || !json["tile"].is_number_integer() ||
      !json["slot"].is_number_integer())
    return {std::nullopt, "a letter move must be {\"tile\": n, \"slot\": n}, found " + json.dump()};
  return {LetterDrop{json["tile"].get<int32_t>(), json["slot"].get<int32_t>()}, {}};
}

RulesJson LetterRules::MoveToJson(const LetterDrop& move) const {
  return {{"tile", move.m_tile}, {"slot", move.m_slot}};
}

// Offers just what ApplyTo accepts. With 3 tiles and 4 slots, one tile placed, each tile can go to
// the 3 free slots and the placed one back to its start: 10 moves.
std::vector<LetterDrop> LetterRules::LegalMovesOf(const LetterBoard& board) const {
  std::vector<LetterDrop> moves;
  if (board.IsSolved()) return moves;
  for (size_t t = 0; t < board.m_tiles.size(); ++t) {
    const auto tile = static_cast<int32_t>(t);
    for (size_t s = 0; s < board.m_correct.size(); ++s)
      if (board.TileIn(static_cast<int32_t>(s)) < 0) moves.push_back({tile, static_cast<int32_t>(s)});
    if (board.m_tiles[t].m_slot != LetterBoard::kNoSlot) moves.push_back({tile, LetterBoard::kNoSlot});
  }
  return moves;
}

RulesOutcome<LetterBoard> LetterRules::ApplyTo(const LetterBoard& board, const LetterDrop& move) const {
  using Out = RulesOutcome<LetterBoard>;
  if (board.IsSolved()) return Out::Refuse("the puzzle is solved: tiles no longer move");
  if (move.m_tile < 0 || static_cast<size_t>(move.m_tile) >= board.m_tiles.size())
    return Out::Refuse("there is no tile " + std::to_string(move.m_tile));
  if (move.m_slot < LetterBoard::kNoSlot || move.m_slot >= static_cast<int32_t>(board.m_correct.size()))
    return Out::Refuse("there is no slot " + std::to_string(move.m_slot));
  const LetterBoard::Tile& tile = board.m_tiles[static_cast<size_t>(move.m_tile)];
  if (tile.m_slot == move.m_slot)
    return Out::Refuse(move.m_slot == LetterBoard::kNoSlot ? "the tile is already at its start"
                                                            : "the tile is already in that slot");
  // The start is exempt because TileIn(-1) would find any unplaced tile and report the start as
  // taken.
  if (move.m_slot != LetterBoard::kNoSlot && board.TileIn(move.m_slot) >= 0)
    return Out::Refuse("slot " + std::to_string(move.m_slot) + " holds another tile");
  LetterBoard next = board;
  next.Place(static_cast<size_t>(move.m_tile), move.m_slot);
  return {std::move(next), {}};
}

// Fills the slots in index order with the first free tile that fits, without backtracking. For
// slots c, a, t with the "a" tile in slot 0 and the others at their start, it sends "a" back, then
// places c, a and t: 4 moves.
RulesSolution LetterRules::Solve(const RulesJson& json, size_t) const {
  RulesSolution solution;
  RulesRead<LetterBoard> read = StateFromJson(json);
  if (!read.value) {
    solution.why = read.error;
    return solution;
  }
  LetterBoard board = std::move(*read.value);
  // The slots to fill: every slot of a plain board, those of the words not yet found otherwise.
  std::vector<bool> wanted(board.m_correct.size(), board.m_words.empty());
  // Slots of found words stay unwanted unless an unfound word shares them, so their tiles may be
  // reused elsewhere.
  for (const LetterBoard::Word& word : board.m_words)
    if (!word.m_found)
      for (int32_t s : word.m_slots) wanted[static_cast<size_t>(s)] = true;
  // Makes the move on the working board and records it only if ApplyTo accepts it, so the list can
  // be replayed from the given state.
  const auto play = [&](int32_t tile, int32_t slot) {
    RulesOutcome<LetterBoard> out = ApplyTo(board, {tile, slot});
    if (!out.next) return false;
    board = std::move(*out.next);
    solution.moves.push_back(MoveToJson({tile, slot}));
    ++solution.explored;
    return true;
  };
  // A tile is free to take when it is not already right in a wanted slot.
  const auto isFree = [&](size_t t) {
    // A tile sitting right in a wanted slot is kept there; taking it would undo a slot the pass
    // has filled or will skip as correct.
    const int32_t slot = board.m_tiles[t].m_slot;
    return slot == LetterBoard::kNoSlot || !wanted[static_cast<size_t>(slot)] || !board.IsCorrect(slot);
  };
  // Solved is tested before each slot because ApplyTo refuses every move once the last word is
  // found.
  for (size_t s = 0; s < board.m_correct.size() && !board.IsSolved(); ++s) {
    const auto slot = static_cast<int32_t>(s);
    // Unwanted slots are passed over, except those that must stay free: a tile in one of these is
    // still sent back.
    if (board.IsCorrect(slot) || (!wanted[s] && !board.m_correct[s].empty())) continue;
    // The wrong tile leaves first, as ApplyTo refuses a slot that holds another tile. Back at its
    // start, it can be picked for a later slot.
    if (const int32_t wrong = board.TileIn(slot); wrong >= 0) play(wrong, LetterBoard::kNoSlot);
    if (board.m_correct[s].empty()) continue;
    const std::string letter = LowerLetter(board.m_correct[s]);
    // The tile count stands for "none picked" and also ends the search at the first match.
    size_t pick = board.m_tiles.size();
    for (size_t t = 0; t < board.m_tiles.size() && pick == board.m_tiles.size(); ++t)
      if (isFree(t) && LowerLetter(board.m_tiles[t].m_letter) == letter) pick = t;
    if (pick == board.m_tiles.size()) {
      solution.why = "no solution: no tile is left for the letter \"" + board.m_correct[s] + "\" of slot " +
                     std::to_string(s);
      // A partial filling is not handed out, though the explored count keeps the moves tried.
      solution.moves.clear();
      return solution;
    }
    play(static_cast<int32_t>(pick), slot);
  }
  // The board itself has the last word: the moves are kept only if they end in a solved state.
  solution.found = board.IsSolved();
  if (!solution.found) {
    solution.why = "no solution: the slots cannot all hold their letters at once";
    solution.moves.clear();
  }
  return solution;
}

}  // namespace Orvane::Puzzle
