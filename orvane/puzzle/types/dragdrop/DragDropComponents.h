// Registration of the drag-and-drop puzzle's components.
#pragma once

namespace Engine {
class ComponentRegistry;
}

namespace Orvane::Puzzle {

// Registers "PuzzleDragDrop" and "DragDropUnit".
void RegisterDragDropComponents(Engine::ComponentRegistry& registry);

}  // namespace Orvane::Puzzle
