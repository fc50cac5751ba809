// Loads another engine scene when a button bound to Load is pressed (the way back to the title, say).
#pragma once

#include <string>

#include "engine/core/Component.h"

namespace Quenby::Brackmere {

class SceneLoader : public Engine::Component {
 public:
  void Load(std::string sceneName);
};

}  // namespace Quenby::Brackmere
