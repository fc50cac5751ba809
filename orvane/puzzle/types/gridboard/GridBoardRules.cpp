// The grid board path's rules core: reading and writing boards and steps, playing a step, and the
// piece-by-piece search for a shortest solution.
#include "orvane/puzzle/types/gridboard/GridBoardRules.h"

#include <algorithm>
#include <cstdint>
#include <map>
#include <optional>
#include <utility>

#include "orvane/core/StringExt.h"

namespace Orvane::Puzzle {

namespace {

// The type is tested first, then the range on the 64-bit value, so callers can narrow to int32_t
// without changing the number: 2147483648 is refused.
bool IsInt32(const RulesJson& json) {
  return json.is_number_integer() && json.get<int64_t>() >= INT32_MIN && json.get<int64_t>() <= INT32_MAX;
}

// Accepts exactly two whole numbers, row then column; [1, 2, 3] and [1.5, 2] both give none.
// Whether the address lies on a board is left to the caller.
std::optional<Core::GridData> AddressOf(const RulesJson& json) {
  if (!json.is_array() || json.size() != 2 || !IsInt32(json[0]) || !IsInt32(json[1])) return std::nullopt;
  return Core::GridData(json[0].get<int32_t>(), json[1].get<int32_t>());
}

RulesJson AddressJson(const Core::GridData& at) { return RulesJson::array({at.m_row, at.m_col}); }

// This order fixes the order of the neighbour lists, and through them the order of the legal moves
// and the way the search breaks ties.
constexpr Core::GridData kSides[] = {{-1, 0}, {0, 1}, {1, 0}, {0, -1}};  // up, right, down, left

// The cells' neighbours on the board, by cell index, up, right, down, left.
std::vector<std::vector<int32_t>> NeighboursOf(const GridPathBoard& board) {
  // Keys are 64 bits wide so that stepping off the edge of the int32 range cannot overflow: below
  // row 2147483647 the lookup asks for 2147483648 and simply finds no cell.
  std::map<std::pair<int64_t, int64_t>, int32_t> index;
  for (size_t i = 0; i < board.m_cells.size(); ++i)
    index[{board.m_cells[i].m_location.m_row, board.m_cells[i].m_location.m_col}] = static_cast<int32_t>(i);
  std::vector<std::vector<int32_t>> out(board.m_cells.size());
  for (size_t i = 0; i < board.m_cells.size(); ++i)
    for (const Core::GridData& side : kSides) {
      const Core::GridData& at = board.m_cells[i].m_location;
      auto it = index.find({static_cast<int64_t>(at.m_row) + side.m_row, static_cast<int64_t>(at.m_col) + side.m_col});
      if (it != index.end()) out[i].push_back(it->second);
    }
  return out;
}

// A depth-first search for a trail that starts with `trail` and covers exactly the cells of
// `region` (trail cells included), each once.
class TrailSearch {
 public:
  // The neighbour lists and the counter are held by reference and must outlive the search. Because
  // the counter belongs to the caller, one bound covers the searches of several pieces together.
  TrailSearch(const std::vector<std::vector<int32_t>>& neighbours, std::vector<bool> region, size_t& explored, size_t bound)
      : m_neighbours(neighbours), m_region(std::move(region)), m_explored(explored), m_bound(bound) {}

  // The whole trail, or none; `OutOfBound()` tells a search cut short from one without a trail.
  std::optional<std::vector<int32_t>> Complete(const std::vector<int32_t>& trail) {
    // Starts afresh from the whole region, so one search object can be asked again with a shorter
    // trail. The explored count is not reset and keeps adding up over those calls.
    m_free = m_region;
    m_remaining = 0;
    for (bool in : m_region) m_remaining += in ? 1 : 0;
    for (int32_t cell : trail) {
      // Not free means outside the region or already in the trail, so no whole trail can begin
      // this way. With region {0, 1}, the trail {0, 2} fails at cell 2 without exploring a state.
      if (!m_free[static_cast<size_t>(cell)]) return std::nullopt;
      m_free[static_cast<size_t>(cell)] = false;
      --m_remaining;
    }
    m_trail = trail;
    if (Walk()) return m_trail;
    return std::nullopt;
  }
  bool OutOfBound() const { return m_explored >= m_bound; }

 private:
  // Counts only neighbours not yet walked. The trail's end is not free, so it is left out, and
  // CanStillCover has to add it separately.
  int32_t FreeDegree(int32_t cell) const {
    int32_t n = 0;
    for (int32_t next : m_neighbours[static_cast<size_t>(cell)]) n += m_free[static_cast<size_t>(next)] ? 1 : 0;
    return n;
  }

  // The free cells must all be reachable from the trail's end, and at most one of them (the
  // trail's last cell) may be a dead end that only one free cell or the end itself leads into.
  bool CanStillCover() const {
    // A flood fill over the free cells from the trail's end. It changes neither m_free nor
    // m_trail, so Walk can call it at any depth.
    const int32_t head = m_trail.back();
    std::vector<int32_t> stack{head};
    std::vector<bool> seen(m_free.size(), false);
    seen[static_cast<size_t>(head)] = true;
    int32_t reached = 0, deadEnds = 0;
    while (!stack.empty()) {
      const int32_t cell = stack.back();
      stack.pop_back();
      for (int32_t next : m_neighbours[static_cast<size_t>(cell)]) {
        if (!m_free[static_cast<size_t>(next)] || seen[static_cast<size_t>(next)]) continue;
        seen[static_cast<size_t>(next)] = true;
        ++reached;
        const bool byHead = std::find(m_neighbours[static_cast<size_t>(next)].begin(),
                                      m_neighbours[static_cast<size_t>(next)].end(),
                                      head) != m_neighbours[static_cast<size_t>(next)].end();
        // With the end beside a free row A, B, C, A counts 1 + 1, B counts 2 and C counts 1, so C
        // is the sole dead end and may come last. With the end in the middle of a row of three,
        // both sides count 0 + 1: two dead ends, and the trail cannot take both.
        if (FreeDegree(next) + (byHead ? 1 : 0) <= 1) ++deadEnds;
        stack.push_back(next);
      }
    }
    // Fewer cells reached than remaining means that some are cut off from the end. Passing this
    // test does not promise a trail; it only rules out hopeless branches early.
    return reached == m_remaining && deadEnds <= 1;
  }

  // Calls itself once per added cell, so its depth is limited by the region's size. On success
  // m_trail is left holding the whole trail; on failure m_free, m_remaining and m_trail are as
  // they were on entry.
  bool Walk() {
    if (m_remaining == 0) return true;
    // A finished trail is recognised above before anything is counted, so it costs no state.
    // Counting comes before the comparison: with a bound of 1, the first unfinished trail already
    // stops the search.
    if (++m_explored >= m_bound || !CanStillCover()) return false;
    // The free neighbour with the fewest ways on first: a dead end taken late is a trail lost.
    std::vector<int32_t> options;
    for (int32_t next : m_neighbours[static_cast<size_t>(m_trail.back())])
      if (m_free[static_cast<size_t>(next)]) options.push_back(next);
    // Sorting is stable, so equal options keep the order up, right, down, left and the same board
    // gives the same solution every time.
    std::stable_sort(options.begin(), options.end(), [this](int32_t a, int32_t b) { return FreeDegree(a) < FreeDegree(b); });
    for (int32_t next : options) {
      // The three changes are undone below in reverse order when the branch fails, so the next
      // option starts from the same trail.
      m_free[static_cast<size_t>(next)] = false;
      --m_remaining;
      m_trail.push_back(next);
      if (Walk()) return true;
      m_trail.pop_back();
      ++m_remaining;
      m_free[static_cast<size_t>(next)] = true;
      // Without this, a search that has hit the bound would still try the remaining options at
      // each level on its way out. It follows the undoing, so the state is restored here too.
      if (OutOfBound()) return false;
    }
    return false;
  }

  const std::vector<std::vector<int32_t>>& m_neighbours;
  const std::vector<bool> m_region;
  size_t& m_explored;
  const size_t m_bound;
  std::vector<bool> m_free;
  int32_t m_remaining = 0;
  std::vector<int32_t> m_trail;
};

}  // namespace

// Cells are read before pieces because a trail is given as addresses but kept as cell indices,
// which can only be looked up once the cells are known.
RulesRead<GridPathBoard> GridBoardRules::StateFromJson(const RulesJson& json) const {
  auto cells = json.is_object() ? json.find("cells") : json.end();
  auto pieces = json.is_object() ? json.find("pieces") : json.end();
  if (!json.is_object() || cells == json.end() || !cells->is_array() || pieces == json.end() || !pieces->is_array())
    return {std::nullopt, "a grid board state must be {\"cells\": [...], \"pieces\": [...]}"};
  // Tested before any cell is parsed, so an oversized board is refused without the work of reading
  // it.
  if (cells->size() > kMaxCells)
    return {std::nullopt, "a board of " + std::to_string(cells->size()) + " cells is larger than the " +
                              std::to_string(kMaxCells) + " the rules take"};
  GridPathBoard board;
  for (size_t i = 0; i < cells->size(); ++i) {
    const RulesJson& c = (*cells)[i];
    auto at = c.is_object() ? c.find("at") : c.end();
    auto piece = c.is_object() ? c.find("piece") : c.end();
    std::optional<Core::GridData> address;
    if (at != c.end()) address = AddressOf(*at);
    if (!address || piece == c.end() || !piece->is_string())
      return {std::nullopt, "cell " + std::to_string(i) + " must be {\"at\": [row, col], \"piece\": id}, found " + c.dump()};
    board.m_cells.push_back({*address, piece->get<std::string>()});
  }
  for (size_t i = 0; i < pieces->size(); ++i) {
    const RulesJson& p = (*pieces)[i];
    auto id = p.is_object() ? p.find("id") : p.end();
    auto trail = p.is_object() ? p.find("trail") : p.end();
    if (id == p.end() || !id->is_string() || trail == p.end() || !trail->is_array())
      return {std::nullopt, "piece " + std::to_string(i) + " must be {\"id\": id, \"trail\": [[row, col], ...]}"};
    GridPathBoard::Piece read{id->get<std::string>(), {}};
    for (const RulesJson& step : *trail) {
      const std::optional<Core::GridData> address = AddressOf(step);
      if (!address) return {std::nullopt, read.m_id + "'s trail must list [row, col] addresses, found " + step.dump()};
      const int32_t cell = board.CellAt(*address);
      if (cell < 0) return {std::nullopt, read.m_id + "'s trail leaves the board at " + step.dump()};
      read.m_trail.push_back(cell);
    }
    board.m_pieces.push_back(std::move(read));
  }
  // Rules that concern the board as a whole are checked once, after the parts have been read; the
  // loops above check only the shape of the JSON and that trails stay on the board.
  if (std::string fault = board.Fault(); !fault.empty()) return {std::nullopt, fault};
  return {std::move(board), {}};
}

RulesJson GridBoardRules::StateToJson(const GridPathBoard& board) const {
  RulesJson cells = RulesJson::array();
  for (const GridPathBoard::Cell& cell : board.m_cells) {
    RulesJson out;
    out["at"] = AddressJson(cell.m_location);
    out["piece"] = cell.m_correctOccupierId;
    cells.push_back(std::move(out));
  }
  RulesJson pieces = RulesJson::array();
  for (const GridPathBoard::Piece& piece : board.m_pieces) {
    RulesJson trail = RulesJson::array();
    // Trails go out as addresses, not indices: a trail through the cell at row 1, column 2 holds
    // [1, 2] whatever that cell's position in the list.
    for (int32_t cell : piece.m_trail) trail.push_back(AddressJson(board.m_cells[static_cast<size_t>(cell)].m_location));
    RulesJson out;
    out["id"] = piece.m_id;
    out["trail"] = std::move(trail);
    pieces.push_back(std::move(out));
  }
  RulesJson state;
  state["cells"] = std::move(cells);
  state["pieces"] = std::move(pieces);
  return state;
}

// Checks only the shape; an unknown piece or an address off the board is read without complaint
// and refused by ApplyTo.
RulesRead<GridBoardStep> GridBoardRules::MoveFromJson(const RulesJson& json) const {
  auto piece = json.is_object() ? json.find("piece") : json.end();
  auto to = json.is_object() ? json.find("to") : json.end();
  std::optional<Core::GridData> address;
  if (to != json.end()) address = AddressOf(*to);
  if (piece == json.end() || !piece->is_string() || !address)
    return {std::nullopt, "a grid board move must be {\"piece\": id, \"to\": [row, col]}, found " + json.dump()};
  return {GridBoardStep{piece->get<std::string>(), *address}, {}};
}

RulesJson GridBoardRules::MoveToJson(const GridBoardStep& move) const {
  RulesJson out;
  out["piece"] = move.m_piece;
  out["to"] = AddressJson(move.m_to);
  return out;
}

// Lists a piece's step back first, then its steps onto free neighbours. It reads the last cell of
// each trail, so no trail may be empty.
std::vector<GridBoardStep> GridBoardRules::LegalMovesOf(const GridPathBoard& board) const {
  std::vector<GridBoardStep> moves;
  const std::vector<std::vector<int32_t>> neighbours = NeighboursOf(board);
  for (size_t p = 0; p < board.m_pieces.size(); ++p) {
    const GridPathBoard::Piece& piece = board.m_pieces[p];
    // The step back goes to the last cell but one: in a trail of three cells, index 1. A piece
    // still on its start cell has none.
    if (piece.m_trail.size() >= 2)
      moves.push_back({piece.m_id, board.m_cells[static_cast<size_t>(piece.m_trail[piece.m_trail.size() - 2])].m_location});
    for (int32_t next : neighbours[static_cast<size_t>(piece.m_trail.back())])
      if (board.OccupierOf(next) < 0) moves.push_back({piece.m_id, board.m_cells[static_cast<size_t>(next)].m_location});
  }
  return moves;
}

RulesOutcome<GridPathBoard> GridBoardRules::ApplyTo(const GridPathBoard& board, const GridBoardStep& move) const {
  const int32_t piece = board.PieceOf(move.m_piece);
  if (piece < 0) return RulesOutcome<GridPathBoard>::Refuse("there is no piece \"" + move.m_piece + "\"");
  const int32_t cell = board.CellAt(move.m_to);
  if (cell < 0)
    return RulesOutcome<GridPathBoard>::Refuse("[" + std::to_string(move.m_to.m_row) + ", " + std::to_string(move.m_to.m_col) +
                                               "] is no cell of the board");
  // StepTo changes the board it is called on, so it gets a copy; a refused step leaves the
  // caller's board untouched, and its own reason is passed on.
  GridPathBoard next = board;
  GridPathBoard::Step step = next.StepTo(piece, cell);
  if (step.m_kind == GridPathBoard::StepKind::Refused) return RulesOutcome<GridPathBoard>::Refuse(step.m_why);
  return {std::move(next), {}};
}

// Solves one piece at a time, which works because a piece's whole trail stays within the cells
// meant for it. The result takes back the steps that cannot be kept, then walks the rest. The
// moves are sought to be short, by keeping as much of each present trail as possible.
RulesSolution GridBoardRules::Solve(const RulesJson& json, size_t bound) const {
  RulesSolution solution;
  RulesRead<GridPathBoard> read = StateFromJson(json);
  if (!read.value) {
    solution.why = "the state cannot be read: " + read.error;
    return solution;
  }
  const GridPathBoard& board = *read.value;
  // A solved board is a success with no moves, answered before any search.
  if (board.IsSolved()) {
    solution.found = true;
    return solution;
  }
  // Every cell has to be covered by the piece it is meant for, so one meant for none settles the
  // matter before any state is explored.
  for (size_t i = 0; i < board.m_cells.size(); ++i)
    if (board.m_cells[i].m_correctOccupierId.empty()) {
      solution.why = "no solution: the cell " + board.Where(static_cast<int32_t>(i)) + " is meant for no piece";
      return solution;
    }
  const std::vector<std::vector<int32_t>> neighbours = NeighboursOf(board);
  std::vector<RulesJson> backs, walks;
  for (size_t p = 0; p < board.m_pieces.size(); ++p) {
    const GridPathBoard::Piece& piece = board.m_pieces[p];
    std::vector<bool> region(board.m_cells.size(), false);
    for (size_t i = 0; i < board.m_cells.size(); ++i)
      region[i] = Core::StringExt::IsEqual(board.m_cells[i].m_correctOccupierId, piece.m_id);
    // Receives solution.explored by reference, so what the first piece uses up is no longer
    // available to the second.
    TrailSearch search(neighbours, region, solution.explored, bound);
    // The longest start of the trail that a whole trail can follow: every step back is a step
    // that must be walked again.
    std::optional<std::vector<int32_t>> whole;
    size_t kept = piece.m_trail.size();
    // Tries the whole present trail first, then drops one cell at a time from its end. For four
    // cells of which the third lies outside the region, lengths 4 and 3 fail at once and 2 is the
    // first that can succeed.
    for (; kept >= 1 && !whole; --kept) {
      whole = search.Complete(std::vector<int32_t>(piece.m_trail.begin(), piece.m_trail.begin() + static_cast<std::ptrdiff_t>(kept)));
      // Leaves before the loop's own decrement, so `kept` stays the length that worked; otherwise
      // it would end one too low and the moves below would be wrong.
      if (whole) break;
      // Has to be asked before a shorter start is tried: a search cut short proves nothing about
      // the longer one, so it must not be reported as having no trail.
      if (search.OutOfBound()) {
        solution.why = "no solution within " + std::to_string(bound) + " states";
        return solution;
      }
    }
    if (!whole) {
      solution.why = "no solution: no trail of " + piece.m_id + " from " + board.Where(piece.m_trail.front()) +
                     " covers every cell meant for it";
      return solution;
    }
    // Each step back names the cell before the one being left. With four cells and two kept, the
    // moves go to trail[2] and then trail[1]; with all four kept, the loop does not run.
    for (size_t k = piece.m_trail.size() - 1; k >= kept; --k) {
      backs.push_back(MoveToJson({piece.m_id, board.m_cells[static_cast<size_t>(piece.m_trail[k - 1])].m_location}));
      if (k == kept) break;
    }
    // The first `kept` cells of the whole trail are already walked, so the moves begin with the
    // next one. With two kept out of five, cells 2, 3 and 4 are added.
    for (size_t k = kept; k < whole->size(); ++k)
      walks.push_back(MoveToJson({piece.m_id, board.m_cells[static_cast<size_t>((*whole)[k])].m_location}));
  }
  // The steps back of all pieces come before any walk. By then each piece stands only on cells
  // meant for it, so no walk meets a cell that another piece has yet to leave.
  solution.moves = std::move(backs);
  solution.moves.insert(solution.moves.end(), walks.begin(), walks.end());
  solution.found = true;
  return solution;
}

}  // namespace Orvane::Puzzle
