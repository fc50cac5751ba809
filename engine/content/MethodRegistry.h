// The methods that authored bindings may call, found by component type name and method name, each
// taking no argument or one int, float, string, bool or scene object.
#pragma once

#include <functional>
#include <deque>
#include <map>
#include <string>
#include <type_traits>
#include <utility>

#include "engine/content/Binding.h"

namespace Engine {

// The kinds follow the order of BindingArgument's alternatives.
enum class ArgumentKind { None, Int, Float, String, Bool, Object };

const char* ArgumentKindName(ArgumentKind kind);
inline ArgumentKind KindOf(const BindingArgument& argument) { return static_cast<ArgumentKind>(argument.index()); }

template <class A>
constexpr ArgumentKind ArgumentKindFor() {
  using D = std::remove_cvref_t<A>;
  if constexpr (std::is_same_v<D, int>) return ArgumentKind::Int;
  else if constexpr (std::is_same_v<D, float>) return ArgumentKind::Float;
  else if constexpr (std::is_same_v<D, std::string>) return ArgumentKind::String;
  else if constexpr (std::is_same_v<D, bool>) return ArgumentKind::Bool;
  else if constexpr (std::is_same_v<D, SceneObject*>) return ArgumentKind::Object;
  else static_assert(!sizeof(A), "a bindable argument is an int, float, std::string, bool or SceneObject*");
}

class MethodRegistry {
 public:
  struct Method {
    std::string typeName;
    std::string name;
    ArgumentKind kind = ArgumentKind::None;
    // Whether a component is of the registering type (or derived from it).
    std::function<bool(const Component&)> accepts;
    // Calls the method; the argument is already known to be of `kind`.
    std::function<void(Component&, const BindingArgument&)> call;
  };

  // The registry that Binding::Invoke and the binding reader use; the game fills it at start-up.
  static MethodRegistry& Default();

  // Registers a member function of T (or of a base of T) under T's registered component type name,
  // for example Register<Menu>("Menu", "OnMove", &Menu::OnMove). A return value is ignored. A second
  // registration of the same type and method logs an error and keeps the first.
  template <class T, class C, class R, class... A>
  bool Register(const std::string& typeName, const std::string& method, R (C::*fn)(A...)) {
    return Add(MakeMethod<T, C>(typeName, method, fn));
  }
  template <class T, class C, class R, class... A>
  bool Register(const std::string& typeName, const std::string& method, R (C::*fn)(A...) const) {
    return Add(MakeMethod<T, C>(typeName, method, fn));
  }

  const Method* Find(const std::string& typeName, const std::string& method) const;
  // The method of that name for a component: registered under its own type name first, else under
  // any registered type it derives from (in registration order).
  const Method* FindFor(const Component& target, const std::string& method) const;

  // Calls `method` on `target`. A missing or destroyed target, an unknown method or an argument of
  // the wrong kind logs an error and calls nothing. Returns whether the method was called.
  bool Invoke(Component* target, const std::string& method, const BindingArgument& argument) const;

 private:
  template <class T, class C, class F>
  static Method MakeMethod(const std::string& typeName, const std::string& method, F fn) {
    static_assert(std::is_base_of_v<Component, T>, "bindable methods belong to components");
    static_assert(std::is_base_of_v<C, T>, "the method must belong to T or a base of T");
    Method m;
    m.typeName = typeName;
    m.name = method;
    m.kind = KindOfMember(fn);
    m.accepts = [](const Component& c) { return dynamic_cast<const T*>(&c) != nullptr; };
    m.call = [fn](Component& c, const BindingArgument& argument) { CallMember(static_cast<T&>(c), fn, argument); };
    return m;
  }

  template <class C, class R, class... A>
  static constexpr ArgumentKind KindOfMember(R (C::*)(A...)) { return KindOfArgs<A...>(); }
  template <class C, class R, class... A>
  static constexpr ArgumentKind KindOfMember(R (C::*)(A...) const) { return KindOfArgs<A...>(); }
  template <class... A>
  static constexpr ArgumentKind KindOfArgs() {
    static_assert(sizeof...(A) <= 1, "a bindable method takes at most one argument");
    if constexpr (sizeof...(A) == 0) return ArgumentKind::None;
    else return ArgumentKindFor<A...>();
  }

  template <class T, class F>
  static void CallMember(T& target, F fn, const BindingArgument& argument) {
    CallWith(target, fn, argument, fn);
  }
  template <class T, class F, class C, class R, class... A>
  static void CallWith(T& target, F fn, const BindingArgument& argument, R (C::*)(A...)) {
    Dispatch<A...>(target, fn, argument);
  }
  template <class T, class F, class C, class R, class... A>
  static void CallWith(T& target, F fn, const BindingArgument& argument, R (C::*)(A...) const) {
    Dispatch<A...>(target, fn, argument);
  }
  template <class... A, class T, class F>
  static void Dispatch(T& target, F fn, const BindingArgument& argument) {
    if constexpr (sizeof...(A) == 0) {
      (void)argument;
      (target.*fn)();
    } else {
      (target.*fn)(std::get<std::remove_cvref_t<A>...>(argument));
    }
  }

  bool Add(Method method);

  std::deque<Method> m_methods;  // in registration order; a deque keeps found pointers valid
  std::map<std::pair<std::string, std::string>, size_t> m_index;
};

}  // namespace Engine
