// The slide grid's rules core: reading and writing grids and drags, the drags that play, the deal,
// and the shortest-solution search over a kept tree of the states around the solved order.
#include "orvane/puzzle/types/slidegrid/SlideGridRules.h"

#include <algorithm>
#include <deque>
#include <unordered_map>

#include "orvane/puzzle/RulesDeal.h"

namespace Orvane::Puzzle {

namespace {

constexpr const char* kStateShape = "a slide grid state must be {\"rows\": r, \"cols\": c, \"tiles\": [...]}";
constexpr size_t kKeptTrees = 4;

std::string CellText(int32_t row, int32_t col) { return "(" + std::to_string(row) + ", " + std::to_string(col) + ")"; }

// The word a drag's axis and direction are written as; empty for a direction that is no step.
std::string DirectionWord(SlideAxis axis, int32_t direction) {
  if (direction != 1 && direction != -1) return {};
  if (axis == SlideAxis::Horizontal) return direction > 0 ? "right" : "left";
  return direction > 0 ? "down" : "up";
}

bool ReadDirection(const RulesJson& word, SlideGridDrag& drag) {
  if (!word.is_string()) return false;
  const std::string w = word.get<std::string>();
  if (w == "right" || w == "left") drag.m_axis = SlideAxis::Horizontal;
  else if (w == "down" || w == "up") drag.m_axis = SlideAxis::Vertical;
  else return false;
  drag.m_direction = w == "right" || w == "down" ? 1 : -1;
  return true;
}

bool IsCell(const RulesJson& json, size_t size) {
  return json.is_array() && json.size() == size && json[0].is_number_integer() && json[1].is_number_integer() &&
         json[0].get<int64_t>() >= -1000 && json[0].get<int64_t>() <= 1000 && json[1].get<int64_t>() >= -1000 &&
         json[1].get<int64_t>() <= 1000;
}

// The most cells a grid may have for the kept search: each cell takes five bits of a key.
constexpr size_t kKeyedCells = 12;

// A grid's tiles as a number, five bits a cell from the lowest: 0 for a gap of the sliding kind,
// otherwise 1 + the index of the cell the tile belongs on, and 16 more for a wrapping gap.
uint64_t KeyOf(const SlideGridBoard& board, bool wrap) {
  uint64_t key = 0;
  for (size_t i = 0; i < board.Tiles().size(); ++i) {
    const SlideTile& tile = board.Tiles()[i];
    if (tile.m_isEmpty && !wrap) continue;
    const auto code = static_cast<uint64_t>(1 + board.IndexOf(tile.m_row, tile.m_col) + (tile.m_isEmpty ? 16 : 0));
    key |= code << (5 * i);
  }
  return key;
}

SlideGridBoard BoardOf(uint64_t key, int32_t rows, int32_t cols) {
  std::vector<SlideTile> tiles;
  tiles.reserve(static_cast<size_t>(rows * cols));
  for (int32_t i = 0; i < rows * cols; ++i, key >>= 5) {
    const auto code = static_cast<int32_t>(key & 31);
    if (code == 0) {
      tiles.push_back({0, 0, true});
      continue;
    }
    const int32_t cell = (code & 15) - 1;
    tiles.push_back({cell / cols, cell % cols, (code & 16) != 0});
  }
  return SlideGridBoard(rows, cols, std::move(tiles));
}

}  // namespace

// The states found from the solved order so far, each with the state it was first reached from
// (the solved order with itself), and the states still to look beyond, nearest first.
struct SlideGridRules::Tree {
  std::unordered_map<uint64_t, uint64_t> parent;
  std::deque<uint64_t> frontier;
  size_t expanded = 0;
};

SlideGridRules::SlideGridRules(bool wrap) : m_wrap(wrap) {}
SlideGridRules::~SlideGridRules() = default;

RulesRead<SlideGridBoard> SlideGridRules::StateFromJson(const RulesJson& json) const {
  if (!json.is_object()) return {std::nullopt, kStateShape};
  const RulesJson rows = json.value("rows", RulesJson()), cols = json.value("cols", RulesJson());
  const RulesJson tiles = json.value("tiles", RulesJson());
  if (!rows.is_number_integer() || !cols.is_number_integer() || !tiles.is_array()) return {std::nullopt, kStateShape};
  if (rows.get<int64_t>() < 1 || cols.get<int64_t>() < 1 || rows.get<int64_t>() > SlideGridBoard::kMaxSide ||
      cols.get<int64_t>() > SlideGridBoard::kMaxSide)
    return {std::nullopt, "a grid has 1 to " + std::to_string(SlideGridBoard::kMaxSide) + " rows and columns"};
  std::vector<SlideTile> read;
  bool anyGap = false;
  for (size_t i = 0; i < tiles.size(); ++i) {
    const RulesJson& t = tiles[i];
    const bool markedGap = IsCell(t, 3) && t[2].is_string() && t[2].get<std::string>() == "gap";
    if (t.is_string() && t.get<std::string>() == "gap") {
      if (m_wrap)
        return {std::nullopt, "tile " + std::to_string(i) +
                                  ": a gap of a row-and-column grid still has a cell of its own: [row, col, \"gap\"]"};
      read.push_back({0, 0, true});
    } else if (IsCell(t, 2) || markedGap) {
      SlideTile tile{t[0].get<int32_t>(), t[1].get<int32_t>(), markedGap};
      // A gap of the sliding kind belongs nowhere.
      if (markedGap && !m_wrap) tile.m_row = tile.m_col = 0;
      read.push_back(tile);
    } else {
      return {std::nullopt, "tile " + std::to_string(i) + " must be [row, col] or \"gap\", found " + t.dump()};
    }
    anyGap = anyGap || read.back().m_isEmpty;
  }
  SlideGridBoard board(rows.get<int32_t>(), cols.get<int32_t>(), std::move(read));
  if (std::string fault = board.Fault(m_wrap); !fault.empty()) return {std::nullopt, fault};
  if (!m_wrap && !anyGap) return {std::nullopt, "a sliding grid needs a gap for its tiles to slide into"};
  return {std::move(board), {}};
}

RulesJson SlideGridRules::StateToJson(const SlideGridBoard& board) const {
  RulesJson tiles = RulesJson::array();
  for (const SlideTile& tile : board.Tiles()) {
    if (tile.m_isEmpty && !m_wrap) tiles.push_back("gap");
    else if (tile.m_isEmpty) tiles.push_back(RulesJson::array({tile.m_row, tile.m_col, "gap"}));
    else tiles.push_back(RulesJson::array({tile.m_row, tile.m_col}));
  }
  return {{"rows", board.Rows()}, {"cols", board.Cols()}, {"tiles", std::move(tiles)}};
}

RulesRead<SlideGridDrag> SlideGridRules::MoveFromJson(const RulesJson& json) const {
  const std::string shape = m_wrap ? "a row-and-column move must be {\"row\": r, \"to\": \"left\"|\"right\"} or "
                                     "{\"col\": c, \"to\": \"up\"|\"down\"}, found "
                                   : "a slide grid move must be {\"drag\": [row, col], \"to\": "
                                     "\"left\"|\"right\"|\"up\"|\"down\"}, found ";
  SlideGridDrag drag;
  if (!json.is_object() || !ReadDirection(json.value("to", RulesJson()), drag)) return {std::nullopt, shape + json.dump()};
  const RulesJson cell = json.value("drag", RulesJson());
  if (IsCell(cell, 2)) {
    drag.m_row = cell[0].get<int32_t>();
    drag.m_col = cell[1].get<int32_t>();
  } else if (!m_wrap) {
    return {std::nullopt, shape + json.dump()};
  } else {
    const bool horizontal = drag.m_axis == SlideAxis::Horizontal;
    const RulesJson line = json.value(horizontal ? "row" : "col", RulesJson());
    if (!line.is_number_integer() || line.get<int64_t>() < -1000 || line.get<int64_t>() > 1000)
      return {std::nullopt, shape + json.dump()};
    (horizontal ? drag.m_row : drag.m_col) = line.get<int32_t>();
  }
  // Of the wrapping kind only the dragged line counts: a tile's place along it does not.
  if (m_wrap) (drag.m_axis == SlideAxis::Horizontal ? drag.m_col : drag.m_row) = 0;
  return {drag, {}};
}

RulesJson SlideGridRules::MoveToJson(const SlideGridDrag& move) const {
  const std::string to = DirectionWord(move.m_axis, move.m_direction);
  if (!m_wrap) return {{"drag", RulesJson::array({move.m_row, move.m_col})}, {"to", to}};
  if (move.m_axis == SlideAxis::Horizontal) return {{"row", move.m_row}, {"to", to}};
  return {{"col", move.m_col}, {"to", to}};
}

SlideGridRules::Line SlideGridRules::LineOf(const SlideGridBoard& board, const SlideGridDrag& move) const {
  const std::string to = DirectionWord(move.m_axis, move.m_direction);
  if (to.empty()) return {{}, "a drag must go left, right, up or down"};
  if (!board.Contains(move.m_row, move.m_col)) return {{}, "no tile at " + CellText(move.m_row, move.m_col)};
  if (m_wrap) return {board.WrapLine(move), {}};
  std::vector<int32_t> line = board.SlideLine(move);
  if (line.empty()) return {{}, "no gap between " + CellText(move.m_row, move.m_col) + " and the edge to the " + to};
  return {std::move(line), {}};
}

template <class Fn>
void SlideGridRules::ForEachMove(const SlideGridBoard& board, Fn&& fn) const {
  const auto offer = [&](const SlideGridDrag& drag) {
    // The lines LineOf gives, without its reasons for the refused ones (the search asks often). A
    // line of one tile (a dragged gap, a row of one) changes nothing.
    const std::vector<int32_t> cells = m_wrap ? board.WrapLine(drag) : board.SlideLine(drag);
    if (cells.size() > 1) fn(drag, cells);
  };
  if (m_wrap) {
    for (int32_t row = 0; row < board.Rows(); ++row)
      for (int32_t direction : {1, -1}) offer({row, 0, SlideAxis::Horizontal, direction});
    for (int32_t col = 0; col < board.Cols(); ++col)
      for (int32_t direction : {1, -1}) offer({0, col, SlideAxis::Vertical, direction});
    return;
  }
  for (int32_t row = 0; row < board.Rows(); ++row)
    for (int32_t col = 0; col < board.Cols(); ++col) {
      if (board.At(board.IndexOf(row, col)).m_isEmpty) continue;
      for (SlideAxis axis : {SlideAxis::Horizontal, SlideAxis::Vertical})
        for (int32_t direction : {1, -1}) offer({row, col, axis, direction});
    }
}

std::vector<SlideGridDrag> SlideGridRules::LegalMovesOf(const SlideGridBoard& board) const {
  std::vector<SlideGridDrag> moves;
  ForEachMove(board, [&](const SlideGridDrag& drag, const std::vector<int32_t>&) { moves.push_back(drag); });
  return moves;
}

RulesOutcome<SlideGridBoard> SlideGridRules::ApplyTo(const SlideGridBoard& board, const SlideGridDrag& move) const {
  Line line = LineOf(board, move);
  if (!line.refusal.empty()) return RulesOutcome<SlideGridBoard>::Refuse(line.refusal);
  SlideGridBoard next = board;
  next.Shift(line.cells);
  return {std::move(next), {}};
}

SlideGridBoard SlideGridRules::Deal(const SlideGridBoard& solved, Engine::Random& random) const {
  return DealByLegalMoves(*this, solved, random, kDealMovesPerCell * static_cast<int>(solved.Tiles().size()));
}

RulesSolution SlideGridRules::Solve(const RulesJson& state, size_t bound) const {
  RulesRead<RulesJson> canonical = ReadState(state);
  if (!canonical.value) return {false, {}, 0, canonical.error};
  const SlideGridBoard start = *StateFromJson(*canonical.value).value;
  bool undoable = !m_wrap;
  if (m_wrap) {
    undoable = true;
    for (const SlideTile& tile : start.Tiles()) undoable = undoable && !tile.m_isEmpty;
  }
  // A gap in a turning row stops the turn short, and the drag back does not undo it. A grid too
  // large for a key is searched forwards too (within the bound, it cannot be searched whole).
  if (!undoable || start.Tiles().size() > kKeyedCells) return RulesCore::Solve(*canonical.value, bound);
  if (IsSolvedState(start)) return {true, {}, 1, {}};

  const int32_t rows = start.Rows(), cols = start.Cols();
  const uint64_t goalKey = KeyOf(start.SolvedOrder(m_wrap), m_wrap);
  const uint64_t startKey = KeyOf(start, m_wrap);
  const std::string treeKey = std::to_string(rows) + "x" + std::to_string(cols) + ":" + std::to_string(goalKey);
  std::lock_guard<std::mutex> lock(m_treesMutex);
  auto found = m_trees.find(treeKey);
  if (found == m_trees.end()) {
    if (m_trees.size() >= kKeptTrees) m_trees.clear();
    auto fresh = std::make_unique<Tree>();
    fresh->parent.reserve(std::min(bound, kDefaultBound) + 1);
    fresh->parent.emplace(goalKey, goalKey);
    fresh->frontier.push_back(goalKey);
    found = m_trees.emplace(treeKey, std::move(fresh)).first;
  }
  Tree& tree = *found->second;
  while (!tree.parent.count(startKey)) {
    if (tree.frontier.empty())
      return {false, {}, tree.expanded,
              "no solution: the solved order cannot be reached from this start (none of the " +
                  std::to_string(tree.parent.size()) + " states it can be reached from is this one)"};
    if (tree.expanded >= bound) return {false, {}, tree.expanded, "no solution within " + std::to_string(bound) + " states"};
    const uint64_t key = tree.frontier.front();
    tree.frontier.pop_front();
    ++tree.expanded;
    const SlideGridBoard board = BoardOf(key, rows, cols);
    ForEachMove(board, [&](const SlideGridDrag&, const std::vector<int32_t>& cells) {
      SlideGridBoard next = board;
      next.Shift(cells);
      const uint64_t nextKey = KeyOf(next, m_wrap);
      if (tree.parent.emplace(nextKey, key).second) tree.frontier.push_back(nextKey);
    });
  }
  // Back up the tree: each state was reached by a drag from its parent, so a drag leads back.
  RulesSolution solution{true, {}, tree.expanded, {}};
  for (uint64_t at = startKey; at != goalKey;) {
    const uint64_t up = tree.parent.at(at);
    const SlideGridBoard board = BoardOf(at, rows, cols);
    bool stepped = false;
    ForEachMove(board, [&](const SlideGridDrag& move, const std::vector<int32_t>& cells) {
      SlideGridBoard next = board;
      next.Shift(cells);
      if (!stepped && KeyOf(next, m_wrap) == up) {
        solution.moves.push_back(MoveToJson(move));
        stepped = true;
      }
    });
    at = up;
  }
  return solution;
}

}  // namespace Orvane::Puzzle
