// The scene flow in a built game scene: the first place, a move with its saves and its cross-fade,
// refused moves (a move under way, a place that does not exist), going back, and the doors.
#include <gtest/gtest.h>

#include <string>

#include "engine/content/Fields.h"
#include "pointclick/game/NextSceneEv.h"
#include "engine/ui/CanvasGroup.h"
#include "tests/pointclick/game/GameSceneFixture.h"

using namespace GameSceneTest;
using Orvane::PointClick::NextSceneEv;

namespace {

Engine::Json Parse(const std::string& text) { return Engine::Json::parse(text); }
bool SavedSolved(const std::string& fileText, size_t entity, size_t puzzleable) {
  return Parse(fileText)["m_puzzleEntitiesData"][entity]["m_puzzleables"][puzzleable]["m_hasSolved"].get<bool>();
}

TEST_F(GameScene, StartBuildsTheCurrentPlaceIntoTheFirstContainer) {
  struct Case {
    const char* name;
    const char* savedProgress;  // null: a first run
    Lines built;
    std::string error;
  };
  const Case cases[] = {
      {"first run", nullptr, {"hall", "study"}, ""},
      {"saved place", R"({"m_currentScene":"e2"})", {"cellar"}, ""},
      {"saved place that does not exist", R"({"m_currentScene":"gone"})", {"hall", "study"}, "gone"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    world.Clear();
    Orvane::Core::OrvaneEngine::ResetInstanceForTests();
    host = nullptr;
    log.Clear();
    std::filesystem::remove_all(temp / "data");
    if (c.savedProgress) Saved("progressdata.txt", c.savedProgress);
    BuildGame();
    EXPECT_EQ(flow->CurrentContainerIndex(), 0);
    EXPECT_EQ(flow->CurrentContainer(), containerA);
    EXPECT_TRUE(containerA->GetSceneObject()->IsActiveSelf());
    EXPECT_FALSE(containerB->GetSceneObject()->IsActiveSelf());
    EXPECT_EQ(Ids(containerA), c.built);
    EXPECT_EQ(Shown(containerA), c.built.front());
    EXPECT_TRUE(Ids(containerB).empty());
    // The first place fades in; the screens wait for it.
    EXPECT_TRUE(flow->IsBusy());
    EXPECT_GT(FramesUntilIdle(), 0);
    if (c.error.empty()) EXPECT_FALSE(HasError("PCPuzzleController")) << LogText();
    else EXPECT_TRUE(HasError(c.error)) << LogText();
  }
}

TEST_F(GameScene, MoveSavesThePlaceLeftThenTheNewCurrentPlace) {
  BuildGame();
  FramesUntilIdle();
  ASSERT_FALSE(SavedSolved(Data("e1.txt"), 0, 0));
  // Solved in memory only, as a puzzle's solve leaves it until the next save.
  scenes->GetPuzzleableData("e1", "gate")->m_hasSolved = true;
  ASSERT_TRUE(flow->SetNextScene("e2"));
  // The first save, made while e1 was still current, wrote what the player did there.
  EXPECT_TRUE(SavedSolved(Data("e1.txt"), 0, 0));
  EXPECT_EQ(Parse(Data("progressdata.txt"))["m_currentScene"], "e2");
  EXPECT_EQ(progress->CurrentScene(), "e2");
  EXPECT_EQ(scenes->GetCurrentSceneId(), "e2");
}

TEST_F(GameScene, MoveBuildsTheNewPlaceOnTopAndFlushesTheOldOneOnceTheFadesEnd) {
  BuildGame();
  FramesUntilIdle();
  Engine::Ref<SceneObject> hall(containerA->GetPuzzleEntity("hall")->GetSceneObject());
  SceneObject* places = containerA->GetSceneObject()->GetParent();
  ASSERT_EQ(containerA->GetSceneObject()->GetSiblingIndex(), 0);

  ASSERT_TRUE(flow->SetNextScene("e2"));
  EXPECT_EQ(flow->CurrentContainerIndex(), 1);
  EXPECT_EQ(flow->CurrentContainer(), containerB);
  EXPECT_TRUE(containerB->GetSceneObject()->IsActiveSelf());
  EXPECT_EQ(containerB->GetSceneObject()->GetSiblingIndex(), static_cast<int>(places->GetChildCount()) - 1);
  // Built in the same frame as the switch.
  EXPECT_EQ(Ids(containerB), Lines{"cellar"});
  EXPECT_EQ(Shown(containerB), "cellar");
  EXPECT_TRUE(flow->IsBusy());
  EXPECT_TRUE(flow->ShouldFlush());

  // The old place stays, fading out, until the first frame in which no fade plays.
  bool flushed = false;
  for (int frame = 0; frame < 40 && !flushed; ++frame) {
    const bool wasPlaying = flow->Tweener().IsPlaying();
    ASSERT_TRUE(wasPlaying) << "the fades ended without a flush";
    ASSERT_EQ(Ids(containerA), (Lines{"hall", "study"})) << "flushed while a fade played, frame " << frame;
    Frame();
    flushed = !flow->Tweener().IsPlaying();
  }
  ASSERT_TRUE(flushed);
  EXPECT_TRUE(Ids(containerA).empty());
  EXPECT_EQ(containerA->ShowingPuzzleEntity(), nullptr);
  EXPECT_FALSE(containerA->GetSceneObject()->IsActiveSelf());
  EXPECT_FALSE(flow->ShouldFlush());
  EXPECT_FALSE(flow->IsBusy());
  EXPECT_EQ(hall.Get(), nullptr) << "the old place's entities are destroyed";
  EXPECT_EQ(Ids(containerB), Lines{"cellar"});
}

// The game's containers hold the place left whole while the new one fades in over it. That is drawn
// the other way round: the new place stands whole beneath and the place left, holding still, fades
// out over it at the opacity the new one has yet to gain; taps pass through it to the new place.
TEST_F(GameScene, ACrossFadeOverAPlaceHeldWholeFadesThePlaceLeftOverTheNewOne) {
  containerHideAlpha = 1;
  BuildGame();
  FramesUntilIdle();
  auto group = [](PuzzleEntityContainer* c) { return c->GetSceneObject()->GetComponent<Engine::CanvasGroup>(); };
  ASSERT_TRUE(flow->SetNextScene("e2"));
  EXPECT_EQ(containerA->GetSceneObject()->GetSiblingIndex(), 1) << "the place left is drawn on top";
  EXPECT_FLOAT_EQ(group(containerA)->m_alpha, 1.0f);
  EXPECT_FLOAT_EQ(group(containerB)->m_alpha, 1.0f);
  EXPECT_FALSE(group(containerA)->m_blocksRaycasts);
  EXPECT_TRUE(group(containerA)->m_holdStill);
  float last = 1.0f;
  int frames = 0;
  while (flow->Tweener().IsPlaying() && frames < 60) {
    Frame();
    ++frames;
    EXPECT_FLOAT_EQ(group(containerB)->m_alpha, 1.0f) << "frame " << frames;
    if (!containerA->GetSceneObject()->IsActiveSelf()) break;
    EXPECT_LE(group(containerA)->m_alpha, last) << "frame " << frames;
    last = group(containerA)->m_alpha;
  }
  EXPECT_LT(last, 0.5f) << "the place left faded out";
  FramesUntilIdle();
  EXPECT_FALSE(containerA->GetSceneObject()->IsActiveSelf());
  EXPECT_TRUE(group(containerA)->m_blocksRaycasts);
  EXPECT_FALSE(group(containerA)->m_holdStill);
  EXPECT_EQ(containerB->GetSceneObject()->GetSiblingIndex(), 1) << "the current place on top once the fade ends";
  EXPECT_EQ(Ids(containerB), Lines{"cellar"});

  // And back: the containers take turns the same way.
  ASSERT_TRUE(flow->SetNextScene("e1"));
  EXPECT_EQ(containerB->GetSceneObject()->GetSiblingIndex(), 1);
  EXPECT_FLOAT_EQ(group(containerA)->m_alpha, 1.0f);
  FramesUntilIdle();
  EXPECT_EQ(containerA->GetSceneObject()->GetSiblingIndex(), 1);
  EXPECT_FLOAT_EQ(group(containerA)->m_alpha, 1.0f);
}

TEST_F(GameScene, SecondMoveInTheSameFrameIsRefused) {
  struct Case {
    const char* name;
    void (*send)(GameScene&);
  };
  const Case cases[] = {
      {"entity broadcasts",
       [](GameScene& f) {
         PuzzleEntity* hall = f.containerA->GetPuzzleEntity("hall");
         hall->BroadcastPuzzleEntityEvent(NextSceneEv("e3"));
         hall->BroadcastPuzzleEntityEvent(NextSceneEv("e2"));
       }},
      {"door taps",
       [](GameScene& f) {
         SceneObject* attic = f.containerA->GetSceneObject()->Find("Hall/ToAttic");
         PuzzleTest::Tap(attic);
         PuzzleTest::Tap(attic);
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    world.Clear();
    Orvane::Core::OrvaneEngine::ResetInstanceForTests();
    host = nullptr;
    std::filesystem::remove_all(temp / "data");
    BuildGame();
    FramesUntilIdle();
    c.send(*this);
    EXPECT_EQ(progress->CurrentScene(), "e3");
    EXPECT_EQ(Parse(Data("progressdata.txt"))["m_currentScene"], "e3");
    EXPECT_EQ(flow->CurrentContainerIndex(), 1);
    EXPECT_EQ(Ids(containerB), Lines{"attic"});
    FramesUntilIdle();
    EXPECT_EQ(flow->CurrentContainerIndex(), 1) << "a refused move is dropped, not queued";
    EXPECT_EQ(progress->CurrentScene(), "e3");
  }
}

TEST_F(GameScene, PlaceThatDoesNotExistIsRefusedAndNothingIsSaved) {
  BuildGame();
  FramesUntilIdle();
  const std::string progressBefore = Data("progressdata.txt");
  const std::string e1Before = Data("e1.txt");
  scenes->GetPuzzleableData("e1", "gate")->m_hasSolved = true;  // unsaved work stays unsaved
  inventory->SetShowing(true);

  EXPECT_FALSE(flow->SetNextScene("nope"));
  PuzzleTest::Tap(InPlace("Hall/Broken"));
  Frame();

  EXPECT_EQ(flow->CurrentContainerIndex(), 0);
  EXPECT_TRUE(containerA->GetSceneObject()->IsActiveSelf());
  EXPECT_FALSE(containerB->GetSceneObject()->IsActiveSelf());
  EXPECT_EQ(Ids(containerA), (Lines{"hall", "study"}));
  EXPECT_TRUE(Ids(containerB).empty());
  EXPECT_FALSE(flow->IsBusy());
  EXPECT_TRUE(inventory->IsShowing()) << "nothing is hidden";
  EXPECT_EQ(progress->CurrentScene(), "");
  EXPECT_EQ(Data("progressdata.txt"), progressBefore);
  EXPECT_EQ(Data("e1.txt"), e1Before);
  EXPECT_TRUE(HasError("'nope'")) << LogText();
}

TEST_F(GameScene, GoingBackRebuildsThePlaceAsSaved) {
  BuildGame();
  FramesUntilIdle();
  Solve("Hall/Gate");
  PuzzleTest::Tap(InPlace("Hall/Gate/ToCellar"));
  ASSERT_EQ(progress->CurrentScene(), "e2");
  FramesUntilIdle();
  PuzzleTest::Tap(InPlace("Cellar/Back"));
  ASSERT_EQ(progress->CurrentScene(), "e1");
  FramesUntilIdle();

  EXPECT_EQ(flow->CurrentContainer(), containerA);
  EXPECT_EQ(Ids(containerA), (Lines{"hall", "study"}));
  EXPECT_TRUE(PuzzleableAt("Hall/Gate")->HasSolved());
  EXPECT_FALSE(PuzzleableAt("Hall/Clock")->HasSolved());
  EXPECT_TRUE(Ids(containerB).empty());
}

TEST_F(GameScene, PlaceWhoseEntitiesAreAllSolvedBuildsNothing) {
  Saved("e3.txt", R"({"m_sceneId":"e3","m_puzzleEntitiesData":[{"m_id":"attic","m_isAlwaysAccessible":false,)"
                  R"("m_prefabName":"Attic","m_hasSolved":true,"m_puzzleables":[{"m_id":"trunk","m_hasSolved":true,"tags":[]}]}]})");
  BuildGame();
  FramesUntilIdle();
  ASSERT_TRUE(flow->SetNextScene("e3"));
  FramesUntilIdle();
  EXPECT_EQ(flow->CurrentContainer(), containerB);
  EXPECT_TRUE(Ids(containerB).empty());
  EXPECT_EQ(Shown(containerB), "");
  EXPECT_EQ(progress->CurrentScene(), "e3");
}

TEST_F(GameScene, DoorBelowAPuzzleableOpensOnlyOnceItIsSolvedAndTheEntityIsIdle) {
  BuildGame();
  FramesUntilIdle();

  PuzzleTest::Tap(InPlace("Hall/Gate/ToCellar"));
  EXPECT_EQ(PuzzleTest::JournalCount("gateobs.Unsolved"), 1) << "the locked gate shows its failed attempt";
  EXPECT_EQ(flow->CurrentContainerIndex(), 0);
  EXPECT_EQ(progress->CurrentScene(), "");

  Solve("Hall/Gate");
  Puzzleable* clock = PuzzleableAt("Hall/Clock");
  clock->SetIsBusy(true);  // the entity is busy
  PuzzleTest::Tap(InPlace("Hall/Gate/ToCellar"));
  EXPECT_EQ(flow->CurrentContainerIndex(), 0) << "refused while the entity is busy";
  EXPECT_EQ(PuzzleTest::JournalCount("gateobs.Unsolved"), 1);

  clock->SetIsBusy(false);
  PuzzleTest::Tap(InPlace("Hall/Gate/ToCellar"));
  EXPECT_EQ(flow->CurrentContainerIndex(), 1);
  EXPECT_EQ(progress->CurrentScene(), "e2");
  EXPECT_EQ(Ids(containerB), Lines{"cellar"});
}

TEST_F(GameScene, PlayBlockerWaitsForTheNamedEntityOfAnotherPlace) {
  BuildGame();
  FramesUntilIdle();
  Puzzleable* safe = dynamic_cast<Puzzleable*>(containerA->GetPuzzleEntity("study")->GetPuzzleable("safe"));
  ASSERT_NE(safe, nullptr);
  EXPECT_FALSE(safe->CanPlay());
  scenes->GetPuzzleEntityData("e2", "cellar")->m_hasSolved = true;
  EXPECT_TRUE(safe->CanPlay()) << "asked afresh at every check, from the live records";
}

TEST_F(GameScene, LeavingTheAppSavesAPuzzleInItsSolvingPhaseAsSolvedAndLetsItFinish) {
  BuildGame();
  FramesUntilIdle();
  Puzzleable* gate = PuzzleableAt("Hall/Gate");
  ASSERT_NE(gate, nullptr);
  // Its last step taken (the condition met), the gate plays its solving out, held by its observer.
  InPlace("Hall/Gate")->GetComponent<PuzzleTest::TestObserver>()->m_holdFrames = 100;
  ConditionAt("Hall/Gate")->m_solved = true;
  Frame(2);
  ASSERT_EQ(gate->State(), Orvane::Puzzle::PuzzleableState::Solving);
  // What a solve has taken (an item used up) is gone by now: the record on disk says solved too.
  world.Suspend();
  EXPECT_TRUE(SavedSolved(Data("e1.txt"), 0, 0));
  EXPECT_FALSE(SavedSolved(Data("e1.txt"), 0, 1)) << "an idle puzzle is saved as it is";
  // In the game the solve goes on as it was.
  EXPECT_FALSE(scenes->GetPuzzleableData("e1", "gate")->m_hasSolved);
  EXPECT_EQ(gate->State(), Orvane::Puzzle::PuzzleableState::Solving);
  InPlace("Hall/Gate")->GetComponent<PuzzleTest::TestObserver>()->m_holdFrames = 0;
  Frame(2);
  EXPECT_TRUE(gate->HasSolved());
}

// Busy is not solving: an object that takes several items is busy while one item's piece moves, with
// the others still to come. Saved as solved, it would come back solved with those items stranded.
TEST_F(GameScene, LeavingTheAppSavesAPuzzleThatIsOnlyBusyAsUnsolved) {
  BuildGame();
  FramesUntilIdle();
  Puzzleable* gate = PuzzleableAt("Hall/Gate");
  ASSERT_NE(gate, nullptr);
  gate->SetIsBusy(true);  // as the object does while a piece moves; its condition is not met
  ASSERT_EQ(gate->State(), Orvane::Puzzle::PuzzleableState::Solving);
  world.Suspend();
  EXPECT_FALSE(SavedSolved(Data("e1.txt"), 0, 0));
  EXPECT_FALSE(scenes->GetPuzzleableData("e1", "gate")->m_hasSolved);
  gate->SetIsBusy(false);
  Frame(2);
  EXPECT_FALSE(gate->HasSolved());
}

}  // namespace
