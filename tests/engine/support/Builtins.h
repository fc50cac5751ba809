// Registers the engine's built-in components and methods with the default registries, once per test
// program (tests that build real scenes through the application need them).
#pragma once

#include "engine/content/BuiltinComponents.h"
#include "engine/content/ComponentRegistry.h"
#include "engine/content/MethodRegistry.h"

inline void EnsureBuiltinsRegistered() {
  static const bool registered = [] {
    Engine::RegisterBuiltinComponents(Engine::ComponentRegistry::Default());
    Engine::RegisterBuiltinMethods(Engine::MethodRegistry::Default());
    return true;
  }();
  (void)registered;
}
