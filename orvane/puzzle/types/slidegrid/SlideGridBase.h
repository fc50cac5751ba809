// What both slide grid puzzles share: the grid of tiles built from the puzzle's children, the
// shuffled start dealt from the game's generator and kept in the save record, a drag turned into
// a line of tiles by the rules core, the line's frame-by-frame slide and the cells re-assigned
// when it ends, and the solved test. Each kind says which tiles it takes and how a tile moves.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/platform/Random.h"
#include "orvane/audio/SfxData.h"
#include "orvane/core/GridData.h"
#include "orvane/puzzle/IPuzzleableSolveCondition.h"
#include "orvane/puzzle/IPuzzleableVariant.h"
#include "orvane/puzzle/types/slidegrid/ISlideGridProcessor.h"
#include "orvane/puzzle/types/slidegrid/SlideGridRules.h"

namespace Orvane::Audio {
class SfxManager;
}

namespace Orvane::Puzzle {

class IPuzzleableCore;
class SlideGridUnit;

class SlideGridBase : public Engine::Component,
                      public IPuzzleableVariant,
                      public IPuzzleableSolveCondition,
                      public ISlideGridProcessor {
 public:
  // The save record's tag: which tile (by its place among the puzzle's tiles) stands on each
  // cell, row by row, e.g. "tiles:3,0,1,2,8,4,5,6,7".
  static constexpr const char* kTilesTag = "tiles:";

  // Authored: rows (m_row) and columns (m_col); the sound of a slide starting.
  Core::GridData m_size;
  Audio::SfxData m_slideSound;

  // ---- IPuzzleableVariant ----
  // Takes the tiles below the puzzle in hierarchy order, the first for row 0 column 0 and on row by
  // row; their authored places are the cells' places, and their authored order the solved one.
  // A solved record shows that order; an unsolved one the tiles its record's tag keeps, or else a
  // start dealt from the game's generator (then kept in the tag). A tile count other than
  // rows x columns, or tiles that could never stand solved, are logged and leave the puzzle inert:
  // no drag plays and only a skip solves it.
  void StartVariant(Core::ISceneStarter& sceneStarter, IPuzzleableCore& puzzleable) override;
  // Moves the sliding line on; in the first frame in which nothing moved, the tiles settle on
  // their new cells and the grid (and the record's tag) takes the new order.
  void UpdateVariant(float dt) override;

  // ---- IPuzzleableSolveCondition ----
  // Forced, or every tile on its own cell in the grid (which keeps the old cells while a line
  // slides). A solved grid takes no more drags, so this stays true.
  bool HasSolved() const override;
  // Solved at once; the tiles stay where they are.
  void ForceSolve() override { m_hasSolved = true; }

  // ---- ISlideGridProcessor ----
  // Refused (false, nothing moves, no sound) while the puzzle cannot be played, while a line
  // slides, once solved, and when the rules refuse the drag: a drag without a direction, or of
  // the sliding kind one with no gap ahead. Otherwise the line starts sliding and the sound plays.
  bool ProcessSlide(SlideGridUnit& unit, const UI::SwipeEventData& swipe) override;

  // Any tile of the grid sliding.
  bool IsSliding() const;
  // The tile's cell; (0, 0) for a tile not in the grid.
  Core::GridData GetGridData(const SlideGridUnit* unit) const;
  // The tile on a cell; null off the grid or on an inert puzzle.
  SlideGridUnit* UnitAt(int32_t row, int32_t col) const;
  // The tiles of the sliding line in walk order; empty when idle.
  std::vector<SlideGridUnit*> SlidingUnits() const;
  bool IsInert() const { return m_inert; }
  const SlideGridBoard& Board() const { return m_board; }

  // The rules core of this kind, whose Deal gives the shuffled start.
  virtual const SlideGridRules& Rules() const = 0;
  // The tiles in their authored order as a board, or (with `error` set) why they cannot play.
  SlideGridBoard AuthoredBoard(std::string& error) const;
  // The generator a puzzle deals its start with: seeded from a copy of the game's generator as it
  // stands, and from the puzzleable's id. The game's own sequence does not move, so the draws after
  // a deal (a computer player's replies, a tween's times) stay as they were, and two puzzles dealt
  // at once do not draw alike.
  static Engine::Random DealerFor(Engine::Random game, const std::string& id);

 protected:
  template <class F>
  static void DescribeGrid(F& f) {
    f.Field("m_size", &SlideGridBase::m_size);
    f.Field("m_slideSound", &SlideGridBase::m_slideSound);
  }

  // The kind's tiles below the puzzle, in hierarchy order.
  virtual std::vector<SlideGridUnit*> CollectUnits() const = 0;
  // An accepted drag, before its line starts.
  virtual void OnSlideStarted(const SlideGridDrag& drag) { (void)drag; }
  // One frame of a sliding tile standing on `cell` of the grid (its DeltaSlide already advanced);
  // false once the tile has finished.
  virtual bool Animate(SlideGridUnit& unit, int32_t cell, float dt) = 0;
  // A tile of the line settling on its new cell.
  virtual void OnSettled(SlideGridUnit& unit) { (void)unit; }

  static Engine::Vec2 PositionOf(const SlideGridUnit& unit);
  static void PlaceAt(SlideGridUnit& unit, Engine::Vec2 position);

 private:
  std::string Where() const;
  // For each cell, the tile (its place in m_authored) that the board puts there.
  std::vector<int32_t> UnitsFor(const SlideGridBoard& board) const;
  // The arrangement kept in the record's tag, when it fits; a tag that does not is dropped.
  bool RestoreRecord(std::vector<int32_t>& order);
  void WriteRecord();
  void Arrange(const std::vector<int32_t>& order);

  IPuzzleableCore* m_puzzleable = nullptr;
  Engine::Ref<Audio::SfxManager> m_sfxManager;
  Engine::Random m_fallbackRandom;
  // The tiles in their authored order, and the place of each cell (its authored tile's place).
  std::vector<SlideGridUnit*> m_authored;
  std::vector<Engine::Vec2> m_cellPositions;
  // The tile on each cell, row by row, and the same as rules data.
  std::vector<SlideGridUnit*> m_units;
  SlideGridBoard m_board;
  // The cells of the sliding line, in walk order.
  std::vector<int32_t> m_slideLine;
  bool m_hasSolved = false;
  bool m_inert = false;
};

}  // namespace Orvane::Puzzle
