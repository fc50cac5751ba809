// The slate's crossword through real pointer routing: two words crossing in one slot, each played
// (its tween) once when first spelled and counted as found even after its letters are taken out;
// the slate is solved once both are found, a solved record counts them found and shows them, and a
// word naming a slot of another puzzle leaves the slate inert.
#include "content/BrackmerePuzzleScrabble.h"

#include <gtest/gtest.h>

#include "engine/ui/CanvasGroup.h"
#include "orvane/tween/TweenFade.h"
#include "tests/engine/input/InputFixture.h"
#include "tests/orvane/puzzle/PuzzleTestKit.h"
#include "tests/orvane/puzzle/types/laser/LaserPuzzleFixture.h"

using namespace InputTesting;
using Quenby::Brackmere::BrackmerePuzzleScrabble;
using Quenby::Brackmere::BrackmereScrabbleBlock;
using Quenby::Brackmere::BrackmereScrabblePlace;

namespace {

// Slots 0 1 2 along y 200 wanting A B C; word 0 is slots 0-1 (AB), word 1 slots 1-2 (BC), crossing
// in slot 1. Tiles A B C along y -200. Each word fades its own light in (tweens "ab" and "bc").
struct Crossword : InputWorld {
  void SetUp() override {
    InputWorld::SetUp();
    board = Box(canvas, "board", {0, 0}, {1600, 900}, false);
    puzzle = board->AddComponent<BrackmerePuzzleScrabble>();
    puzzle->m_leeway = 120;
    const char* letters[] = {"A", "B", "C"};
    for (int i = 0; i < 3; ++i) {
      SceneObject* slot = Box(board, std::string("slot") + letters[i], {-200.0f + 200 * i, 200}, {150, 150}, false);
      places[i] = slot->AddComponent<BrackmereScrabblePlace>();
      places[i]->m_correctLetter = letters[i];
      tiles[i] = Box(board, std::string("tile") + letters[i], {-200.0f + 200 * i, -200}, {150, 150});
      tiles[i]->AddComponent<BrackmereScrabbleBlock>()->m_letter = letters[i];
    }
    lights[0] = Light("ab");
    lights[1] = Light("bc");
    puzzle->m_tweenObj = {lights[0]->GetSceneObject(), lights[1]->GetSceneObject()};
    puzzle->m_wordPlaces.resize(2);
    puzzle->m_wordPlaces[0].m_scrabblePlaces = {places[0], places[1]};
    puzzle->m_wordPlaces[0].m_onCorrectTweenId = "ab";
    puzzle->m_wordPlaces[1].m_scrabblePlaces = {places[1], places[2]};
    puzzle->m_wordPlaces[1].m_onCorrectTweenId = "bc";
    Layout();
  }
  Engine::CanvasGroup* Light(const std::string& id) {
    SceneObject* o = Box(canvas, "light_" + id, {0, 400}, {50, 50}, false);
    auto* group = o->AddComponent<Engine::CanvasGroup>();
    group->m_alpha = 0;
    auto* fade = o->AddComponent<Orvane::Tween::TweenFade>();
    fade->m_tweenData.m_id = id;
    fade->m_type = Orvane::Tween::TargetType::Group;
    fade->m_fadeData = {Orvane::Tween::FadeData(1.0f, 0.1f, Orvane::Tween::Easing::Linear, 0.0f)};
    return group;
  }
  void Start() {
    puzzle->StartVariant(starter, puzzleable);
    Layout();
  }
  void Place(int tile, int slot) {
    const Vec2 from = tiles[tile]->GetRect()->GetAnchoredPosition();
    const Vec2 to = slot < 0 ? Vec2{-200.0f + 200 * tile, -200} : Vec2{-200.0f + 200 * slot, 200};
    Down(from);
    MoveTo(to);
    Up(to);
    for (int i = 0; i < 30; ++i) puzzle->UpdateVariant(1.0f / 60);
    Layout();
  }
  bool Found(int word) const { return puzzle->m_wordPlaces[static_cast<size_t>(word)].GetCorrect(); }

  SceneObject* board = nullptr;
  BrackmerePuzzleScrabble* puzzle = nullptr;
  BrackmereScrabblePlace* places[3] = {};
  SceneObject* tiles[3] = {};
  Engine::CanvasGroup* lights[2] = {};
  LaserTest::FakePuzzleable puzzleable;
  PuzzleTest::FakeStarter starter;
};

}  // namespace

TEST_F(Crossword, EachWordPlaysOnceWhenFirstSpelledAndStaysFound) {
  Start();
  ASSERT_FALSE(puzzle->IsInert());
  Place(0, 0);
  Place(1, 1);
  EXPECT_TRUE(Found(0));
  EXPECT_FALSE(Found(1));
  EXPECT_FLOAT_EQ(lights[0]->m_alpha, 1.0f);
  EXPECT_FLOAT_EQ(lights[1]->m_alpha, 0.0f);
  EXPECT_FALSE(puzzle->HasSolved());
  // The shared B taken out and put back: the first word stays found and does not play again.
  lights[0]->m_alpha = 0;
  Place(1, -1);
  EXPECT_TRUE(Found(0));
  Place(1, 1);
  EXPECT_FLOAT_EQ(lights[0]->m_alpha, 0.0f);
  EXPECT_FALSE(puzzle->HasSolved());
  Place(2, 2);
  EXPECT_TRUE(Found(1));
  EXPECT_FLOAT_EQ(lights[1]->m_alpha, 1.0f);
  EXPECT_TRUE(puzzle->HasSolved());
}

TEST_F(Crossword, AWordFoundEarlierCountsWhenTheOtherIsSpelledWithItsLettersGone) {
  Start();
  Place(0, 0);
  Place(1, 1);
  Place(0, -1);  // word 0 found, then broken
  Place(2, 2);   // word 1 spelled: both have been found
  EXPECT_TRUE(puzzle->HasSolved());
}

TEST_F(Crossword, ASolvedRecordCountsEveryWordFoundAndShowsItsTweenAtOnce) {
  puzzleable.PuzzleData().m_hasSolved = true;
  Start();
  EXPECT_TRUE(puzzle->HasSolved());
  EXPECT_TRUE(Found(0));
  EXPECT_TRUE(Found(1));
  EXPECT_FLOAT_EQ(lights[0]->m_alpha, 1.0f);
  EXPECT_FLOAT_EQ(lights[1]->m_alpha, 1.0f);
  EXPECT_FLOAT_EQ(tiles[1]->GetRect()->GetAnchoredPosition().y, 200);
}

TEST_F(Crossword, AWordNamingASlotOfAnotherPuzzleLeavesTheSlateInert) {
  SceneObject* stray = Box(canvas, "stray", {0, 0}, {10, 10}, false);
  puzzle->m_wordPlaces[1].m_scrabblePlaces.push_back(stray->AddComponent<BrackmereScrabblePlace>());
  Start();
  EXPECT_TRUE(puzzle->IsInert());
  EXPECT_EQ(tiles[0]->GetComponent<BrackmereScrabbleBlock>()->Drag(), nullptr);
}
