// What every fuzz target shares: a property check that stops the run as a finding, a quiet log, and
// the game's assets folder for targets that read authored content.
#pragma once

#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "engine/core/Log.h"

namespace Fuzz {

// A broken property is a finding like a crash: libFuzzer keeps the input that caused the abort.
[[noreturn]] inline void Fail(std::string_view what) {
  std::fprintf(stderr, "fuzz property broken: %.*s\n", static_cast<int>(what.size()), what.data());
  std::abort();
}

inline void Check(bool holds, std::string_view what) {
  if (!holds) Fail(what);
}

// Hostile inputs log a great deal; standard error is kept for findings.
inline void QuietLog() {
  static const bool once = [] {
    Engine::Log::SetStderrEnabled(false);
    return true;
  }();
  (void)once;
}

inline std::string AssetsDir() { return BRACKMERE_ASSETS_DIR; }

}  // namespace Fuzz
