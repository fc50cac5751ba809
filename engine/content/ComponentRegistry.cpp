// The component registry: names to factories and field lists, and back from a component to its entry.
#include "engine/content/ComponentRegistry.h"

#include "engine/core/Log.h"
#include "engine/ui/RectTransform.h"

namespace Engine {

ComponentRegistry::ComponentRegistry() {
  TypeInfo rect;
  rect.name = "RectTransform";
  rect.type = std::type_index(typeid(RectTransform));
  rect.fields = &FieldsOf<RectTransform>();
  rect.isInstance = [](const Component& c) { return dynamic_cast<const RectTransform*>(&c) != nullptr; };
  rect.fieldOwner = [](Component& c) -> void* { return static_cast<RectTransform*>(&c); };
  Add(std::move(rect));
}

bool TypeInfo::ReadFields(Component& component, const Json& object, ReadContext& ctx, bool reportUnknown) const {
  return Engine::ReadFields(*fields, fieldOwner(component), object, ctx, reportUnknown);
}

Json TypeInfo::WriteFields(const Component& component, WriteContext& ctx) const {
  // Writing only reads the owner; the field list takes it as a plain address.
  return Engine::WriteFields(*fields, fieldOwner(const_cast<Component&>(component)), ctx);
}

ComponentRegistry& ComponentRegistry::Default() {
  static ComponentRegistry registry;
  return registry;
}

bool ComponentRegistry::Add(TypeInfo info) {
  // The same type under the same name again changes nothing: each layer's registration function
  // may be called by several users of one registry.
  if (auto same = m_byName.find(info.name); same != m_byName.end() && same->second.type == info.type) return true;
  if (m_byName.count(info.name)) {
    Log::Error("ComponentRegistry: the component type '" + info.name + "' is already registered; keeping the first");
    return false;
  }
  if (auto it = m_byType.find(info.type); it != m_byType.end()) {
    Log::Error("ComponentRegistry: '" + info.name + "' names a type already registered as '" + it->second->name +
               "'; keeping the first");
    return false;
  }
  const std::type_index type = info.type;
  auto [it, inserted] = m_byName.emplace(info.name, std::move(info));
  m_byType.emplace(type, &it->second);
  return inserted;
}

const TypeInfo* ComponentRegistry::Find(const std::string& name) const {
  auto it = m_byName.find(name);
  return it == m_byName.end() ? nullptr : &it->second;
}

const TypeInfo* ComponentRegistry::Find(std::type_index type) const {
  auto it = m_byType.find(type);
  return it == m_byType.end() ? nullptr : it->second;
}

const TypeInfo* ComponentRegistry::TypeOf(const Component& component) const {
  return Find(std::type_index(typeid(component)));
}

std::unique_ptr<Component> ComponentRegistry::Create(const std::string& name) const {
  const TypeInfo* info = Find(name);
  return info && info->create ? info->create() : nullptr;
}

std::vector<std::string> ComponentRegistry::Names() const {
  std::vector<std::string> names;
  for (const auto& [name, info] : m_byName) names.push_back(name);
  return names;
}

}  // namespace Engine
