// Template parts of Fields.h that need the full scene-object type.
#pragma once

#include "engine/core/SceneObject.h"

namespace Engine {

template <class C>
template <class T>
Component* FieldCodec<C*, std::enable_if_t<std::is_base_of_v<Component, C>>>::FirstOf(SceneObject* o) {
  return o ? o->template GetComponent<T>() : nullptr;
}

}  // namespace Engine
