// The tic-tac-toe components that documents may name.
#include "orvane/puzzle/types/tictactoe/TicTacToeComponents.h"

#include "engine/content/ComponentRegistry.h"
#include "orvane/puzzle/types/tictactoe/PuzzleTicTacToe.h"
#include "orvane/puzzle/types/tictactoe/TicTacToeUnit.h"

namespace Orvane::Puzzle {

// Ties each component class to the name documents use for it; the quoted string is what a document
// must spell, whatever the class is called.
void RegisterTicTacToeComponents(Engine::ComponentRegistry& registry) {
  registry.Register<PuzzleTicTacToe>("PuzzleTicTacToe");
  registry.Register<TicTacToeUnit>("TicTacToeUnit");
}

}  // namespace Orvane::Puzzle
