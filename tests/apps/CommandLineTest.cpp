// The brackmere command line.
#include <gtest/gtest.h>

#include "apps/brackmere/CommandLine.h"

using namespace Quenby::Brackmere;

// All options go into one call, which also shows that none of them swallows its neighbour:
// "--frames" takes exactly the "3" after it, while "--timings" takes nothing and leaves
// "--record-saves" to be read as an option.
TEST(CommandLine, ReadsEveryHeadlessOption) {
  const auto r = ParseCommandLine({"--headless", "--frames", "3", "--seed", "42", "--data-dir", "/tmp/d", "--replay",
                                   "r.txt", "--screenshot", "s.png", "--screenshot-dir", "shots", "--size", "800x600",
                                   "--timings", "--record-saves", "/tmp/saves", "--workshop"});
  ASSERT_EQ(r.error, "");
  EXPECT_TRUE(r.options.headless);
  EXPECT_EQ(r.options.frames, 3);
  EXPECT_EQ(r.options.seed, 42u);
  EXPECT_EQ(r.options.dataDir, "/tmp/d");
  EXPECT_EQ(r.options.replayFile, "r.txt");
  EXPECT_EQ(r.options.screenshotFile, "s.png");
  EXPECT_EQ(r.options.screenshotDir, "shots");
  // The one argument "800x600" fills two fields, split at the x.
  EXPECT_EQ(r.options.width, 800);
  EXPECT_EQ(r.options.height, 600);
  EXPECT_TRUE(r.options.timings);
  EXPECT_EQ(r.options.recordSavesDir, "/tmp/saves");
  EXPECT_TRUE(r.options.workshop);
  // A second parse without the switch shows the default is off, so the true above really comes
  // from "--workshop".
  EXPECT_FALSE(ParseCommandLine({"--headless"}).options.workshop);
}

// Neither option is given with "--headless" here and the parse still succeeds, unlike "--replay"
// and "--timings" in the refusals below.
TEST(CommandLine, ReadsTheSceneToOpenAndTheRasterCacheSwitch) {
  const auto r = ParseCommandLine({"--scene", "Game", "--no-raster-cache"});
  ASSERT_EQ(r.error, "");
  EXPECT_EQ(r.options.firstScene, "Game");
  EXPECT_FALSE(r.options.rasterCache);
  const auto plain = ParseCommandLine({});
  EXPECT_EQ(plain.options.firstScene, "");
  // The switch is a negative one: the cache is on by default and naming the switch clears it.
  EXPECT_TRUE(plain.options.rasterCache);
  EXPECT_NE(ParseCommandLine({"--scene"}).error.find("--scene needs a value"), std::string::npos);
}

TEST(CommandLine, RefusesBadCommandLinesWithAReason) {
  struct Case {
    std::vector<std::string> args;
    const char* error;
  };
  // Some cases are nearly right on purpose. "1e3" starts with a digit but must not be read as 1,
  // "-2" is a whole number but no frame count, and "1x1" has the right form but is too small.
  const Case cases[] = {
      {{"--frames"}, "--frames needs a value"},
      {{"--headless", "--frames", "x"}, "--frames needs a whole number"},
      {{"--headless", "--frames", "-2"}, "--frames needs a whole number"},
      {{"--seed", "1e3"}, "--seed needs a whole number"},
      {{"--size", "800"}, "--size needs WIDTHxHEIGHT"},
      {{"--size", "1x1"}, "--size needs WIDTHxHEIGHT"},
      {{"--fullscreen"}, "unknown option '--fullscreen'"},
      {{"--replay", "r.txt"}, "need --headless"},
      {{"--timings"}, "need --headless"},
      {{"--headless", "--record-saves"}, "--record-saves needs a value"},
  };
  for (const Case& c : cases) {
    const auto r = ParseCommandLine(c.args);
    // A part of the message is enough, so the words around it may change. An accepted command line
    // fails here too, as its empty error contains none of these texts.
    EXPECT_NE(r.error.find(c.error), std::string::npos) << "got: " << r.error;
  }
}

// The list is kept by hand, so a new option has to be added here before its help text is covered.
TEST(CommandLine, HelpListsEveryOption) {
  const std::string usage = UsageText();
  for (const char* option : {"--help", "--headless", "--frames", "--seed", "--data-dir", "--replay", "--screenshot",
                             "--screenshot-dir", "--size", "--timings", "--record-saves", "--workshop", "--scene",
                             "--no-raster-cache"})
    EXPECT_NE(usage.find(option), std::string::npos) << option;
}
