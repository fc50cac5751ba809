// A cell's set-up and tap.
#include "orvane/puzzle/types/tictactoe/TicTacToeUnit.h"

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "orvane/puzzle/types/tictactoe/PuzzleTicTacToe.h"

namespace Orvane::Puzzle {

// Connects one cell to its puzzle and passes its taps on. SetupUnit stores the puzzle before it
// adds the tap listener, and OnTap hands the cell itself to Process, or does nothing when the
// puzzle reference is empty.
void TicTacToeUnit::SetupUnit(PuzzleTicTacToe& processor) {
  m_processor.Reset(&processor);
  m_image.Reset(GetSceneObject()->GetComponent<Engine::Picture>());
  // A missing picture is only logged; the cell still becomes tappable.
  if (Engine::Picture* image = m_image.Get()) image->SetAlpha(0.0f);
  else Engine::Log::Error("TicTacToeUnit " + GetSceneObject()->GetPath() + " has no picture to show its mark");
  m_tapHandler = UI::CGestureHandler(GetSceneObject());
  m_tapHandler.SetTappable();
  m_tapHandler.OnTapListeners().push_back([this] { OnTap(); });
}

void TicTacToeUnit::OnTap() {
  if (PuzzleTicTacToe* processor = m_processor.Get()) processor->Process(this);
}

}  // namespace Orvane::Puzzle
