// A cell of the grid board path puzzle: its grid address, the piece whose trail must cover it,
// and its highlight picture (the picture on its object), clear while no trail holds the cell and
// coloured by the tween named after the piece whose trail does. Each cell is a solve condition
// of its puzzleable.
#pragma once

#include <string>

#include "engine/ui/Picture.h"
#include "orvane/core/GridData.h"
#include "orvane/puzzle/IPuzzleableSolveCondition.h"
#include "orvane/puzzle/types/gridboard/GridBoardObject.h"

namespace Orvane::Puzzle {

class GridBoardUnit : public GridBoardObject, public IGridBoardUnit, public IPuzzleableSolveCondition {
 public:
  // Authored.
  Core::GridData m_location;
  std::string m_correctOccupierId;

  template <class F>
  static void Describe(F& f) {
    f.Field("m_location", &GridBoardUnit::m_location);
    f.Field("m_correctOccupierId", &GridBoardUnit::m_correctOccupierId);
  }

  // Its rectangle, its tap, its highlight (made clear) and its name as its id.
  void InitGridBoardObject() override;
  // Opaque highlight; unfocused, the highlight is clear and no piece holds the cell.
  void SetFocus(bool flag) override;
  // Reports the tap to its puzzle.
  void OnTap() override;

  Core::GridData Location() const override { return m_location; }
  const std::string& OccupierId() const override { return m_occupierId; }
  void SetOccupierId(std::string id) override { m_occupierId = std::move(id); }
  // Plays its tweens with the piece's id and shows its highlight.
  void OnPieceMoved(const std::string& id) override;

  // The piece holding it is the one it is meant for (ids compared ignoring case); never with no
  // piece meant.
  bool HasSolved() const override;
  // Held by the piece it is meant for from now on; nothing changes on screen.
  void ForceSolve() override { m_occupierId = m_correctOccupierId; }

  Engine::Picture* Image() const { return m_image.Get(); }

 private:
  Engine::Ref<Engine::Picture> m_image;
  std::string m_occupierId;
};

}  // namespace Orvane::Puzzle
