// A piece of the grid board path puzzle: it stands on its start cell, and each accepted move
// lengthens its trail by a cell (or, stepping back, shortens it); every cell of the trail shows
// the piece's colour. Picked, its picture turns a strong yellow.
#pragma once

#include <string>
#include <vector>

#include "engine/ui/Picture.h"
#include "orvane/puzzle/types/gridboard/GridBoardObject.h"

namespace Orvane::Puzzle {

class GridBoardUnit;

class GridBoardPiece : public GridBoardObject, public IGridBoardPiece {
 public:
  // The colour of a picked piece, and of one that is not.
  static constexpr Engine::Color kFocusedColor{1.0f, 235.0f / 255.0f, 4.0f / 255.0f, 1.0f};
  static constexpr Engine::Color kUnfocusedColor{1.0f, 1.0f, 1.0f, 1.0f};

  // Authored: the start cell, and the piece's id (also the id of the tweens its trail plays).
  GridBoardUnit* m_initialUnit = nullptr;
  std::string m_id;

  template <class F>
  static void Describe(F& f) {
    f.Field("m_initialUnit", &GridBoardPiece::m_initialUnit);
    f.Field("m_id", &GridBoardPiece::m_id);
  }

  // Its rectangle, its tap and its picture; it takes m_id as its id and stands on its start cell,
  // which its puzzle's rules already hold for it.
  void InitGridBoardObject() override;
  // Yellow when picked, white otherwise.
  void SetFocus(bool flag) override;
  // Picked or unpicked as its puzzle says.
  void OnTap() override;
  // Asks the puzzle's rules for the move. Accepted, the cell it entered takes its id (or, stepping
  // back, the cell it left is cleared), every cell of its trail plays its tween and shows its
  // highlight, and the piece stands on the cell, unpicked.
  bool TryMove(IGridBoardUnit& unit) override;

  // The trail: the start cell first, the cell it stands on last.
  const std::vector<GridBoardUnit*>& Moves() const { return m_moves; }
  Engine::Picture* Image() const { return m_image.Get(); }

 private:
  // Takes the trail from the rules, shows it, and stands on `at`.
  void ShowTrail(GridBoardUnit& at);

  std::vector<GridBoardUnit*> m_moves;
  Engine::Ref<Engine::Picture> m_image;
};

}  // namespace Orvane::Puzzle
