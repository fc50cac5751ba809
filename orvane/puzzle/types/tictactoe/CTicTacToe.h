// The tic-tac-toe game between two players on a square board of any width: whose turn it is, which
// cells are free, and when the game is won or drawn. It knows nothing of pictures; it reports to its
// players (ITicTacToePlayer), and a player that is told it is its turn may move at once, inside the
// call that passed the turn.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "orvane/puzzle/types/tictactoe/ITicTacToePlayer.h"
#include "orvane/puzzle/types/tictactoe/TicTacToeBoard.h"

namespace Orvane::Puzzle {

class CTicTacToe {
 public:
  static constexpr int32_t EmptyTurn = TicTacToeBoard::EmptyTurn;

  // Player 0 is player1, player 1 is player2; both must outlive the game (either may be null, and
  // is then told nothing). Starts the first game (Reset), so player 0 hears its turn from here.
  CTicTacToe(int32_t width, ITicTacToePlayer* player1, ITicTacToePlayer* player2);
  CTicTacToe(const CTicTacToe&) = delete;
  CTicTacToe& operator=(const CTicTacToe&) = delete;

  // A new game: every cell empty, player 0 to move (and told so).
  void Reset();
  // Puts the mark of `player` into cell `index`. False, with nothing changed, unless `player` is
  // the one to move, the game is not over, the cell is on the board and empty. Otherwise both
  // players hear of the move, then the game is won, drawn, or the turn passes; true.
  bool Move(const ITicTacToePlayer* player, int32_t index);
  // Ends the game where it stands, telling nobody: every later move is refused until a Reset.
  void EndGame() { m_isGameOver = true; }

  // Whether some line of the board holds one player's mark in every cell.
  static bool CheckWin(const TicTacToeBoard& board) { return board.HasLine(); }
  static bool IsSameOccupied(int32_t lhs, int32_t rhs) { return TicTacToeBoard::IsSameOccupied(lhs, rhs); }

  // A copy: changing it does not change the game.
  TicTacToeBoard Board() const { return m_board; }
  // The free cells, ascending.
  const std::vector<int32_t>& AvailableMoves() const { return m_availableMoves; }
  int32_t Width() const { return m_board.Width(); }
  int32_t CurTurn() const { return m_curTurn; }
  bool IsGameOver() const { return m_isGameOver; }
  // The player with this index (0 or 1), or null.
  ITicTacToePlayer* Player(int32_t index) const { return index == 0 || index == 1 ? m_players[index] : nullptr; }

 private:
  bool Move(int32_t idx, int32_t x, int32_t y);
  void SetWinner();
  void SwitchTurn();
  // On a full board: ends the game, tells both players, true.
  bool CheckGameOver();
  void TellYourTurn();

  TicTacToeBoard m_board;
  std::array<ITicTacToePlayer*, 2> m_players;
  std::vector<int32_t> m_availableMoves;
  int32_t m_curTurn = 0;
  bool m_isGameOver = false;
};

}  // namespace Orvane::Puzzle
