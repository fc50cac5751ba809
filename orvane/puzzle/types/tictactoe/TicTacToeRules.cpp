// Tic-tac-toe's rules core: the board as JSON, and a move as the player's mark and the reply.
#include "orvane/puzzle/types/tictactoe/TicTacToeRules.h"

#include <algorithm>
#include <cmath>

#include "orvane/puzzle/types/tictactoe/CTicTacToe.h"
#include "orvane/puzzle/types/tictactoe/CTicTacToeAI.h"

namespace Orvane::Puzzle {

namespace {

// Turns boards and moves to and from JSON and plays one round, the player's mark plus the
// computer's reply, on a copy of the board. Replies is the single source of what the computer may
// answer: LegalMovesOf builds its list from it and ApplyTo checks a given reply against it, so the
// two agree. Nothing is kept between calls; each works from the board it is handed. LineOwner
// separates a solved board from a lost one, both when a state is read and when a move is applied.
int32_t Count(const TicTacToeBoard& board, int32_t mark) {
  int32_t n = 0;
  for (int32_t i = 0; i < board.CellCount(); ++i) n += board.At(i) == mark ? 1 : 0;
  return n;
}

// Whose line the board holds; EmptyTurn for none.
int32_t LineOwner(const TicTacToeBoard& board) {
  const std::vector<int32_t> line = board.WinningLine();
  return line.empty() ? TicTacToeBoard::EmptyTurn : board.At(line.front());
}

}  // namespace

RulesRead<TicTacToeBoard> TicTacToeRules::StateFromJson(const RulesJson& json) const {
  auto cells = json.is_object() ? json.find("cells") : json.end();
  if (!json.is_object() || cells == json.end() || !cells->is_array())
    return {std::nullopt, "a tic-tac-toe state must be {\"cells\": [...]}"};
  // Rounding proposes a width and squaring it back proves it: 9 cells give 3 and pass, 8 cells
  // also round to 3 but are refused since 9 is not 8, and an empty list gives width 0 and is
  // refused.
  const auto width = static_cast<int32_t>(std::lround(std::sqrt(static_cast<double>(cells->size()))));
  if (width < 1 || static_cast<size_t>(width * width) != cells->size())
    return {std::nullopt, "the cells must fill a square board, found " + std::to_string(cells->size())};
  TicTacToeBoard board(width);
  for (int32_t i = 0; i < board.CellCount(); ++i) {
    const RulesJson& c = (*cells)[static_cast<size_t>(i)];
    if (!c.is_number_integer() || c.get<int32_t>() < -1 || c.get<int32_t>() > 1)
      return {std::nullopt, "cell " + std::to_string(i) + " must be -1 (empty), 0 (player) or 1 (computer), found " +
                                c.dump()};
    if (c.get<int32_t>() != TicTacToeBoard::EmptyTurn) board.PlaceAt(i, c.get<int32_t>());
  }
  // Between the player's moves the marks are even, but for the player's winning mark, which has no reply.
  const int32_t player = Count(board, kPlayer), computer = Count(board, kComputer);
  const int32_t owner = LineOwner(board);
  // On a 3 x 3 board, marks of 3 to 2 pass only when the player's three form a line; 2 to 1 is
  // refused, because a reply is still owed.
  if (player != computer && !(owner == kPlayer && player == computer + 1))
    return {std::nullopt, "the player's marks (" + std::to_string(player) + ") and the computer's (" +
                              std::to_string(computer) + ") cannot stand so between two moves"};
  if (owner == kComputer) return {std::nullopt, "the computer's line would already have started a new game"};
  return {std::move(board), {}};
}

// The list runs by cell index, not in the board's storage order: with width 3, entry 1 is x = 1, y
// = 0, which the board stores at offset 3.
RulesJson TicTacToeRules::StateToJson(const TicTacToeBoard& board) const {
  RulesJson cells = RulesJson::array();
  for (int32_t i = 0; i < board.CellCount(); ++i) cells.push_back(board.At(i));
  return {{"cells", std::move(cells)}};
}

RulesRead<TicTacToeTurn> TicTacToeRules::MoveFromJson(const RulesJson& json) const {
  if (!json.is_object() || !json.contains("cell") || !json["cell"].is_number_integer() ||
      (json.contains("reply") && !json["reply"].is_number_integer()))
    return {std::nullopt, "a tic-tac-toe move must be {\"cell\": n, \"reply\": m}, found " + json.dump()};
  return {TicTacToeTurn{json["cell"].get<int32_t>(), json.value("reply", -1)}, {}};
}

RulesJson TicTacToeRules::MoveToJson(const TicTacToeTurn& move) const {
  return {{"cell", move.m_cell}, {"reply", move.m_reply}};
}

// Winning comes before blocking. With the player on 0, 1 and 8 and the computer on 3 and 4, the
// result is {5}, which completes the middle row, although 2 would block. A negative result from
// Evaluate means there is no such cell.
std::vector<int32_t> TicTacToeRules::Replies(const TicTacToeBoard& board) {
  if (board.HasLine() || board.IsFull()) return {};
  const std::vector<int32_t> free = board.FreeCells();
  if (const int32_t win = CTicTacToeAI::Evaluate(board, free, kComputer); win >= 0) return {win};
  if (const int32_t block = CTicTacToeAI::Evaluate(board, free, kPlayer); block >= 0) return {block};
  return free;
}

std::vector<TicTacToeTurn> TicTacToeRules::LegalMovesOf(const TicTacToeBoard& board) const {
  std::vector<TicTacToeTurn> moves;
  if (IsSolvedState(board)) return moves;
  for (int32_t cell : board.FreeCells()) {
    TicTacToeBoard marked = board;
    marked.PlaceAt(cell, kPlayer);
    // Replies must see the board with the player's mark already on it, since that mark can end the
    // game or create a threat to block. An empty 3 x 3 board yields 9 x 8 = 72 moves.
    const std::vector<int32_t> replies = Replies(marked);
    if (replies.empty()) moves.push_back({cell, -1});
    for (int32_t reply : replies) moves.push_back({cell, reply});
  }
  return moves;
}

RulesOutcome<TicTacToeBoard> TicTacToeRules::ApplyTo(const TicTacToeBoard& board, const TicTacToeTurn& move) const {
  using Outcome = RulesOutcome<TicTacToeBoard>;
  if (IsSolvedState(board)) return Outcome::Refuse("the player has won: the game is over");
  if (!board.ContainsIndex(move.m_cell)) return Outcome::Refuse("cell " + std::to_string(move.m_cell) + " is not on the board");
  TicTacToeBoard next = board;
  if (!next.PlaceAt(move.m_cell, kPlayer)) return Outcome::Refuse("cell " + std::to_string(move.m_cell) + " is taken");
  const std::vector<int32_t> replies = Replies(next);
  if (replies.empty()) {
    if (move.m_reply != -1) return Outcome::Refuse("the computer has no reply once the game is over");
  } else {
    // Each listed reply is a free cell of this very board, so once the reply is found here the
    // placing below cannot fail.
    if (std::find(replies.begin(), replies.end(), move.m_reply) == replies.end())
      return Outcome::Refuse("the computer would not reply with cell " + std::to_string(move.m_reply));
    next.PlaceAt(move.m_reply, kComputer);
  }
  // A lost or drawn game starts again, as the puzzle does.
  if (LineOwner(next) == kComputer || (!next.HasLine() && next.IsFull())) next.Clear();
  // A board with the player's line keeps its marks, even when full, so that IsSolvedState can
  // recognise it afterwards.
  return {std::move(next), {}};
}

bool TicTacToeRules::IsSolvedState(const TicTacToeBoard& board) const { return LineOwner(board) == kPlayer; }

}  // namespace Orvane::Puzzle
