// The places' screen fitters: how each moves or stretches its content for a screen area.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "content/LS3Screen.h"
#include "content/M13Screen.h"
#include "content/M16Screen.h"
#include "content/MN7Screen.h"
#include "content/TreeScreen.h"
#include "engine/core/World.h"
#include "engine/platform/Screen.h"
#include "engine/ui/Canvas.h"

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
    Engine::World world;
    Engine::Screen screen(c.width, c.height);
    world.GetServices().screen = &screen;
    Engine::SceneObject* canvas = world.CreateObject("Canvas");
    canvas->AddComponent<Engine::Canvas>();
    Engine::SceneObject* place = world.CreateObject("Place", canvas);
    place->GetRect()->m_anchorMin = {0, 0};
    place->GetRect()->m_anchorMax = {1, 1};
    place->GetRect()->m_sizeDelta = {0, 0};
    Engine::SceneObject* content = world.CreateObject("Backdrop", place);
    content->GetRect()->SetSize({1920.0f, 1080.0f});
    auto* fitter = place->AddComponent<MN7Screen>();
    fitter->m_screen = place->GetRect();
    fitter->m_content = content->GetRect();
    fitter->ReceiveMessage(Orvane::Puzzle::StartPuzzleEntityEv("any"));
    EXPECT_NEAR(content->GetRect()->GetLocalScale().y, c.canvasHeight / 1080.0f, 1e-4);
  }
}

}  // namespace
