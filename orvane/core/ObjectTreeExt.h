// Walking an object's children.
#pragma once

#include <functional>

namespace Engine {
class SceneObject;
}

namespace Orvane::Core::ObjectTreeExt {

// Calls shouldRecursive(child) on each child of obj in sibling order, descending into a child (before
// its next sibling) when it returns true. The children of each object are taken as they are when it
// is visited, so the callback may move or add objects.
void IterateChildren(Engine::SceneObject& obj, const std::function<bool(Engine::SceneObject&)>& shouldRecursive);

}  // namespace Orvane::Core::ObjectTreeExt
