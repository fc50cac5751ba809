// What a tic-tac-toe game tells each of its two players.
#pragma once

#include <cstdint>
#include <vector>

namespace Orvane::Puzzle {

class CTicTacToe;

class ITicTacToePlayer {
 public:
  virtual ~ITicTacToePlayer() = default;
  // After every move, to both players (0 first): cell moveIdx now holds player playerIdx's mark.
  virtual void OnMoved(int32_t moveIdx, int32_t playerIdx) = 0;
  // To the player who is to move, with the free cells in ascending order. A player may move from
  // inside this call.
  virtual void OnYourTurn(CTicTacToe& tictactoe, std::vector<int32_t> availableMoves) = 0;
  // To both players when the board is full without a winner.
  virtual void OnGameOver() = 0;
  // To both players when the game is won; flag is true for the winner.
  virtual void OnWin(bool flag) = 0;
};

}  // namespace Orvane::Puzzle
