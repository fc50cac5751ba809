// The computer's side of tic-tac-toe: it looks one move ahead only. It completes a line of its own
// when it can, otherwise takes the cell where the opponent would complete one (the lowest such
// cell), otherwise a free cell drawn at random.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/platform/Random.h"
#include "orvane/puzzle/types/tictactoe/ITicTacToePlayer.h"
#include "orvane/puzzle/types/tictactoe/TicTacToeBoard.h"

namespace Orvane::Puzzle {

class CTicTacToeAI final : public ITicTacToePlayer {
 public:
  // Random cells are drawn from a generator seeded from `random`, which must outlive this player.
  explicit CTicTacToeAI(Engine::Random& random) : m_random(&random) {}

  // Moves at once, inside the call; nothing when no cell is free.
  void OnYourTurn(CTicTacToe& tictactoe, std::vector<int32_t> availableMoves) override;
  void OnMoved(int32_t, int32_t) override {}
  void OnGameOver() override {}
  void OnWin(bool) override {}

  // The cell the computer takes on this board with these free cells, playing `mark`; -1 when none
  // is free. Draws from the generator only when neither a win nor a block is found.
  int32_t ChooseMove(const TicTacToeBoard& board, const std::vector<int32_t>& availableMoves, int32_t mark);
  // The first of the free cells (in their order) where `mark` would complete a line, or -1.
  static int32_t Evaluate(const TicTacToeBoard& board, const std::vector<int32_t>& availableMoves, int32_t mark);

 private:
  Engine::Random* m_random;
};

}  // namespace Orvane::Puzzle
