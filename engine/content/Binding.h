// An authored call: a target component, a method name and an optional argument, written in documents
// as {"target": "path:Type", "method": "OnMove", "int": -1} (or "float", "string", "bool",
// "object" for the argument). A plain "path" target is the first component there that has the
// method. Methods are found by name in the MethodRegistry (MethodRegistry::Default()).
#pragma once

#include <string>
#include <variant>
#include <vector>

#include "engine/content/Fields.h"

namespace Engine {

class SceneObject;

using BindingArgument = std::variant<std::monostate, int, float, std::string, bool, SceneObject*>;

struct Binding {
  Component* m_target = nullptr;
  std::string m_method;
  BindingArgument m_argument;

  // Calls the method on the target through the MethodRegistry. A missing target or an unknown
  // method logs an error and calls nothing; returns whether a call was made.
  bool Invoke() const;
};

// Calls each binding in order.
void InvokeAll(const std::vector<Binding>& bindings);

template <>
struct FieldCodec<Binding> {
  static bool Read(const Json& j, Binding& v, ReadContext& ctx);
  static Json Write(const Binding& v, WriteContext& ctx);
};

}  // namespace Engine
