// Walking an object's children.
#include "orvane/core/ObjectTreeExt.h"

#include <vector>

#include "engine/core/SceneObject.h"

namespace Orvane::Core::ObjectTreeExt {

void IterateChildren(Engine::SceneObject& obj, const std::function<bool(Engine::SceneObject&)>& shouldRecursive) {
  // A snapshot: re-parenting in the callback would otherwise shift the list being walked. Objects are
  // destroyed only at the end of the frame, so every pointer stays valid.
  std::vector<Engine::SceneObject*> children;
  children.reserve(obj.GetChildCount());
  for (const auto& child : obj.Children()) children.push_back(child.get());
  for (Engine::SceneObject* child : children)
    if (shouldRecursive(*child)) IterateChildren(*child, shouldRecursive);
}

}  // namespace Orvane::Core::ObjectTreeExt
