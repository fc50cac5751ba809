// Included by a target that builds the game's own documents: libFuzzer's start-up hook registers
// every component type the game's documents name, once, and quiets the log.
#pragma once

#include "FuzzCheck.h"
#include "apps/brackmere/Game.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  Fuzz::QuietLog();
  Quenby::Brackmere::RegisterGameTypes();
  return 0;
}
