// Finding and calling bindable methods, with the errors an authored binding can run into.
#include "engine/content/MethodRegistry.h"

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"

namespace Engine {

namespace {

// Names a component for the log as "path:Type", with substitute words when it has no object or no
// type name.
std::string Describe(const Component& target) {
  const SceneObject* object = target.GetSceneObject();
  const std::string where = object ? object->GetPath() : "an object";
  return target.GetTypeName().empty() ? where + " (a component without a type name)" : where + ":" + target.GetTypeName();
}

}  // namespace

const char* ArgumentKindName(ArgumentKind kind) {
  switch (kind) {
    case ArgumentKind::None: return "no argument";
    case ArgumentKind::Int: return "an int";
    case ArgumentKind::Float: return "a float";
    case ArgumentKind::String: return "a string";
    case ArgumentKind::Bool: return "a bool";
    case ArgumentKind::Object: return "an object";
  }
  return "an unknown argument";
}

// Built on the first call, so it can be used during static initialisation whatever the order of
// the source files.
MethodRegistry& MethodRegistry::Default() {
  static MethodRegistry registry;
  return registry;
}

bool MethodRegistry::Add(Method method) {
  auto key = std::make_pair(method.typeName, method.name);
  // Checked before anything is stored, so a refused duplicate leaves both the list and the index
  // unchanged.
  if (m_index.count(key)) {
    Log::Error("MethodRegistry: " + method.typeName + "." + method.name + " is already registered; keeping the first");
    return false;
  }
  // The index takes the size before the push, which is the position the method is about to get: 0
  // for the first. Swapping the two steps would make each entry point one past its method.
  m_index.emplace(std::move(key), m_methods.size());
  m_methods.push_back(std::move(method));
  return true;
}

const MethodRegistry::Method* MethodRegistry::Find(const std::string& typeName, const std::string& method) const {
  auto it = m_index.find({typeName, method});
  return it == m_index.end() ? nullptr : &m_methods[it->second];
}

const MethodRegistry::Method* MethodRegistry::FindFor(const Component& target, const std::string& method) const {
  // The type name is just text given at registration, so accepts confirms the real C++ type before
  // the method is used.
  if (const Method* own = Find(target.GetTypeName(), method); own && own->accepts(target)) return own;
  // Reached by derived components that have no entry of their own. If several base types
  // registered the name, the earliest registration wins, not the closest base.
  for (const Method& m : m_methods)
    if (m.name == method && m.accepts(target)) return &m;
  return nullptr;
}

bool MethodRegistry::Invoke(Component* target, const std::string& method, const BindingArgument& argument) const {
  if (!target) {
    Log::Error("Binding: no target for method '" + method + "'");
    return false;
  }
  if (target->IsDestroyed()) {
    Log::Error("Binding: the target of '" + method + "' (" + Describe(*target) + ") is destroyed");
    return false;
  }
  const Method* m = FindFor(*target, method);
  if (!m) {
    Log::Error("Binding: " + Describe(*target) + " has no bindable method '" + method + "'");
    return false;
  }
  // Kinds must match exactly, so an int is not converted for a method that takes a float. The call
  // below relies on this, because std::get throws when the argument holds another alternative.
  if (KindOf(argument) != m->kind) {
    Log::Error("Binding: " + m->typeName + "." + method + " takes " + ArgumentKindName(m->kind) +
               ", but the binding gives " + ArgumentKindName(KindOf(argument)));
    return false;
  }
  // The stored call casts to the registered type without checking; FindFor has already confirmed
  // it through accepts.
  m->call(*target, argument);
  return true;
}

}  // namespace Engine
