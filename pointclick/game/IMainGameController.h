// The game scene's main controller as its parts see it: the way to reach each other.
#pragma once

#include <cstddef>
#include <string>

#include "orvane/core/TypeName.h"
#include "pointclick/game/ISubGameController.h"

namespace Orvane::PointClick {

class IMainGameController {
 public:
  virtual ~IMainGameController() = default;

  // The first part, in the order collected, that is a T; null, with an error line, when none is.
  template <class T>
  T* GetSubController() const {
    if (T* found = FindSubController<T>()) return found;
    LogMissingSubController(Core::FullTypeName<T>());
    return nullptr;
  }
  // The same for a part a scene may leave out (a map, puzzle hints): null without a word.
  template <class T>
  T* FindSubController() const {
    for (size_t i = 0; i < SubControllerCount(); ++i) {
      if (auto* found = dynamic_cast<T*>(SubControllerAt(i))) return found;
    }
    return nullptr;
  }

 protected:
  virtual size_t SubControllerCount() const = 0;
  // Null for a part that is gone.
  virtual ISubGameController* SubControllerAt(size_t index) const = 0;
  static void LogMissingSubController(const std::string& fullName);
};

}  // namespace Orvane::PointClick
