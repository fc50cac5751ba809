// The laser path puzzle: beams travel from cell to cell of a board, turned by movers the player
// taps, and the puzzle is solved when every beam ends on its own target cell. The rules live in a
// LaserBoard; this component binds them to the cells' pictures, taps, tweens and sounds.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "orvane/puzzle/IPuzzleableSolveCondition.h"
#include "orvane/puzzle/IPuzzleableVariant.h"
#include "orvane/puzzle/types/laser/DirectionFromTo.h"
#include "orvane/puzzle/types/laser/LaserBoard.h"

namespace Orvane::Audio {
class SfxManager;
}

namespace Orvane::Puzzle {

class IPuzzleableCore;
class LaserPathGrid;

class PuzzleLaserPath : public Engine::Component, public IPuzzleableVariant, public IPuzzleableSolveCondition {
 public:
  using DirectionFromTo = Puzzle::DirectionFromTo;

  // One beam; its index in m_gridStarterData is the beam's index everywhere.
  struct GridStarterData {
    LaserPathGrid* m_gridStarter = nullptr;
    LaserPathGrid* m_gridTarget = nullptr;
    // The entering and leaving sides of the beam in its start cell.
    DirectionFromTo m_startDirection;

    template <class F>
    static void Describe(F& f) {
      f.Field("m_gridStarter", &GridStarterData::m_gridStarter);
      f.Field("m_gridTarget", &GridStarterData::m_gridTarget);
      f.Field("m_startDirection", &GridStarterData::m_startDirection);
    }
  };

  // Authored.
  float m_laserMoveTime = 0.15f;  // seconds to draw a beam through one cell
  int32_t m_totalCol = 0;
  int32_t m_totalRow = 0;
  std::string m_onLaserOnTween = "laseron";
  std::string m_onLaserOffTween = "laseroff";
  std::string m_moverTapSfx;
  std::string m_hitTargetSfx;
  std::vector<GridStarterData> m_gridStarterData;

  template <class F>
  static void Describe(F& f) {
    f.Field("m_laserMoveTime", &PuzzleLaserPath::m_laserMoveTime);
    f.Field("m_totalCol", &PuzzleLaserPath::m_totalCol);
    f.Field("m_totalRow", &PuzzleLaserPath::m_totalRow);
    f.Field("m_onLaserOnTween", &PuzzleLaserPath::m_onLaserOnTween);
    f.Field("m_onLaserOffTween", &PuzzleLaserPath::m_onLaserOffTween);
    f.Field("m_moverTapSfx", &PuzzleLaserPath::m_moverTapSfx);
    f.Field("m_hitTargetSfx", &PuzzleLaserPath::m_hitTargetSfx);
    f.Field("m_gridStarterData", &PuzzleLaserPath::m_gridStarterData);
  }

  // ---- IPuzzleableVariant ----
  // Finds the cells below (active ones, in hierarchy order; laid out row by row from the top
  // left), traces every beam and starts drawing them; taps are refused until the drawing settles.
  // A board that cannot be built (cells that do not number rows x columns, no beams, a beam
  // without a start or target among the cells) is logged and stays inert: taps refused, never
  // solved but by ForceSolve.
  void StartVariant(Core::ISceneStarter& sceneStarter, IPuzzleableCore& puzzleable) override;
  void UpdateVariant(float dt) override;

  // ---- IPuzzleableSolveCondition ----
  bool HasSolved() const override { return m_hasSolved; }
  // Only marks the puzzle solved: no mover turns and nothing is drawn.
  void ForceSolve() override { m_hasSolved = true; }

  // A tap on a mover cell, accepted while nothing is drawing or turning and the puzzleable can be
  // played: the mover turns, every beam through it is cleared from there and traced again, and
  // redrawn once the mover's tween ends.
  void OnTap(LaserPathGrid& grid);
  // Draws the next cell of the beam, or, once the beam is fully drawn, counts it done (with the
  // hit sound when it ends on its target) and settles when no drawing is left.
  void PlayLaserAnim(size_t beam);
  // A cell has finished (or passed over) its segment of the beam.
  void OnLaserCellDone(size_t beam);
  bool IsBounceBack(int32_t row, int32_t col, Direction from) const { return m_board.IsBounceBack(row, col, from); }

  bool IsLocked() const { return m_lockGame; }
  bool IsInert() const { return m_inert; }
  const LaserBoard& Board() const { return m_board; }
  const std::vector<LaserPathGrid*>& Grids() const { return m_grids; }
  // Null outside the board.
  LaserPathGrid* GridAt(int32_t row, int32_t col) const;
  // The cells each beam passes, in travel order.
  const std::vector<std::vector<LaserPathGrid*>>& LaserPath() const { return m_laserPath; }

 private:
  // Checks the authored board; logs each fault found. False when it cannot be played.
  bool CheckBoard() const;
  // Builds the rules from the cells and beams.
  void BuildBoard();
  // Records in the cells, and in m_laserPath, the beam's traced steps from `from` on.
  void SetLaserPath(size_t beam, size_t from);
  // Step 4 of a tap: the mover's tween has ended (or there was none to play).
  void OnMoverTurned(const std::vector<size_t>& beams);
  void PlaySfx(const std::string& name);

  std::vector<LaserPathGrid*> m_grids;
  std::vector<std::vector<LaserPathGrid*>> m_jaggedGrids;
  std::vector<std::vector<LaserPathGrid*>> m_laserPath;
  IPuzzleableCore* m_puzzleable = nullptr;
  Engine::Ref<Audio::SfxManager> m_sfxManager;
  int32_t m_totalLaserAnimation = 0;
  int32_t m_totalLaserAnimationDone = 0;
  bool m_lockGame = false;
  std::vector<size_t> m_laserPathCounter;
  bool m_hasSolved = false;
  bool m_inert = false;
  LaserBoard m_board;
};

}  // namespace Orvane::Puzzle
