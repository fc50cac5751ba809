/*
 * Sets the game up from a parsed command line and runs it to an exit status. RunGame registers the
 * component types, installs the raster cache, fills the application's options, then starts the
 * application and loads the first scene. After that control goes either to the window loop or to
 * RunHeadless, which plays a replay, runs the remaining frames and writes the screenshot.
 * Registration fills process-wide default registries and has to come before scenes are loaded.
 * RegisterGameTypes and FindContentRoot can also be called on their own, without starting a game.
 */
#include "apps/brackmere/Game.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <memory>
#include <vector>

#include "engine/backend/Application.h"
#include "engine/content/BuiltinComponents.h"
#include "engine/content/ComponentRegistry.h"
#include "engine/content/MethodRegistry.h"
#include "engine/content/SceneManager.h"
#include "engine/core/Log.h"
#include "engine/platform/FileSystem.h"
#include "engine/replay/ReplayRunner.h"
#include "engine/replay/ReplayScript.h"
#include "engine/resources/RasterCache.h"
#include "engine/resources/Resources.h"
#include "content/ContentComponents.h"
#include "orvane/audio/AudioComponents.h"
#include "orvane/core/CoreComponents.h"
#include "orvane/imaging/ImagingComponents.h"
#include "orvane/locale/LocaleComponents.h"
#include "orvane/puzzle/PuzzleComponents.h"
#include "orvane/puzzle/types/composite/CompositeComponents.h"
#include "orvane/puzzle/types/arrange/ArrangeComponents.h"
#include "orvane/puzzle/types/collide/CollideComponents.h"
#include "orvane/puzzle/types/dial/DialComponents.h"
#include "orvane/puzzle/types/dragdrop/DragDropComponents.h"
#include "orvane/puzzle/types/gridrolling/GridRollingComponents.h"
#include "orvane/puzzle/types/gridboard/GridBoardComponents.h"
#include "orvane/puzzle/types/hanoi/HanoiComponents.h"
#include "orvane/puzzle/types/laser/LaserComponents.h"
#include "orvane/puzzle/types/peg/PegComponents.h"
#include "orvane/puzzle/types/safe/SafeComponents.h"
#include "orvane/puzzle/types/stacktokens/StackTokensComponents.h"
#include "orvane/puzzle/types/letters/LetterComponents.h"
#include "orvane/puzzle/types/slider/SliderComponents.h"
#include "orvane/puzzle/types/swiping/SwipingComponents.h"
#include "orvane/puzzle/types/swap/SwapComponents.h"
#include "orvane/puzzle/types/clock/ClockComponents.h"
#include "orvane/puzzle/types/cargear/CarGearComponents.h"
#include "orvane/puzzle/types/chaincircle/ChainCircleComponents.h"
#include "orvane/puzzle/types/slidegrid/SlideGridComponents.h"
#include "orvane/puzzle/types/rotatingcircle/RotatingCircleComponents.h"
#include "orvane/puzzle/types/tictactoe/TicTacToeComponents.h"
#include "orvane/puzzle/types/tokenshift/LinearMoveComponents.h"
#include "orvane/puzzle/types/twoways/TwoWaysRotationComponents.h"
#include "orvane/puzzle/types/wiretracking/WireTrackingComponents.h"
#include "orvane/serialization/SerializationComponents.h"
#include "orvane/tween/TweenChainer.h"
#include "pointclick/PointClickComponents.h"
#include "orvane/tween/TweenComponents.h"
#include "orvane/ui/UiComponents.h"

namespace Quenby::Brackmere {

// Fills the default component and method registries once per process; the flag turns later calls
// into no-ops, so callers need not know whether another has been here before. A new family of
// components needs its line in this list.
void RegisterGameTypes() {
  static bool done = false;
  if (done) return;
  done = true;
  Engine::ComponentRegistry& components = Engine::ComponentRegistry::Default();
  Engine::RegisterBuiltinComponents(components);
  Engine::RegisterBuiltinMethods(Engine::MethodRegistry::Default());
  Orvane::Core::RegisterCoreComponents(components);
  Orvane::Serialization::RegisterSerializationComponents(components);
  Orvane::Tween::RegisterTweenComponents(components);
  Orvane::Audio::RegisterAudioComponents(components);
  Orvane::Locale::RegisterLocaleComponents(components);
  Orvane::Imaging::RegisterImagingComponents(components);
  Engine::MethodRegistry& methods = Engine::MethodRegistry::Default();
  Orvane::UI::RegisterUiComponents(components, methods);
  Orvane::Puzzle::RegisterPuzzleComponents(components, methods);
  Orvane::Puzzle::RegisterHanoiComponents(components);
  Orvane::Puzzle::RegisterLaserComponents(components);
  Orvane::Puzzle::RegisterCompositeComponents(components);
  Orvane::Puzzle::RegisterCollideComponents(components);
  Orvane::Puzzle::RegisterDragDropComponents(components);
  Orvane::Puzzle::RegisterArrangeComponents(components);
  Orvane::Puzzle::RegisterLetterComponents(components);
  Orvane::Puzzle::RegisterSliderComponents(components);
  Orvane::Puzzle::RegisterSlideGridComponents(components);
  Orvane::Puzzle::RegisterTicTacToeComponents(components);
  Orvane::Puzzle::RegisterWireTrackingComponents(components);
  Orvane::Puzzle::RegisterStackTokensComponents(components);
  Orvane::Puzzle::RegisterGridRollingComponents(components, methods);
  Orvane::Puzzle::RegisterPegComponents(components, methods);
  Orvane::Puzzle::RegisterGridBoardComponents(components);
  Orvane::Puzzle::RegisterLinearMoveComponents(components);
  Orvane::Puzzle::RegisterSwapComponents(components);
  Orvane::Puzzle::RegisterClockComponents(components);
  Orvane::Puzzle::RegisterDialComponents(components);
  Orvane::Puzzle::RegisterSafeComponents(components);
  Orvane::Puzzle::RegisterCarGearComponents(components);
  Orvane::Puzzle::RegisterChainCircleComponents(components);
  Orvane::Puzzle::RegisterSwipingComponents(components);
  Orvane::Puzzle::RegisterTwoWaysRotationComponents(components);
  Orvane::Puzzle::RegisterRotatingCircleComponents(components);
  Orvane::PointClick::RegisterPointClickComponents(components, methods);
  RegisterContentComponents(components, methods);
  // RegisterTweenComponents is given only the component registry, so the methods of TweenChainer
  // that documents may call by name are bound here.
  methods.Register<Orvane::Tween::TweenChainer>("TweenChainer", "Play", &Orvane::Tween::TweenChainer::Play);
  methods.Register<Orvane::Tween::TweenChainer>("TweenChainer", "Replay", &Orvane::Tween::TweenChainer::Replay);
}

// Tries three places in turn. A non-empty BRACKMERE_ASSETS wins and is returned as it stands,
// without a look at whether the folder exists.
std::string FindContentRoot(const std::string& programPath) {
  if (const char* env = std::getenv("BRACKMERE_ASSETS"); env && *env) return env;
  namespace fs = std::filesystem;
  std::error_code ec;
  // Climbs from the program's folder towards the root, which itself is not tried. For
  // /opt/game/bin/brackmere it looks for assets in /opt/game/bin, then /opt/game, then /opt.
  // Asking for scenes/build.json inside passes over an unrelated folder that happens to be called
  // assets. The error code keeps the file system calls from throwing, so a folder that cannot be
  // looked into counts as no match.
  for (fs::path dir = fs::absolute(programPath, ec).parent_path(); !dir.empty() && dir != dir.root_path();
       dir = dir.parent_path())
    if (fs::is_regular_file(dir / "assets" / "scenes" / "build.json", ec)) return (dir / "assets").string();
  return BRACKMERE_ASSETS_DIR;
}

namespace {

// Prints the mean and the slowest frames on one line. With no frames it prints nothing, which also
// keeps the mean from dividing by zero.
void PrintFrameTimes(const Engine::Application& app) {
  const Engine::FrameTimes& times = app.GetFrameTimes();
  if (times.frames == 0) return;
  std::printf("frames: %d, mean %.2f ms; slowest:", times.frames, times.totalMs / times.frames);
  // Entries with a negative index hold no frame and are skipped. The last figure is the frame's
  // place in game time: at 60 frames a second, frame 90 shows as 1.50 s.
  for (const Engine::FrameTimes::Frame& frame : times.slowest)
    if (frame.index >= 0) std::printf(" %.2f ms (frame %d, %.2f s)", frame.ms, frame.index, frame.index * app.Options().fixedFrameTime);
  std::printf("\n");
}

// Runs the replay first, then the extra frames, then saves the screenshot, so the picture shows
// the state after all of them. Expects an application that has started and loaded its first scene.
int RunHeadless(Engine::Application& app, const CommandLine& options) {
  int failures = 0;
  if (!options.replayFile.empty()) {
    std::string text;
    // ReadFile gives back an error, so a true result means that the read failed.
    if (Engine::PosixFileSystem().ReadFile(options.replayFile, text)) {
      std::cerr << "brackmere: cannot read the replay " << options.replayFile << "\n";
      return kBadInput;
    }
    const Engine::ReplayParseResult script = Engine::ParseReplay(text);
    // Prints every parse error, not just the first, and plays none of the script.
    if (!script.errors.empty()) {
      for (const std::string& e : script.errors) std::cerr << options.replayFile << ": " << e << "\n";
      return kBadInput;
    }
    // Without a folder, relative names land in the working folder: never beside the replay, which
    // lives among the game's assets.
    Engine::ReplayRunner runner(app, options.screenshotDir);
    // Failed checks do not end the run: the count is kept until the frames, the screenshot and the
    // timings are done, and only then decides the exit status.
    failures = runner.Run(script.steps);
    for (const std::string& f : runner.Failures()) std::cout << f << "\n";
  }
  // An explicit --frames wins, even 0; without it a replay gets 1 more frame and a plain run gets
  // 60.
  const int frames = options.frames >= 0 ? options.frames : (options.replayFile.empty() ? 60 : 1);
  app.RunFrames(frames);
  // A screenshot that cannot be written ends the run here, before the timings and the replay's
  // result are printed.
  if (!options.screenshotFile.empty() && !app.SaveScreenshot(options.screenshotFile)) return kCannotStart;
  if (options.timings) PrintFrameTimes(app);
  if (failures > 0) {
    std::cout << "replay: " << failures << " check(s) failed\n";
    return kCheckFailed;
  }
  return kDone;
}

// The build list with `first` moved to the front, so that the game opens in it; scenes load one
// another by name, so the others' places in the list do not matter. Empty when there is no such scene.
std::vector<std::string> BuildListOpening(const std::string& contentRoot, const std::string& first) {
  // These resources serve only to read the list; the application is not built yet.
  Engine::Resources resources(contentRoot);
  std::vector<std::string> scenes = Engine::SceneManager::ReadBuildList(resources);
  const auto found = std::find(scenes.begin(), scenes.end(), first);
  // Has to come before the rotate, which uses found + 1.
  if (found == scenes.end()) return {};
  // Moves one name and keeps the order of the rest: with C wanted, A B C D becomes C A B D.
  std::rotate(scenes.begin(), found, found + 1);
  return scenes;
}

}  // namespace

// Returns one of the ExitStatus values, or in a window whatever the window loop returns. Each step
// that fails prints its reason to the error stream and ends the run.
int RunGame(const CommandLine& options, const std::string& programPath) {
  // Taken before anything else, so that the start-up time includes registration, the asset search
  // and loading the scene.
  const auto started = std::chrono::steady_clock::now();
  RegisterGameTypes();
  if (options.rasterCache) {
    // An empty folder name means there is nowhere to keep rasters, and the game then runs without
    // the shared cache, as with --no-raster-cache.
    const std::string folder = Engine::RasterCache::DefaultFolder();
    if (!folder.empty()) Engine::RasterCache::InstallShared(std::make_shared<Engine::RasterCache>(folder));
  }
  Engine::ApplicationOptions app;
  app.headless = options.headless;
  app.contentRoot = FindContentRoot(programPath);
  app.dataFolder = options.dataDir;
  app.seed = options.seed;
  app.width = options.width;
  app.height = options.height;
  app.saveRecordFolder = options.recordSavesDir;
  // --workshop wins if --scene is given too. With neither, buildList is left at its default.
  if (const std::string first = options.workshop ? "Workshop" : options.firstScene; !first.empty()) {
    app.buildList = BuildListOpening(app.contentRoot, first);
    // Checked before the application is built, so a mistyped scene name is reported without
    // opening a window.
    if (app.buildList.empty()) {
      std::cerr << "brackmere: there is no " << first << " scene in " << app.contentRoot << "\n";
      return kCannotStart;
    }
  }
  // The width and height copied above are the window's defaults unless --size was given, so a
  // headless run replaces them. With --size 1280x720 typed out, sizeGiven keeps that size.
  if (options.headless && !options.sizeGiven) {
    app.width = 1920;
    app.height = 1080;
  }
  Engine::Application application(app);
  std::string error;
  if (!application.Start(error)) {
    std::cerr << "brackmere: " << error << "\n";
    // The same failure has two statuses: in a window it is reported as no display, while a
    // headless run needs none and reports that the game could not start.
    return options.headless ? kCannotStart : kNoDisplay;
  }
  // Needs the successful Start above.
  if (!application.LoadFirstScene()) {
    std::cerr << "brackmere: the first scene could not be loaded from " << app.contentRoot << "\n";
    return kCannotStart;
  }
  // This frame comes before the replay's first step and on top of the frames RunHeadless runs:
  // with --timings alone the game is stepped 1 + 60 times.
  if (options.headless && options.timings) {
    // The first frame as a window would show it: stepped once, then drawn.
    application.RunFrame(app.fixedFrameTime);
    // Must come before the clock is read, or the figure would leave out the drawing.
    application.DrawOffscreen();
    const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - started).count();
    std::printf("start-up: %.1f ms to the first drawn frame\n", ms);
  }
  return options.headless ? RunHeadless(application, options) : application.RunWindowLoop();
}

}  // namespace Quenby::Brackmere
