// The game's assets for the program tests: BRACKMERE_ASSETS when set, as the game itself reads it,
// else the source tree's.
#pragma once

#include <cstdlib>
#include <filesystem>

inline std::filesystem::path AssetsDir() {
  const char* set = std::getenv("BRACKMERE_ASSETS");
  return set && *set ? std::filesystem::path(set) : std::filesystem::path(BRACKMERE_ASSETS_DIR);
}
