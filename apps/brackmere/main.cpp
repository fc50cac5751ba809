// brackmere: the game program.
#include <iostream>
#include <string>
#include <vector>

#include "apps/brackmere/CommandLine.h"
#include "apps/brackmere/Game.h"

// The error is looked at before --help, so a bad command line gives status 2 even when help was
// asked for too.
int main(int argc, char** argv) {
  using namespace Quenby::Brackmere;
  const std::vector<std::string> args(argv + 1, argv + argc);
  const CommandLineResult parsed = ParseCommandLine(args);
  if (!parsed.error.empty()) {
    std::cerr << "brackmere: " << parsed.error << " (see brackmere --help)\n";
    return kBadInput;
  }
  if (parsed.options.help) {
    std::cout << UsageText();
    return kDone;
  }
  // argv[0] is where the search for the assets folder begins.
  return RunGame(parsed.options, argv[0]);
}
