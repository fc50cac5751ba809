// The places' screen fitters: how each moves or stretches its content for a screen area, and the
// real game's places laid out again when the screen changes size while the player is in them.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <cmath>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "content/LS3Screen.h"
#include "content/M13Screen.h"
#include "content/M16Screen.h"
#include "content/MN7Screen.h"
#include "content/TreeScreen.h"
#include "AssetsDir.h"
#include "apps/brackmere/Game.h"
#include "engine/backend/Application.h"
#include "engine/content/SceneManager.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/platform/Screen.h"
#include "engine/ui/Canvas.h"
#include "pointclick/game/PCPuzzleController.h"

namespace {

using namespace Quenby::Brackmere;

struct Fitted {
  Engine::Vec2 position;
  Engine::Vec2 scale;
};

template <class Fitter>
Fitted Fit(Engine::Vec2 screen, int starts = 1) {
  Engine::World world;
  Engine::SceneObject* root = world.CreateObject("Place");
  root->GetRect()->SetSize(screen);
  Engine::SceneObject* content = world.CreateObject("Content", root);
  content->GetRect()->SetSize({1000.0f, 600.0f});
  content->GetRect()->SetAnchoredPosition({10.0f, 20.0f});
  auto* fitter = root->AddComponent<Fitter>();
  fitter->m_screen = root->GetRect();
  fitter->m_content = content->GetRect();
  for (int i = 0; i < starts; ++i) fitter->ReceiveMessage(Orvane::Puzzle::StartPuzzleEntityEv("any"));
  return {content->GetRect()->GetAnchoredPosition(), content->GetRect()->GetLocalScale()};
}

TEST(ScreenFitter, EachFitterMovesOrStretchesItsContentForTheScreen) {
  struct Case {
    const char* what;
    std::function<Fitted()> fit;
    Engine::Vec2 position;
    Engine::Vec2 scale;
  };
  const Case cases[] = {
      {"LS3 on 900 wide: right by 40.7", [] { return Fit<LS3Screen>({900, 600}); }, {50.7f, 20}, {1, 1}},
      {"LS3 on 1000 wide: nothing", [] { return Fit<LS3Screen>({1000, 600}); }, {10, 20}, {1, 1}},
      {"Tree on 900 wide: right by 50", [] { return Fit<TreeScreen>({900, 600}); }, {60, 20}, {1, 1}},
      {"Tree on 1000 wide: nothing", [] { return Fit<TreeScreen>({1000, 600}); }, {10, 20}, {1, 1}},
      {"M13 on 500 high: up by 34.2", [] { return Fit<M13Screen>({900, 500}); }, {10, 54.2f}, {1, 1}},
      {"M16 on 500 high: down by 34.2", [] { return Fit<M16Screen>({900, 500}); }, {10, -14.2f}, {1, 1}},
      {"M13 on 600 high: nothing", [] { return Fit<M13Screen>({900, 600}); }, {10, 20}, {1, 1}},
      {"MN7 stretches to the height", [] { return Fit<MN7Screen>({900, 900}); }, {10, 20}, {1, 1.5f}},
      {"a second start moves again", [] { return Fit<LS3Screen>({900, 600}, 2); }, {91.4f, 20}, {1, 1}},
  };
  for (const Case& c : cases) {
    const Fitted f = c.fit();
    EXPECT_NEAR(f.position.x, c.position.x, 1e-3) << c.what;
    EXPECT_NEAR(f.position.y, c.position.y, 1e-3) << c.what;
    EXPECT_NEAR(f.scale.x, c.scale.x, 1e-5) << c.what;
    EXPECT_NEAR(f.scale.y, c.scale.y, 1e-5) << c.what;
  }
}

// A place filling a default canvas but for `sizeDelta`, in a world that follows `screen`.
Engine::SceneObject* PlaceOnCanvas(Engine::World& world, Engine::Screen& screen, Engine::Vec2 sizeDelta) {
  world.GetServices().screen = &screen;
  Engine::SceneObject* canvas = world.CreateObject("Canvas");
  canvas->AddComponent<Engine::Canvas>();
  Engine::SceneObject* place = world.CreateObject("Place", canvas);
  place->GetRect()->m_anchorMin = {0, 0};
  place->GetRect()->m_anchorMax = {1, 1};
  place->GetRect()->m_sizeDelta = sizeDelta;
  return place;
}

// The first place of a game starts as its scene starts, before any layout pass has fitted the canvas
// to the screen: the fit must still see the screen's proportions, not the canvas as it was built.
TEST(ScreenFitter, APlaceThatStartsBeforeTheFirstLayoutPassSeesTheScreen) {
  struct Case {
    int width, height;
    float canvasHeight;  // the default canvas (1920 x 1080 matched half way) on that screen
  };
  const Case cases[] = {{1440, 1080, 1247.077f}, {2400, 1080, 965.981f}, {1920, 1080, 1080.0f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
    Engine::Screen screen(c.width, c.height);  // outlives the world, whose fitters follow it
    Engine::World world;
    Engine::SceneObject* place = PlaceOnCanvas(world, screen, {0, 0});
    Engine::SceneObject* content = world.CreateObject("Backdrop", place);
    content->GetRect()->SetSize({1920.0f, 1080.0f});
    auto* fitter = place->AddComponent<MN7Screen>();
    fitter->m_screen = place->GetRect();
    fitter->m_content = content->GetRect();
    fitter->ReceiveMessage(Orvane::Puzzle::StartPuzzleEntityEv("any"));
    EXPECT_NEAR(content->GetRect()->GetLocalScale().y, c.canvasHeight / 1080.0f, 1e-4);
  }
}

TEST(ScreenFitter, ANewScreenSizeFitsAgainFromWhereTheContentStoodBeforeTheFit) {
  Engine::Screen screen(1920, 1080);
  Engine::World world;
  Engine::SceneObject* place = PlaceOnCanvas(world, screen, {-920.0f, 0});  // 1000 wide on the reference canvas
  Engine::SceneObject* exit = world.CreateObject("Exit", place);
  exit->GetRect()->SetAnchoredPosition({10.0f, 20.0f});
  auto* fitter = place->AddComponent<TreeScreen>();
  fitter->m_screen = place->GetRect();
  fitter->m_content = exit->GetRect();

  screen.SetSize(1440, 1080);
  EXPECT_FLOAT_EQ(exit->GetRect()->GetAnchoredPosition().x, 10.0f) << "nothing before the entity starts";
  fitter->ReceiveMessage(Orvane::Puzzle::StartPuzzleEntityEv("any"));
  const float narrow = exit->GetRect()->GetAnchoredPosition().x;
  EXPECT_GT(narrow, 10.0f);
  screen.SetSize(1920, 1080);
  EXPECT_FLOAT_EQ(exit->GetRect()->GetAnchoredPosition().x, 10.0f) << "wide again: back where it was authored";
  screen.SetSize(1440, 1080);
  EXPECT_FLOAT_EQ(exit->GetRect()->GetAnchoredPosition().x, narrow) << "narrow again: the same fit, not a second one";
  EXPECT_FLOAT_EQ(exit->GetRect()->GetAnchoredPosition().y, 20.0f);

  world.RequestDestroy(place);
  world.EndFrame();
  screen.SetSize(1920, 1080);  // a destroyed fitter is no longer told
}

// The real game, headless, walked through its places by the scene flow.
class HeadlessGame {
 public:
  HeadlessGame(int width, int height) {
    std::string pattern = (std::filesystem::temp_directory_path() / "brackmere-fit-XXXXXX").string();
    EXPECT_TRUE(::mkdtemp(pattern.data()));
    m_folder = pattern;
    Quenby::Brackmere::RegisterGameTypes();
    Engine::ApplicationOptions options;
    options.headless = true;
    options.contentRoot = AssetsDir().string();
    options.dataFolder = m_folder.string();
    options.seed = 7;
    options.width = width;
    options.height = height;
    m_app = std::make_unique<Engine::Application>(options);
    std::string error;
    EXPECT_TRUE(m_app->Start(error)) << error;
    EXPECT_TRUE(m_app->LoadFirstScene());
    m_app->GetServices().scenes->LoadScene("Game");
    m_app->RunFrames(90);
    Engine::SceneObject* flow = m_app->GetWorld().Find("GameControllers/Main/Flow");
    m_flow = flow ? flow->GetComponent<Orvane::PointClick::PCPuzzleController>() : nullptr;
    EXPECT_NE(m_flow, nullptr);
  }
  ~HeadlessGame() {
    m_app.reset();
    std::error_code ignored;
    std::filesystem::remove_all(m_folder, ignored);
  }

  bool Enter(const std::string& sceneId) {
    if (!m_flow || !m_flow->SetNextScene(sceneId)) return false;
    for (int frames = 0; (m_flow->IsBusy() || m_flow->ShouldFlush()) && frames < 600; ++frames) m_app->RunFrame(1.0f / 60.0f);
    m_app->RunFrames(3);
    return !m_flow->IsBusy();
  }
  void Resize(int width, int height) {
    m_app->GetServices().screen->SetSize(width, height);
    m_app->RunFrame(1.0f / 60.0f);
  }
  // Where every object of the shown place stands on the screen (its four corners, in pixels), by its
  // path within the place's container; close-ups not shown included.
  std::map<std::string, std::vector<float>> Layout() const {
    std::map<std::string, std::vector<float>> placed;
    Engine::SceneObject* container = m_flow->CurrentContainer()->GetSceneObject();
    const std::function<void(Engine::SceneObject*, const std::string&)> walk = [&](Engine::SceneObject* object,
                                                                                   const std::string& path) {
      for (const auto& child : object->Children()) {
        const std::string childPath = path + "/" + child->GetName();
        std::vector<float>& corners = placed[childPath];
        for (Engine::Vec2 corner : child->GetRect()->GetWorldCorners()) corners.insert(corners.end(), {corner.x, corner.y});
        walk(child.get(), childPath);
      }
    };
    walk(container, "");
    return placed;
  }

 private:
  std::filesystem::path m_folder;
  std::unique_ptr<Engine::Application> m_app;
  Orvane::PointClick::PCPuzzleController* m_flow = nullptr;
};

// The window made wider or narrower while the player is in a place: the exits, objects and
// backdrops stand where a game started at the new size puts them (today's fault was the hall keeping
// its 4:3 fit at 16:9, its way back to the garden over the cabinet).
TEST(ScreenFitter, EveryPlaceResizedWhileShownStandsWhereAFreshStartAtThatSizePutsIt) {
  struct Case {
    int fromWidth, fromHeight, toWidth, toHeight;
  };
  const Case cases[] = {{1440, 1080, 1280, 720}, {1920, 1080, 2520, 1080}, {2520, 1080, 1440, 1080}};
  const std::vector<std::string> tour = {"e2", "e3", "e4", "e1"};
  for (const Case& c : cases) {
    const std::string shapes = std::to_string(c.fromWidth) + "x" + std::to_string(c.fromHeight) + " to " +
                               std::to_string(c.toWidth) + "x" + std::to_string(c.toHeight);
    SCOPED_TRACE(shapes);
    Engine::LogCapture log;
    HeadlessGame resized(c.fromWidth, c.fromHeight);
    HeadlessGame fresh(c.toWidth, c.toHeight);
    for (const std::string& place : tour) {
      SCOPED_TRACE(place);
      ASSERT_TRUE(resized.Enter(place));
      ASSERT_TRUE(fresh.Enter(place));
      resized.Resize(c.toWidth, c.toHeight);
      const auto got = resized.Layout();
      const auto expected = fresh.Layout();
      ASSERT_EQ(got.size(), expected.size());
      int differing = 0;
      for (const auto& [path, corners] : expected) {
        const auto found = got.find(path);
        ASSERT_NE(found, got.end()) << path;
        for (size_t i = 0; i < corners.size(); ++i) {
          if (std::abs(found->second[i] - corners[i]) <= 0.5f) continue;
          if (++differing <= 5) ADD_FAILURE() << path << " corner value " << i << ": " << found->second[i] << ", a fresh start has " << corners[i];
          break;
        }
      }
      // The next place is entered at the first size again.
      resized.Resize(c.fromWidth, c.fromHeight);
    }
    EXPECT_EQ(log.Count(Engine::LogLevel::Error), 0);
  }
}

}  // namespace
