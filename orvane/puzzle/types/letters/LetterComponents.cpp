// The letter placing puzzle's components that documents may name.
#include "orvane/puzzle/types/letters/LetterComponents.h"

#include "engine/content/ComponentRegistry.h"
#include "orvane/puzzle/types/letters/PuzzleScrabble.h"

namespace Orvane::Puzzle {

void RegisterLetterComponents(Engine::ComponentRegistry& registry) {
  registry.Register<PuzzleScrabble>("PuzzleScrabble");
  registry.Register<ScrabbleBlock>("ScrabbleBlock");
  registry.Register<ScrabblePlace>("ScrabblePlace");
}

}  // namespace Orvane::Puzzle
