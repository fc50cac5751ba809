// Registration of the letter placing puzzle's components.
#pragma once

namespace Engine {
class ComponentRegistry;
}

namespace Orvane::Puzzle {

// Registers "PuzzleScrabble", "ScrabbleBlock" and "ScrabblePlace".
void RegisterLetterComponents(Engine::ComponentRegistry& registry);

}  // namespace Orvane::Puzzle
