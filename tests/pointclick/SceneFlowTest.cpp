// The scene flow between places: building the current place, the cross-fade to another, the saves
// around the move, refused moves, and places restored as saved.
#include <gtest/gtest.h>

#include "engine/content/AssetLoaders.h"
#include "engine/content/Document.h"
#include "engine/core/SceneObject.h"
#include "orvane/core/ISceneStarter.h"
#include "orvane/puzzle/PuzzleComponents.h"
#include "orvane/puzzle/PuzzleEntity.h"
#include "orvane/puzzle/PuzzleEntityContainer.h"
#include "orvane/tween/TweenComponents.h"
#include "orvane/ui/UiComponents.h"
#include "pointclick/game/NextSceneEv.h"
#include "pointclick/game/PCPuzzleController.h"
#include "tests/pointclick/RecordsFixture.h"

namespace {

using Orvane::PointClick::NextSceneEv;
using Orvane::PointClick::PCPuzzleController;
using Orvane::Puzzle::PuzzleEntityContainer;

// The smallest starter that the flow's Start accepts: no engine and no controllers. With a count
// of 0 there is no valid index, so ControllerAt ignores its argument.
class NoControllers : public Orvane::Core::ISceneStarter {
 public:
  Orvane::Core::OrvaneEngine* Engine() const override { return nullptr; }

 protected:
  size_t ControllerCount() const override { return 0; }
  Orvane::Core::ISceneController* ControllerAt(size_t) const override { return nullptr; }
};

// Builds the JSON of one fade to the given alpha. The minimum and maximum duration are equal, so
// it lasts exactly 0.2 seconds and the tests can count frames.
std::string Fade(const std::string& id, float alpha) {
  return R"({"type": "TweenFade", "m_tweenData": {"m_id": ")" + id + R"("}, "m_type": 1, "m_fadeData": [{"m_alpha": )" +
         std::to_string(alpha) + R"(, "m_tween": {"m_timeData": {"m_duration": {"m_min": 0.2, "m_max": 0.2}}}}]})";
}

// The pointers a, b and flow refer into the run's world and stay null until StartFlow sets them.
struct SceneFlow : RecordsTest::RecordsFolders {
  std::unique_ptr<RecordsTest::GameRun> run;
  NoControllers starter;
  PCPuzzleController* flow = nullptr;
  PuzzleEntityContainer* a = nullptr;
  PuzzleEntityContainer* b = nullptr;

  SceneFlow() {
    RecordsTest::EnsureRegistered();
    Engine::ComponentRegistry& registry = Engine::ComponentRegistry::Default();
    // These groups are not part of EnsureRegistered, so they are added here with the same check by
    // one type name.
    if (!registry.Find("TweenFade")) Orvane::Tween::RegisterTweenComponents(registry);
    if (!registry.Find("AlertManager")) Orvane::UI::RegisterUiComponents(registry, Engine::MethodRegistry::Default());
    if (!registry.Find("PuzzleEntity")) Orvane::Puzzle::RegisterPuzzleComponents(registry, Engine::MethodRegistry::Default());
    // Each file name is also the m_prefabName used in the scene data below, which is how a place
    // finds its template. Every place gets a show fade to 1 and a hide fade to 0.
    for (const char* name : {"Hall", "Desk", "Cellar"})
      temp.Write(std::string("content/templates/places/") + name + ".json",
                 std::string(R"({"name": ")") + name + R"(", "components": [{"type": "CanvasGroup"}, {"type": "PuzzleEntity"}, )" +
                     Fade("puzshow", 1) + ", " + Fade("puzhide", 0) + "]}");
    // Only the hall is always accessible. The last test depends on this difference to see the hall
    // return and the solved desk stay away.
    Authored("e1.txt", R"({"m_sceneId": "e1", "m_puzzleEntitiesData": [
        {"m_id": "e1_hall", "m_isAlwaysAccessible": true, "m_prefabName": "Hall"},
        {"m_id": "e1_desk", "m_prefabName": "Desk"}]})");
    Authored("e2.txt", R"({"m_sceneId": "e2", "m_puzzleEntitiesData": [
        {"m_id": "e2_cellar", "m_prefabName": "Cellar"}]})");
  }
  ~SceneFlow() override {
    // The flow was started with a reference to starter, and starter is declared after run, so it
    // is destroyed first. Clearing the world here removes the flow while everything it refers to
    // still exists. A test that never called StartFlow has no run to clear.
    if (run) run->world.Clear();
  }

  // `fades`: the containers cross-fade; without, a move switches them at once.
  void StartFlow(bool fades = true) {
    // The loaders must be in place before the flow asks the resources for a place template.
    Engine::RegisterAssetLoaders(resources);
    run = Start();
    Engine::World& world = run->world;
    Engine::SceneObject* places = world.CreateObject("Places");
    Engine::DocumentLoader loader(world);
    // The text starts with a comma because it is appended after the last component in the list.
    // Without fades it is empty and the JSON stays valid.
    const std::string tweens = fades ? ", " + Fade("puzcontainershow", 1) + ", " + Fade("puzcontainerhide", 0) : "";
    for (const char* name : {"A", "B"}) {
      // A is created before B under the same parent, so B has sibling index 1.
      loader.InstantiateText(std::string(R"({"name": ")") + name + R"(", "components": [{"type": "CanvasGroup"},
          {"type": "PuzzleEntityContainer"})" + tweens + "]}",
                             "container", places);
    }
    a = places->Find("A")->GetComponent<PuzzleEntityContainer>();
    b = places->Find("B")->GetComponent<PuzzleEntityContainer>();
    flow = world.CreateObject("Flow")->AddComponent<PCPuzzleController>();
    // The template path and the containers must be set before Start, which builds the first place
    // into A.
    flow->m_puzzleTemplatePath = "templates/places";
    flow->m_puzzleContainers = {a, b};
    flow->Start(starter, run->persisters, nullptr);
  }
  // Each frame is 0.05 seconds, so a fade of 0.2 needs about 4 of them. The usual Frames(6) covers
  // 0.3 seconds and leaves room for rounding and for the clean-up after the fade.
  void Frames(int n) {
    for (int i = 0; i < n; ++i) {
      flow->UpdateSubGameController(0.05f);
      run->world.EndFrame();
    }
  }
};

TEST_F(SceneFlow, StartsInTheFirstPlaceWithTheSecondContainerAsleep) {
  StartFlow();
  EXPECT_TRUE(a->GetSceneObject()->IsActiveSelf());
  EXPECT_FALSE(b->GetSceneObject()->IsActiveSelf());
  ASSERT_NE(a->ShowingPuzzleEntity(), nullptr);
  EXPECT_EQ(a->ShowingPuzzleEntity()->GetSceneObject()->GetName(), "Hall");
  // The desk is built together with the hall, although only the hall is showing.
  EXPECT_NE(a->GetPuzzleEntity("e1_desk"), nullptr);
  EXPECT_TRUE(flow->IsBusy());  // the first place fades in
  Frames(6);
  EXPECT_FALSE(flow->IsBusy());
}

TEST_F(SceneFlow, AMoveSavesBothPlacesCrossFadesAndEmptiesTheOldContainer) {
  StartFlow();
  Frames(6);
  // The save and the switch of the current container happen inside this call; only the fades and
  // the emptying of the old container are left for later updates.
  ASSERT_TRUE(flow->SetNextScene("e2"));
  // Saved at once: the new current place is on disk before a frame has passed.
  EXPECT_EQ(Data("progressdata.txt"), R"({"m_currentScene":"e2"})");
  EXPECT_EQ(flow->CurrentContainer(), b);
  EXPECT_TRUE(b->GetSceneObject()->IsActiveSelf());
  EXPECT_EQ(b->GetSceneObject()->GetSiblingIndex(), 1);
  EXPECT_NE(b->GetPuzzleEntity("e2_cellar"), nullptr);
  EXPECT_TRUE(flow->IsBusy());
  // The refusal must also leave the files alone, so the progress is read again below and still
  // names e2.
  EXPECT_FALSE(flow->SetNextScene("e1")) << "a second move while the first plays";
  EXPECT_EQ(Data("progressdata.txt"), R"({"m_currentScene":"e2"})");

  // Once the fades have run out, A is put to sleep and its entities are removed, which makes it
  // free for the next move.
  Frames(6);
  EXPECT_FALSE(flow->IsBusy());
  EXPECT_FALSE(a->GetSceneObject()->IsActiveSelf());
  EXPECT_TRUE(a->PuzzleEntities().empty());
  EXPECT_FALSE(flow->ShouldFlush());

  // And back again: the containers take turns.
  ASSERT_TRUE(flow->SetNextScene("e1"));
  // A is reused for e1, and the hall found in it is a newly built one, since the container was
  // empty a moment ago.
  EXPECT_EQ(flow->CurrentContainer(), a);
  EXPECT_NE(a->GetPuzzleEntity("e1_hall"), nullptr);
}

TEST_F(SceneFlow, TwoRequestsInOneFrameMoveOnceThroughTheEntity) {
  StartFlow();
  Frames(6);
  auto* hall = a->GetPuzzleEntity("e1_hall");
  ASSERT_NE(hall, nullptr);
  // The request travels as an event from the entity to the flow, not by a direct call. The first
  // one starts the move to e2, so the second is refused. The hall can still send it because A is
  // not emptied before a later update.
  hall->BroadcastPuzzleEntityEvent(NextSceneEv("e2"));
  hall->BroadcastPuzzleEntityEvent(NextSceneEv("e1"));
  EXPECT_EQ(flow->CurrentContainer(), b);
  EXPECT_EQ(Data("progressdata.txt"), R"({"m_currentScene":"e2"})");
}

// Without fades nothing plays, yet the move is under way until the container left is emptied on the
// next update: a second move before then would build into the container that still holds the old place.
TEST_F(SceneFlow, WithoutFadesASecondMoveBeforeTheNextUpdateIsRefused) {
  StartFlow(/*fades=*/false);
  // One update is enough to finish the start when no fade plays, so the flow is idle before the
  // move is tried.
  Frames(1);
  ASSERT_FALSE(flow->IsBusy());
  ASSERT_TRUE(flow->SetNextScene("e2"));
  EXPECT_TRUE(flow->IsBusy());
  EXPECT_FALSE(flow->SetNextScene("e1")) << "a second move in the same frame";
  EXPECT_EQ(Data("progressdata.txt"), R"({"m_currentScene":"e2"})");
  EXPECT_EQ(flow->CurrentContainer(), b);
  // The two are the hall and the desk, still waiting to be removed. Had the second request been
  // accepted, e1 would have been built into A on top of them.
  EXPECT_EQ(a->PuzzleEntities().size(), 2u) << "the place left, not built again";

  // This single update empties A and ends the move; B must still hold just the cellar, untouched
  // by the refused request.
  Frames(1);
  EXPECT_FALSE(flow->IsBusy());
  EXPECT_TRUE(a->PuzzleEntities().empty());
  EXPECT_FALSE(a->GetSceneObject()->IsActiveSelf());
  ASSERT_EQ(b->PuzzleEntities().size(), 1u);
  EXPECT_NE(b->GetPuzzleEntity("e2_cellar"), nullptr);

  // Once emptied, the next move goes ahead.
  ASSERT_TRUE(flow->SetNextScene("e1"));
  EXPECT_EQ(flow->CurrentContainer(), a);
  EXPECT_NE(a->GetPuzzleEntity("e1_hall"), nullptr);
}

TEST_F(SceneFlow, AnIdThatNamesNoPlaceIsRefusedAndNothingIsSaved) {
  StartFlow();
  Frames(6);
  // The text is taken before the request and compared afterwards, so the test does not depend on
  // what the start itself had written.
  const std::string before = Data("progressdata.txt");
  EXPECT_FALSE(flow->SetNextScene("nope"));
  EXPECT_EQ(Data("progressdata.txt"), before);
  EXPECT_EQ(flow->CurrentContainer(), a);
  EXPECT_FALSE(b->GetSceneObject()->IsActiveSelf());
  bool named = false;
  // The error must quote the refused id, so that a wrong id in the data can be traced from the
  // log.
  for (const auto& line : log.Lines()) named |= line.level == Engine::LogLevel::Error && line.text.find("'nope'") != std::string::npos;
  EXPECT_TRUE(named);
}

TEST_F(SceneFlow, APlaceLeftIsBuiltAgainAsItWasSaved) {
  StartFlow();
  Frames(6);
  // The desk is solved while the player is in e1; it is not always accessible.
  a->GetPuzzleEntity("e1_desk")->PuzEntityData().m_hasSolved = true;
  // Leaving e1 writes its state, so the solved mark set in memory above reaches e1.txt without a
  // separate save.
  ASSERT_TRUE(flow->SetNextScene("e2"));
  Frames(6);
  // Only the desk's part of the file is searched for, which keeps the test independent of the
  // other entries.
  EXPECT_NE(Data("e1.txt").find(R"("m_id":"e1_desk","m_isAlwaysAccessible":false,"m_prefabName":"Desk","m_hasSolved":true)"),
            std::string::npos)
      << Data("e1.txt");
  ASSERT_TRUE(flow->SetNextScene("e1"));
  EXPECT_NE(a->GetPuzzleEntity("e1_hall"), nullptr);
  // Both rules meet here: the hall is always accessible and comes back, while the desk is solved
  // and not always accessible, so the lookup gives null.
  EXPECT_EQ(a->GetPuzzleEntity("e1_desk"), nullptr) << "a solved close-up is not built again";
}

}  // namespace
