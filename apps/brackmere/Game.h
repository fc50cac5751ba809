// Runs Brackmere as its command line asks: in a window, or headless with a replay and screenshots.
#pragma once

#include <string>

#include "apps/brackmere/CommandLine.h"

namespace Quenby::Brackmere {

// Exit statuses of the program.
enum ExitStatus { kDone = 0, kCheckFailed = 1, kBadInput = 2, kNoDisplay = 3, kCannotStart = 4 };

// Registers every component type and bindable method the game's documents use.
void RegisterGameTypes();

// The assets folder: $BRACKMERE_ASSETS, else "assets" beside the program's folder tree, else the
// source tree's assets folder the build was made from.
std::string FindContentRoot(const std::string& programPath);

int RunGame(const CommandLine& options, const std::string& programPath);

}  // namespace Quenby::Brackmere
