// The story and puzzle hints in a small game scene: the hint button, the HUD mark, refusals during a
// move, and a puzzle's hint button reaching the puzzle hint screen through the scene's presenter.
#include <gtest/gtest.h>

#include <string>

#include "engine/content/ComponentRegistry.h"
#include "engine/content/MethodRegistry.h"
#include "engine/ui/Label.h"
#include "orvane/core/ISceneController.h"
#include "orvane/puzzle/IPuzzleHintSource.h"
#include "pointclick/hints/HintComponents.h"
#include "pointclick/hints/HintController.h"
#include "pointclick/hints/HintImage.h"
#include "pointclick/hints/HintPersister.h"
#include "pointclick/hints/HintPuzzleController.h"
#include "pointclick/hints/HintView.h"
#include "tests/pointclick/game/GameSceneFixture.h"

namespace HintSceneTest {

// The scene's puzzle hint presenter as the main controller hands it out: its HintPuzzleController.
class MainHintSource : public Engine::Component,
                       public Orvane::Core::ISceneController,
                       public Orvane::Puzzle::IPuzzleHintSource {
 public:
  // Empty because the component has no fields to be filled from the scene text.
  template <class F>
  static void Describe(F&) {}
  // Keeps the starter instead of looking up the controller at once; the lookup waits until a
  // presenter is asked for.
  void InitSceneController(Orvane::Core::ISceneStarter& starter) override { m_starter = &starter; }
  void StartSceneController(Orvane::Core::ISceneStarter&) override {}
  void UpdateSceneController(float) override {}
  // Goes from the starter to the main controller and from there to its HintPuzzleController,
  // afresh on each call. The result is null before InitSceneController has run or when the scene
  // has no main controller.
  Orvane::Puzzle::IPuzzleHintPresenter* GetPuzzleHintPresenter() override {
    auto* main = m_starter ? m_starter->GetController<Orvane::PointClick::PCGameMainController>() : nullptr;
    return main ? main->GetSubController<Orvane::PointClick::HintPuzzleController>() : nullptr;
  }

 private:
  // Not owned; null until InitSceneController.
  Orvane::Core::ISceneStarter* m_starter = nullptr;
};

}  // namespace HintSceneTest

namespace {

using namespace GameSceneTest;
using Orvane::PointClick::HintController;
using Orvane::PointClick::HintImage;
using Orvane::PointClick::HintPersister;
using Orvane::PointClick::HintPuzzleController;
using Orvane::PointClick::HintView;
using Orvane::UI::ViewState;

// The default registries outlive a single test while the fixture is built anew for each one, so
// types are registered only if not yet found. HintController stands for the whole set that
// RegisterHintComponents adds.
void RegisterHintTypes() {
  Engine::ComponentRegistry& registry = Engine::ComponentRegistry::Default();
  if (!registry.Find("HintController"))
    Orvane::PointClick::RegisterHintComponents(registry, Engine::MethodRegistry::Default());
  if (!registry.Find("HintTestMainHintSource"))
    registry.Register<HintSceneTest::MainHintSource>("HintTestMainHintSource");
}

// A screen like the fixture's, with children of its own.
std::string ScreenWith(const std::string& name, const std::string& id, const std::string& children) {
  // The children text is pasted in unchanged between the brackets, so it must be valid JSON
  // objects separated by commas, or empty. The screen starts inactive and is not the default, so
  // it appears only when asked for; id is the name the screen spy reports.
  return R"({"name": ")" + name + R"(", "active": false, "components": [{"type": "CScreen", "m_data": {"m_viewId": ")" +
         id + R"(", "m_isDefault": false}}, {"type": "CanvasGroup", "alpha": 1.0}, )" + Fade("onshowscreen", 1, 0.1) +
         ", " + Fade("onhidescreen", 0, 0.1) + R"(], "children": [)" + children + "]}";
}

// The game scene with three story hints (hint2 has a picture), the HUD's counter and mark, the
// hint and puzzle hint screens, and a hall clock whose puzzle has a hint.
struct HintScene : GameScene {
  ScreenSpy spy;
  // These pointers stay null until BuildHintGame has found the objects in the loaded scene, which
  // owns them.
  HintController* hints = nullptr;
  HintPuzzleController* puzzleHints = nullptr;
  HintPersister* hintPersister = nullptr;
  HintView* hintView = nullptr;
  Engine::Label* hintText = nullptr;
  Engine::Label* puzzleHintText = nullptr;

  // Writes the content files but builds nothing yet. A test can therefore replace one of them
  // before calling BuildHintGame, as the test without a hint persister does.
  HintScene() {
    RegisterHintTypes();
    AudioTest::WriteWav(temp / "content/audio/sfx/hint_use.wav", 22050);
    temp.Write("content/templates/systems/Locale.json", ReadFixture("puzzle/templates/systems/Locale.json"));
    // The keys hint1 to hint3 are the ids the persister generates from its count of three.
    // hint_none is the text shown when no hint is left, and hint_clock is the key the clock puzzle
    // names.
    temp.Write("content/locale/locale_en.txt",
               R"({"hint1": "Open the gate.", "hint2": "Wind the clock.", "hint3": "Search the cellar.", "hint_none": "All done here.",
                   "hint_clock": "The hands point at the door."})");
    temp.Write("content/templates/systems/Persisters.json", R"({"name": "GamePersisters",
        "components": [{"type": "GamePersisters"}], "children": [
          {"name": "Progress", "components": [{"type": "PCProgressPersister"}]},
          {"name": "Scenes", "components": [{"type": "PCScenePersister"}]},
          {"name": "Hints", "components": [{"type": "HintPersister", "m_hintCount": 3}]}]})");
    // The door to e2 is nested inside the gate, while the door to e3 stands beside it. The move
    // test uses e3, which does not depend on the gate.
    Place("Hall", Entity("Hall", Gate("Gate", "gate", Door("ToCellar", "e2")) + ", " + HintedClock() + ", " +
                                     Door("ToAttic", "e3")));
  }

  // HintLocaleId must match a key of the locale file written in the constructor, as it is looked
  // up there to get the text.
  static std::string HintedClock() {
    return R"({"name": "Clock", "components": [{"type": "Puzzleable", "m_data": {"m_id": "clock"}, "HasHint": true,
               "HintLocaleId": "hint_clock"}, {"type": "PuzzleTestCondition", "m_name": "clock"}]})";
  }

  // Loads the shared system templates, including the persisters file as it stands at this moment.
  // Later changes to that file come too late for the test.
  void BuildHintHost() {
    BuildHost(R"("templates/systems/Audio", "templates/systems/Locale", "templates/systems/Persisters",
                 "templates/systems/Cameras")");
    if (persisters) hintPersister = persisters->GetPersister<HintPersister>();
  }

  // Builds the host first, since the hint controller needs the persisters and locale when the
  // scene starts, then loads the scene, finds its parts and lets it settle. The ASSERT inside
  // leaves this function only, not the calling test.
  void BuildHintGame() {
    BuildHintHost();
    // References are written as an object path from the scene root, with a component type after
    // the colon when a component is meant and no colon when the object itself is. The picture is
    // for hint2 only, so hint1 and hint3 have none.
    const std::string hintScreen = R"({"name": "View", "components": [{"type": "HintView",
          "m_hintText": "Screens/Hint/View/Text:Label", "m_imageGroup": "Screens/Hint/View/Images",
          "m_showImgBtn": "Screens/Hint/View/Reveal"}], "children": [
          {"name": "Text", "components": [{"type": "Label", "text": "authored"}]},
          {"name": "Reveal"},
          {"name": "Images", "children": [
            {"name": "Gears", "components": [{"type": "HintImage", "m_id": "hint2"}]}]}]})";
    const std::string puzzleHintScreen = R"({"name": "View", "components": [{"type": "HintPuzzleView",
          "Text": "Screens/HintPuzzle/View/Text:Label"}], "children": [
          {"name": "Text", "components": [{"type": "Label", "text": "authored"}]}]})";
    // Starts with a comma because it is appended straight after the Flow object in Main's
    // children. Both controllers sit under Main so that the main controller can hand them out as
    // its sub-controllers.
    const std::string parts = R"(,
          {"name": "Hints", "components": [{"type": "HintController", "m_hintView": "Screens/Hint/View:HintView",
            "m_txtHint": "Screens/Main/Hud/Count:Label", "m_infinite": "Screens/Main/Hud/Unlimited",
            "m_onUseSound": {"m_sfxName": "hint_use"}}]},
          {"name": "PuzzleHints", "components": [{"type": "HintPuzzleController",
            "View": "Screens/HintPuzzle/View:HintPuzzleView"}]})";
    // HintSource is listed among the scene controllers because it gets its starter through
    // InitSceneController. The HUD is authored in the opposite state to the one expected, counter
    // visible and unlimited mark hidden, so the HUD test shows that the controller swapped them.
    const std::string text =
        R"({"name": "Game", "components": [{"type": "SceneStarter",
              "m_sceneControllerObjs": ["ScreenControl", "HintSource", "Main"]}],
            "children": [
              {"name": "ScreenControl", "components": [{"type": "CScreenManager", "m_viewComponents":
                ["Screens/Main:CScreen", "Screens/Hint:CScreen", "Screens/HintPuzzle:CScreen"]}]},
              {"name": "HintSource", "components": [{"type": "HintTestMainHintSource"}]},
              {"name": "Main", "components": [{"type": "PCGameMainController"}], "children": [
                {"name": "Switcher", "components": [{"type": "PCGameScreenController", "m_onTapSound": {"m_sfxName": "tap"}}]},
                {"name": "Flow", "components": [{"type": "PCPuzzleController", "m_puzzleTemplatePath": "templates/places",
                  "m_puzzleContainers": ["Places/A:PuzzleEntityContainer", "Places/B:PuzzleEntityContainer"]}]})" +
        parts + R"(]},
              {"name": "Places", "children": [)" +
        Container("A") + ", " + Container("B") + R"(]},
              {"name": "Screens", "children": [
                {"name": "Main", "components": [{"type": "CScreen", "m_data": {"m_viewId": "main", "m_isDefault": true}},
                  {"type": "CanvasGroup", "alpha": 1.0}, )" +
        Fade("onshowscreen", 1, 0.1) + ", " + Fade("onhidescreen", 0, 0.1) + R"(], "children": [
                  {"name": "Hud", "children": [
                    {"name": "Count", "components": [{"type": "Label", "text": "3"}]},
                    {"name": "Unlimited", "active": false}]}]}, )" +
        ScreenWith("Hint", "hint", hintScreen) + ", " + ScreenWith("HintPuzzle", "hintpuzzle", puzzleHintScreen) +
        "]}]}";
    game = Engine::DocumentLoader(world).InstantiateText(text, "scenes/Game");
    ASSERT_NE(game, nullptr);
    FindGameParts();
    if (SceneObject* object = world.Find("Game/Main/Hints")) hints = object->GetComponent<HintController>();
    if (SceneObject* object = world.Find("Game/Main/PuzzleHints"))
      puzzleHints = object->GetComponent<HintPuzzleController>();
    hintView = world.Find("Game/Screens/Hint/View")->GetComponent<HintView>();
    hintText = world.Find("Game/Screens/Hint/View/Text")->GetComponent<Engine::Label>();
    puzzleHintText = world.Find("Game/Screens/HintPuzzle/View/Text")->GetComponent<Engine::Label>();
    // Runs the start-up and the opening transitions to their end, so tests begin with an idle
    // game.
    Frame();
    FramesUntilIdle();
    Frame(4);
    // Added last, so the spy records nothing from start-up and whatever it saw was caused by the
    // test.
    screenManager->AddScreenListener(spy);
  }
  // Paths are given without the leading Game, as in the scene's own references.
  SceneObject* Object(const std::string& path) const { return world.Find("Game/" + path); }
};

TEST_F(HintScene, TheHudShowsTheUnlimitedMarkInPlaceOfTheCounter) {
  BuildHintGame();
  ASSERT_NE(hints, nullptr);
  // IsActiveSelf reads the object's own flag, whatever the state of the screen above it. This lets
  // tests check children of screens that are hidden.
  EXPECT_FALSE(Object("Screens/Main/Hud/Count")->IsActiveSelf());
  EXPECT_TRUE(Object("Screens/Main/Hud/Unlimited")->IsActiveSelf());
  EXPECT_EQ(hints->CurHint(), HintController::UnlimitedHints);
}

TEST_F(HintScene, StartingClearsBothViewsAndHidesTheHintPictures) {
  BuildHintGame();
  // Both labels were authored with text, so an empty string shows that start-up cleared them.
  EXPECT_EQ(hintText->GetText(), "");
  EXPECT_EQ(puzzleHintText->GetText(), "");
  EXPECT_FALSE(Object("Screens/Hint/View/Images/Gears")->IsActiveSelf());
}

TEST_F(HintScene, TheHintButtonShowsTheFirstHintLeftWithItsSoundOnTheHintScreen) {
  BuildHintGame();
  // The controller takes the first id left, hint1, looks up its text, passes both to the view,
  // plays the sound and opens the screen.
  hints->ShowView();
  Frame();
  EXPECT_TRUE(spy.Saw("hint", ViewState::WillAppear));
  EXPECT_EQ(Plays("hint_use"), 1);
  EXPECT_EQ(hintText->GetText(), "Open the gate.");
  EXPECT_FALSE(Object("Screens/Hint/View/Reveal")->IsActiveSelf()) << "hint1 has no picture";

  // The gate's hint is passed once the gate begins to be solved; the clock's hint, with its
  // picture, is next.
  EXPECT_TRUE(hints->RemoveHint("hint1"));
  // The id is already gone, so a second removal reports false and leaves hint2 current.
  EXPECT_FALSE(hints->RemoveHint("hint1"));
  // Goes back to the game screen and waits for the change to finish, so the second request starts
  // from an idle game.
  screens->ShowGame();
  FramesUntilIdle();
  hints->ShowView();
  Frame();
  EXPECT_EQ(hintText->GetText(), "Wind the clock.");
  EXPECT_TRUE(Object("Screens/Hint/View/Reveal")->IsActiveSelf());
  // Calls the tap handler directly; no pointer input is involved.
  hintView->OnTapShowImage();
  EXPECT_TRUE(Object("Screens/Hint/View/Images/Gears")->IsActiveSelf());
  EXPECT_FALSE(Object("Screens/Hint/View/Reveal")->IsActiveSelf());
  EXPECT_EQ(hintPersister->LastHintUsed(), "") << "showing a hint does not change the saved last-used id";
}

TEST_F(HintScene, AskingForAHintDuringAMoveDoesNothingAndIsSilent) {
  BuildHintGame();
  // Starts the move to e3. No frame runs before the next line, so the request arrives while the
  // move is still under way.
  ASSERT_TRUE(flow->SetNextScene("e3"));
  hints->ShowView();
  Frame();
  EXPECT_EQ(Plays("hint_use"), 0);
  EXPECT_FALSE(spy.Saw("hint", ViewState::WillAppear));
  EXPECT_EQ(hintText->GetText(), "");

  FramesUntilIdle();
  // The same call works once the move is over, so a refusal neither blocks later requests nor has
  // to be undone.
  hints->ShowView();
  Frame();
  EXPECT_TRUE(spy.Saw("hint", ViewState::WillAppear));
}

TEST_F(HintScene, WithEveryHintPassedTheScreenSaysThereIsNothingMoreToTell) {
  BuildHintGame();
  // Removing the ids in list order empties the list. The view then gets the hint_none text, and
  // with no picture to offer the reveal button is hidden.
  for (const char* id : {"hint1", "hint2", "hint3"}) ASSERT_TRUE(hints->RemoveHint(id));
  hints->ShowView();
  Frame();
  EXPECT_TRUE(spy.Saw("hint", ViewState::WillAppear));
  EXPECT_EQ(hintText->GetText(), "All done here.");
  EXPECT_FALSE(Object("Screens/Hint/View/Reveal")->IsActiveSelf());
}

TEST_F(HintScene, APuzzlesHintButtonShowsItsTextOnThePuzzleHintScreen) {
  BuildHintGame();
  Puzzleable* clock = PuzzleableAt("Hall/Clock");
  ASSERT_NE(clock, nullptr);
  // The puzzle asks the scene's hint source for a presenter, which leads to HintPuzzleController.
  // That one fills its own label and opens the hintpuzzle screen.
  clock->ShowHint();
  Frame();
  EXPECT_EQ(puzzleHintText->GetText(), "The hands point at the door.");
  EXPECT_TRUE(spy.Saw("hintpuzzle", ViewState::WillAppear));
  // Puzzle hints have their own sound, separate from the hint_use sound of story hints.
  EXPECT_EQ(Plays("page_turn"), 1);
  EXPECT_EQ(hintText->GetText(), "") << "the story hint screen is left alone";
}

TEST_F(HintScene, WithoutAHintPersisterTheButtonOpensTheScreenWithNoHint) {
  // Replaces the constructor's template with one lacking the Hints child. It must be written
  // before BuildHintGame, which loads it.
  temp.Write("content/templates/systems/Persisters.json", R"({"name": "GamePersisters",
      "components": [{"type": "GamePersisters"}], "children": [
        {"name": "Progress", "components": [{"type": "PCProgressPersister"}]},
        {"name": "Scenes", "components": [{"type": "PCScenePersister"}]}]})");
  BuildHintGame();
  EXPECT_TRUE(HasError("HintController: no HintPersister")) << LogText();
  // With no list to remove from, the answer is false, as for an unknown id.
  EXPECT_FALSE(hints->RemoveHint("hint1"));
  hints->ShowView();
  Frame();
  EXPECT_TRUE(spy.Saw("hint", ViewState::WillAppear));
  // The missing persister is treated like an empty list: the sound still plays, the screen still
  // opens and the hint_none text is shown.
  EXPECT_EQ(Plays("hint_use"), 1);
  EXPECT_EQ(hintText->GetText(), "All done here.");
}

}  // namespace
