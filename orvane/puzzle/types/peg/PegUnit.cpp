// A hole's set-up, its tap and how it shows its peg.
#include "orvane/puzzle/types/peg/PegUnit.h"

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "orvane/puzzle/types/peg/PuzzlePeg.h"

namespace Orvane::Puzzle {

// Shows one hole through the colour of its picture and passes taps on to the PuzzlePeg board.
// SetupUnit must run first, as it supplies the board, the picture and the tap handler; it also
// clears the selection and restores the authored emptiness.
void PegUnit::SetupUnit(PuzzlePeg& pegBoard, int32_t row, int32_t col, Engine::Color colorSelected) {
  m_pegBoard.Reset(&pegBoard);
  m_colorSelected = colorSelected;
  Row = row;
  Col = col;
  m_image.Reset(GetSceneObject()->GetComponent<Engine::Picture>());
  if (!m_image) Engine::Log::Error("PegUnit " + GetSceneObject()->GetPath() + " has no picture to show its peg");
  m_tapHandler = UI::CGestureHandler(GetSceneObject());
  m_tapHandler.SetTappable();
  m_tapHandler.OnTapListeners() = {[this] { OnTap(); }};
  m_isSelected = false;
  m_isEmpty = m_isEmptyAtStart;
  Refresh();
}

void PegUnit::OnTap() {
  if (PuzzlePeg* board = m_pegBoard.Get()) board->Process(this);
}

void PegUnit::SetIsEmpty(bool isEmpty) {
  if (m_isEmpty == isEmpty) return;
  m_isEmpty = isEmpty;
  Refresh();
}

void PegUnit::SetSelected(bool selected) {
  m_isSelected = selected;
  Refresh();
}

void PegUnit::SetSwapData(PegSwapData data) {
  // SetSelected redraws even when SetIsEmpty finds no change and returns early, so the tint is
  // removed either way.
  SetSelected(false);
  SetIsEmpty(data.m_isEmpty);
}

void PegUnit::Refresh() {
  Engine::Picture* image = m_image.Get();
  if (!image) return;
  Engine::Color color = m_isSelected ? m_colorSelected : Engine::Color::White();
  // Applied after the tint is chosen, so an empty hole stays clear even while selected.
  if (m_isEmpty) color.a = 0.0f;
  image->SetColor(color);
}

}  // namespace Orvane::Puzzle
