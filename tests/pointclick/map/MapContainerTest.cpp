// The map's markers, glow and scroll, over a small map built in code: four markers (one on an
// inactive object, one repeating a scene id), a glow and a scroll content.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/ui/Label.h"
#include "engine/ui/Picture.h"
#include "engine/ui/RectTransform.h"
#include "pointclick/map/MapContainer.h"
#include "pointclick/map/MapMark.h"
#include "pointclick/map/MapUnit.h"
#include "pointclick/map/MapView.h"

namespace Orvane::PointClick {
namespace {

using Engine::Material;

struct Map : ::testing::Test {
  static constexpr float kFrame = 0.05f;
  static constexpr Engine::Vec2 kContentSize{2000.0f, 1500.0f};

  Engine::LogCapture log;
  Engine::World world;
  MapView* view = nullptr;
  MapContainer* container = nullptr;
  Engine::RectTransform* content = nullptr;
  Engine::Picture* glow = nullptr;
  MapUnit* hall = nullptr;    // e1
  MapUnit* cellar = nullptr;  // e2
  MapUnit* attic = nullptr;   // e3, on an inactive object
  MapUnit* copy = nullptr;    // e2 again

  Map() {
    Engine::SceneObject* screen = world.CreateObject("Map");
    view = screen->AddComponent<MapView>();
    Engine::SceneObject* contentObj = screen->CreateChild("Content");
    content = contentObj->GetRect();
    content->SetSize(kContentSize);
    container = contentObj->AddComponent<MapContainer>();
    container->m_scrollContent = content;
    view->m_mapContainer = container;
    hall = Marker(contentObj, "Hall", "e1", {300, -400}, {120, 80});
    cellar = Marker(contentObj, "Cellar", "e2", {900, -700}, {120, 80});
    attic = Marker(contentObj, "Attic", "e3", {1500, -200}, {200, 100});
    attic->GetSceneObject()->SetActive(false);
    copy = Marker(contentObj, "Copy", "e2", {50, -50}, {10, 10});
    // Authored the way it was last edited: visible, tinted, half clear.
    Engine::SceneObject* glowObj = contentObj->CreateChild("Glow");
    glow = glowObj->AddComponent<Engine::Picture>();
    glow->SetColor({1.0f, 0.5f, 0.0f, 0.5f});
    container->m_glow = glow;
  }

  // A marker authored in colour, with its drawing, outline and name.
  static MapUnit* Marker(Engine::SceneObject* parent, const std::string& name, const std::string& sceneId,
                         Engine::Vec2 pos, Engine::Vec2 size) {
    Engine::SceneObject* obj = parent->CreateChild(name);
    obj->GetRect()->SetAnchoredPosition(pos);
    obj->GetRect()->SetSize(size);
    auto* unit = obj->AddComponent<MapUnit>();
    unit->m_sceneId = sceneId;
    unit->m_content = obj->CreateChild("Content")->AddComponent<Engine::Picture>();
    unit->m_stroke = obj->CreateChild("Stroke")->AddComponent<Engine::Picture>();
    unit->m_text = obj->CreateChild("Name")->AddComponent<Engine::Label>();
    return unit;
  }

  // "colour", "gray", or "mixed" when the parts of the marker disagree.
  static std::string Look(const MapUnit* unit) {
    const bool content = unit->m_content->GetMaterial().IsGrayscale();
    const bool stroke = unit->m_stroke->GetMaterial().IsGrayscale();
    const bool text = unit->m_text->GetMaterial().IsGrayscale();
    if (content && stroke && text) return "gray";
    if (!content && !stroke && !text) return "colour";
    return "mixed";
  }
  void Frames(int count) {
    for (int i = 0; i < count; ++i) view->UpdateView(kFrame);
  }
  bool GlowShown() const { return glow->GetSceneObject()->IsActiveSelf(); }
  Engine::Vec2 GlowPos() const { return glow->GetSceneObject()->GetRect()->GetAnchoredPosition(); }
};

void ExpectAt(Engine::Vec2 actual, Engine::Vec2 expected) {
  EXPECT_FLOAT_EQ(actual.x, expected.x);
  EXPECT_FLOAT_EQ(actual.y, expected.y);
}

TEST_F(Map, SetupGraysEveryMarkerAndKeepsTheFirstOfARepeatedId) {
  view->Setup();
  for (const MapUnit* unit : {hall, cellar, attic, copy}) EXPECT_EQ(Look(unit), "gray") << unit->m_sceneId;
  EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "map unit with scene id = e2 already exists"));
  EXPECT_EQ(log.Count(Engine::LogLevel::Error), 1);
  ASSERT_EQ(container->Units().size(), 3u);
  EXPECT_EQ(container->GetMapUnit("e2"), cellar);
  EXPECT_EQ(container->GetMapUnit("e3"), attic);  // inactive markers count
  EXPECT_EQ(container->SelectedUnit(), nullptr);
  EXPECT_EQ(hall->RTransform(), hall->GetSceneObject()->GetRect());
}

TEST_F(Map, AuthoredGrayscaleMaterialIsTheOneUsed) {
  // A map that draws its markers normally even before they are entered.
  container->m_grayscale = Material::None();
  view->Setup();
  EXPECT_EQ(Look(hall), "colour");
  container->m_grayscale = Material::Grayscale();
  view->Setup();
  EXPECT_EQ(Look(hall), "gray");
}

TEST_F(Map, ShowingColoursTheEnteredScenesOnly) {
  view->Setup();
  view->ShowMapView({"e1", "e3", "x9"}, "e1");
  EXPECT_EQ(Look(hall), "colour");
  EXPECT_EQ(Look(attic), "colour");
  EXPECT_EQ(Look(cellar), "gray");
  EXPECT_EQ(Look(copy), "gray");
  EXPECT_EQ(log.Count(Engine::LogLevel::Error), 1);  // only the repeated id; the unknown one is silent

  view->ShowMapView({"e2"}, "e2");
  // Showing only colours: what was entered stays in colour for the rest of the scene.
  EXPECT_EQ(Look(hall), "colour");
  EXPECT_EQ(Look(cellar), "colour");
  EXPECT_EQ(Look(copy), "gray");  // the left-out marker is never used

  container->SetEnableMapUnit("e1", false);
  EXPECT_EQ(Look(hall), "gray");
}

TEST_F(Map, GlowShowsOpaqueWhiteAndFollowsTheCurrentMarker) {
  glow->GetSceneObject()->SetActive(false);
  view->Setup();
  view->ShowMapView({"e1", "e2"}, "e2");
  EXPECT_TRUE(GlowShown());
  EXPECT_EQ(glow->GetColor(), Engine::Color::White());
  EXPECT_EQ(container->SelectedUnit(), cellar);
  Frames(1);
  ExpectAt(GlowPos(), {900, -700});
  // Kept on the marker every frame.
  cellar->GetSceneObject()->GetRect()->SetAnchoredPosition({950, -720});
  Frames(1);
  ExpectAt(GlowPos(), {950, -720});
  // The map opened again in another scene: the glow moves there.
  view->ShowMapView({"e1", "e2", "e3"}, "e3");
  Frames(1);
  ExpectAt(GlowPos(), {1500, -200});
}

TEST_F(Map, GlowBlinkStartsAgainFromOpaqueEverySecond) {
  view->Setup();
  view->ShowMapView({"e1"}, "e1");
  EXPECT_FLOAT_EQ(glow->GetAlpha(), 1.0f);
  // Frames at which the glow jumped back up, and the lowest opacity reached before each jump.
  std::vector<int> restarts;
  std::vector<float> lowest;
  float low = glow->GetAlpha();
  float previous = low;
  for (int frame = 1; frame <= 70; ++frame) {
    Frames(1);
    const float alpha = glow->GetAlpha();
    if (alpha > previous) {
      restarts.push_back(frame);
      lowest.push_back(low);
      EXPECT_GE(alpha, 0.9f) << "frame " << frame;  // from opaque, not back the way it came
      low = alpha;
    }
    low = std::min(low, alpha);
    previous = alpha;
    if (frame == 10) {
      EXPECT_NEAR(alpha, 0.5f, 0.1f);  // half a second: half faded
    }
  }
  ASSERT_EQ(restarts.size(), 3u);
  for (size_t i = 0; i < restarts.size(); ++i) {
    EXPECT_LE(lowest[i], 0.05f) << "pass " << i << " ended short of clear";
    const int pass = restarts[i] - (i == 0 ? 0 : restarts[i - 1]);
    EXPECT_GE(pass, 20) << "pass " << i;
    EXPECT_LE(pass, 23) << "pass " << i;
  }

  // Showing the map again starts the blink over from opaque.
  Frames(8);
  view->ShowMapView({"e1"}, "e1");
  EXPECT_FLOAT_EQ(glow->GetAlpha(), 1.0f);
  Frames(10);
  EXPECT_NEAR(glow->GetAlpha(), 0.5f, 0.1f);
}

TEST_F(Map, ContentScrollsToTheMarkerOnceAfterTheDelay) {
  view->Setup();
  view->ShowMapView({"e2"}, "e2");
  EXPECT_TRUE(container->IsRepositioning());
  Frames(1);
  ExpectAt(content->GetAnchoredPosition(), {0, 0});
  Frames(2);
  // (2w - x, h - (H + y)) for the marker at (900, -700), 120 by 80, in content 1500 high.
  ExpectAt(content->GetAnchoredPosition(), {2 * 120 - 900, 80 - (1500 - 700)});
  EXPECT_FALSE(container->IsRepositioning());
  // The player scrolls away: the map does not pull back.
  content->SetAnchoredPosition({-10, -20});
  Frames(40);
  ExpectAt(content->GetAnchoredPosition(), {-10, -20});
}

TEST_F(Map, SceneWithoutMarkerShowsNoGlowAndDoesNotScroll) {
  view->Setup();
  view->ShowMapView({"e1"}, "x9");
  EXPECT_FALSE(GlowShown());
  Frames(10);
  ExpectAt(content->GetAnchoredPosition(), {0, 0});
  EXPECT_EQ(Look(hall), "colour");

  // Shown over e1 first, then opened again from a place without a marker: the glow does not stay
  // on the place the player has left.
  view->ShowMapView({"e1"}, "e1");
  Frames(10);
  ASSERT_TRUE(GlowShown());
  view->ShowMapView({"e1"}, "");
  EXPECT_FALSE(GlowShown());
  EXPECT_EQ(container->SelectedUnit(), nullptr);
  EXPECT_FALSE(container->IsRepositioning());
  Frames(5);
  EXPECT_FALSE(GlowShown());
}

TEST_F(Map, SetupAgainGraysAndForgetsTheSelection) {
  view->Setup();
  view->ShowMapView({"e1", "e2"}, "e1");
  view->Setup();
  EXPECT_EQ(Look(hall), "gray");
  EXPECT_EQ(Look(cellar), "gray");
  EXPECT_EQ(container->SelectedUnit(), nullptr);
  EXPECT_FALSE(container->IsRepositioning());
  EXPECT_EQ(container->Units().size(), 3u);
}

TEST_F(Map, MarkerWithoutPartsOrViewWithoutContainerIsHarmless) {
  MapUnit* bare = content->GetSceneObject()->CreateChild("Bare")->AddComponent<MapUnit>();
  bare->m_sceneId = "e5";
  bare->GetSceneObject()->GetRect()->SetAnchoredPosition({7, 8});
  view->Setup();
  view->ShowMapView({"e5"}, "e5");
  Frames(3);
  ExpectAt(GlowPos(), {7, 8});

  MapView empty;
  empty.Setup();
  empty.ShowMapView({"e1"}, "e1");
  empty.UpdateView(kFrame);
}

}  // namespace
}  // namespace Orvane::PointClick

namespace Orvane::PointClick {
namespace {

// The pin stands on the current marker's top edge, follows the selection and goes with it; a place
// shows its solved drawing only when it is both entered and solved, whatever the check says of
// places not entered.
struct MapHere : Map {
  Engine::Picture* here = nullptr;
  static std::shared_ptr<Engine::Sprite> Dot(const char* name) {
    const uint8_t rgba[4] = {255, 255, 255, 255};
    return Engine::Sprite::FromPixels(name, 1, 1, rgba);
  }
  std::shared_ptr<Engine::Sprite> first = Dot("first");
  std::shared_ptr<Engine::Sprite> solved = Dot("solved");

  MapHere() {
    here = content->GetSceneObject()->CreateChild("Here")->AddComponent<Engine::Picture>();
    container->m_here = here;
    for (MapUnit* unit : {hall, cellar}) {
      unit->m_content->SetSprite(first);
      unit->m_solvedSprite = solved;
      unit->m_solvedPuzzleableId = unit->m_sceneId + "_puzzle";
    }
    view->Setup();
  }
  bool HereShown() const { return here->GetSceneObject()->IsActiveSelf(); }
  Engine::Vec2 HerePos() const { return here->GetSceneObject()->GetRect()->GetAnchoredPosition(); }
};

TEST_F(MapHere, ThePinStandsOnTheCurrentMarkerAndLeavesWithIt) {
  view->ShowMapView({"e1", "e2"}, "e2");
  ASSERT_TRUE(HereShown());
  ExpectAt(HerePos(), {900.0f, -700.0f + 40.0f + MapContainer::HereGap});

  // Moved with its marker while the map shows.
  cellar->GetSceneObject()->GetRect()->SetAnchoredPosition({1000.0f, -600.0f});
  Frames(1);
  ExpectAt(HerePos(), {1000.0f, -600.0f + 40.0f + MapContainer::HereGap});

  view->ShowMapView({"e1", "e2"}, "nowhere");
  EXPECT_FALSE(HereShown()) << "no pin on a place the player has left";
}

TEST_F(MapHere, OnlyAnEnteredAndSolvedPlaceShowsItsSolvedDrawing) {
  std::vector<std::string> asked;
  const MapView::SolvedCheck everythingSolved = [&](const std::string& scene, const std::string& id) {
    asked.push_back(scene + ":" + id);
    return true;
  };
  view->ShowMapView({"e1"}, "e1", everythingSolved);
  EXPECT_TRUE(hall->IsShowingSolved());
  EXPECT_FALSE(cellar->IsShowingSolved()) << "not entered: never the solved drawing";
  EXPECT_EQ(cellar->m_content->GetSprite(), first);
  EXPECT_EQ(asked, std::vector<std::string>{"e1:e1_puzzle"});

  view->ShowMapView({"e1", "e2"}, "e2", [](const std::string&, const std::string&) { return false; });
  EXPECT_FALSE(cellar->IsShowingSolved()) << "entered, not solved";
  EXPECT_FALSE(hall->IsShowingSolved());

  // A new game scene sets the map up again: back to the first drawings, which it keeps.
  view->ShowMapView({"e1"}, "e1", everythingSolved);
  view->Setup();
  EXPECT_EQ(hall->m_content->GetSprite(), first);
  view->ShowMapView({"e1"}, "e1");
  EXPECT_FALSE(hall->IsShowingSolved()) << "without a check nothing counts as solved";
}

}  // namespace
}  // namespace Orvane::PointClick

namespace Orvane::PointClick {
namespace {

// Marks that are no place of their own: a causeway drawn on when the hall's panel is solved, one
// authored shown on an inactive object, and one that names no puzzleable.
struct MapMarks : Map {
  MapMark* causeway = Mark("Causeway", "e1", "e1_panel");
  MapMark* hidden = Mark("Hidden", "e2", "e2_door");
  MapMark* blank = Mark("Blank", "e1", "");
  std::vector<std::string> solvedIds;

  MapMarks() {
    hidden->GetSceneObject()->SetActive(false);
    view->Setup();
  }
  MapMark* Mark(const std::string& name, const std::string& sceneId, const std::string& puzzleableId) {
    Engine::SceneObject* obj = content->GetSceneObject()->CreateChild(name);
    obj->AddComponent<Engine::Picture>();
    auto* mark = obj->AddComponent<MapMark>();
    mark->m_sceneId = sceneId;
    mark->m_puzzleableId = puzzleableId;
    return mark;
  }
  MapView::SolvedCheck Solved() const {
    return [this](const std::string& scene, const std::string& id) {
      return std::find(solvedIds.begin(), solvedIds.end(), scene + ":" + id) != solvedIds.end();
    };
  }
};

TEST_F(MapMarks, AMarkShowsOnlyWhileItsEnteredScenesPuzzleableIsSolved) {
  // Set up hides every mark, the ones authored shown and those on inactive objects alike.
  EXPECT_EQ(container->Marks(), (std::vector<MapMark*>{causeway, hidden, blank}));
  for (const MapMark* mark : container->Marks()) EXPECT_FALSE(mark->IsShown());

  view->ShowMapView({"e1"}, "e1", Solved());
  EXPECT_FALSE(causeway->IsShown()) << "not solved yet";

  solvedIds = {"e1:e1_panel", "e2:e2_door", "e1:"};
  view->ShowMapView({"e1"}, "e1", Solved());
  EXPECT_TRUE(causeway->IsShown());
  EXPECT_FALSE(hidden->IsShown()) << "its scene is not entered";
  EXPECT_FALSE(blank->IsShown()) << "a mark that names no puzzleable never shows";
  view->ShowMapView({"e1"}, "e1");
  EXPECT_FALSE(causeway->IsShown()) << "without a check nothing counts as solved";

  // A new game (after a reset) sets the map up again: the mark is gone until solved anew.
  view->ShowMapView({"e1", "e2"}, "e2", Solved());
  EXPECT_TRUE(hidden->IsShown());
  view->Setup();
  EXPECT_FALSE(causeway->IsShown());
  EXPECT_FALSE(hidden->IsShown());
  solvedIds.clear();
  view->ShowMapView({"e1", "e2"}, "e2", Solved());
  EXPECT_FALSE(causeway->IsShown());
}

}  // namespace
}  // namespace Orvane::PointClick
