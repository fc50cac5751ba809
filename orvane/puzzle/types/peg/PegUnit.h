// One hole of the peg board: whether it starts empty (authored), its peg's picture, and the tap
// that reports it to the board. Its swap data is its emptiness, so that a jump exchanges the
// contents of the moving peg's hole and the hole it lands in.
#pragma once

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/ui/Picture.h"
#include "orvane/core/ISwappable.h"
#include "orvane/ui/CGestureHandler.h"

namespace Orvane::Puzzle {

class PuzzlePeg;

// What two holes exchange when a peg jumps: whether the hole is empty.
struct PegSwapData {
  bool m_isEmpty = false;
};

class PegUnit : public Engine::Component, public Core::ISwappable<PegSwapData> {
 public:
  // Authored.
  bool m_isEmptyAtStart = false;

  template <class F>
  static void Describe(F& f) {
    f.Field("m_isEmptyAtStart", &PegUnit::m_isEmptyAtStart);
  }

  // Keeps the board and the tint of a selected peg, takes the picture on this object, makes the
  // object tappable and gives the hole its address and its starting emptiness. Called by the board
  // when it starts.
  void SetupUnit(PuzzlePeg& pegBoard, int32_t row, int32_t col, Engine::Color colorSelected);
  // Reports the tap to the board.
  void OnTap();

  bool IsEmpty() const { return m_isEmpty; }
  // An empty hole's peg is clear, a filled one's opaque.
  void SetIsEmpty(bool isEmpty);
  bool IsSelected() const { return m_isSelected; }
  // A selected peg takes the tint, a deselected one is drawn white.
  void SetSelected(bool selected);

  // ---- ISwappable ----
  PegSwapData GetSwapData() const override { return {m_isEmpty}; }
  // Deselects the hole, then takes the emptiness.
  void SetSwapData(PegSwapData data) override;

  Engine::Picture* Image() const { return m_image.Get(); }
  PuzzlePeg* Board() const { return m_pegBoard.Get(); }

  int32_t Row = 0;
  int32_t Col = 0;

 private:
  // The picture's colour from the selection and the emptiness together, so that neither change
  // can undo the other.
  void Refresh();

  Engine::Ref<Engine::Picture> m_image;
  Engine::Ref<PuzzlePeg> m_pegBoard;
  UI::CGestureHandler m_tapHandler;
  bool m_isSelected = false;
  bool m_isEmpty = false;
  Engine::Color m_colorSelected = Engine::Color::White();
};

}  // namespace Orvane::Puzzle
