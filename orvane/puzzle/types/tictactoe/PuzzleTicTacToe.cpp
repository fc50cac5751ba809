// The puzzle's game against the computer, shown mark by mark.
#include "orvane/puzzle/types/tictactoe/PuzzleTicTacToe.h"

#include <cmath>
#include <numbers>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/ui/RectTransform.h"
#include "orvane/audio/SfxManager.h"
#include "orvane/puzzle/types/tictactoe/TicTacToeUnit.h"
#include "orvane/tween/CTweenFade.h"

namespace Orvane::Puzzle {

namespace {

// Shows a running game as a queue of fades and holds its outcome back until the queue is empty.
// Process hands a tap to the game, which calls OnMoved and then, at an ending, OnWin or OnGameOver
// before it returns. Those queue fades and raise m_shouldSolve or m_shouldReset, and UpdateVariant
// acts on the flag when the fades are done. StartVariant has to come first, since it builds the
// cells and the game.
void QueueFade(Tween::CTweenChainer& chainer, Engine::SceneObject* cell, float alpha, float duration) {
  chainer.PlayOnly(std::vector<std::shared_ptr<Tween::CTweenFade>>{
      std::make_shared<Tween::CTweenFade>(cell, alpha, duration, Tween::TargetType::Image)});
}

}  // namespace

void PuzzleTicTacToe::StartVariant(Core::ISceneStarter& sceneStarter, IPuzzleableCore& puzzleable) {
  m_puzzleable = &puzzleable;
  const std::string where = GetSceneObject() ? GetSceneObject()->GetPath() : std::string("PuzzleTicTacToe");
  // Wrong counts are logged, and setup carries on with what there is.
  if (m_units.size() != static_cast<size_t>(kWidth * kWidth))
    Engine::Log::Error("PuzzleTicTacToe " + where + ": " + std::to_string(m_units.size()) + " cells authored, " +
                       std::to_string(kWidth * kWidth) + " expected");
  if (m_playerSprites.size() != 2)
    Engine::Log::Error("PuzzleTicTacToe " + where + ": " + std::to_string(m_playerSprites.size()) +
                       " player marks authored, 2 expected");
  m_cells.clear();
  for (size_t i = 0; i < m_units.size(); ++i) {
    TicTacToeUnit* unit = m_units[i];
    // Process sends the unit's m_index to the game, but OnMoved finds the unit by its place in the
    // list. If the two differ, the mark shows on another cell than the one tapped.
    if (unit && unit->m_index != static_cast<int32_t>(i))
      Engine::Log::Error("PuzzleTicTacToe " + where + ": cell " + std::to_string(i) + " has the index " +
                         std::to_string(unit->m_index));
    if (unit) unit->SetupUnit(*this);
    // Null units are added too, so that a position in m_cells stays equal to the cell index.
    m_cells.emplace_back(unit);
  }
  if (m_winLine) m_winLine->SetAlpha(0.0f);
  m_tweener = Tween::CTweenChainer(Tween::TweenerType::StepByStep);
  m_shouldSolve = m_shouldReset = false;

  Engine::World* world = GetWorld();
  Engine::Random* random = world ? world->GetServices().random : nullptr;
  // The old game goes before the player it points to.
  m_ticTacToe.reset();
  m_computer = std::make_unique<CTicTacToeAI>(random ? *random : m_fallbackRandom);
  // The constructor already starts the first game and calls OnYourTurn on this object while
  // m_ticTacToe is still null; that override does nothing.
  m_ticTacToe = std::make_unique<CTicTacToe>(kWidth, this, m_computer.get());
  // ForceSolve may have run before there was a game to end.
  if (m_hasSolved) m_ticTacToe->EndGame();
  m_sfxManager.Reset(Audio::FetchSfxManager(sceneStarter));
}

void PuzzleTicTacToe::UpdateVariant(float dt) {
  if (m_tweener.Update(dt)) return;
  // The stroke's fade sits in the same queue as the marks, so when one is queued the puzzle is
  // solved only after it: 0.2 s for the winning mark, then 0.3 s for the stroke.
  if (m_shouldSolve) {
    m_hasSolved = true;
    m_shouldSolve = false;
  } else if (m_shouldReset) {
    m_shouldReset = false;
    if (m_ticTacToe) m_ticTacToe->Reset();
  }
}

bool PuzzleTicTacToe::Process(TicTacToeUnit* unit) {
  if (!unit || !m_ticTacToe || m_hasSolved) return false;
  // The game has already passed the turn back while the computer's mark is still waiting to fade
  // in, so it would accept this tap; the refusal has to come from here.
  if (m_tweener.IsPlaying()) return false;
  if (!m_ticTacToe->Move(this, unit->m_index)) return false;
  if (Audio::SfxManager* sfx = m_sfxManager.Get()) sfx->PlaySound(m_tapSound);
  return true;
}

void PuzzleTicTacToe::ForceSolve() {
  m_hasSolved = true;
  m_shouldSolve = false;
  // A pending loss or draw would otherwise start a new game after the puzzle was solved.
  m_shouldReset = false;
  if (m_ticTacToe) m_ticTacToe->EndGame();
}

TicTacToeUnit* PuzzleTicTacToe::UnitAt(int32_t index) {
  TicTacToeUnit* unit = index >= 0 && static_cast<size_t>(index) < m_cells.size() ? m_cells[index].Get() : nullptr;
  // One flag serves all cells, so after the first missing cell the later ones go unlogged.
  if (!unit && !m_reportedMissingUnit) {
    m_reportedMissingUnit = true;
    Engine::Log::Error("PuzzleTicTacToe: no cell to show the move on cell " + std::to_string(index));
  }
  return unit;
}

void PuzzleTicTacToe::OnMoved(int32_t moveIdx, int32_t playerIdx) {
  TicTacToeUnit* unit = UnitAt(moveIdx);
  Engine::Picture* image = unit ? unit->Image() : nullptr;
  if (!image) return;
  // The cell is clear until its fade begins, so its picture can change now.
  if (playerIdx >= 0 && static_cast<size_t>(playerIdx) < m_playerSprites.size())
    image->SetSprite(m_playerSprites[playerIdx]);
  // The game reports a move before it passes the turn, so the player's fade is queued ahead of the
  // computer's reply, and one tap takes about 0.4 s to show.
  QueueFade(m_tweener, unit->GetSceneObject(), 1.0f, kMarkFadeDuration);
}

// This object is player 0, so flag is true when the person wins. OnMoved has already queued the
// last mark, so the stroke or the clearing comes after it.
void PuzzleTicTacToe::OnWin(bool flag) {
  if (flag) {
    QueueWinLine();
    m_shouldSolve = true;
    return;
  }
  QueueClearBoard();
  m_shouldReset = true;
}

// With nine cells and player 0 first, a draw comes on the player's own fifth mark.
void PuzzleTicTacToe::OnGameOver() {
  QueueClearBoard();
  m_shouldReset = true;
}

void PuzzleTicTacToe::QueueClearBoard() {
  for (const Engine::Ref<TicTacToeUnit>& cell : m_cells)
    if (TicTacToeUnit* unit = cell.Get()) QueueFade(m_tweener, unit->GetSceneObject(), 0.0f, 0.0f);
}

void PuzzleTicTacToe::QueueWinLine() {
  // Leaving early skips only the stroke; OnWin still marks the win as pending.
  if (!m_winLine || !m_ticTacToe) return;
  const std::vector<int32_t> line = m_ticTacToe->Board().WinningLine();
  if (line.empty()) return;
  TicTacToeUnit* first = UnitAt(line.front());
  TicTacToeUnit* last = UnitAt(line.back());
  Engine::RectTransform* stroke = m_winLine->GetSceneObject()->GetRect();
  if (!first || !last || !stroke) return;
  // Positions are used without conversion, which relies on the stroke being a sibling of the
  // cells.
  const Engine::Vec2 from = first->GetSceneObject()->GetRect()->GetAnchoredPosition();
  const Engine::Vec2 to = last->GetSceneObject()->GetRect()->GetAnchoredPosition();
  const Engine::Vec2 cell = first->GetSceneObject()->GetRect()->GetSize();
  const float dx = to.x - from.x, dy = to.y - from.y;
  // Past the end cells' centres by most of a cell, so the stroke reads as running through them.
  stroke->SetAnchoredPosition({(from.x + to.x) * 0.5f, (from.y + to.y) * 0.5f});
  // Adds 0.8 of a cell in all. With cells 100 wide and end centres 220 apart the length is 220 +
  // 80 = 300, and the thickness is kept.
  stroke->SetSize({std::sqrt(dx * dx + dy * dy) + cell.x * 0.8f, stroke->GetSize().y});
  // atan2 also copes with a column, where dx is 0. Equal dx and dy give 45 degrees.
  stroke->SetLocalRotation(std::atan2(dy, dx) * 180.0f / std::numbers::pi_v<float>);
  QueueFade(m_tweener, m_winLine->GetSceneObject(), 1.0f, kWinLineFadeDuration);
}

}  // namespace Orvane::Puzzle
