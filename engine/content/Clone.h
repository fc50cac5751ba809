// Copies of scene objects made at run time: an object and its subtree with every registered
// component's described fields.
#pragma once

#include "engine/content/ComponentRegistry.h"

namespace Engine {

class SceneObject;

// Copies `object` and everything below it as the last child of `parent` (null: a root of the active
// scene). Names, active flags, rectangles, sibling order, enabled flags and every described field of
// registered components are copied. References that point inside the copied subtree lead to the
// copy; references outside it are kept. A component of an unregistered type cannot be copied: it is
// logged and left out. Created hooks run once the whole copy is done.
SceneObject* Clone(const SceneObject& object, SceneObject* parent,
                   const ComponentRegistry& registry = ComponentRegistry::Default());

// Copies the object that carries `component` and gives the copy's counterpart of it (null when the
// component could not be copied).
Component* CloneWith(const Component& component, SceneObject* parent,
                     const ComponentRegistry& registry = ComponentRegistry::Default());
template <class C>
C* CloneWith(const C& component, SceneObject* parent, const ComponentRegistry& registry = ComponentRegistry::Default()) {
  return dynamic_cast<C*>(CloneWith(static_cast<const Component&>(component), parent, registry));
}

}  // namespace Engine
