// scenebuilder: the designer's tool that writes a place's record from its entity templates.
#include <iostream>
#include <string>
#include <vector>

#include "apps/brackmere/Game.h"
#include "apps/scenebuilder/SceneBuilder.h"

// Joins the parser to the builder: the content root found from argv[0] is the default assets
// folder, help wins over a parse error and ends with status 0, and an unusable command line ends
// with status 2 before Run is called.
int main(int argc, char** argv) {
  using namespace Quenby::Brackmere::SceneBuilder;
  const std::vector<std::string> args(argv + 1, argv + argc);
  const CommandLineResult parsed = ParseCommandLine(args, Quenby::Brackmere::FindContentRoot(argv[0]));
  if (parsed.help) {
    std::cout << UsageText();
    return kSaved;
  }
  if (!parsed.error.empty()) {
    std::cerr << "scenebuilder: " << parsed.error << " (see scenebuilder --help)\n";
    return kBadInput;
  }
  return Run(parsed.request, std::cout, std::cerr);
}
