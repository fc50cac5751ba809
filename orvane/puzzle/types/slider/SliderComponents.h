// Registration of the slider puzzle's components.
#pragma once

namespace Engine {
class ComponentRegistry;
}

namespace Orvane::Puzzle {

// Registers "PuzzleSlider", "SliderUnit" and "SliderIndicator".
void RegisterSliderComponents(Engine::ComponentRegistry& registry);

}  // namespace Orvane::Puzzle
