// Tic-tac-toe's rules core, as the puzzle plays it: the player (mark 0) moves first and the
// computer (mark 1, CTicTacToeAI) replies at once, so one move is the player's mark and the reply.
//   state: {"cells": [-1, 0, -1, 1, -1, -1, -1, -1, -1]}   (width x width cells, -1 empty)
//   move:  {"cell": 4, "reply": 0}                            (reply -1: the computer has no turn)
// The computer's reply is not the player's to pick: where it neither wins nor blocks, it takes a
// free cell at random, so the legal moves hold one move for each cell its generator can give. A
// game the computer wins, or a full board, starts again on an empty board; a line of the
// player's solves the puzzle.
#pragma once

#include "orvane/puzzle/RulesCore.h"
#include "orvane/puzzle/types/tictactoe/TicTacToeBoard.h"

namespace Orvane::Puzzle {

struct TicTacToeTurn {
  int32_t m_cell = 0;
  int32_t m_reply = -1;
};

class TicTacToeRules final : public TypedRulesCore<TicTacToeBoard, TicTacToeTurn> {
 public:
  static constexpr const char* kTypeName = "TicTacToe";
  static constexpr int32_t kPlayer = 0;
  static constexpr int32_t kComputer = 1;
  std::string TypeName() const override { return kTypeName; }

  RulesRead<TicTacToeBoard> StateFromJson(const RulesJson& json) const override;
  RulesJson StateToJson(const TicTacToeBoard& board) const override;
  RulesRead<TicTacToeTurn> MoveFromJson(const RulesJson& json) const override;
  RulesJson MoveToJson(const TicTacToeTurn& move) const override;
  // Every free cell with every reply the computer can make to it, by cell and then reply; none
  // once the player has a line.
  std::vector<TicTacToeTurn> LegalMovesOf(const TicTacToeBoard& board) const override;
  RulesOutcome<TicTacToeBoard> ApplyTo(const TicTacToeBoard& board, const TicTacToeTurn& move) const override;
  bool IsSolvedState(const TicTacToeBoard& board) const override;
  bool HasChance() const override { return true; }

  // The cells the computer may take on this board (after the player's mark): its winning cell, or
  // else its blocking cell, or else every free cell. Empty when the player has won or the board is full.
  static std::vector<int32_t> Replies(const TicTacToeBoard& board);
};

}  // namespace Orvane::Puzzle
