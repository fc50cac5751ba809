// Replays driving a real headless application: drags, typing, keys, canvas taps and checks.
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/audio/AudioDevice.h"
#include "engine/backend/Application.h"
#include "engine/core/Log.h"
#include "engine/replay/ReplayRunner.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "engine/ui/TextInputField.h"
#include "tests/engine/support/Builtins.h"

using namespace Engine;
namespace fs = std::filesystem;

namespace {

struct ReplayFixture : ::testing::Test {
  fs::path data = fs::temp_directory_path() / ("replay-runner-" + std::to_string(::getpid()));
  std::unique_ptr<Application> app;

  void SetUp() override {
    EnsureBuiltinsRegistered();
    ApplicationOptions options;
    options.headless = true;
    options.contentRoot = std::string(BRACKMERE_TEST_FIXTURES) + "/replay";
    options.dataFolder = data.string();
    // Half the reference size, so canvas units and pixels differ.
    options.width = 960;
    options.height = 540;
    app = std::make_unique<Application>(options);
    std::string error;
    ASSERT_TRUE(app->Start(error)) << error;
    ASSERT_TRUE(app->LoadFirstScene());
  }
  void TearDown() override {
    app.reset();
    fs::remove_all(data);
  }

  int Run(const std::string& script) {
    const ReplayParseResult parsed = ParseReplay(script);
    EXPECT_TRUE(parsed.errors.empty());
    ReplayRunner runner(*app, data.string());
    return runner.Run(parsed.steps);
  }
  template <class T>
  T* Find(const char* path) {
    SceneObject* o = app->GetWorld().Find(path);
    return o ? o->GetComponent<T>() : nullptr;
  }
};

}  // namespace

TEST_F(ReplayFixture, DragMovesInCanvasUnitsWhateverTheScreenScale) {
  EXPECT_EQ(Run("drag Board/Volume/Handle 100 0 0.2\n"), 0);
  // 100 canvas units along a 400-unit track.
  EXPECT_NEAR(Find<Slider>("Board/Volume")->GetValue(), 0.75f, 0.01f);
}

TEST_F(ReplayFixture, TypingAndKeysReachTheFocusedField) {
  // Backspace takes the whole four-byte character.
  EXPECT_EQ(Run("tap Board/Name\n"
                "type Ada L\xF0\x9F\x98\x80\n"
                "key backspace\n"
                "key enter\n"
                "expect-text Board/Name/Text Ada L\n"),
            0);
  EXPECT_EQ(Run("type more\n"), 0);
  EXPECT_EQ(Find<TextInputField>("Board/Name")->GetText(), "Ada L");  // enter ended the editing
}

TEST_F(ReplayFixture, CanvasTapsAndChecks) {
  EXPECT_EQ(Run("tap-at 50 50\n"
                "expect-text Board/Status corner\n"
                "expect-active Board/Corner\n"
                "expect-scene Board\n"
                "wait 0.5\n"
                "frames 2\n"),
            0);
  LogCapture log;
  EXPECT_EQ(Run("expect-inactive Board/Corner\n"
                "key sideways\n"
                "screenshot shot.png\n"),
            2);
  EXPECT_TRUE(log.Contains(LogLevel::Error, "replay line 1: expected 'Board/Corner' inactive, found active"));
  EXPECT_TRUE(log.Contains(LogLevel::Error, "replay line 2: expected a key name"));
  EXPECT_TRUE(fs::exists(data / "shot.png"));
}

TEST_F(ReplayFixture, SoundChecksNameClipsByPathOrFileName) {
  auto* device = dynamic_cast<SimulatedAudioDevice*>(app->GetWorld().GetServices().audio);
  ASSERT_NE(device, nullptr);
  device->AddClip("audio/sfx/chime.wav", 1.0f);
  const int voice = device->AcquireVoice();
  ASSERT_TRUE(device->Play(voice, "audio/sfx/chime.wav", false));
  EXPECT_EQ(Run("expect-sound chime\n"
                "expect-sound audio/sfx/chime.wav\n"
                "expect-no-sound bell\n"),
            0);
  LogCapture log;
  EXPECT_EQ(Run("expect-no-sound chime\n"
                "wait 1.5\n"
                "expect-sound chime\n"),
            2);
  EXPECT_TRUE(log.Contains(LogLevel::Error,
                           "replay line 1: expected no sound \"chime\" playing, found playing: audio/sfx/chime.wav"));
  EXPECT_TRUE(log.Contains(LogLevel::Error, "replay line 3: expected sound \"chime\" playing, found silence"));
  device->ReleaseVoice(voice);
}
