// The game's turns, moves and endings.
#include "orvane/puzzle/types/tictactoe/CTicTacToe.h"

#include <algorithm>

namespace Orvane::Puzzle {

CTicTacToe::CTicTacToe(int32_t width, ITicTacToePlayer* player1, ITicTacToePlayer* player2)
    : m_board(width), m_players{player1, player2} {
  Reset();
}

void CTicTacToe::Reset() {
  m_board.Clear();
  m_curTurn = 0;
  m_availableMoves = m_board.FreeCells();
  m_isGameOver = false;
  TellYourTurn();
}

bool CTicTacToe::Move(const ITicTacToePlayer* player, int32_t index) {
  if (player == nullptr || player != m_players[m_curTurn]) return false;
  // A board without cells has no index to split into coordinates.
  if (Width() <= 0 || !m_board.ContainsIndex(index)) return false;
  return Move(index, index % Width(), index / Width());
}

bool CTicTacToe::Move(int32_t idx, int32_t x, int32_t y) {
  if (m_isGameOver) return false;
  if (!m_board.Place(x, y, m_curTurn)) return false;
  std::erase(m_availableMoves, idx);
  // Fixed before anyone hears of the move, so both players are told the same mover.
  const int32_t mover = m_curTurn;
  for (ITicTacToePlayer* p : m_players)
    if (p) p->OnMoved(idx, mover);
  if (CheckWin(m_board)) SetWinner();
  else SwitchTurn();
  return true;
}

void CTicTacToe::SetWinner() {
  m_isGameOver = true;
  const int32_t winner = m_curTurn;
  for (int32_t i = 0; i < 2; ++i)
    if (m_players[i]) m_players[i]->OnWin(i == winner);
}

void CTicTacToe::SwitchTurn() {
  if (CheckGameOver()) return;
  m_curTurn = 1 - m_curTurn;
  TellYourTurn();
}

bool CTicTacToe::CheckGameOver() {
  if (!m_board.IsFull()) return false;
  m_isGameOver = true;
  for (ITicTacToePlayer* p : m_players)
    if (p) p->OnGameOver();
  return true;
}

void CTicTacToe::TellYourTurn() {
  if (ITicTacToePlayer* p = m_players[m_curTurn]) p->OnYourTurn(*this, m_availableMoves);
}

}  // namespace Orvane::Puzzle
