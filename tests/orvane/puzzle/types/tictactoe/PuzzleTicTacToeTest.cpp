// The tic-tac-toe puzzle built from its authored template under a puzzleable: taps on the cells,
// the marks fading in one after another, the tap sound, a win that solves the puzzle once its mark
// has appeared, a loss or draw that clears the board, the skip and a rebuilt solved record, and a
// look at the board as drawn.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/platform/Random.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Picture.h"
#include "engine/ui/RectTransform.h"
#include "orvane/puzzle/Puzzleable.h"
#include "orvane/puzzle/types/tictactoe/PuzzleTicTacToe.h"
#include "orvane/puzzle/types/tictactoe/TicTacToeComponents.h"
#include "orvane/puzzle/types/tictactoe/TicTacToeUnit.h"
#include "tests/orvane/puzzle/PuzzleTestKit.h"

using namespace Orvane::Puzzle;
using Engine::LogLevel;
using Engine::SceneObject;

namespace {

constexpr int32_t H = 0;
constexpr int32_t C = 1;

enum class Outcome { Won, Lost, Draw };

// How the test plays the player's side: the cell to tap on this board.
using Policy = std::function<int32_t(const TicTacToeBoard&)>;

// The lowest free cell, whatever the board says: loses to a computer that wins when it can.
int32_t LowestFree(const TicTacToeBoard& board) { return board.FreeCells().front(); }

// Win, else block, else the centre, else the lowest free cell: against the computer this draws
// or wins, depending on its random replies.
int32_t Careful(const TicTacToeBoard& board) {
  const std::vector<int32_t> free = board.FreeCells();
  if (const int32_t win = CTicTacToeAI::Evaluate(board, free, H); win >= 0) return win;
  if (const int32_t block = CTicTacToeAI::Evaluate(board, free, C); block >= 0) return block;
  if (board.At(4) == TicTacToeBoard::EmptyTurn) return 4;
  return free.front();
}

struct TicTacToePuzzle : PuzzleTest::PuzzleWorld {
  Engine::Random random{0};
  PuzzleTest::FakeEntity entity{"beach"};
  SceneObject* root = nullptr;
  Puzzleable* puzzleable = nullptr;
  PuzzleTicTacToe* puzzle = nullptr;

  TicTacToePuzzle() {
    Engine::ComponentRegistry& registry = Engine::ComponentRegistry::Default();
    if (!registry.Find("PuzzleTicTacToe")) RegisterTicTacToeComponents(registry);
    namespace fs = std::filesystem;
    const fs::path assets = BRACKMERE_ASSETS_DIR;
    fs::create_directories(content.root / "templates" / "puzzles");
    fs::copy_file(assets / "templates" / "puzzles" / "TicTacToe.json",
                  content.root / "templates" / "puzzles" / "TicTacToe.json", fs::copy_options::overwrite_existing);
    fs::create_directories(content.root / "pictures" / "puzzles" / "tictactoe");
    fs::copy(assets / "pictures" / "puzzles" / "tictactoe", content.root / "pictures" / "puzzles" / "tictactoe",
             fs::copy_options::recursive | fs::copy_options::overwrite_existing);
    content.Clip("audio/sfx/success.wav", 0.5);
    world.GetServices().random = &random;
    BuildHost();
  }

  // Builds the template (under `parent`) and starts its puzzleable with a record, as the entity
  // would.
  void Start(bool solvedRecord = false, uint64_t seed = 0, SceneObject* parent = nullptr) {
    random.Seed(seed);
    root = Build("templates/puzzles/TicTacToe", parent);
    ASSERT_NE(root, nullptr);
    puzzleable = Obj("Board")->GetComponent<Puzzleable>();
    puzzle = Obj("Board")->GetComponent<PuzzleTicTacToe>();
    ASSERT_NE(puzzleable, nullptr);
    ASSERT_NE(puzzle, nullptr);
    // Hears the puzzle events the puzzleable sends through the entity.
    Obj("Board")->AddComponent<PuzzleTest::TestEventLog>();
    PuzzleTest::Journal().clear();
    entity.m_data.m_puzzleables = {PuzzleableData("tictactoe", solvedRecord)};
    puzzleable->SetPuzzleData(entity.m_data.m_puzzleables[0]);
    puzzleable->Init(starter, entity);
    Step();
  }

  SceneObject* Obj(const std::string& path) const { return root->Find(path); }
  SceneObject* Cell(int32_t i) const { return Obj("Board/Cell" + std::to_string(i)); }
  Engine::Picture* Image(int32_t i) const { return Cell(i)->GetComponent<Engine::Picture>(); }
  float Alpha(int32_t i) const { return Image(i)->GetAlpha(); }
  TicTacToeBoard Board() const { return puzzle->Game()->Board(); }
  std::string SpriteOf(int32_t i) const { return Image(i)->GetSpriteName(); }

  // Effect slots taken by a sound, counted from the request on (a slot starts its clip on the
  // audio system's next update).
  int Sounds(const std::string& name) const {
    int n = 0;
    for (Orvane::Audio::CSound* source : Sfx()->GetSources()) {
      const std::string clip = source->GetAudioName();
      n += source->GetSceneObject()->IsActiveSelf() && (clip == name || clip == Sfx()->GetAudioClips().at(name));
    }
    return n;
  }
  int TapSounds() const { return Sounds("tap"); }
  // Steps until every tap sound has ended.
  void WaitForQuiet() {
    for (int i = 0; i < 100 && TapSounds() > 0; ++i) Step();
    ASSERT_EQ(TapSounds(), 0);
  }
  // Steps until the puzzleable has recorded the solution (its solving presentation included).
  void WaitUntilSolved() {
    for (int i = 0; i < 60 && !puzzleable->HasSolved(); ++i) Step();
  }

  // One frame as the entity runs it: the world, then the puzzleable's step.
  void Step(float dt = kFrame) {
    world.Update(dt);
    puzzleable->UpdatePuzzleable(dt);
    device.Advance(dt);
    world.EndFrame();
  }
  void Steps(int count, float dt = kFrame) {
    for (int i = 0; i < count; ++i) Step(dt);
  }
  void WaitWhileAnimating() {
    for (int i = 0; i < 100 && puzzle->IsAnimating(); ++i) Step();
    ASSERT_FALSE(puzzle->IsAnimating());
  }

  // Plays whole moves with the policy until the game ends; returns who won. Each tap waits for
  // the marks before it.
  Outcome PlayOut(const Policy& policy) {
    for (int turn = 0; turn < 9 && !puzzle->Game()->IsGameOver(); ++turn) {
      WaitWhileAnimating();
      PuzzleTest::Tap(Cell(policy(Board())));
    }
    if (!Board().HasLine()) return Outcome::Draw;
    return puzzle->Game()->CurTurn() == H ? Outcome::Won : Outcome::Lost;
  }
  // The first seed from 0 on for which the policy reaches the outcome; the game is then at its
  // end, with the last marks still to appear.
  void PlayUntil(const Policy& policy, Outcome wanted) {
    for (uint64_t seed = 0; seed < 64; ++seed) {
      if (root) {
        root->Destroy();
        Step();
      }
      Start(false, seed);
      if (PlayOut(policy) == wanted) return;
    }
    FAIL() << "no seed gave the outcome";
  }
};

}  // namespace

TEST_F(TicTacToePuzzle, StartsWithClearCellsAndThePlayerToMove) {
  Start();
  EXPECT_FALSE(log.Contains(LogLevel::Error, "")) << "the template builds cleanly";
  for (int32_t i = 0; i < 9; ++i) EXPECT_EQ(Alpha(i), 0.0f) << "cell " << i;
  ASSERT_NE(puzzle->Game(), nullptr);
  EXPECT_EQ(puzzle->Game()->CurTurn(), H);
  EXPECT_FALSE(puzzle->Game()->IsGameOver());
  EXPECT_FALSE(puzzle->HasSolved());
  EXPECT_THAT(puzzleable->SolveConditions(), ::testing::Contains(puzzle));
}

TEST_F(TicTacToePuzzle, ATapPlacesAShellTheComputerRepliesAndTheMarksFadeInOneAfterTheOther) {
  Start();
  PuzzleTest::Tap(Cell(4));
  ASSERT_EQ(Board().At(4), H);
  std::vector<int32_t> computer;
  for (int32_t i = 0; i < 9; ++i) {
    if (Board().At(i) == C) computer.push_back(i);
  }
  ASSERT_EQ(computer.size(), 1u) << "the reply is made inside the tap";
  const int32_t reply = computer.front();
  EXPECT_EQ(TapSounds(), 1);
  EXPECT_THAT(SpriteOf(4), ::testing::HasSubstr("shell"));
  EXPECT_THAT(SpriteOf(reply), ::testing::HasSubstr("pebble"));

  // Frame by frame: the shell fades in over about 0.2 s, and the pebble only begins once the shell
  // is fully there.
  std::vector<std::pair<float, float>> frames;
  for (int i = 0; i < 40 && puzzle->IsAnimating(); ++i) {
    Step();
    frames.emplace_back(Alpha(4), Alpha(reply));
  }
  ASSERT_FALSE(puzzle->IsAnimating());
  int shellFading = 0, pebbleFading = 0;
  for (size_t i = 0; i < frames.size(); ++i) {
    const auto [shell, pebble] = frames[i];
    if (i > 0) {
      EXPECT_GE(shell, frames[i - 1].first);
    }
    if (shell < 1.0f) {
      EXPECT_EQ(pebble, 0.0f) << "frame " << i;
    }
    shellFading += shell > 0.0f && shell < 1.0f;
    pebbleFading += pebble > 0.0f && pebble < 1.0f;
  }
  EXPECT_GE(shellFading, 2) << "a fade, not a jump";
  EXPECT_LE(shellFading, 5) << "over about 0.2 s";
  EXPECT_GE(pebbleFading, 2);
  EXPECT_EQ(frames.back().first, 1.0f);
  EXPECT_EQ(frames.back().second, 1.0f);
}

TEST_F(TicTacToePuzzle, TapsAreRefusedWhileMarksAppearAndOnTakenCellsWithoutASound) {
  Start();
  PuzzleTest::Tap(Cell(4));
  const TicTacToeBoard afterFirst = Board();
  const int32_t other = afterFirst.FreeCells().front();
  PuzzleTest::Tap(Cell(other));
  EXPECT_EQ(Board(), afterFirst) << "refused while the marks fade in";
  EXPECT_EQ(TapSounds(), 1);

  WaitWhileAnimating();
  WaitForQuiet();
  ASSERT_EQ(TapSounds(), 0);
  for (int32_t i = 0; i < 9; ++i) {
    if (Board().At(i) != TicTacToeBoard::EmptyTurn) PuzzleTest::Tap(Cell(i));
  }
  EXPECT_EQ(Board(), afterFirst);
  EXPECT_EQ(TapSounds(), 0);
  EXPECT_FALSE(puzzle->IsAnimating());

  PuzzleTest::Tap(Cell(other));
  EXPECT_EQ(Board().At(other), H);
  EXPECT_EQ(TapSounds(), 1);
}

// The board is the whole puzzle, so it does not ask whether the puzzleable may be played.
TEST_F(TicTacToePuzzle, TapsDoNotWaitForTheEntity) {
  Start();
  entity.m_busy = true;
  ASSERT_FALSE(puzzleable->CanPlay());
  PuzzleTest::Tap(Cell(0));
  EXPECT_EQ(Board().At(0), H);
}

TEST_F(TicTacToePuzzle, AWinSolvesThePuzzleOnlyOnceTheWinningMarkHasAppeared) {
  PlayUntil(Careful, Outcome::Won);
  ASSERT_TRUE(puzzle->IsAnimating());
  EXPECT_FALSE(puzzle->HasSolved());
  while (puzzle->IsAnimating()) {
    EXPECT_FALSE(puzzle->HasSolved());
    EXPECT_FALSE(puzzleable->IsBusy());
    Step();
  }
  for (int32_t i = 0; i < 9; ++i) {
    if (Board().At(i) == TicTacToeBoard::EmptyTurn) continue;
    EXPECT_EQ(Alpha(i), 1.0f) << "cell " << i;
  }
  EXPECT_TRUE(puzzle->HasSolved()) << "on the update on which the marks end";
  EXPECT_TRUE(puzzle->Game()->IsGameOver());

  WaitUntilSolved();
  EXPECT_TRUE(puzzleable->HasSolved());
  EXPECT_EQ(Sounds("success"), 1);
  EXPECT_EQ(PuzzleTest::JournalCount("log.SolvedPuzzleable:beach/tictactoe"), 1);
  for (int32_t i : Board().FreeCells()) {
    PuzzleTest::Tap(Cell(i));
    EXPECT_EQ(Board().At(i), TicTacToeBoard::EmptyTurn);
  }
}

// The stroke through a won line: clear while playing, laid from the line's first cell to its last
// (centred between them, turned along them, longer than their distance) and faded in after the
// winning mark; a lost game draws none.
TEST_F(TicTacToePuzzle, AWonLineIsStruckThroughAndALostOneIsNot) {
  auto strokeAlpha = [&] { return Obj("Board/WinLine")->GetComponent<Engine::Picture>()->GetAlpha(); };
  PlayUntil(LowestFree, Outcome::Lost);
  WaitWhileAnimating();
  EXPECT_EQ(strokeAlpha(), 0.0f);

  PlayUntil(Careful, Outcome::Won);
  const std::vector<int32_t> line = Board().WinningLine();
  ASSERT_EQ(line.size(), 3u);
  EXPECT_EQ(strokeAlpha(), 0.0f) << "not before the winning mark has appeared";
  WaitWhileAnimating();
  EXPECT_EQ(strokeAlpha(), 1.0f);

  const Engine::RectTransform* stroke = Obj("Board/WinLine")->GetRect();
  const Engine::Vec2 from = Cell(line.front())->GetRect()->GetAnchoredPosition();
  const Engine::Vec2 to = Cell(line.back())->GetRect()->GetAnchoredPosition();
  EXPECT_FLOAT_EQ(stroke->GetAnchoredPosition().x, (from.x + to.x) / 2);
  EXPECT_FLOAT_EQ(stroke->GetAnchoredPosition().y, (from.y + to.y) / 2);
  const float angle = stroke->GetLocalRotation() * 3.14159265f / 180.0f;
  const float dx = to.x - from.x, dy = to.y - from.y;
  // Turned along the line: its direction and the line's are parallel.
  EXPECT_NEAR(std::cos(angle) * dy - std::sin(angle) * dx, 0.0f, 0.5f);
  EXPECT_GT(stroke->GetSize().x, std::sqrt(dx * dx + dy * dy)) << "reaches past the end cells' centres";
}

TEST_F(TicTacToePuzzle, ALossOrADrawClearsTheBoardAndStartsANewGame) {
  const std::vector<std::pair<Policy, Outcome>> cases = {{LowestFree, Outcome::Lost}, {Careful, Outcome::Draw}};
  for (const auto& [policy, outcome] : cases) {
    SCOPED_TRACE(outcome == Outcome::Lost ? "lost" : "draw");
    PlayUntil(policy, outcome);
    ASSERT_TRUE(puzzle->Game()->IsGameOver());
    ASSERT_TRUE(puzzle->IsAnimating());
    WaitWhileAnimating();
    for (int32_t i = 0; i < 9; ++i) EXPECT_EQ(Alpha(i), 0.0f) << "cell " << i;
    EXPECT_FALSE(puzzle->Game()->IsGameOver()) << "a new game";
    EXPECT_EQ(Board(), TicTacToeBoard(3));
    EXPECT_EQ(puzzle->Game()->CurTurn(), H);
    EXPECT_FALSE(puzzle->HasSolved());
    Step();
    EXPECT_FALSE(puzzleable->IsBusy());

    PuzzleTest::Tap(Cell(8));
    EXPECT_EQ(Board().At(8), H) << "the player moves first again";
    EXPECT_THAT(SpriteOf(8), ::testing::HasSubstr("shell"));
  }
}

// A forced solve ends the game where it stands: the marks stay, taps are refused, and calling it
// again changes nothing.
TEST_F(TicTacToePuzzle, ForceSolveEndsTheGameAndKeepsTheBoard) {
  Start();
  PuzzleTest::Tap(Cell(4));
  WaitWhileAnimating();
  const TicTacToeBoard board = Board();
  std::vector<float> alphas;
  for (int32_t i = 0; i < 9; ++i) alphas.push_back(Alpha(i));

  for (int call = 0; call < 2; ++call) {
    puzzle->ForceSolve();
    EXPECT_TRUE(puzzle->HasSolved());
    EXPECT_TRUE(puzzle->Game()->IsGameOver());
    EXPECT_FALSE(puzzle->IsAnimating()) << "nothing plays";
    EXPECT_EQ(Board(), board);
  }
  WaitUntilSolved();
  WaitForQuiet();
  const int32_t free = Board().FreeCells().front();
  PuzzleTest::Tap(Cell(free));
  EXPECT_EQ(Board(), board);
  EXPECT_EQ(TapSounds(), 0);
  for (int32_t i = 0; i < 9; ++i) EXPECT_EQ(Alpha(i), alphas[i]) << "cell " << i;
  EXPECT_TRUE(puzzleable->HasSolved());
  EXPECT_TRUE(puzzle->HasSolved());
}

// A loss whose clearing is still to play when the puzzle is forced: the new game never starts.
TEST_F(TicTacToePuzzle, ForceSolveDuringALossStartsNoNewGame) {
  PlayUntil(LowestFree, Outcome::Lost);
  ASSERT_TRUE(puzzle->IsAnimating());
  puzzle->ForceSolve();
  WaitWhileAnimating();
  Steps(3);
  EXPECT_TRUE(puzzle->HasSolved());
  EXPECT_TRUE(puzzle->Game()->IsGameOver());
  EXPECT_TRUE(Board().HasLine()) << "the lost game stays on the board";
  PuzzleTest::Tap(Cell(Board().FreeCells().empty() ? 0 : Board().FreeCells().front()));
  EXPECT_TRUE(puzzle->Game()->IsGameOver());
}

TEST_F(TicTacToePuzzle, TheSkipButtonSolvesThePuzzleThroughTheOrdinarySequence) {
  Start();
  PuzzleTest::Tap(Cell(0));
  WaitWhileAnimating();
  const TicTacToeBoard board = Board();
  Obj("Skip")->GetComponent<Engine::Button>()->OnPointerClick(Engine::PointerEventData{});
  Step();
  ASSERT_TRUE(AlertOpen());
  EXPECT_EQ(AlertMessage(), "Skip this puzzle?");
  PressAlert("Yes");  // also the frames of the button's wait
  WaitUntilSolved();
  EXPECT_TRUE(puzzle->HasSolved());
  EXPECT_TRUE(puzzleable->HasSolved());
  EXPECT_EQ(Sounds("success"), 1);
  EXPECT_EQ(PuzzleTest::JournalCount("log.SolvedPuzzleable:beach/tictactoe"), 1);
  EXPECT_EQ(Board(), board);
  PuzzleTest::Tap(Cell(8));
  EXPECT_EQ(Board(), board);
}

TEST_F(TicTacToePuzzle, ARebuiltSolvedRecordIsSolvedAndTakesNoTaps) {
  Start(true);
  EXPECT_TRUE(puzzle->HasSolved());
  EXPECT_TRUE(puzzle->Game()->IsGameOver());
  EXPECT_FALSE(puzzleable->CanPlay());
  PuzzleTest::Tap(Cell(4));
  Steps(3);
  EXPECT_THAT(PuzzleTest::JournalOf("log."), ::testing::IsEmpty()) << "no solved event for a rebuilt record";
  EXPECT_EQ(Board(), TicTacToeBoard(3));
  EXPECT_EQ(TapSounds(), 0);
  for (int32_t i = 0; i < 9; ++i) EXPECT_EQ(Alpha(i), 0.0f);
}

// A board authored with too few cells still plays: moves on cells without a picture show nothing.
TEST_F(TicTacToePuzzle, TooFewCellsAreReportedAndDoNotBreakThePuzzle) {
  random.Seed(5);
  root = Engine::DocumentLoader(world).InstantiateText(
      R"({"name": "Small", "children": [{"name": "Board", "components": [
            {"type": "Puzzleable", "m_data": {"m_id": "small"}},
            {"type": "PuzzleTicTacToe", "m_units": ["Board/A:TicTacToeUnit", "Board/B:TicTacToeUnit"]}],
          "children": [
            {"name": "A", "components": [{"type": "Picture"}, {"type": "TicTacToeUnit", "m_index": 0}]},
            {"name": "B", "components": [{"type": "TicTacToeUnit", "m_index": 1}]}]}]})",
      "small");
  ASSERT_NE(root, nullptr);
  puzzleable = Obj("Board")->GetComponent<Puzzleable>();
  puzzle = Obj("Board")->GetComponent<PuzzleTicTacToe>();
  puzzleable->Init(starter, entity);
  EXPECT_TRUE(log.Contains(LogLevel::Error, "2 cells authored, 9 expected"));
  EXPECT_TRUE(log.Contains(LogLevel::Error, "0 player marks authored, 2 expected"));
  EXPECT_TRUE(log.Contains(LogLevel::Error, "has no picture"));

  PuzzleTest::Tap(Obj("Board/A"));
  EXPECT_EQ(Board().At(0), H);
  EXPECT_EQ(Board().FreeCells().size(), 7u);
  PuzzleTest::Tap(Obj("Board/B"));  // no picture: nothing to show, but the move is the game's
  for (int i = 0; i < 20; ++i) Step();
  EXPECT_FALSE(puzzle->IsAnimating());
}

// The board as a player sees it at 1280 x 720, with a few marks: written to a PNG beside the test
// run so it can be looked at, and checked where the marks and the lid must show.
TEST_F(TicTacToePuzzle, TheBoardIsDrawnLegibly) {
  auto renderer = Engine::Renderer::Offscreen(1280, 720);
  ASSERT_TRUE(renderer->IsValid());
  SceneObject* canvas = Engine::DocumentLoader(world).InstantiateText(
      R"({"name": "UI", "components": [{"type": "Canvas", "referenceResolution": [1280, 720]}]})", "canvas");
  Start(false, 3, canvas);
  renderer->DrawWorld(world);
  const Engine::Color emptyCentre = renderer->ReadPixel(640, 350);

  PuzzleTest::Tap(Cell(4));
  WaitWhileAnimating();
  PuzzleTest::Tap(Cell(Board().FreeCells().front()));
  WaitWhileAnimating();
  Steps(2);
  renderer->DrawWorld(world);
  const std::string path = (std::filesystem::temp_directory_path() / "tictactoe-board.png").string();
  EXPECT_TRUE(renderer->SavePng(path));

  const Engine::Color shellCentre = renderer->ReadPixel(640, 350);
  const float change = std::fabs(shellCentre.r - emptyCentre.r) + std::fabs(shellCentre.g - emptyCentre.g) +
                       std::fabs(shellCentre.b - emptyCentre.b);
  EXPECT_GT(change, 0.1f) << "the shell shows on the centre cell";
  EXPECT_FALSE(log.Contains(LogLevel::Error, "")) << "every picture loads";
}
