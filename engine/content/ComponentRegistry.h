// The component types that documents may name: for each, a factory and its described fields.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <type_traits>
#include <typeindex>
#include <vector>

#include "engine/content/Fields.h"

namespace Engine {

struct TypeInfo {
  std::string name;
  std::type_index type = std::type_index(typeid(void));
  // Makes a new component with its type name set; empty for the rectangle, which every object
  // already carries (documents set it through the object's "rect" key).
  std::function<std::unique_ptr<Component>()> create;
  const std::vector<FieldInfo>* fields = nullptr;
  // Whether a component is of this type or derived from it.
  std::function<bool(const Component&)> isInstance;
  // The address the field list works on: the T inside the component (not always the same address
  // as its Component part).
  std::function<void*(Component&)> fieldOwner;

  // Reads or writes the component's described fields; the component must be of this type.
  bool ReadFields(Component& component, const Json& object, ReadContext& ctx, bool reportUnknown) const;
  Json WriteFields(const Component& component, WriteContext& ctx) const;
};

class ComponentRegistry {
 public:
  // A registry knows the rectangle from the start.
  ComponentRegistry();
  ComponentRegistry(const ComponentRegistry&) = delete;
  ComponentRegistry& operator=(const ComponentRegistry&) = delete;

  // The registry the game fills once at start-up, used when no other is given.
  static ComponentRegistry& Default();

  // Registers T under `name`. Registering it again under that name does nothing; another type under
  // a registered name, or T under a second name, logs an error and keeps the first.
  // Types without a Describe have no authored fields.
  template <class T>
  bool Register(const std::string& name) {
    static_assert(std::is_base_of_v<Component, T>, "only components can be registered");
    static_assert(std::is_default_constructible_v<T>, "a registered component needs a default constructor");
    TypeInfo info;
    info.name = name;
    info.type = std::type_index(typeid(T));
    info.create = [name]() -> std::unique_ptr<Component> {
      auto c = std::make_unique<T>();
      c->SetTypeName(name);
      return c;
    };
    info.fields = FieldsFor<T>();
    info.isInstance = [](const Component& c) { return dynamic_cast<const T*>(&c) != nullptr; };
    info.fieldOwner = [](Component& c) -> void* { return static_cast<T*>(&c); };
    return Add(std::move(info));
  }

  const TypeInfo* Find(const std::string& name) const;
  const TypeInfo* Find(std::type_index type) const;
  template <class T>
  const TypeInfo* Find() const {
    return Find(std::type_index(typeid(T)));
  }
  // The entry of the component's own (most derived) type; null for unregistered types.
  const TypeInfo* TypeOf(const Component& component) const;
  // A new component of the named type, or null when the name is unknown or names the rectangle.
  std::unique_ptr<Component> Create(const std::string& name) const;
  // Every registered name, sorted.
  std::vector<std::string> Names() const;

 private:
  template <class T>
  static const std::vector<FieldInfo>* FieldsFor() {
    if constexpr (Described<T>) {
      return &FieldsOf<T>();
    } else {
      static const std::vector<FieldInfo> none;
      return &none;
    }
  }
  bool Add(TypeInfo info);

  std::map<std::string, TypeInfo> m_byName;  // a map keeps found pointers valid
  std::map<std::type_index, const TypeInfo*> m_byType;
};

}  // namespace Engine
