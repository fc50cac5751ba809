// Screen size and background notices: only real changes are told, and listeners may change the
// set of listeners while they are told.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/platform/Screen.h"

using namespace Engine;

// Drives a Screen directly and notes what its listeners are told. Size and background listeners
// are called from within SetSize and SetInBackground, and only when the stored value changes;
// RemoveListener takes the ids of both kinds. The lambdas capture locals by reference, so those
// must stay alive while the screen can still call them.
TEST(Screen, ListenersHearOnlyRealSizeChanges) {
  Screen screen(800, 600);
  std::vector<std::string> heard;
  const int id = screen.AddListener([&](int w, int h) { heard.push_back(std::to_string(w) + "x" + std::to_string(h)); });
  // This equals the size given at construction, so it is no change.
  screen.SetSize(800, 600);
  screen.SetSize(1024, 600);
  screen.SetSize(1024, 600);
  screen.SetSize(1024, 768);
  screen.SetInBackground(true);  // not a size change
  EXPECT_EQ(heard, (std::vector<std::string>{"1024x600", "1024x768"}));
  EXPECT_EQ(screen.Width(), 1024);
  EXPECT_EQ(screen.Height(), 768);

  screen.RemoveListener(id);
  screen.SetSize(10, 10);
  EXPECT_EQ(heard.size(), 2u);
}

TEST(Screen, BackgroundFlagHasItsOwnNotice) {
  Screen screen(100, 100);
  std::vector<bool> heard;
  int sizes = 0;
  screen.AddListener([&](int, int) { ++sizes; });
  const int id = screen.AddBackgroundListener([&](bool background) { heard.push_back(background); });
  EXPECT_FALSE(screen.InBackground());
  screen.SetInBackground(false);
  screen.SetInBackground(true);
  screen.SetInBackground(true);
  screen.SetInBackground(false);
  EXPECT_EQ(heard, (std::vector<bool>{true, false}));
  EXPECT_EQ(sizes, 0);
  screen.RemoveListener(id);
  screen.SetInBackground(true);
  EXPECT_EQ(heard.size(), 2u);
}

TEST(Screen, ListenersMayRemoveThemselvesOthersOrAddNewOnesWhileTold) {
  Screen screen;
  std::vector<std::string> heard;
  int self = 0, later = 0;
  // Both ids are captured by reference because they are assigned only after this lambda has been
  // made; by the time SetSize calls it, they hold their values.
  self = screen.AddListener([&](int, int) {
    heard.push_back("self");
    screen.RemoveListener(self);
    screen.RemoveListener(later);
    screen.AddListener([&](int, int) { heard.push_back("added"); });
  });
  later = screen.AddListener([&](int, int) { heard.push_back("later"); });
  screen.SetSize(1, 1);
  // The second listener was removed before its turn came, and the one added during the round has
  // to wait for the next change.
  EXPECT_EQ(heard, (std::vector<std::string>{"self"}));
  screen.SetSize(2, 2);
  EXPECT_EQ(heard, (std::vector<std::string>{"self", "added"}));
}

TEST(Screen, NegativeSizesAreRefusedAndKeepTheOldSize) {
  LogCapture log;
  Screen screen(640, 480);
  int told = 0;
  screen.AddListener([&](int, int) { ++told; });
  screen.SetSize(-1, 480);
  screen.SetSize(640, -5);
  EXPECT_EQ(screen.Width(), 640);
  EXPECT_EQ(screen.Height(), 480);
  EXPECT_EQ(told, 0);
  // The message gives the refused size whole, with the side that was in order too.
  EXPECT_TRUE(log.Contains(LogLevel::Error, "-1x480"));
  EXPECT_TRUE(log.Contains(LogLevel::Error, "640x-5"));
}
