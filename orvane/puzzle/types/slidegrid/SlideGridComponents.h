// Registration of the sliding-tile puzzle's components.
#pragma once

namespace Engine {
class ComponentRegistry;
}

namespace Orvane::Puzzle {

// Registers "PuzzleSlideGrid" and "SlideGridUnit".
void RegisterSlideGridComponents(Engine::ComponentRegistry& registry);

}  // namespace Orvane::Puzzle
