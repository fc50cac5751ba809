// The puzzle components that documents may name, and the methods their bindings may call.
#include "orvane/puzzle/PuzzleComponents.h"

#include "engine/content/ComponentRegistry.h"
#include "engine/content/MethodRegistry.h"
#include "orvane/puzzle/PuzzleEntity.h"
#include "orvane/puzzle/PuzzleEntityContainer.h"
#include "orvane/puzzle/PuzzleEntitySwitcher.h"
#include "orvane/puzzle/Puzzleable.h"
#include "orvane/puzzle/PuzzleableSounds.h"
#include "orvane/puzzle/PuzzleableStateNavigator.h"
#include "orvane/puzzle/PuzzleableTaggedSounds.h"
#include "orvane/puzzle/PuzzleableTaggedTweens.h"
#include "orvane/puzzle/PuzzleableTweens.h"
#include "orvane/puzzle/TapSound.h"

namespace Orvane::Puzzle {

// Ties the names that documents use to C++ types and member functions: component types go into one
// registry, bindable methods into the other. The strings are what authored content refers to, so
// changing one here breaks the documents that still use it, though the code compiles. It has to
// run before the container instantiates a template that names these components.
void RegisterPuzzleComponents(Engine::ComponentRegistry& registry, Engine::MethodRegistry& methods) {
  registry.Register<Puzzleable>("Puzzleable");
  // Belongs on a template's root object: PopulatePuzzleEntity looks for it there and destroys the
  // new instance when it is absent.
  registry.Register<PuzzleEntity>("PuzzleEntity");
  registry.Register<PuzzleEntityContainer>("PuzzleEntityContainer");
  registry.Register<PuzzleEntitySwitcher>("PuzzleEntitySwitcher");
  registry.Register<PuzzleableSounds>("PuzzleableSounds");
  registry.Register<PuzzleableTaggedSounds>("PuzzleableTaggedSounds");
  registry.Register<PuzzleableTweens>("PuzzleableTweens");
  registry.Register<PuzzleableTaggedTweens>("PuzzleableTaggedTweens");
  registry.Register<PuzzleableStateNavigator>("PuzzleableStateNavigator");
  registry.Register<TapSound>("TapSound");

  // The skip and hint buttons of a puzzle's template call these.
  methods.Register<Puzzleable>("Puzzleable", "SkipPuzzle", &Puzzleable::SkipPuzzle);
  methods.Register<Puzzleable>("Puzzleable", "ShowHint", &Puzzleable::ShowHint);
  // The first string repeats the name the component is registered under above, so the two must
  // change together.
  methods.Register<PuzzleableTweens>("PuzzleableTweens", "ForceStop", &PuzzleableTweens::ForceStop);
  methods.Register<PuzzleEntitySwitcher>("PuzzleEntitySwitcher", "OnTap", &PuzzleEntitySwitcher::OnTap);
  methods.Register<TapSound>("TapSound", "PlaySound", &TapSound::PlaySound);
}

}  // namespace Orvane::Puzzle
