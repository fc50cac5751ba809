// The interface of a scene's starter, through which scene controllers reach the host and each other.
#pragma once

#include <cstddef>
#include <string>

#include "orvane/core/ISceneController.h"
#include "orvane/core/TypeName.h"

namespace Orvane::Core {

class OrvaneEngine;

class ISceneStarter {
 public:
  virtual ~ISceneStarter() = default;

  // The host; null when the scene started without one.
  virtual OrvaneEngine* Engine() const = 0;

  // The first controller, in the starter's order, that is a T (its class, a base or an interface);
  // nullptr when none is, with an error line in the log if assertIfNull.
  template <class T>
  T* GetController(bool assertIfNull = false) const {
    for (size_t i = 0; i < ControllerCount(); ++i) {
      if (auto* found = dynamic_cast<T*>(ControllerAt(i))) return found;
    }
    if (assertIfNull) LogMissingController(FullTypeName<T>());
    return nullptr;
  }

 protected:
  // The controllers in starter order, for the look-up above; ControllerAt gives null for one that
  // is gone.
  virtual size_t ControllerCount() const = 0;
  virtual ISceneController* ControllerAt(size_t index) const = 0;
  static void LogMissingController(const std::string& fullName);
};

}  // namespace Orvane::Core
