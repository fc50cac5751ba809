// The tic-tac-toe rules without any presentation: the board's lines and refusals, the game's turns
// and endings as its players hear them, and the computer's choice of cell.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "engine/platform/Random.h"
#include "orvane/puzzle/types/tictactoe/CTicTacToe.h"
#include "orvane/puzzle/types/tictactoe/CTicTacToeAI.h"
#include "orvane/puzzle/types/tictactoe/TicTacToeBoard.h"

using namespace Orvane::Puzzle;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

constexpr int32_t H = 0;  // the human's mark (player 0)
constexpr int32_t C = 1;  // the computer's mark (player 1)

// A board drawn as rows from y = 0 down: 'H' and 'C' are marks, anything else is empty.
TicTacToeBoard Draw(const std::vector<std::string>& rows) {
  TicTacToeBoard board(static_cast<int32_t>(rows.size()));
  for (size_t y = 0; y < rows.size(); ++y)
    for (size_t x = 0; x < rows[y].size(); ++x) {
      if (rows[y][x] != 'H' && rows[y][x] != 'C') continue;
      EXPECT_TRUE(board.Place(static_cast<int32_t>(x), static_cast<int32_t>(y), rows[y][x] == 'H' ? H : C));
    }
  return board;
}

// A player that writes down what the game tells it and moves only when the test says so.
struct Recorder : ITicTacToePlayer {
  std::vector<std::string> events;
  void OnMoved(int32_t moveIdx, int32_t playerIdx) override {
    events.push_back("moved " + std::to_string(moveIdx) + " by " + std::to_string(playerIdx));
  }
  void OnYourTurn(CTicTacToe&, std::vector<int32_t> availableMoves) override {
    std::string text = "turn";
    for (int32_t cell : availableMoves) text += " " + std::to_string(cell);
    events.push_back(text);
  }
  void OnGameOver() override { events.push_back("draw"); }
  void OnWin(bool flag) override { events.push_back(flag ? "won" : "lost"); }
};

}  // namespace

// ---------------------------------------------------------------------------------------------
// The board

// Every line of a 3-wide board and the lines of a 4-wide one that off-by-one slips would miss.
TEST(TicTacToeBoardTest, EveryLineWinsForEitherMarkAndABrokenLineDoesNot) {
  const std::vector<std::pair<int32_t, std::vector<int32_t>>> lines = {
      {3, {0, 1, 2}},     {3, {3, 4, 5}},     {3, {6, 7, 8}},       {3, {0, 3, 6}},
      {3, {1, 4, 7}},     {3, {2, 5, 8}},     {3, {0, 4, 8}},       {3, {2, 4, 6}},
      {4, {12, 13, 14, 15}}, {4, {3, 7, 11, 15}}, {4, {0, 5, 10, 15}}, {4, {3, 6, 9, 12}},
  };
  for (const auto& [width, cells] : lines) {
    for (int32_t mark : {H, C}) {
      TicTacToeBoard board(width);
      for (int32_t cell : cells) ASSERT_TRUE(board.PlaceAt(cell, mark));
      EXPECT_TRUE(board.HasLine()) << "width " << width << " line from " << cells.front() << " mark " << mark;

      // The same line with its last cell taken by the other player, or left empty, is no win.
      TicTacToeBoard mixed(width), gap(width);
      for (size_t i = 0; i + 1 < cells.size(); ++i) {
        mixed.PlaceAt(cells[i], mark);
        gap.PlaceAt(cells[i], mark);
      }
      mixed.PlaceAt(cells.back(), 1 - mark);
      EXPECT_FALSE(mixed.HasLine()) << "width " << width << " line from " << cells.front();
      EXPECT_FALSE(gap.HasLine()) << "width " << width << " line from " << cells.front();
    }
  }
}

TEST(TicTacToeBoardTest, RunsThatOnlyLookLikeLinesDoNotWin) {
  // Three in a row of the cell order, wrapping from one row to the next; a bent diagonal; a full
  // board without a line.
  EXPECT_FALSE(Draw({"..H", "HH.", "..."}).HasLine());
  EXPECT_FALSE(Draw({"H..", ".H.", ".H."}).HasLine());
  EXPECT_FALSE(Draw({"..H", ".H.", "..C"}).HasLine());
  EXPECT_FALSE(Draw({"HCH", "HCC", "CHH"}).HasLine());
  EXPECT_TRUE(Draw({"HCH", "HCC", "CCH"}).HasLine());
}

TEST(TicTacToeBoardTest, TinyBoards) {
  TicTacToeBoard one(1);
  EXPECT_FALSE(one.HasLine());
  EXPECT_TRUE(one.PlaceAt(0, C));
  EXPECT_TRUE(one.HasLine());
  EXPECT_TRUE(one.IsFull());

  for (int32_t width : {0, -3}) {
    TicTacToeBoard none(width);
    EXPECT_EQ(none.Width(), 0);
    EXPECT_FALSE(none.HasLine());
    EXPECT_FALSE(none.PlaceAt(0, H));
    EXPECT_THAT(none.FreeCells(), IsEmpty());
  }
}

TEST(TicTacToeBoardTest, PlacingIsRefusedOffTheBoardOnATakenCellAndForAForeignMark) {
  const TicTacToeBoard start = Draw({"...", ".C.", "..."});
  struct Case {
    int32_t x, y, mark;
  };
  for (const Case& c : {Case{-1, 0, H}, Case{3, 0, H}, Case{0, -1, H}, Case{0, 3, H}, Case{1, 1, H}, Case{1, 1, C},
                        Case{0, 0, TicTacToeBoard::EmptyTurn}, Case{0, 0, 2}}) {
    TicTacToeBoard board = start;
    EXPECT_FALSE(board.Place(c.x, c.y, c.mark)) << c.x << "," << c.y << " mark " << c.mark;
    EXPECT_EQ(board, start);
  }
  TicTacToeBoard board = start;
  for (int32_t index : {-1, 9, 100}) EXPECT_FALSE(board.PlaceAt(index, H)) << index;
  EXPECT_EQ(board, start);
  EXPECT_EQ(board.At(-1, 0), TicTacToeBoard::EmptyTurn);
  EXPECT_EQ(board.At(9), TicTacToeBoard::EmptyTurn);
}

TEST(TicTacToeBoardTest, CellIndexIsXPlusYTimesWidth) {
  TicTacToeBoard board(4);
  ASSERT_TRUE(board.PlaceAt(6, C));  // x 2, y 1
  EXPECT_EQ(board.At(2, 1), C);
  EXPECT_EQ(board.At(1, 2), TicTacToeBoard::EmptyTurn);
  EXPECT_THAT(board.FreeCells(), ::testing::Not(::testing::Contains(6)));
  EXPECT_EQ(board.FreeCells().size(), 15u);
}

// ---------------------------------------------------------------------------------------------
// The game, between two players the test moves by hand

struct TicTacToeGameTest : ::testing::Test {
  Recorder first, second;
  CTicTacToe game{3, &first, &second};

  // Plays the cells alternately, starting with whoever is to move.
  void Play(const std::vector<int32_t>& cells) {
    for (int32_t cell : cells) ASSERT_TRUE(game.Move(game.Player(game.CurTurn()), cell)) << "cell " << cell;
  }
  void ClearEvents() {
    first.events.clear();
    second.events.clear();
  }
};

TEST_F(TicTacToeGameTest, PlayerZeroIsToldFirstAndTurnsAlternate) {
  EXPECT_THAT(first.events, ElementsAre("turn 0 1 2 3 4 5 6 7 8"));
  EXPECT_THAT(second.events, IsEmpty());
  ClearEvents();

  ASSERT_TRUE(game.Move(&first, 4));
  EXPECT_THAT(first.events, ElementsAre("moved 4 by 0"));
  EXPECT_THAT(second.events, ElementsAre("moved 4 by 0", "turn 0 1 2 3 5 6 7 8"));
  EXPECT_EQ(game.CurTurn(), 1);
  EXPECT_EQ(game.Board().At(1, 1), H);
  EXPECT_THAT(game.AvailableMoves(), ElementsAre(0, 1, 2, 3, 5, 6, 7, 8));
}

TEST_F(TicTacToeGameTest, RefusedMovesChangeNothingAndTellNobody) {
  Play({4});
  ClearEvents();
  const TicTacToeBoard before = game.Board();
  EXPECT_FALSE(game.Move(&first, 0)) << "not its turn";
  EXPECT_FALSE(game.Move(nullptr, 0));
  Recorder stranger;
  EXPECT_FALSE(game.Move(&stranger, 0));
  for (int32_t index : {4, -1, 9, -3, 12})  // taken, and off the board
    EXPECT_FALSE(game.Move(&second, index)) << index;
  EXPECT_EQ(game.Board(), before);
  EXPECT_EQ(game.CurTurn(), 1);
  EXPECT_EQ(game.AvailableMoves().size(), 8u);
  EXPECT_THAT(first.events, IsEmpty());
  EXPECT_THAT(second.events, IsEmpty());
}

TEST_F(TicTacToeGameTest, AWinEndsTheGameWithoutPassingTheTurn) {
  Play({0, 3, 1, 4});
  ClearEvents();
  ASSERT_TRUE(game.Move(&first, 2));
  EXPECT_THAT(first.events, ElementsAre("moved 2 by 0", "won"));
  EXPECT_THAT(second.events, ElementsAre("moved 2 by 0", "lost"));
  EXPECT_TRUE(game.IsGameOver());
  EXPECT_EQ(game.CurTurn(), 0);
  EXPECT_FALSE(game.Move(&first, 5));
  EXPECT_FALSE(game.Move(&second, 5));
}

TEST_F(TicTacToeGameTest, AFullBoardWithoutALineIsADrawAndOneWithALineIsAWin) {
  Play({0, 1, 2, 4, 3, 5, 7, 6});  // H C H / H C C / C H .
  ClearEvents();
  ASSERT_TRUE(game.Move(&first, 8));
  EXPECT_THAT(first.events, ElementsAre("moved 8 by 0", "draw"));
  EXPECT_THAT(second.events, ElementsAre("moved 8 by 0", "draw"));
  EXPECT_TRUE(game.IsGameOver());
  EXPECT_THAT(game.AvailableMoves(), IsEmpty());
  EXPECT_FALSE(game.Move(&second, 8));

  // The ninth mark completing the diagonal: a win, and no draw besides.
  game.Reset();
  Play({0, 1, 2, 3, 4, 5, 7, 6});  // H C H / C H C / C H .
  ClearEvents();
  ASSERT_TRUE(game.Move(&first, 8));
  EXPECT_THAT(first.events, ElementsAre("moved 8 by 0", "won"));
  EXPECT_THAT(second.events, ElementsAre("moved 8 by 0", "lost"));
}

TEST_F(TicTacToeGameTest, ResetStartsANewGameWithPlayerZero) {
  Play({0, 1, 2, 4, 3, 5, 7, 6, 8});
  ASSERT_TRUE(game.IsGameOver());
  ClearEvents();
  game.Reset();
  EXPECT_FALSE(game.IsGameOver());
  EXPECT_EQ(game.CurTurn(), 0);
  EXPECT_EQ(game.Board(), TicTacToeBoard(3));
  EXPECT_THAT(first.events, ElementsAre("turn 0 1 2 3 4 5 6 7 8"));
  EXPECT_THAT(second.events, IsEmpty());
  EXPECT_TRUE(game.Move(&first, 8));
}

TEST_F(TicTacToeGameTest, TheBoardIsACopyAndEndGameEndsSilently) {
  TicTacToeBoard copy = game.Board();
  copy.PlaceAt(0, C);
  EXPECT_EQ(game.Board().At(0), TicTacToeBoard::EmptyTurn);

  Play({4});
  ClearEvents();
  game.EndGame();
  EXPECT_TRUE(game.IsGameOver());
  EXPECT_FALSE(game.Move(&second, 0));
  EXPECT_THAT(first.events, IsEmpty());
  EXPECT_THAT(second.events, IsEmpty());
  EXPECT_EQ(game.Board().At(4), H);
}

TEST(TicTacToeGameWidthTest, OtherWidthsPlayByTheSameRules) {
  Recorder a, b;
  CTicTacToe wide(4, &a, &b);
  EXPECT_FALSE(wide.Move(&a, 16));
  for (int32_t cell : {3, 0, 6, 1, 9, 2}) ASSERT_TRUE(wide.Move(wide.Player(wide.CurTurn()), cell));
  EXPECT_FALSE(wide.IsGameOver());
  ASSERT_TRUE(wide.Move(&a, 12));  // 3, 6, 9, 12: the anti-diagonal
  EXPECT_TRUE(wide.IsGameOver());
  EXPECT_EQ(a.events.back(), "won");

  Recorder c, d;
  CTicTacToe none(0, &c, &d);
  EXPECT_THAT(c.events, ElementsAre("turn"));
  EXPECT_FALSE(none.Move(&c, 0));
}

// ---------------------------------------------------------------------------------------------
// The computer player

TEST(TicTacToeAITest, WinsWhenItCanOtherwiseBlocks) {
  struct Case {
    std::vector<std::string> rows;
    int32_t expected;
    const char* why;
  };
  const std::vector<Case> cases = {
      {{"CC.", "HH.", "H.."}, 2, "its own row before blocking the human's"},
      {{"HH.", "CC.", "H.."}, 5, "its own row, though the human's is on a lower cell"},
      {{"C.H", ".C.", "H.."}, 8, "its diagonal"},
      {{"..C", "HC.", "..H"}, 6, "its anti-diagonal"},
      {{"C..", "C.H", ".H."}, 6, "its column"},
      {{"HH.", "C..", "..."}, 2, "blocks the human's row"},
      {{"H..", "HC.", "..."}, 6, "blocks the human's column"},
      {{"H.H", ".C.", "H.."}, 1, "two threats: the lower cell is blocked"},
      {{"C.C", ".C.", "C.C"}, 1, "several wins: the lowest"},
  };
  Engine::Random random(7);
  CTicTacToeAI ai(random);
  for (const Case& c : cases) {
    const TicTacToeBoard board = Draw(c.rows);
    EXPECT_EQ(ai.ChooseMove(board, board.FreeCells(), C), c.expected) << c.why;
  }
}

TEST(TicTacToeAITest, PlaysEitherSideAndNothingWhenTheBoardIsFull) {
  Engine::Random random(1);
  CTicTacToeAI ai(random);
  const TicTacToeBoard board = Draw({"CC.", "HH.", "..."});
  EXPECT_EQ(ai.ChooseMove(board, board.FreeCells(), H), 5);
  const TicTacToeBoard full = Draw({"HCH", "HCC", "CHH"});
  EXPECT_EQ(ai.ChooseMove(full, full.FreeCells(), C), -1);
}

// A win or a block draws nothing, so the world's sequence is left alone for everyone else.
TEST(TicTacToeAITest, DrawsOnlyWhenNeitherWinNorBlock) {
  Engine::Random random(42), untouched(42);
  CTicTacToeAI ai(random);
  const TicTacToeBoard block = Draw({"HH.", "C..", "..."});
  ai.ChooseMove(block, block.FreeCells(), C);
  EXPECT_EQ(random.NextBits(), untouched.NextBits());
}

TEST(TicTacToeAITest, ARandomCellIsAFreeOneTheSameForTheSameSeedAndEveryFreeCellComesUp) {
  const TicTacToeBoard centre = Draw({"...", ".H.", "..."});
  const std::vector<int32_t> free = centre.FreeCells();
  std::map<int32_t, int> counts;
  constexpr int kSeeds = 1600;
  for (uint64_t seed = 0; seed < kSeeds; ++seed) {
    Engine::Random random(seed), again(seed);
    CTicTacToeAI ai(random), twin(again);
    const int32_t cell = ai.ChooseMove(centre, free, C);
    ASSERT_NE(cell, 4);
    ASSERT_TRUE(cell >= 0 && cell < 9) << cell;
    ASSERT_EQ(twin.ChooseMove(centre, free, C), cell) << "seed " << seed;
    ++counts[cell];
  }
  // Uniform over the eight free cells: 200 each expected; a cell never or far too often drawn
  // shows a skewed or off-by-one range.
  ASSERT_EQ(counts.size(), 8u);
  for (const auto& [cell, count] : counts) {
    EXPECT_GT(count, 140) << "cell " << cell;
    EXPECT_LT(count, 260) << "cell " << cell;
  }
}

// The computer replies inside the human's move, so the call returns with both marks placed.
TEST(TicTacToeAITest, RepliesWithinTheHumansMove) {
  Engine::Random random(3);
  Recorder human;
  CTicTacToeAI ai(random);
  CTicTacToe game(3, &human, &ai);
  human.events.clear();

  ASSERT_TRUE(game.Move(&human, 0));
  ASSERT_EQ(human.events.size(), 3u);
  EXPECT_EQ(human.events[0], "moved 0 by 0");
  EXPECT_THAT(human.events[1], ::testing::StartsWith("moved "));
  EXPECT_THAT(human.events[1], ::testing::EndsWith(" by 1"));
  EXPECT_THAT(human.events[2], ::testing::StartsWith("turn "));
  EXPECT_EQ(game.CurTurn(), 0);
  EXPECT_EQ(game.AvailableMoves().size(), 7u);
}

// Two threats of the human: the computer blocks the lower cell and loses on the next move. Its
// first reply is random, so the test looks for a seed that makes it take cell 1; every later reply
// is forced.
TEST(TicTacToeAITest, AForkBeatsTheComputer) {
  Recorder human;
  for (uint64_t seed = 0; seed < 200; ++seed) {
    Engine::Random random(seed);
    CTicTacToeAI ai(random);
    CTicTacToe game(3, &human, &ai);
    ASSERT_TRUE(game.Move(&human, 4));
    if (game.Board().At(1) != C) continue;

    ASSERT_TRUE(game.Move(&human, 0));
    EXPECT_EQ(game.Board().At(8), C) << "blocks the diagonal";
    ASSERT_TRUE(game.Move(&human, 6));  // threats at 2 (anti-diagonal) and 3 (column 0)
    EXPECT_EQ(game.Board().At(2), C) << "blocks the lower of the two";
    EXPECT_EQ(game.Board().At(3), TicTacToeBoard::EmptyTurn);
    human.events.clear();
    ASSERT_TRUE(game.Move(&human, 3));
    EXPECT_THAT(human.events, ElementsAre("moved 3 by 0", "won"));
    return;
  }
  FAIL() << "no seed made the computer answer the centre with cell 1";
}

// The winning line names its cells from the start of the line on, and the first complete line in
// testing order when a board holds two; a board without one names none.
TEST(TicTacToeBoardTest, TheWinningLineNamesItsCells) {
  struct Case {
    std::vector<std::string> rows;
    std::vector<int32_t> line;
  };
  const std::vector<Case> cases = {
      {{"HHH", "C.C", "..."}, {0, 1, 2}},
      {{"C.H", "C.H", "..H"}, {2, 5, 8}},
      {{"H.C", ".HC", "..H"}, {0, 4, 8}},
      {{"H.C", ".CH", "C.."}, {6, 4, 2}},  // the anti-diagonal runs from (0, width - 1) up
      {{"CH.", "CH.", "CH."}, {0, 3, 6}},  // two lines: columns are tested first, from x = 0
      {{"HCH", "HCC", "CHH"}, {}},
      {{"...", "...", "..."}, {}},
  };
  for (const Case& c : cases) {
    const TicTacToeBoard board = Draw(c.rows);
    EXPECT_EQ(board.WinningLine(), c.line) << c.rows[0] << "/" << c.rows[1] << "/" << c.rows[2];
    EXPECT_EQ(board.HasLine(), !c.line.empty());
  }
  EXPECT_THAT(TicTacToeBoard(0).WinningLine(), IsEmpty());
  TicTacToeBoard one(1);
  one.PlaceAt(0, C);
  EXPECT_THAT(one.WinningLine(), ElementsAre(0));
}
