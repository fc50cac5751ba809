// A slide grid built in code on a 1920x1080 canvas with the engine's real pointer routing and a
// host whose effect manager plays on the simulated device: tiles 200 units square side by side
// round the screen's centre, each belonging where the test says, a stand-in puzzleable, drags by
// pointer, and frames that tick the puzzle before the world as its puzzleable would.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/ui/Picture.h"
#include "orvane/core/OrvaneEngine.h"
#include "orvane/puzzle/types/slidegrid/SlideGridBase.h"
#include "orvane/puzzle/types/slidegrid/SlideGridUnit.h"
#include "tests/engine/input/InputFixture.h"
#include "tests/orvane/audio/SfxHostKit.h"
#include "tests/orvane/puzzle/types/laser/LaserPuzzleFixture.h"

namespace SlideGridTest {

using namespace InputTesting;
using Orvane::Puzzle::SlideGridBase;
using Orvane::Puzzle::SlideGridUnit;

constexpr float kCell = 200.0f;

// One tile to build: the cell it belongs on, or a gap.
struct Tile {
  int row = 0;
  int col = 0;
  bool gap = false;
};
inline std::vector<Tile> InOrder(int rows, int cols, std::vector<int> gaps = {}) {
  std::vector<Tile> tiles;
  for (int i = 0; i < rows * cols; ++i)
    tiles.push_back({i / cols, i % cols, std::find(gaps.begin(), gaps.end(), i) != gaps.end()});
  return tiles;
}

template <class Puzzle, class Unit>
struct SlideGridWorld : InputWorld {
  static constexpr float kFrame = 1.0f / 60;

  void SetUp() override {
    InputWorld::SetUp();
    LaserTest::RegisterTypes();
    Orvane::Core::OrvaneEngine::ResetInstanceForTests();
    sound.Serve(world, {"slide"}, 30.0f);
    starter.host = sound.StartHost(world, 8);
  }
  void TearDown() override {
    world.Clear();
    Orvane::Core::OrvaneEngine::ResetInstanceForTests();
  }

  // The grid's tiles in hierarchy order, the first on row 0 column 0 and on row by row; `rows` x
  // `cols` is the authored size (the tiles may number otherwise).
  void Build(int rows, int cols, const std::vector<Tile>& tiles) {
    board = Box(canvas, "board", {0, 0}, {kCell * 6, kCell * 5}, false);
    puzzle = board->AddComponent<Puzzle>();
    puzzle->m_size = {rows, cols};
    puzzle->m_slideSound = Orvane::Audio::SfxData("slide");
    units.clear();
    for (size_t i = 0; i < tiles.size(); ++i) {
      const int row = static_cast<int>(i) / cols, col = static_cast<int>(i) % cols;
      SceneObject* o = Box(board, "tile" + std::to_string(i), CellAt(rows, cols, row, col), {kCell, kCell}, false);
      o->AddComponent<Engine::Picture>();
      Unit* unit = o->AddComponent<Unit>();
      unit->m_winCondition = {tiles[i].row, tiles[i].col};
      unit->m_isEmpty = tiles[i].gap;
      units.push_back(unit);
    }
    Layout();
  }
  static Vec2 CellAt(int rows, int cols, int row, int col) {
    return {(static_cast<float>(col) - (cols - 1) * 0.5f) * kCell, ((rows - 1) * 0.5f - static_cast<float>(row)) * kCell};
  }
  // Starts the puzzle, its tiles standing as the record's tag says when one is given.
  void Start(const std::string& tag = "") {
    if (!tag.empty()) puzzleable.PuzzleData().tags = {tag};
    puzzle->StartVariant(starter, puzzleable);
    Layout();
  }
  void Frames(int n, float dt = kFrame) {
    for (int i = 0; i < n; ++i) {
      puzzle->UpdateVariant(dt);
      world.Update(dt);
      world.EndFrame();
    }
    Layout();
  }
  Vec2 At(int unit) const { return units[static_cast<size_t>(unit)]->GetSceneObject()->GetRect()->GetAnchoredPosition(); }
  // Takes the tile now on (row, col) by its centre and drags it by `by`, the last report as well.
  void DragCell(int row, int col, Vec2 by) {
    const Vec2 from = CellPos(row, col);
    Down(from);
    MoveTo(from + by * 0.5f);
    MoveTo(from + by);
    Up(from + by);
  }
  Vec2 CellPos(int row, int col) const { return CellAt(puzzle->m_size.m_row, puzzle->m_size.m_col, row, col); }
  // The tile (by its place among the built tiles) on each cell, row by row.
  std::vector<int> Order() const {
    std::vector<int> order;
    for (int row = 0; row < puzzle->m_size.m_row; ++row)
      for (int col = 0; col < puzzle->m_size.m_col; ++col) {
        SlideGridUnit* unit = puzzle->UnitAt(row, col);
        order.push_back(static_cast<int>(std::find(units.begin(), units.end(), unit) - units.begin()));
      }
    return order;
  }
  // Every tile standing on the place of the cell the grid has it on.
  ::testing::AssertionResult TilesOnTheirCells() const {
    for (int row = 0; row < puzzle->m_size.m_row; ++row)
      for (int col = 0; col < puzzle->m_size.m_col; ++col) {
        const Vec2 at = puzzle->UnitAt(row, col)->GetSceneObject()->GetRect()->GetAnchoredPosition();
        const Vec2 cell = CellPos(row, col);
        if (std::abs(at.x - cell.x) > 0.01f || std::abs(at.y - cell.y) > 0.01f)
          return ::testing::AssertionFailure() << "the tile of (" << row << ", " << col << ") stands at (" << at.x << ", "
                                               << at.y << "), its cell at (" << cell.x << ", " << cell.y << ")";
      }
    return ::testing::AssertionSuccess();
  }
  int Playing() const { return sound.Playing("slide"); }
  std::vector<std::string>& Tags() { return puzzleable.PuzzleData().tags; }

  Engine::LogCapture logged;
  AudioTest::SfxHostKit sound{"orvane-slidegrid"};
  LaserTest::FakePuzzleable puzzleable;
  LaserTest::FakeStarter starter;
  SceneObject* board = nullptr;
  Puzzle* puzzle = nullptr;
  std::vector<Unit*> units;
};

}  // namespace SlideGridTest
