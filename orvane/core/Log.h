// The framework's debug log: coloured debug lines from development builds, kept as a no-op so that
// calls to it can stay in the code.
#pragma once

#include <string_view>

#include "engine/core/Math.h"

namespace Orvane::Core {

class Log {
 public:
  static void D(std::string_view /*msg*/, Engine::Color /*color*/ = Engine::Color::White()) {}
};

}  // namespace Orvane::Core
