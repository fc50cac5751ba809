/*
 * Keeps the tree of scene objects, in which a parent owns its children and the world owns the
 * roots. Moving an object therefore passes its ownership from one list to another. Each object
 * caches whether it is active in the hierarchy, and changes of flag or parent push that value down
 * the subtree. Creation, new components and destruction requests go through the world.
 */
#include "engine/core/SceneObject.h"

#include <algorithm>

#include "engine/core/World.h"
#include "engine/ui/RectTransform.h"

namespace Engine {

SceneObject::SceneObject(World* world, std::string name)
    : m_world(world), m_id(world->NextInstanceId()), m_name(std::move(name)) {
  // The rectangle is attached by hand, not through AddComponent, so it comes first in the
  // component list and the world gets no OnComponentAdded call from here.
  auto rect = std::make_unique<RectTransform>();
  rect->SetTypeName("RectTransform");
  m_rect = rect.get();
  rect->m_object = this;
  m_components.push_back(std::move(rect));
}

SceneObject::~SceneObject() {
  *m_alive = false;
  // Tokens turn false before any member is freed, so a Ref to this object or its components
  // already reads null while their destructors run.
  for (auto& c : m_components) *c->m_alive = false;
}

std::string SceneObject::ToString() const { return m_name + " (SceneObject)"; }

std::string SceneObject::GetPath() const {
  return m_parent ? m_parent->GetPath() + "/" + m_name : m_name;
}

SceneObject* SceneObject::GetRoot() {
  SceneObject* o = this;
  while (o->m_parent) o = o->m_parent;
  return o;
}

SceneObject* SceneObject::CreateChild(std::string name) { return m_world->CreateObject(std::move(name), this); }

bool SceneObject::IsChildOf(const SceneObject* ancestor) const {
  for (const SceneObject* o = this; o; o = o->m_parent)
    if (o == ancestor) return true;
  return false;
}

std::unique_ptr<SceneObject> SceneObject::DetachFromParent() {
  if (!m_parent) return m_world->ReleaseRoot(this);
  auto& siblings = m_parent->m_children;
  auto it = std::find_if(siblings.begin(), siblings.end(), [this](const auto& p) { return p.get() == this; });
  std::unique_ptr<SceneObject> self = std::move(*it);
  siblings.erase(it);
  m_parent = nullptr;
  return self;
}

void SceneObject::SetParent(SceneObject* parent, bool keepWorldPlacement) {
  if (parent == m_parent) {
    SetAsLastSibling();
    return;
  }
  if (parent && parent->IsChildOf(this)) return;  // would make a cycle
  // Matrix and scene are read while the object still hangs in its old place, because detaching
  // takes it out of the tree they depend on.
  const Affine2 world = m_rect->GetWorldMatrix();
  const int scene = m_world->SceneOf(this);
  std::unique_ptr<SceneObject> self = DetachFromParent();
  if (parent) {
    m_parent = parent;
    parent->m_children.push_back(std::move(self));
  } else {
    m_world->AdoptRoot(std::move(self), scene);
  }
  if (keepWorldPlacement) m_rect->SetWorldMatrix(world);
  // The new parent may differ in activity from the old one even though this object's own flag is
  // unchanged.
  UpdateActiveInHierarchy(m_parent ? m_parent->m_activeInHierarchy : true);
}

int SceneObject::GetSiblingIndex() const {
  const auto& siblings = m_parent ? m_parent->m_children : m_world->Roots();
  for (size_t i = 0; i < siblings.size(); ++i)
    if (siblings[i].get() == this) return static_cast<int>(i);
  return -1;
}

void SceneObject::SetSiblingIndex(int index) {
  if (!m_parent) return;  // roots keep their creation order
  auto& siblings = m_parent->m_children;
  const int from = GetSiblingIndex();
  const int to = std::clamp(index, 0, static_cast<int>(siblings.size()) - 1);
  if (from == to) return;
  // The index is the final position, counted after removal: moving A to 2 in [A, B, C] leaves [B,
  // C], then inserts at 2 for [B, C, A].
  std::unique_ptr<SceneObject> self = std::move(siblings[from]);
  siblings.erase(siblings.begin() + from);
  siblings.insert(siblings.begin() + to, std::move(self));
}

// The child count is one past the end and gets clamped to the last index; for a root the call
// changes nothing.
void SceneObject::SetAsLastSibling() { SetSiblingIndex(static_cast<int>(m_parent ? m_parent->m_children.size() : 0)); }
void SceneObject::SetAsFirstSibling() { SetSiblingIndex(0); }

SceneObject* SceneObject::Find(std::string_view path) const {
  const SceneObject* o = this;
  while (!path.empty() && o) {
    const size_t slash = path.find('/');
    const std::string_view part = path.substr(0, slash);
    // For "HUD/Bar" the first round looks for "HUD" and leaves "Bar"; the last part leaves an
    // empty path, which ends the loop.
    path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
    // Empty and "." parts stay on the same object, so "a//b/." finds the same as "a/b".
    if (part.empty() || part == ".") continue;
    const SceneObject* next = nullptr;
    // Children awaiting destruction are passed over, so a new sibling of the same name is found in
    // their place.
    for (const auto& child : o->m_children)
      if (child->m_name == part && !child->m_destroyRequested) {
        next = child.get();
        break;
      }
    o = next;
  }
  return const_cast<SceneObject*>(o);
}

void SceneObject::SetActive(bool active) {
  if (m_activeSelf == active) return;
  m_activeSelf = active;
  UpdateActiveInHierarchy(m_parent ? m_parent->m_activeInHierarchy : true);
}

void SceneObject::UpdateActiveInHierarchy(bool parentActive) {
  const bool now = parentActive && m_activeSelf;
  // Descendants depend on this object only through this value, so an unchanged value ends the
  // walk. Switching on an object under an inactive parent stops here.
  if (now == m_activeInHierarchy) return;
  m_activeInHierarchy = now;
  for (auto& child : m_children) child->UpdateActiveInHierarchy(now);
}

Component* SceneObject::AddComponent(std::unique_ptr<Component> component) {
  Component* c = component.get();
  c->m_object = this;
  // Stored before the world is told, so code run from that call can already find the component on
  // its object.
  m_components.push_back(std::move(component));
  m_world->OnComponentAdded(c);
  return c;
}

void SceneObject::Destroy() {
  if (m_destroyRequested) return;
  m_world->RequestDestroy(this);
}

// Flags the whole subtree at once, so look-ups skip it while the objects still exist.
void SceneObject::MarkDestroyed() {
  m_destroyRequested = true;
  for (auto& c : m_components) c->m_destroyRequested = true;
  for (auto& child : m_children) child->MarkDestroyed();
}

}  // namespace Engine
