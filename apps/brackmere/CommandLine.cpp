/*
 * Turns the program's arguments into a CommandLine, or into one error message, and holds the help
 * text. ParseCommandLine walks the arguments once from left to right, taking an option's value
 * from the argument after it, and stops at the first error. Only when the walk ends without one
 * does it check that the headless options came with --headless, so their order does not matter.
 * Nothing is printed here: the caller looks at the error first and uses the options only when it
 * is empty.
 */
#include "apps/brackmere/CommandLine.h"

#include <charconv>

namespace Quenby::Brackmere {
namespace {

// Accepts the text only if the whole of it is a number that fits T: from_chars must report no
// error and stop exactly at the end. So "60" passes, while "", "60x", " 60" and "+60" fail, and so
// does "-1" when T is unsigned.
template <class T>
bool ParseNumber(const std::string& s, T& out) {
  const char* end = s.data() + s.size();
  auto r = std::from_chars(s.data(), end, out);
  return !s.empty() && r.ec == std::errc() && r.ptr == end;
}

}  // namespace

// The defaults named here are written out by hand: 1280x720 stands in CommandLine, 1920x1080 in
// RunGame, and the frame counts 60 and 1 in RunHeadless. A change there needs one here.
std::string UsageText() {
  return "usage: brackmere [options]\n"
         "  plays Brackmere in a window; with --headless, without display or sound\n"
         "\n"
         "options:\n"
         "  --help               print this text\n"
         "  --headless           run without a window or sound, at a fixed 60 frames a second\n"
         "  --frames N           headless: run N frames (after the replay, if one is given);\n"
         "                       default 1 with a replay, else 60\n"
         "  --seed S             seed the random generator (a whole number)\n"
         "  --data-dir DIR       keep saves and the log in DIR instead of the usual data folder\n"
         "  --replay FILE        headless: play the steps of a replay script\n"
         "  --screenshot FILE    headless: write the last frame to FILE as PNG\n"
         "  --screenshot-dir DIR where a replay's screenshot steps write (default: the working folder)\n"
         "  --size WxH           window size, or the headless screen size (default 1280x720;\n"
         "                       headless 1920x1080)\n"
         "  --workshop           open the workshop, the developers' test room with a puzzle of\n"
         "                       each kind, instead of the title screen\n"
         "  --scene NAME         open the scene NAME instead of the title screen; Game goes on\n"
         "                       with the saved game, as Continue does\n"
         "  --timings            headless: print the time from start to the first drawn frame\n"
         "                       and the slowest frame\n"
         "  --no-raster-cache    rasterise every picture afresh instead of keeping the rasters in\n"
         "                       $XDG_CACHE_HOME/brackmere (BRACKMERE_RASTER_CACHE=off does the same;\n"
         "                       BRACKMERE_RASTER_CACHE=DIR keeps them in DIR)\n"
         "  --record-saves DIR   also copy every save the game makes, whole and numbered, into\n"
         "                       DIR (for checking that saves stay consistent)\n"
         "\n"
         "exit status: 0 done, 1 a replay check failed, 2 bad command line or replay,\n"
         "             3 no display could be opened, 4 the game could not start\n";
}

CommandLineResult ParseCommandLine(const std::vector<std::string>& args) {
  CommandLineResult result;
  CommandLine& o = result.options;
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    // Moves i on to the next argument, so the loop does not read the value as an option. Whatever
    // follows is taken, even if it begins with "--".
    auto value = [&](std::string& out) {
      if (i + 1 >= args.size()) {
        result.error = a + " needs a value";
        return false;
      }
      out = args[++i];
      return true;
    };
    std::string v;
    if (a == "--help" || a == "-h") {
      o.help = true;
    } else if (a == "--headless") {
      o.headless = true;
    } else if (a == "--frames") {
      if (!value(v)) break;
      // Refusing negative numbers keeps -1 free to mean that --frames was not given.
      if (!ParseNumber(v, o.frames) || o.frames < 0) result.error = "--frames needs a whole number, not '" + v + "'";
    } else if (a == "--seed") {
      if (!value(v)) break;
      // Parsed into a local first, so that o.seed stays unset on bad input; 0 is a seed like the
      // others, not the same as none.
      uint64_t s = 0;
      if (ParseNumber(v, s)) o.seed = s;
      else result.error = "--seed needs a whole number, not '" + v + "'";
    } else if (a == "--data-dir") {
      if (!value(o.dataDir)) break;
    } else if (a == "--replay") {
      if (!value(o.replayFile)) break;
    } else if (a == "--screenshot") {
      if (!value(o.screenshotFile)) break;
    } else if (a == "--screenshot-dir") {
      if (!value(o.screenshotDir)) break;
    } else if (a == "--workshop") {
      o.workshop = true;
    } else if (a == "--scene") {
      if (!value(o.firstScene)) break;
    } else if (a == "--timings") {
      o.timings = true;
    } else if (a == "--no-raster-cache") {
      o.rasterCache = false;
    } else if (a == "--record-saves") {
      if (!value(o.recordSavesDir)) break;
    } else if (a == "--size") {
      if (!value(v)) break;
      const size_t x = v.find('x');
      // Splits at the first x: "1280x720" gives "1280" and "720", while "1280x720x2" leaves
      // "720x2", which ParseNumber refuses. The npos test must come first, as x + 1 would wrap
      // round to 0.
      if (x == std::string::npos || !ParseNumber(v.substr(0, x), o.width) || !ParseNumber(v.substr(x + 1), o.height) ||
          o.width < 16 || o.height < 16 || o.width > 8192 || o.height > 8192)
        result.error = "--size needs WIDTHxHEIGHT between 16 and 8192, not '" + v + "'";
      // Remembers that a size was asked for, since 1280x720 typed by the user looks the same as
      // the default.
      o.sizeGiven = true;
    } else {
      result.error = "unknown option '" + a + "'";
    }
    if (!result.error.empty()) break;
  }
  if (result.error.empty() && !o.headless) {
    if (!o.replayFile.empty() || !o.screenshotFile.empty() || o.frames >= 0 || o.timings)
      result.error = "--replay, --screenshot, --frames and --timings need --headless";
  }
  return result;
}

}  // namespace Quenby::Brackmere
