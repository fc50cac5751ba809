// The window loop on SDL's dummy video driver: a still scene stops presenting frames once it has
// settled, and something moving or a tap that changes what is drawn makes it present again.
#include <gtest/gtest.h>

#include <SDL.h>

#include <chrono>
#include <filesystem>
#include <thread>

#include "engine/backend/Application.h"
#include "engine/backend/WindowBackend.h"
#include "engine/core/World.h"
#include "engine/input/PointerEvents.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Picture.h"
#include "engine/ui/RectTransform.h"
#include "tests/engine/support/Builtins.h"

using namespace Engine;
namespace fs = std::filesystem;

namespace {

// Turns its picture's colour towards black over a second once started, as a tween would.
class Darken : public Component, public IPointerDownHandler {
 public:
  float m_left = 0.0f;
  void OnUpdate(float dt) override {
    if (m_left <= 0.0f) return;
    m_left = std::max(0.0f, m_left - dt);
    GetSceneObject()->GetComponent<Picture>()->SetColor({m_left, m_left, m_left, 1});
  }
  // A tap turns the picture red at once.
  void OnPointerDown(const PointerEventData&) override { GetSceneObject()->GetComponent<Picture>()->SetColor({1, 0, 0, 1}); }
};

// An update that takes most of a frame (as a move to another place does) and changes the picture.
class Heavy : public Component {
 public:
  int m_frames = 0;
  float m_shade = 0.0f;
  void OnUpdate(float) override {
    if (m_frames <= 0) return;
    --m_frames;
    std::this_thread::sleep_for(std::chrono::milliseconds(static_cast<int>(Application::kHeavyUpdateMs) + 4));
    Picture* picture = GetSceneObject()->GetComponent<Picture>();
    m_shade = m_shade > 0.5f ? 0.1f : m_shade + 0.05f;  // a colour of its own each frame
    picture->SetColor({0, 0, m_shade, 1});
  }
};

struct IdleWindow : ::testing::Test {
  fs::path data = fs::temp_directory_path() / ("idle-window-test-" + std::to_string(::getpid()));
  std::unique_ptr<Application> app;
  Darken* darken = nullptr;
  Heavy* heavy = nullptr;

  void SetUp() override {
    EnsureBuiltinsRegistered();
    SDL_setenv("SDL_VIDEODRIVER", "dummy", 1);
    SDL_setenv("SDL_AUDIODRIVER", "dummy", 1);
    ApplicationOptions options;
    options.contentRoot = std::string(BRACKMERE_TEST_FIXTURES) + "/replay";
    options.dataFolder = data.string();
    options.width = 320;
    options.height = 180;
    app = std::make_unique<Application>(options);
    std::string error;
    ASSERT_TRUE(app->Start(error)) << error;
    SceneObject* root = app->GetWorld().CreateObject("Canvas");
    root->AddComponent<Canvas>()->m_referenceResolution = {320, 180};
    SceneObject* picture = app->GetWorld().CreateObject("picture", root);
    picture->GetRect()->StretchToParent();
    picture->AddComponent<Picture>();
    darken = picture->AddComponent<Darken>();
    heavy = picture->AddComponent<Heavy>();
  }
  void TearDown() override {
    app.reset();
    fs::remove_all(data);
  }
  // Presents during `frames` turns of the window loop.
  long PresentsOver(int frames) {
    const long before = app->GetWindow()->PresentCount();
    for (int i = 0; i < frames; ++i) EXPECT_TRUE(app->RunWindowFrame());
    return app->GetWindow()->PresentCount() - before;
  }
};

}  // namespace

TEST_F(IdleWindow, AStillSceneStopsPresentingAndMovementOrATapPresentsAgain) {
  ASSERT_NE(app->GetWindow(), nullptr);
  EXPECT_GE(PresentsOver(3), 1);
  EXPECT_EQ(PresentsOver(10), 0);
  EXPECT_EQ(app->GetWindow()->TickMs(), 16u);  // not yet still for long
  EXPECT_EQ(PresentsOver(30), 0);
  EXPECT_EQ(app->GetWindow()->TickMs(), 50u);  // a still frame ticks slower

  // Something moving presents a frame at each step while it runs, and nothing once it ends. (A step
  // that a busy machine stretched past the heavy-update mark is drawn with the next, hence two.)
  darken->m_left = 0.1f;
  EXPECT_GE(PresentsOver(4), 2);
  EXPECT_EQ(app->GetWindow()->TickMs(), 16u);  // and back to the full rate while it moves
  PresentsOver(10);
  EXPECT_EQ(darken->m_left, 0.0f);
  EXPECT_EQ(PresentsOver(10), 0);

  // A tap that changes the picture shows in the frame after it.
  SDL_Event down{};
  down.type = SDL_MOUSEBUTTONDOWN;
  down.button.button = SDL_BUTTON_LEFT;
  down.button.x = 160;
  down.button.y = 90;
  ASSERT_EQ(SDL_PushEvent(&down), 1);
  EXPECT_EQ(PresentsOver(2), 1);
  EXPECT_EQ(PresentsOver(10), 0);
}

// A frame whose update was heavy is not drawn; the next one draws it. Heavy updates in a row still
// draw every other frame, and once they end the next frame draws at once.
TEST_F(IdleWindow, AHeavyUpdateLeavesItsDrawingToTheNextFrame) {
  ASSERT_NE(app->GetWindow(), nullptr);
  PresentsOver(5);
  ASSERT_EQ(PresentsOver(5), 0);
  heavy->m_frames = 1;
  EXPECT_EQ(PresentsOver(1), 0) << "the heavy frame shows the picture it had";
  EXPECT_EQ(PresentsOver(1), 1) << "the next frame draws what it changed";
  heavy->m_frames = 5;
  EXPECT_EQ(PresentsOver(5), 2) << "every other frame of a run of heavy ones";
  EXPECT_EQ(PresentsOver(1), 1) << "the last heavy frame's change, in the frame after it";
  EXPECT_EQ(PresentsOver(5), 0);
}
