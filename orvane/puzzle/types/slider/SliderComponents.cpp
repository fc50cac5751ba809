// The slider puzzle's components that documents may name.
#include "orvane/puzzle/types/slider/SliderComponents.h"

#include "engine/content/ComponentRegistry.h"
#include "orvane/puzzle/types/slider/PuzzleSlider.h"

namespace Orvane::Puzzle {

void RegisterSliderComponents(Engine::ComponentRegistry& registry) {
  registry.Register<PuzzleSlider>("PuzzleSlider");
  registry.Register<SliderUnit>("SliderUnit");
  registry.Register<SliderIndicator>("SliderIndicator");
}

}  // namespace Orvane::Puzzle
