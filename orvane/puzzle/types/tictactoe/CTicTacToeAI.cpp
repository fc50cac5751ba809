// The computer player's choice: win, block, or a random free cell.
#include "orvane/puzzle/types/tictactoe/CTicTacToeAI.h"

#include "orvane/core/MathExtensions.h"
#include "orvane/puzzle/types/tictactoe/CTicTacToe.h"

namespace Orvane::Puzzle {

// Chooses a move by trying marks on copies of the board, then plays it. OnYourTurn passes the
// game's state to ChooseMove, which runs Evaluate for its own mark, then for the opponent's,
// before falling back on chance.
int32_t CTicTacToeAI::Evaluate(const TicTacToeBoard& board, const std::vector<int32_t>& availableMoves,
                               int32_t mark) {
  for (int32_t cell : availableMoves) {
    // A fresh copy for each cell keeps one trial mark from counting towards the next.
    TicTacToeBoard trial = board;
    if (trial.PlaceAt(cell, mark) && CTicTacToe::CheckWin(trial)) return cell;
  }
  return -1;
}

int32_t CTicTacToeAI::ChooseMove(const TicTacToeBoard& board, const std::vector<int32_t>& availableMoves,
                                 int32_t mark) {
  if (availableMoves.empty()) return -1;
  if (const int32_t win = Evaluate(board, availableMoves, mark); win >= 0) return win;
  // 1 - mark is the opponent: 0 gives 1, 1 gives 0.
  if (const int32_t block = Evaluate(board, availableMoves, 1 - mark); block >= 0) return block;
  Engine::Random random = Core::MathExtensions::GetRandom(*m_random);
  return availableMoves[random.Range(0, static_cast<int>(availableMoves.size()))];
}

void CTicTacToeAI::OnYourTurn(CTicTacToe& tictactoe, std::vector<int32_t> availableMoves) {
  const int32_t cell = ChooseMove(tictactoe.Board(), availableMoves, tictactoe.CurTurn());
  // The game accepts a move only from the player whose turn it is, hence this.
  if (cell >= 0) tictactoe.Move(this, cell);
}

}  // namespace Orvane::Puzzle
