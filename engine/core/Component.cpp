/*
 * Lets a component reach the world and its activity through the object that owns it, and passes
 * destruction on to the world.
 */
#include "engine/core/Component.h"

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"

namespace Engine {

World* Component::GetWorld() const { return m_object ? m_object->GetWorld() : nullptr; }

bool Component::IsActiveAndEnabled() const {
  return m_enabled && !m_destroyRequested && m_object && m_object->IsActiveInHierarchy();
}

void Component::Destroy() {
  // Repeated calls stop here, and so does a component not attached to an object, which has no
  // world to ask.
  if (m_destroyRequested || !m_object) return;
  m_destroyRequested = true;
  m_object->GetWorld()->RequestDestroy(this);
}

}  // namespace Engine
