// The tic-tac-toe puzzle: the player (player 0, moving first) against the computer on a 3 x 3 board,
// solved by winning one game. A loss or a draw clears the board and starts a new game. Each mark
// fades in on its cell one after another, and taps wait until the marks have appeared; the win
// counts once the winning mark has finished appearing, and a stroke is then drawn through the winning line.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/platform/Random.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Picture.h"
#include "orvane/audio/SfxData.h"
#include "orvane/puzzle/IPuzzleableProcessor.h"
#include "orvane/puzzle/IPuzzleableSolveCondition.h"
#include "orvane/puzzle/types/tictactoe/CTicTacToe.h"
#include "orvane/puzzle/types/tictactoe/CTicTacToeAI.h"
#include "orvane/puzzle/types/tictactoe/ITicTacToePlayer.h"
#include "orvane/tween/CTweenChainer.h"

namespace Orvane::Audio {
class SfxManager;
}

namespace Orvane::Puzzle {

class IPuzzleableCore;
class TicTacToeUnit;

class PuzzleTicTacToe : public Engine::Component,
                        public IPuzzleableProcessor<TicTacToeUnit*>,
                        public IPuzzleableSolveCondition,
                        public ITicTacToePlayer {
 public:
  static constexpr int32_t kWidth = 3;
  static constexpr float kMarkFadeDuration = 0.2f;
  static constexpr float kWinLineFadeDuration = 0.3f;

  // Authored: the nine cells, element i being cell index i; the mark of the player (0) and of the
  // computer (1); the sound of each accepted move; the stroke laid through a line the player wins
  // with (optional: a sibling of the cells, clear until then).
  std::vector<TicTacToeUnit*> m_units;
  std::vector<std::shared_ptr<Engine::Sprite>> m_playerSprites;
  Audio::SfxData m_tapSound;
  Engine::Picture* m_winLine = nullptr;

  template <class F>
  static void Describe(F& f) {
    f.Field("m_units", &PuzzleTicTacToe::m_units);
    f.Field("m_playerSprites", &PuzzleTicTacToe::m_playerSprites);
    f.Field("m_tapSound", &PuzzleTicTacToe::m_tapSound);
    f.Field("m_winLine", &PuzzleTicTacToe::m_winLine);
  }

  // ---- IPuzzleableVariant ----
  // Sets up every cell, then starts the first game with the player to move.
  void StartVariant(Core::ISceneStarter& sceneStarter, IPuzzleableCore& puzzleable) override;
  // Plays the marks; once they have all appeared, a pending win solves the puzzle and a pending
  // loss or draw starts a new game.
  void UpdateVariant(float dt) override;
  // A tap on a cell: refused while marks are still appearing, once the puzzle is solved, or when
  // the game refuses the move; otherwise the tap sound plays. The computer has replied by the time
  // this returns. The puzzleable's CanPlay() is not asked: the board is the whole puzzle.
  bool Process(TicTacToeUnit* unit) override;

  // ---- IPuzzleableSolveCondition ----
  bool HasSolved() const override { return m_hasSolved; }
  // Solved at once, without sound or animation; the game ends where it stands (later taps are
  // refused) and the board keeps its marks.
  void ForceSolve() override;

  // ---- ITicTacToePlayer (the game talking to the player's side) ----
  void OnMoved(int32_t moveIdx, int32_t playerIdx) override;
  void OnYourTurn(CTicTacToe&, std::vector<int32_t>) override {}
  void OnGameOver() override;
  void OnWin(bool flag) override;

  // Null before StartVariant.
  const CTicTacToe* Game() const { return m_ticTacToe.get(); }
  bool IsAnimating() const { return m_tweener.IsPlaying(); }
  IPuzzleableCore* GetPuzzleable() const { return m_puzzleable; }

 private:
  // The cell's unit, or null (logged once) when none is authored for it.
  TicTacToeUnit* UnitAt(int32_t index);
  // Queues a fade to full transparency, taking no time, of every cell in order.
  void QueueClearBoard();
  // Lays the stroke from the first to the last cell of the winning line and queues its fade-in.
  void QueueWinLine();

  IPuzzleableCore* m_puzzleable = nullptr;
  std::vector<Engine::Ref<TicTacToeUnit>> m_cells;
  // Used when the world offers no generator of its own.
  Engine::Random m_fallbackRandom;
  // Declared before the game, which holds it as a player.
  std::unique_ptr<CTicTacToeAI> m_computer;
  std::unique_ptr<CTicTacToe> m_ticTacToe;
  Tween::CTweenChainer m_tweener{Tween::TweenerType::StepByStep};
  bool m_shouldSolve = false;
  bool m_shouldReset = false;
  bool m_hasSolved = false;
  bool m_reportedMissingUnit = false;
  Engine::Ref<Audio::SfxManager> m_sfxManager;
};

}  // namespace Orvane::Puzzle
