// The brackmere program's command line.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Quenby::Brackmere {

struct CommandLine {
  bool help = false;
  bool headless = false;
  int frames = -1;  // headless: frames to run (after the replay, if any); -1: the default
  std::optional<uint64_t> seed;
  std::string dataDir;
  std::string replayFile;
  std::string screenshotFile;  // the last frame
  std::string screenshotDir;   // where a replay's screenshot steps write relative names; empty: the
                               // working folder
  int width = 1280;            // window size, and the headless screen size when set
  int height = 720;
  bool sizeGiven = false;
  std::string recordSavesDir;  // every save also copied there, numbered (for checking saves)
  bool timings = false;        // headless: print the start-up time and the slowest frame
  bool rasterCache = true;     // keep SVG rasters in the user's cache folder between runs
  bool workshop = false;       // open the developers' test room instead of the title
  std::string firstScene;      // open this scene instead of the title (Game continues the saved game)
};

struct CommandLineResult {
  CommandLine options;
  std::string error;  // empty when the command line is good
};

CommandLineResult ParseCommandLine(const std::vector<std::string>& args);
std::string UsageText();

}  // namespace Quenby::Brackmere
