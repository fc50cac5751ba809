// The base of every component: a piece of behaviour or data owned by one scene object.
#pragma once

#include <memory>
#include <string>

namespace Engine {

class SceneObject;
class World;

// Hooks, in the order the engine calls them:
//  - OnCreated: once, as soon as the component is fully built (for a document, after every object
//    of the document exists and its fields and references are set), whether active or not;
//  - OnStart: once, before the first OnUpdate, when the component's object is first active in the
//    hierarchy; for a scene, after every object of the scene was created;
//  - OnUpdate: every frame while the object is active in the hierarchy and the component enabled;
//  - OnDestroyed: when the component or its object is destroyed at the end of a frame.
class Component {
 public:
  Component() = default;
  virtual ~Component() = default;
  Component(const Component&) = delete;
  Component& operator=(const Component&) = delete;

  SceneObject* GetSceneObject() const { return m_object; }
  World* GetWorld() const;

  // The registered type name (the name used in documents); empty for unregistered types.
  const std::string& GetTypeName() const { return m_typeName; }
  void SetTypeName(std::string name) { m_typeName = std::move(name); }

  bool IsEnabled() const { return m_enabled; }
  void SetEnabled(bool enabled) { m_enabled = enabled; }
  // Active in hierarchy and enabled.
  bool IsActiveAndEnabled() const;
  bool HasStarted() const { return m_started; }
  bool IsDestroyed() const { return m_destroyRequested; }
  // Destroys this component at the end of the frame.
  void Destroy();

  // A token that turns false when the component is gone; see Ref<T>.
  const std::shared_ptr<bool>& LifeToken() const { return m_alive; }

  virtual void OnCreated() {}
  virtual void OnStart() {}
  virtual void OnUpdate(float /*dt*/) {}
  virtual void OnDestroyed() {}

 private:
  friend class SceneObject;
  friend class World;
  SceneObject* m_object = nullptr;
  std::string m_typeName;
  std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
  bool m_enabled = true;
  bool m_created = false;
  bool m_started = false;
  bool m_destroyRequested = false;
};

// A non-owning reference to a component or scene object that reads as null once its target is gone.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(T* target) { Reset(target); }  // NOLINT: implicit on purpose, like a pointer
  void Reset(T* target) {
    m_target = target;
    m_token = target ? std::weak_ptr<bool>(target->LifeToken()) : std::weak_ptr<bool>();
  }
  T* Get() const {
    auto token = m_token.lock();
    return token && *token ? m_target : nullptr;
  }
  T* operator->() const { return Get(); }
  explicit operator bool() const { return Get() != nullptr; }

 private:
  T* m_target = nullptr;
  std::weak_ptr<bool> m_token;
};

}  // namespace Engine
