// What the grid board path puzzle asks of its board objects: every object (a cell or a piece) has
// an id, a place, the puzzle it belongs to and a chainer over its tweens; a cell has its grid
// address and the piece whose trail holds it; a piece can be moved onto a cell.
#pragma once

#include <string>

#include "engine/core/Math.h"
#include "orvane/core/GridData.h"
#include "orvane/tween/CTweenChainer.h"

namespace Orvane::Puzzle {

class PuzzleGridBoard;

class IGridBoardObject {
 public:
  virtual ~IGridBoardObject() = default;
  virtual const std::string& GridObjectId() const = 0;
  // Its anchored position in the board it stands on.
  virtual Engine::Vec2 Position() const = 0;
  virtual PuzzleGridBoard* GridBoardController() const = 0;
  virtual void SetGridBoardController(PuzzleGridBoard* controller) = 0;
  virtual Tween::CTweenChainer& Tweener() = 0;
  virtual void SetTweener(Tween::CTweenChainer tweener) = 0;
  // Takes its rectangle and pictures and becomes tappable; called once by its puzzle.
  virtual void InitGridBoardObject() = 0;
  virtual void SetFocus(bool flag) = 0;
};

class IGridBoardUnit : public virtual IGridBoardObject {
 public:
  virtual Core::GridData Location() const = 0;
  // The id of the piece whose trail holds the cell; empty when none.
  virtual const std::string& OccupierId() const = 0;
  virtual void SetOccupierId(std::string id) = 0;
  // The cell lies on the trail of the piece with that id, which has just moved.
  virtual void OnPieceMoved(const std::string& id) = 0;
};

class IGridBoardPiece : public virtual IGridBoardObject {
 public:
  // Moves the piece onto the cell as the rules allow; false (nothing changes) when they refuse.
  virtual bool TryMove(IGridBoardUnit& unit) = 0;
};

}  // namespace Orvane::Puzzle
