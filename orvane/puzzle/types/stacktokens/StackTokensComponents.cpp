// The stack tokens puzzle's components that documents may name.
#include "orvane/puzzle/types/stacktokens/StackTokensComponents.h"

#include "engine/content/ComponentRegistry.h"
#include "orvane/puzzle/types/stacktokens/PuzzleStackTokens.h"
#include "orvane/puzzle/types/stacktokens/StackTokenUnit.h"
#include "orvane/puzzle/types/stacktokens/TokenStack.h"

namespace Orvane::Puzzle {

// Ties three component classes to the names documents use for them. The strings stand apart from
// the class names, so renaming a class leaves its string, and the documents using it, unchanged.
void RegisterStackTokensComponents(Engine::ComponentRegistry& registry) {
  registry.Register<PuzzleStackTokens>("PuzzleStackTokens");
  registry.Register<TokenStack>("TokenStack");
  registry.Register<StackTokenUnit>("StackTokenUnit");
}

}  // namespace Orvane::Puzzle
