// contentcheck [ASSETS_FOLDER]: checks the game's content and prints one line per finding.
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <iostream>

#include "apps/contentcheck/ContentChecker.h"

namespace {

// Runs ContentChecker::Check on one folder, the built-in assets folder unless an argument names
// another, and turns the result into an exit status. Findings go to standard output and usage
// errors to standard error, so a script can read the findings alone.
constexpr int kClean = 0, kFound = 1, kBadUsage = 2;

void PrintHelp() {
  std::printf(
      "usage: contentcheck [ASSETS_FOLDER]\n"
      "Checks the game's content (default: %s): every reference in the templates, scenes and place\n"
      "records resolves; every text id is in all ten locale tables, each a strict JSON object of\n"
      "strings, with no unused id; every place is reachable from the first; the item chain and the\n"
      "notes hold; every puzzle has a hint; every picture exists and decodes.\n"
      "Prints one line per finding, 'file: what: why'. Exit status: 0 clean, 1 findings, 2 bad usage.\n"
      "  --help   this text\n",
      BRACKMERE_ASSETS_DIR);
}

}  // namespace

int main(int argc, char** argv) {
  std::string folder = BRACKMERE_ASSETS_DIR;
  bool haveFolder = false;
  for (int i = 1; i < argc; ++i) {
    // Tested before the '-' check below, which would otherwise refuse both spellings of help.
    if (std::strcmp(argv[i], "--help") == 0 || std::strcmp(argv[i], "-h") == 0) {
      PrintHelp();
      return kClean;
    }
    // haveFolder makes a second folder an error rather than letting it replace the first.
    if (argv[i][0] == '-' || haveFolder) {
      std::fprintf(stderr, "contentcheck: unexpected argument '%s' (see --help)\n", argv[i]);
      return kBadUsage;
    }
    folder = argv[i];
    haveFolder = true;
  }
  std::error_code ec;
  // With ec, a path that cannot be examined gives false instead of an exception.
  if (!std::filesystem::is_directory(folder, ec)) {
    std::fprintf(stderr, "contentcheck: %s is not a folder\n", folder.c_str());
    return kBadUsage;
  }
  const std::vector<std::string> lines = Quenby::Brackmere::ContentChecker::Check(folder);
  for (const std::string& line : lines) std::cout << line << "\n";
  return lines.empty() ? kClean : kFound;
}
