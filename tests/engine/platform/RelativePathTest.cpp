// The rule every relative content and data name passes before it reaches the disk.
#include <gtest/gtest.h>

#include <string>

#include "engine/platform/RelativePath.h"

using namespace Engine;

// Pins the answers of RelativePathProblem: an empty string means the name may be used, other text
// is the reason it may not. Dots count only when they make up a whole part between slashes, so
// "a/..b" and "..." pass.
TEST(RelativePath, PlainRelativePathsPass) {
  for (const char* path : {"a", "save.txt", "crosspromo/x.png", "a/b/c.json", ".hidden", "a/..b", "a/b.", "...", "a b/c"}) {
    EXPECT_EQ(RelativePathProblem(path), "") << path;
  }
}

TEST(RelativePath, EscapesAndAmbiguousFormsAreRefusedWithTheReason) {
  struct Case {
    std::string path;
    std::string reason;
  };
  // The NUL case is built with its length of 7, since a plain literal would end at the NUL and be
  // the good name "a".
  const Case cases[] = {
      {"", "it is empty"},
      {"/etc/passwd", "it is absolute"},
      {"..", "it has a '..' part"},
      {"../x", "it has a '..' part"},
      {"a/../../x", "it has a '..' part"},
      {"a/..", "it has a '..' part"},
      {".", "it has a '.' part"},
      {"./a", "it has a '.' part"},
      {"a/./b", "it has a '.' part"},
      {"a//b", "it has an empty part"},
      {"a/", "it has an empty part"},
      {"a\\..\\b", "it has a backslash"},
      {"C:\\x", "it has a backslash"},
      {std::string("a\0/../b", 7), "it has a NUL character"},
  };
  for (const Case& c : cases) EXPECT_EQ(RelativePathProblem(c.path), c.reason) << c.path;
}
