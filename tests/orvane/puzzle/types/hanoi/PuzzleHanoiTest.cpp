// The weights puzzle through real pointer routing: disks stacked on the first peg, a drop on the
// nearest peg that glides into place or flies back, the drop sound, solved once the last disk
// rests on the target, the save record and the authoring faults.
#include "orvane/puzzle/types/hanoi/PuzzleHanoi.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "orvane/puzzle/types/hanoi/HanoiStack.h"
#include "orvane/puzzle/types/hanoi/HanoiUnit.h"
#include "tests/orvane/puzzle/types/hanoi/DragSoundWorld.h"

using namespace DragSound;
using Orvane::Puzzle::HanoiStack;
using Orvane::Puzzle::HanoiUnit;
using Orvane::Puzzle::PuzzleHanoi;

namespace {

// Three pegs 400 high at x = -500, 0, 500 (bases at y = -200) and three disks 60 high, weights 3, 2
// and 1, heaviest first; the right peg is the target.
struct Hanoi : DragSoundWorld {
  void SetUp() override {
    DragSoundWorld::SetUp();
    board = Box(canvas, "board", {0, 0}, {1600, 900}, false);
    puzzle = board->AddComponent<PuzzleHanoi>();
    for (int p = 0; p < 3; ++p) {
      pegs[p] = Box(board, "peg" + std::to_string(p), {-500.0f + 500.0f * p, 0}, {40, 400})->AddComponent<HanoiStack>();
      puzzle->m_stacks.push_back(pegs[p]);
    }
    for (int d = 0; d < 3; ++d) {
      disks[d] = Box(board, "disk" + std::to_string(d), {-500, 300}, {300.0f - 60.0f * d, 60})->AddComponent<HanoiUnit>();
      disks[d]->m_weight = 3 - d;
      puzzle->m_units.push_back(disks[d]);
    }
    puzzle->m_targetStack = pegs[2];
    puzzle->m_dropSound = Orvane::Audio::SfxData("drop");
    Layout();
  }
  void Start() {
    puzzle->StartVariant(starter, puzzleable);
    Layout();
  }
  // Takes the disk by its centre and lets it go at `to`, then lets any glide end.
  void DragTo(int disk, Vec2 to) {
    const Vec2 from = At(disk);
    Down(from);
    MoveTo(to);
    Up(to);
    Frames(15, puzzle);
  }
  Vec2 At(int disk) const { return disks[disk]->GetSceneObject()->GetRect()->GetAnchoredPosition(); }
  std::vector<std::string>& Tags() { return puzzleable.PuzzleData().tags; }
  ::testing::AssertionResult Rests(int disk, Vec2 expected) const {
    const Vec2 at = At(disk);
    if (std::abs(at.x - expected.x) < 0.01f && std::abs(at.y - expected.y) < 0.01f) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "disk " << disk << " is at (" << at.x << ", " << at.y << "), not at ("
                                         << expected.x << ", " << expected.y << ")";
  }

  SceneObject* board = nullptr;
  PuzzleHanoi* puzzle = nullptr;
  HanoiStack* pegs[3] = {};
  HanoiUnit* disks[3] = {};
};

}  // namespace

#define EXPECT_DISK_AT(disk, x_, y_) EXPECT_TRUE(Rests((disk), Vec2{static_cast<float>(x_), static_cast<float>(y_)}))

TEST_F(Hanoi, StartStacksTheDisksOnTheFirstPegHeaviestLowestAndOnlyTheTopCanBeTaken) {
  Start();
  EXPECT_DISK_AT(0, -500, -170);
  EXPECT_DISK_AT(1, -500, -110);
  EXPECT_DISK_AT(2, -500, -50);
  EXPECT_EQ(pegs[0]->m_stack, (std::vector<HanoiUnit*>{disks[0], disks[1], disks[2]}));
  EXPECT_FALSE(disks[0]->CanDrag);
  EXPECT_FALSE(disks[1]->CanDrag);
  EXPECT_TRUE(disks[2]->CanDrag);
  // The middle disk does not follow the finger.
  Frames(1, puzzle);
  DragTo(1, {0, 200});
  EXPECT_DISK_AT(1, -500, -110);
  EXPECT_EQ(Playing("drop"), 0);
}

TEST_F(Hanoi, ADropGlidesOntoTheNearestPegOrFliesBackAndTheDropSoundPlaysEitherWay) {
  Start();
  Frames(1, puzzle);
  // The lightest disk let go high above the right peg: it glides down onto its base.
  Down(At(2));
  MoveTo({530, 250});
  Up({530, 250});
  EXPECT_DISK_AT(2, 530, 250);
  Frames(15, puzzle);
  EXPECT_DISK_AT(2, 500, -170);
  EXPECT_EQ(Playing("drop"), 1);
  // The middle disk now lies on top of the first peg and can be taken.
  EXPECT_TRUE(disks[1]->CanDrag);

  struct Drop {
    const char* why;
    int disk;
    Vec2 at;
    Vec2 rests;
  };
  const std::vector<Drop> drops = {
      {"heavier on a lighter flies back", 1, {480, 0}, {-500, -110}},
      {"back on its own peg is refused", 1, {-470, 100}, {-500, -110}},
      {"onto the empty middle peg", 1, {40, -30}, {0, -170}},
      {"the lighter onto the heavier", 2, {-20, 90}, {0, -110}},
  };
  int sounds = 1;
  for (const Drop& d : drops) {
    Frames(1, puzzle);
    DragTo(d.disk, d.at);
    EXPECT_DISK_AT(d.disk, d.rests.x, d.rests.y) << d.why;
    EXPECT_EQ(Playing("drop"), ++sounds) << d.why;
  }
  EXPECT_EQ(pegs[1]->m_stack, (std::vector<HanoiUnit*>{disks[1], disks[2]}));
  EXPECT_TRUE(disks[0]->CanDrag);
  EXPECT_FALSE(disks[1]->CanDrag);
  EXPECT_EQ(Tags(), (std::vector<std::string>{"pegs:0,1,1"}));
}

TEST_F(Hanoi, ADropExactlyBetweenTwoPegsGoesToTheOneListedFirst) {
  // The right peg is listed before the middle one.
  puzzle->m_stacks = {pegs[0], pegs[2], pegs[1]};
  Start();
  Frames(1, puzzle);
  DragTo(2, {250, 60});
  EXPECT_DISK_AT(2, 500, -170);
}

TEST_F(Hanoi, SolvedOnceTheLastDiskRestsOnTheTargetAndThenNothingMoves) {
  Start();
  const int x[3] = {-500, 0, 500};
  // The seven moves, as (from peg, to peg); each takes the top disk of its peg.
  const std::vector<std::pair<int, int>> moves = {{0, 2}, {0, 1}, {2, 1}, {0, 2}, {1, 0}, {1, 2}, {0, 2}};
  for (size_t m = 0; m < moves.size(); ++m) {
    EXPECT_FALSE(puzzle->HasSolved()) << "before move " << m;
    HanoiUnit* top = pegs[moves[m].first]->m_stack.back();
    const int disk = top == disks[0] ? 0 : top == disks[1] ? 1 : 2;
    Frames(1, puzzle);
    Down(At(disk));
    MoveTo({static_cast<float>(x[moves[m].second]) + 10, 150});
    Up({static_cast<float>(x[moves[m].second]) + 10, 150});
    if (m + 1 == moves.size()) {
      // Solved when it rests, not while it still glides.
      EXPECT_FALSE(puzzle->HasSolved());
    }
    Frames(15, puzzle);
  }
  EXPECT_TRUE(puzzle->HasSolved());
  EXPECT_EQ(Tags(), (std::vector<std::string>{"pegs:2,2,2"}));
  EXPECT_DISK_AT(0, 500, -170);
  EXPECT_DISK_AT(2, 500, -50);
  // The puzzleable stops play; the top disk takes no further drag.
  puzzleable.canPlay = false;
  Frames(1, puzzle);
  DragTo(2, {-500, 0});
  EXPECT_DISK_AT(2, 500, -50);
}

TEST_F(Hanoi, TheSaveRecordPutsTheDisksBackAndARecordThatDoesNotFitIsDroppedWithAnError) {
  Tags() = {"other", "pegs:0,1,1"};
  Start();
  EXPECT_DISK_AT(0, -500, -170);
  EXPECT_DISK_AT(1, 0, -170);
  EXPECT_DISK_AT(2, 0, -110);
  EXPECT_TRUE(disks[0]->CanDrag);
  EXPECT_TRUE(disks[2]->CanDrag);
  EXPECT_EQ(logged.Count(Engine::LogLevel::Error), 0);

  // A record of all three on the target (saved mid-glide) starts solved.
  Tags() = {"pegs:2,2,2"};
  Start();
  EXPECT_TRUE(puzzle->HasSolved());

  for (const char* bad : {"pegs:0,1", "pegs:0,1,1,2", "pegs:0,3,1", "pegs:0,x,1", "pegs:0,-1,1", "pegs:", "pegs:0,,1"}) {
    logged.Clear();
    Tags() = {"other", bad};
    Start();
    EXPECT_TRUE(logged.Contains(Engine::LogLevel::Error, "does not fit")) << bad;
    EXPECT_EQ(Tags(), (std::vector<std::string>{"other"})) << bad;
    EXPECT_DISK_AT(0, -500, -170);
    EXPECT_DISK_AT(2, -500, -50);
    EXPECT_FALSE(puzzle->HasSolved()) << bad;
  }
}

TEST_F(Hanoi, ADiskWhosePlayIsBlockedMidDragGoesBackToItsPegSilently) {
  Start();
  Frames(1, puzzle);
  Down(At(2));
  MoveTo({500, 100});
  EXPECT_DISK_AT(2, 500, 100);
  puzzleable.canPlay = false;
  Frames(1, puzzle);
  EXPECT_DISK_AT(2, -500, -50);
  Up({500, 100});
  Frames(15, puzzle);
  EXPECT_DISK_AT(2, -500, -50);
  EXPECT_EQ(Playing("drop"), 0);
  EXPECT_TRUE(Tags().empty());
}

TEST_F(Hanoi, AuthoringFaultsAreLoggedAndTheRestPlays) {
  // The middle disk is heavier than the one before it: the first peg refuses it and it stays put.
  disks[1]->m_weight = 5;
  // A target that is none of the pegs: never solved by play.
  puzzle->m_targetStack = nullptr;
  Start();
  EXPECT_TRUE(logged.Contains(Engine::LogLevel::Error, "heavier than the disk before it"));
  EXPECT_TRUE(logged.Contains(Engine::LogLevel::Error, "m_targetStack is not one of m_stacks"));
  EXPECT_DISK_AT(1, -500, 300);
  EXPECT_EQ(disks[1]->CurStack, nullptr);
  Frames(1, puzzle);
  DragTo(1, {0, 0});
  EXPECT_DISK_AT(1, -500, 300);
  // The two others stack and move as usual.
  EXPECT_DISK_AT(2, -500, -110);
  DragTo(2, {0, 0});
  EXPECT_DISK_AT(2, 0, -170);

  // No pegs at all: logged, and nothing breaks when a disk is let go.
  logged.Clear();
  puzzle->m_stacks.clear();
  Start();
  EXPECT_TRUE(logged.Contains(Engine::LogLevel::Error, "two pegs or more"));
  Frames(1, puzzle);
  DragTo(0, {300, 0});
  EXPECT_FALSE(puzzle->HasSolved());
}
