// Template parts of Fields.h that need the full scene-object type.
#pragma once

#include "engine/core/SceneObject.h"

namespace Engine {

// Defined here because GetComponent needs the complete SceneObject, which Fields.h only declares.
// A null object gives null.
template <class C>
template <class T>
Component* FieldCodec<C*, std::enable_if_t<std::is_base_of_v<Component, C>>>::FirstOf(SceneObject* o) {
  return o ? o->template GetComponent<T>() : nullptr;
}

// Weak references are authored like plain ones (an object path, or "path:Type") and read as null
// once their target is gone.
template <>
struct FieldCodec<Ref<SceneObject>> {
  static bool Read(const Json& j, Ref<SceneObject>& v, ReadContext& ctx) {
    if (j.is_null()) {
      v.Reset(nullptr);
      return true;
    }
    if (!j.is_string()) {
      ctx.Problem(std::string("expected an object path, found ") + JsonKindName(j));
      return false;
    }
    // The callback keeps the address of the Ref, so its owner must stay in place until the
    // document's references are resolved.
    Ref<SceneObject>* slot = &v;
    ctx.ResolveObject(j.get<std::string>(), [slot](SceneObject* o) { slot->Reset(o); });
    return true;
  }
  static Json Write(const Ref<SceneObject>& v, WriteContext& ctx) { return ctx.WriteObject(v.Get()); }
};

// Chosen for Ref of a Component type; Ref<SceneObject> has its own codec above.
template <class C>
struct FieldCodec<Ref<C>, std::enable_if_t<std::is_base_of_v<Component, C>>> {
  static bool Read(const Json& j, Ref<C>& v, ReadContext& ctx) {
    Ref<C>* slot = &v;
    if (j.is_null()) {
      v.Reset(nullptr);
      return true;
    }
    if (!j.is_string()) {
      ctx.Problem(std::string("expected a component reference, found ") + JsonKindName(j));
      return false;
    }
    ctx.ResolveComponent(
        j.get<std::string>(), [](SceneObject* o) -> Component* { return o ? o->template GetComponent<C>() : nullptr; },
        [slot](Component* c) {
          // A "path:Type" reference can name a component of another type. The cast then gives
          // null, the Ref is cleared and false tells the context about the mismatch. A null
          // component returns true, since a missing target is a different problem from a wrong
          // type.
          C* typed = dynamic_cast<C*>(c);
          slot->Reset(typed);
          return c == nullptr || typed != nullptr;
        });
    return true;
  }
  static Json Write(const Ref<C>& v, WriteContext& ctx) { return ctx.WriteComponent(v.Get()); }
};

}  // namespace Engine
