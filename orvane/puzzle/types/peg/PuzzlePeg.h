// The peg solitaire puzzle: a triangle of holes, row r holding r + 1. The player taps a peg to
// select it, then an empty hole two steps away: with a peg between them, the selected peg jumps
// there and the one jumped over is taken off; any other second tap only deselects. Solved when no
// more pegs are left than the win count. A reset button sets the authored start again. The rules
// live in a PegBoard; this component binds them to the holes' taps, pictures and sounds, and keeps
// the board in the save record.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "orvane/audio/SfxData.h"
#include "orvane/puzzle/IPuzzleableProcessor.h"
#include "orvane/puzzle/IPuzzleableSolveCondition.h"
#include "orvane/puzzle/types/peg/PegBoard.h"
#include "orvane/puzzle/types/peg/PegUnit.h"

namespace Orvane::Audio {
class SfxManager;
}

namespace Orvane::Puzzle {

class IPuzzleableCore;

class PuzzlePeg : public Engine::Component, public IPuzzleableProcessor<PegUnit*>, public IPuzzleableSolveCondition {
 public:
  // The save record's tag holding which holes hold a peg, row by row: "holes:011111111111111".
  static constexpr const char* kHolesTag = "holes:";

  // Authored: the holes row by row from the top, each row from column 0; the number of rows; the
  // most pegs that may be left for the puzzle to count as solved; the sound of every second tap (the
  // move attempt) and of a reset; the tint of the selected peg.
  std::vector<PegUnit*> m_pegUnits;
  int32_t m_row = 0;
  int32_t m_unitLeftToWin = 1;
  Audio::SfxData m_sfxMove;
  Audio::SfxData m_sfxReset;
  Engine::Color m_colorSelected = Engine::Color::White();

  template <class F>
  static void Describe(F& f) {
    f.Field("m_pegUnits", &PuzzlePeg::m_pegUnits);
    f.Field("m_row", &PuzzlePeg::m_row);
    f.Field("m_unitLeftToWin", &PuzzlePeg::m_unitLeftToWin);
    f.Field("m_sfxMove", &PuzzlePeg::m_sfxMove);
    f.Field("m_sfxReset", &PuzzlePeg::m_sfxReset);
    f.Field("m_colorSelected", &PuzzlePeg::m_colorSelected);
  }

  // ---- IPuzzleableVariant ----
  // Sets up the holes with their addresses and starting pegs, or where the save record's tag puts
  // the pegs when it fits the holes (otherwise the tag is dropped with an error line). Holes that do
  // not fill the triangle of m_row rows, a missing hole or a win count below 0 leave the puzzle
  // inert with an error line.
  void StartVariant(Core::ISceneStarter& sceneStarter, IPuzzleableCore& puzzleable) override;
  void UpdateVariant(float) override {}
  // A tap on a hole. Ignored while the puzzle cannot be played, and on an empty hole with nothing
  // selected; with nothing selected, selects the peg. Otherwise the move sound plays, and the
  // selected peg jumps onto the hole when the rules allow it or is deselected; true for a
  // selection or a jump.
  bool Process(PegUnit* hole) override;
  // The occupied hole the selected peg would jump over to reach `dest`, or null.
  PegUnit* CheckMove(const PegUnit& dest) const;
  // Bound to the reset button: plays the reset sound, gives every hole its starting peg, clears the
  // selection and the saved board. Ignored while the puzzle is solving or solved (it would undo the
  // solution and leave the puzzleable waiting for ever), and once the board is solved.
  void ResetBoard();

  // ---- IPuzzleableSolveCondition ----
  bool HasSolved() const override;
  // Empties every hole.
  void ForceSolve() override;

  // The board as authored: the holes' starting pegs and the win count; none, with why, when the
  // holes do not fill the triangle of m_row rows, one is missing or the win count is below 0. The
  // puzzle lab reads the start it proves from here.
  std::optional<PegBoard> AuthoredBoard(std::string& error) const;

  const PegBoard& Board() const { return m_board; }
  PegUnit* Selected() const { return m_selected.Get(); }
  // False while inert.
  bool IsReady() const { return m_puzzleable != nullptr; }

 private:
  PegUnit* UnitAt(PegHole hole) const;
  std::vector<bool> AuthoredPegs() const;
  // Shows the board's pegs on the holes, none selected.
  void ShowBoard();
  void RestoreRecord();
  void WriteRecord();
  void ClearRecord();

  IPuzzleableCore* m_puzzleable = nullptr;
  Engine::Ref<Audio::SfxManager> m_sfxManager;
  Engine::Ref<PegUnit> m_selected;
  PegBoard m_board;
  bool m_forceSolved = false;
};

}  // namespace Orvane::Puzzle
