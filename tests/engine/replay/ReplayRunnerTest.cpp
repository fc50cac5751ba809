// Replays driving a real headless application: drags, typing, keys, canvas taps and checks, and the
// rules that keep a replay's tap to what a finger could hit.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <vector>

#include "engine/audio/AudioDevice.h"
#include "engine/backend/Application.h"
#include "engine/core/Log.h"
#include "engine/input/PointerEvents.h"
#include "engine/replay/ReplayRunner.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Picture.h"
#include "engine/ui/Slider.h"
#include "engine/ui/TextInputField.h"
#include "tests/engine/support/Builtins.h"

using namespace Engine;
namespace fs = std::filesystem;

namespace {

struct ReplayFixture : ::testing::Test {
  fs::path data = fs::temp_directory_path() / ("replay-runner-" + std::to_string(::getpid()));
  std::unique_ptr<Application> app;
  std::string scene = "Board";

  void SetUp() override {
    EnsureBuiltinsRegistered();
    ApplicationOptions options;
    options.headless = true;
    options.contentRoot = std::string(BRACKMERE_TEST_FIXTURES) + "/replay";
    options.dataFolder = data.string();
    options.buildList = {scene};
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

// Buttons a finger can and cannot hit, on a screen at half the reference size (a fingertip is
// 48×48 px there): Big (200 units), Tiny (40×22), Knob (a 40-unit picture with a clear 120-unit hit
// child), Edge (300 units wide, 120 of them on screen, its centre off it), Faded (below a group at
// alpha 0), Flat (scale 0), Off (inactive), and a full-screen Panel, inactive until a test shows it.
struct ReachFixture : ReplayFixture {
  ReachFixture() { scene = "Reach"; }
  std::string Status() { return Find<Label>("Reach/Status")->GetText(); }
};

}  // namespace

TEST_F(ReplayFixture, DragMovesInCanvasUnitsWhateverTheScreenScale) {
  EXPECT_EQ(Run("drag Board/Volume/Handle 100 0 0.2\n"), 0);
  // 100 canvas units along a 400-unit track.
  EXPECT_NEAR(Find<Slider>("Board/Volume")->GetValue(), 0.75f, 0.01f);
}

// Records where each drag report finds the pointer, in screen pixels.
struct DragTrail : Component, IBeginDragHandler, IDragHandler, IEndDragHandler {
  std::vector<Vec2> points;
  Vec2 begin, end;
  void OnBeginDrag(const PointerEventData& e) override { begin = e.pressPosition; }
  void OnDrag(const PointerEventData& e) override { points.push_back(e.position); }
  void OnEndDrag(const PointerEventData& e) override { end = e.position; }
};

TEST_F(ReplayFixture, ADragPathMovesThroughItsPointsInTurnAndEndsOnTheLast) {
  SceneObject* probe = app->GetWorld().CreateObject("Probe", app->GetWorld().Find("Board"));
  probe->GetRect()->m_sizeDelta = {200, 200};
  probe->AddComponent<Picture>();
  auto* trail = probe->AddComponent<DragTrail>();
  // Out 150 canvas units and up 100, then back 90 along x; at half scale that is 75, 50 and 45 px.
  EXPECT_EQ(Run("drag-path Board/Probe 0.5 150 0 150 100 60 100\n"), 0);
  ASSERT_GE(trail->points.size(), 3u);
  const auto reached = [&](Vec2 offset) {
    return std::any_of(trail->points.begin(), trail->points.end(),
                       [&](Vec2 p) { return (p - (trail->begin + offset)).Length() < 0.5f; });
  };
  EXPECT_TRUE(reached({75, 0}));
  EXPECT_TRUE(reached({75, 50}));
  EXPECT_NEAR(trail->end.x - trail->begin.x, 30, 0.5f);
  EXPECT_NEAR(trail->end.y - trail->begin.y, 50, 0.5f);
  // Every report lies on one of the three legs.
  for (const Vec2& p : trail->points) {
    const Vec2 d = p - trail->begin;
    const bool onLeg = (std::abs(d.y) < 0.5f && d.x > -0.5f && d.x < 75.5f) ||
                       (std::abs(d.x - 75) < 0.5f && d.y > -0.5f && d.y < 50.5f) ||
                       (std::abs(d.y - 50) < 0.5f && d.x > 29.5f && d.x < 75.5f);
    EXPECT_TRUE(onLeg) << d.x << ", " << d.y;
  }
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

TEST_F(ReachFixture, ATapLandsOnTheOnScreenPartOfWhatAFingerCanHit) {
  // Edge's own centre is off the screen; Knob's picture is smaller than a fingertip, its hit area not.
  // A deliberately small target says so.
  for (const auto& [step, status] : {std::pair{"tap Reach/Big", "big"}, {"tap Reach/Knob", "knob"},
                                     {"tap Reach/Edge", "edge"}, {"tap-small Reach/Tiny", "tiny"}}) {
    EXPECT_EQ(Run(std::string(step) + "\n"), 0) << step;
    EXPECT_EQ(Status(), status) << step;
  }
}

TEST_F(ReachFixture, ATapNoFingerCouldMakeFailsWithTheLineTheObjectAndTheReason) {
  struct Case {
    const char* step;
    const char* found;
  };
  const Case cases[] = {
      {"tap Reach/Tiny", "hit area on screen 20×11 px, a fingertip is 48×48 px here"},
      {"drag Reach/Tiny 10 0", "hit area on screen 20×11 px, a fingertip is 48×48 px here"},
      {"tap Reach/Faded/Button", "not drawn: alpha 0 on 'Reach/Faded'"},
      {"tap Reach/Flat", "not drawn: scale 0"},
      {"tap Reach/Off", "not drawn: inactive"},
      {"tap Reach/Status", "nothing there that takes taps"},
      // The small form waives the size only.
      {"tap-small Reach/Flat", "not drawn: scale 0"},
      {"drag-small Reach/Off 10 0", "not drawn: inactive"},
  };
  for (const Case& c : cases) {
    LogCapture log;
    EXPECT_EQ(Run(std::string("frames 1\n") + c.step + "\n"), 1) << c.step;
    const std::string path = std::string(c.step).substr(std::string(c.step).find("Reach/"));
    const std::string wanted = "replay line 2: expected a finger's tap on '" + path.substr(0, path.find(' ')) +
                               "', found " + c.found;
    EXPECT_TRUE(log.Contains(LogLevel::Error, wanted)) << wanted;
  }
  EXPECT_EQ(Status(), "") << "a refused tap must not land";
}

TEST_F(ReachFixture, AButtonUnderAPanelIsNeitherTappableNorVisible) {
  app->GetWorld().Find("Reach/Panel")->SetActive(true);
  LogCapture log;
  EXPECT_EQ(Run("tap Reach/Big\n"
                "tap-small Reach/Big\n"
                "expect-visible Reach/Big\n"
                "expect-hidden Reach/Big\n"),
            3);
  // Big's centre: 300 units left of and 100 above the screen's centre, at half scale.
  const std::string covered = "covered: the pointer at (180, 370) is caught by 'Reach/Panel'";
  EXPECT_TRUE(log.Contains(LogLevel::Error, "replay line 1: expected a finger's tap on 'Reach/Big', found " + covered));
  EXPECT_TRUE(log.Contains(LogLevel::Error, "replay line 2: expected a finger's tap on 'Reach/Big', found " + covered));
  EXPECT_TRUE(log.Contains(LogLevel::Error, "replay line 3: expected 'Reach/Big' visible, found covered by 'Reach/Panel'"));
  EXPECT_EQ(Status(), "");

  // A see-through panel shows the button but still catches the finger.
  Find<Picture>("Reach/Panel")->SetAlpha(0.5f);
  EXPECT_EQ(Run("expect-visible Reach/Big\n"), 0);
  EXPECT_EQ(Run("tap Reach/Big\n"), 1);
}

TEST_F(ReachFixture, VisibleMeansDrawnMostlyOnTheScreenAndNotCovered) {
  EXPECT_EQ(Run("expect-visible Reach/Big\n"
                "expect-visible Reach/Tiny\n"
                "expect-visible Reach/Knob\n"
                "expect-hidden Reach/Edge\n"
                "expect-hidden Reach/Faded/Button\n"
                "expect-hidden Reach/Flat\n"
                "expect-hidden Reach/Off\n"),
            0);
  LogCapture log;
  EXPECT_EQ(Run("expect-visible Reach/Edge\n"
                "expect-visible Reach/Faded/Button\n"
                "expect-hidden Reach/Big\n"
                "expect-hidden Reach/Nowhere\n"),
            4);
  EXPECT_TRUE(log.Contains(LogLevel::Error,
                           "replay line 1: expected 'Reach/Edge' visible, found on the screen 60×100 px of 150×100 px"));
  EXPECT_TRUE(log.Contains(LogLevel::Error,
                           "replay line 2: expected 'Reach/Faded/Button' visible, found not drawn: alpha 0 on 'Reach/Faded'"));
  EXPECT_TRUE(log.Contains(LogLevel::Error, "replay line 3: expected 'Reach/Big' hidden, found visible"));
  EXPECT_TRUE(log.Contains(LogLevel::Error, "replay line 4: expected an object at 'Reach/Nowhere', found nothing"));
}
