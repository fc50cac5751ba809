// Only plain http and https links reach the browser, as one argument of xdg-open.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "ScopedEnv.h"
#include "TempFolder.h"
#include "engine/core/Log.h"
#include "engine/platform/LinkOpener.h"

using namespace Engine;

namespace {

// Checks a link opener through the launch function handed to it: Launches records each argument
// list and answers with its succeed flag, so a test sees what would be started without starting
// it. The opener's lambda holds a pointer to its Launches, so that object must outlive the opener.
// Refusals and headless opens are read from a LogCapture, which has to exist before the call that
// logs. The last two tests use the default launch and steer it by changing PATH.
struct Launches {
  std::vector<std::vector<std::string>> calls;
  bool succeed = true;
  LinkOpener Opener() {
    return LinkOpener([this](const std::vector<std::string>& arguments) {
      calls.push_back(arguments);
      return succeed;
    });
  }
};

}  // namespace

TEST(LinkOpener, WebLinksOpenAsOneArgumentOfXdgOpen) {
  for (const std::string url : {"https://x/y", "http://x", "HTTPS://Example.com/a?b=c&d=%20#top", "hTtP://x:8080/"}) {
    Launches launches;
    LinkOpener opener = launches.Opener();
    EXPECT_TRUE(opener.Open(url)) << url;
    ASSERT_EQ(launches.calls.size(), 1u) << url;
    EXPECT_EQ(launches.calls[0], (std::vector<std::string>{"xdg-open", url}));
  }
}

TEST(LinkOpener, EverythingElseIsRefusedWithAWarningAndOpensNothing) {
  const std::string refused[] = {
      "javascript:alert(1)", "file:///etc/passwd", "intent://x#Intent;end", "tel:1", "data:text/html,x", "",
      "https://a b", "ftp://x", "https://", "https:x", " https://x", "https://x\n", "https://x\ty",
      "https://caf\xc3\xa9.example", "mailto:a@b", "-https://x",
  };
  for (const std::string& url : refused) {
    LogCapture log;
    Launches launches;
    LinkOpener opener = launches.Opener();
    EXPECT_FALSE(opener.Open(url)) << url;
    EXPECT_TRUE(launches.calls.empty()) << url;
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "refused to open link")) << url;
  }
}

TEST(LinkOpener, RefusedLinksAreLoggedWithoutRawControlCharacters) {
  LogCapture log;
  LinkOpener opener = LinkOpener::Headless();
  opener.Open("tel:1\nerror: fake line");
  ASSERT_EQ(log.Lines().size(), 1u);
  EXPECT_EQ(log.Lines()[0].text.find('\n'), std::string::npos);
  // The newline has to come out as the four characters \x0a; written raw, it would let a link
  // start a log line of its own.
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "tel:1\\x0aerror: fake line"));
}

TEST(LinkOpener, HeadlessOnlyLogsTheLink) {
  LogCapture log;
  LinkOpener opener = LinkOpener::Headless();
  EXPECT_TRUE(opener.Open("https://example.com/privacy"));
  EXPECT_TRUE(log.Contains(LogLevel::Info, "open link https://example.com/privacy"));
}

TEST(LinkOpener, AFailedLaunchIsReported) {
  Launches launches;
  launches.succeed = false;
  LinkOpener opener = launches.Opener();
  EXPECT_FALSE(opener.Open("https://x"));
  // One recorded call shows that the launch was tried and its false passed on, not that the link
  // was refused beforehand.
  EXPECT_EQ(launches.calls.size(), 1u);
}

TEST(LinkOpener, TheDefaultLaunchStartsXdgOpenWithTheLinkAsItsOnlyArgumentAndNoShell) {
  // A stand-in xdg-open first on PATH records the arguments it was given.
  TempFolder bin;
  // The script writes the argument count and the first argument under a temporary name and then
  // renames it, so the polling loop below cannot find xdg-open.args half written.
  bin.Write("xdg-open", "#!/bin/sh\nprintf '%s\\n' \"$#\" \"$1\" > \"$0.tmp\" && mv \"$0.tmp\" \"$0.args\"\n");
  ASSERT_EQ(::chmod((bin / "xdg-open").c_str(), 0755), 0);
  const ScopedEnv path("PATH", (bin.Path() + ":/usr/bin:/bin").c_str());

  const std::string url = "https://x/$(touch%20pwned);touch${IFS}pwned`touch`pwned";
  LinkOpener opener;
  ASSERT_TRUE(opener.Open(url));
  // Open may return before the script has finished, so its file is waited for, at most 500 times
  // 10 ms, which is 5 seconds.
  for (int i = 0; i < 500 && !bin.Has("xdg-open.args"); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
  // A shell between the game and the program would have expanded or split the link.
  EXPECT_EQ(bin.Read("xdg-open.args"), "1\n" + url + "\n");
}

TEST(LinkOpener, AProgramThatCannotStartIsAnError) {
  TempFolder empty;
  const ScopedEnv path("PATH", empty.Path().c_str());
  LogCapture log;
  LinkOpener opener;
  EXPECT_FALSE(opener.Open("https://x"));
  EXPECT_TRUE(log.Contains(LogLevel::Error, "could not start xdg-open"));
}
