// Registration of the tic-tac-toe puzzle's components.
#pragma once

namespace Engine {
class ComponentRegistry;
}

namespace Orvane::Puzzle {

// Registers "PuzzleTicTacToe" and "TicTacToeUnit".
void RegisterTicTacToeComponents(Engine::ComponentRegistry& registry);

}  // namespace Orvane::Puzzle
