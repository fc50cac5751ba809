// One cell of the tic-tac-toe board: its cell index, its picture (which shows the mark) and the tap
// that reports it to the puzzle.
#pragma once

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/ui/Picture.h"
#include "orvane/ui/CGestureHandler.h"

namespace Orvane::Puzzle {

class PuzzleTicTacToe;

class TicTacToeUnit : public Engine::Component {
 public:
  // Authored: the cell index, x + y * width.
  int32_t m_index = 0;

  template <class F>
  static void Describe(F& f) {
    f.Field("m_index", &TicTacToeUnit::m_index);
  }

  // Keeps the puzzle, takes the picture on this object and makes it fully transparent, and makes
  // the object tappable. Called once by the puzzle when it starts.
  void SetupUnit(PuzzleTicTacToe& processor);
  // Reports the tap to the puzzle.
  void OnTap();

  // Null before setup, or when the object has no picture.
  Engine::Picture* Image() const { return m_image.Get(); }
  PuzzleTicTacToe* Processor() const { return m_processor.Get(); }

 private:
  Engine::Ref<Engine::Picture> m_image;
  Engine::Ref<PuzzleTicTacToe> m_processor;
  UI::CGestureHandler m_tapHandler;
};

}  // namespace Orvane::Puzzle
