// The scene-object tree: named objects with ordered children, an active flag and components.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/Component.h"

namespace Engine {

class RectTransform;
class World;

// Which objects a component look-up visits. Every look-up goes in hierarchy order: an object's own
// components in their order, then each child's subtree in sibling order.
enum class Search {
  All,         // the object and everything below it, inactive objects included
  ActiveOnly,  // the object and below, skipping objects that are not active in the hierarchy
  OwnOnly,     // the object's own components only
};

class SceneObject {
 public:
  // Objects are made by World::CreateObject or SceneObject::CreateChild.
  SceneObject(World* world, std::string name);
  ~SceneObject();
  SceneObject(const SceneObject&) = delete;
  SceneObject& operator=(const SceneObject&) = delete;

  World* GetWorld() const { return m_world; }
  int GetInstanceId() const { return m_id; }
  const std::string& GetName() const { return m_name; }
  void SetName(std::string name) { m_name = std::move(name); }
  // "name (SceneObject)", the form used in log lines.
  std::string ToString() const;
  // Names from the root down, joined by "/".
  std::string GetPath() const;

  // ---- tree ----
  SceneObject* GetParent() const { return m_parent; }
  SceneObject* GetRoot();
  size_t GetChildCount() const { return m_children.size(); }
  SceneObject* GetChild(size_t index) const { return m_children[index].get(); }
  const std::vector<std::unique_ptr<SceneObject>>& Children() const { return m_children; }
  // A new empty object (with its rectangle) as the last child.
  SceneObject* CreateChild(std::string name);
  // Moves this object under `parent` (null: a root of the scene it is in) as its last child. With
  // keepWorldPlacement the rectangle is adjusted so that the object stays where it is on screen;
  // otherwise its local values are kept.
  void SetParent(SceneObject* parent, bool keepWorldPlacement = false);
  bool IsChildOf(const SceneObject* ancestor) const;  // true for the object itself too
  int GetSiblingIndex() const;
  void SetSiblingIndex(int index);  // clamped into range
  void SetAsLastSibling();
  void SetAsFirstSibling();
  // The descendant at a "/"-separated path of names below this object ("" is the object itself).
  SceneObject* Find(std::string_view path) const;

  // ---- activity ----
  bool IsActiveSelf() const { return m_activeSelf; }
  bool IsActiveInHierarchy() const { return m_activeInHierarchy; }
  void SetActive(bool active);

  // ---- components ----
  RectTransform* GetRect() const { return m_rect; }
  const std::vector<std::unique_ptr<Component>>& Components() const { return m_components; }
  // Adds a component; its OnCreated runs at once (or, while a document is being built, when the
  // document is complete).
  Component* AddComponent(std::unique_ptr<Component> component);
  template <class T, class... Args>
  T* AddComponent(Args&&... args) {
    return static_cast<T*>(AddComponent(std::make_unique<T>(std::forward<Args>(args)...)));
  }
  // The first component of type (or base or interface) T on this object itself; null if none.
  template <class T>
  T* GetComponent() const {
    for (const auto& c : m_components)
      if (!c->m_destroyRequested)
        if (auto* t = dynamic_cast<T*>(c.get())) return t;
    return nullptr;
  }
  // The first T on this object or below it, in hierarchy order.
  template <class T>
  T* GetComponentInChildren(Search search = Search::All) const {
    T* found = nullptr;
    VisitComponents(search, [&](Component* c) {
      found = dynamic_cast<T*>(c);
      return found == nullptr;
    });
    return found;
  }
  // Every T on this object (and below, unless OwnOnly), in hierarchy order.
  template <class T>
  std::vector<T*> GetComponents(Search search = Search::All) const {
    std::vector<T*> out;
    VisitComponents(search, [&](Component* c) {
      if (auto* t = dynamic_cast<T*>(c)) out.push_back(t);
      return true;
    });
    return out;
  }
  // Calls visit(component) in hierarchy order until it returns false. Returns false if stopped.
  template <class F>
  bool VisitComponents(Search search, F&& visit) const {
    if (search == Search::ActiveOnly && !m_activeInHierarchy) return true;
    for (const auto& c : m_components)
      if (!c->m_destroyRequested && !visit(c.get())) return false;
    if (search == Search::OwnOnly) return true;
    for (const auto& child : m_children)
      if (!child->VisitComponents(search, visit)) return false;
    return true;
  }

  // ---- lifetime ----
  // Destroys the object and everything below it at the end of the frame.
  void Destroy();
  bool IsDestroyed() const { return m_destroyRequested; }
  const std::shared_ptr<bool>& LifeToken() const { return m_alive; }

 private:
  friend class World;
  void UpdateActiveInHierarchy(bool parentActive);
  std::unique_ptr<SceneObject> DetachFromParent();
  void MarkDestroyed();

  World* m_world;
  int m_id;
  std::string m_name;
  SceneObject* m_parent = nullptr;
  std::vector<std::unique_ptr<SceneObject>> m_children;
  std::vector<std::unique_ptr<Component>> m_components;
  RectTransform* m_rect = nullptr;
  std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
  bool m_activeSelf = true;
  bool m_activeInHierarchy = true;
  bool m_destroyRequested = false;
  int m_scene = 0;  // the scene a root belongs to; see World
};

}  // namespace Engine
