// Starting the headless application: the data folder, the log, leftovers of interrupted saves, the
// seed, and frames.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/backend/Application.h"
#include "engine/core/Log.h"
#include "engine/platform/Random.h"
#include "engine/platform/Storage.h"
#include "tests/engine/support/Builtins.h"

using namespace Engine;
namespace fs = std::filesystem;

namespace {

// Starts a headless Application on a data folder of its own and checks what startup leaves on
// disk, that a seed repeats the random draws, and how far frames advance the time. The folder name
// carries the process id, so test processes running side by side do not share it, and the folder
// is removed before and after each test. Start uses its "saves" subfolder, so a file the
// application should find at startup must be put there first.
struct AppFixture : ::testing::Test {
  fs::path data = fs::temp_directory_path() / ("application-test-" + std::to_string(::getpid()));

  void SetUp() override { fs::remove_all(data); }
  void TearDown() override { fs::remove_all(data); }

  std::unique_ptr<Application> Start(std::optional<uint64_t> seed = std::nullopt) {
    ApplicationOptions options;
    options.headless = true;
    options.contentRoot = std::string(BRACKMERE_TEST_FIXTURES) + "/replay";
    options.dataFolder = (data / "saves").string();
    options.seed = seed;
    auto app = std::make_unique<Application>(options);
    std::string error;
    // EXPECT and not ASSERT, because gtest's fatal checks need a function returning void. The
    // application is therefore returned even when starting failed.
    EXPECT_TRUE(app->Start(error)) << error;
    return app;
  }
};

}  // namespace

TEST_F(AppFixture, StartMakesTheDataFolderKeepsTheLogAndClearsInterruptedSaves) {
  fs::create_directories(data / "saves");
  std::ofstream(data / "saves" / "progressdata.txt") << "{\"m_currentScene\":\"e2\"}";
  // Text cut off in mid-write, under the temporary name of a save. Start must delete it and leave
  // the finished progressdata.txt beside it as it was.
  std::ofstream(data / "saves" / ".progressdata.txt.tmp-0123456789abcdef") << "{\"m_curr";
  {
    // The inner scope destroys the application before its log file is read below.
    auto app = Start();
    Log::Info("hello from the test");
    EXPECT_TRUE(fs::is_directory(data / "saves"));
    EXPECT_FALSE(fs::exists(data / "saves" / ".progressdata.txt.tmp-0123456789abcdef"));
    EXPECT_EQ(*app->GetServices().storage->ReadText("progressdata.txt"), "{\"m_currentScene\":\"e2\"}");
  }
  std::ifstream log(data / "saves" / "brackmere.log");
  std::string text((std::istreambuf_iterator<char>(log)), std::istreambuf_iterator<char>());
  EXPECT_NE(text.find("[info] hello from the test"), std::string::npos) << text;
}

TEST_F(AppFixture, TheSameSeedGivesTheSameDraws) {
  float first[3], second[3];
  {
    auto app = Start(42);
    for (float& v : first) v = app->GetServices().random->Value();
  }
  {
    auto app = Start(42);
    for (float& v : second) v = app->GetServices().random->Value();
  }
  EXPECT_EQ(std::vector<float>(first, first + 3), std::vector<float>(second, second + 3));
}

TEST_F(AppFixture, HeadlessFramesAdvanceByTheFixedFrameTime) {
  EnsureBuiltinsRegistered();
  auto app = Start();
  ASSERT_TRUE(app->LoadFirstScene());
  app->RunFrames(30);
  // 30 frames in 0.5 s make a step of 1/60 s, however long the frames really took.
  EXPECT_NEAR(app->TimeSinceStart(), 0.5f, 1e-4f);
  EXPECT_EQ(app->GetWorld().FrameCount(), 30);
  EXPECT_EQ(app->GetWorld().ActiveScene()->name, "Board");
}
