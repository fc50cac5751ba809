// The chain circles puzzle: a centre circle and outer circles, each outer one touching the centre at
// one place. A tap on a circle turns it by its delta, carrying its pieces; pieces lying where two
// circles meet are handed over to the circle that turns. Solved when every outer circle carries all
// the pieces it must. The rules live in a ChainBoard; this component binds them to the circles'
// taps, turns and sound, and keeps the pieces' arrangement in the save record.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "orvane/audio/SfxData.h"
#include "orvane/puzzle/IPuzzleableSolveCondition.h"
#include "orvane/puzzle/IPuzzleableVariant.h"
#include "orvane/puzzle/types/chaincircle/ChainBoard.h"
#include "orvane/puzzle/types/chaincircle/ChainCircleUnit.h"

namespace Orvane::Audio {
class SfxManager;
}

namespace Orvane::Puzzle {

class IPuzzleableCore;

class PuzzleChainCircle : public Engine::Component, public IPuzzleableVariant, public IPuzzleableSolveCondition {
 public:
  // The save record's tag holding the pieces' arrangement: each outer circle's overlap piece and
  // then its own, circle by circle, pieces numbered as AuthoredBoard numbers them.
  static constexpr const char* kPiecesTag = "chain:";

  // Authored: the circles; the sound of every turn.
  std::vector<ChainCircleUnit*> m_units;
  Audio::SfxData m_onRotateSound;

  template <class F>
  static void Describe(F& f) {
    f.Field("m_units", &PuzzleChainCircle::m_units);
    f.Field("m_onRotateSound", &PuzzleChainCircle::m_onRotateSound);
  }

  // ---- IPuzzleableVariant ----
  // Sets up every circle with its authored pieces, or the arrangement the save record keeps when
  // it fits (otherwise the tag is dropped with an error line). Circles that make no board (see
  // AuthoredBoard) leave the puzzle inert with an error line.
  void StartVariant(Core::ISceneStarter& sceneStarter, IPuzzleableCore& puzzleable) override;
  // Ticks every circle's turn; when one ends, tests the solution.
  void UpdateVariant(float dt) override;

  // A tap on one of the circles: ignored while any circle turns, while the puzzleable cannot be
  // played and once solved. Otherwise the turn sound plays, the pieces the turn moves become
  // children of the circle (at scale 1), which is drawn above the others while it turns, and it
  // turns by its delta from the angle it stands at.
  void OnCircleTapped(ChainCircleUnit& unit);
  bool IsTurning() const;

  // ---- IPuzzleableSolveCondition ----
  bool HasSolved() const override { return m_hasSolved; }
  // Solved at once; nothing moves.
  void ForceSolve() override { m_hasSolved = true; }

  // The board as authored, pieces numbered in the order the circles first name them (each outer
  // circle's overlap piece, its own pieces, its other overlaps' pieces); none, with why, when a
  // circle or piece is missing, an outer circle has no piece at its overlap with the centre, a
  // centre names a circle that is not one of m_units, or ChainBoard::Problem refuses it. The puzzle
  // lab reads the start it proves from here.
  std::optional<ChainBoard> AuthoredBoard(std::string& error) const;

  const ChainBoard& Board() const { return m_board; }
  // The piece numbered `piece` on the board; null when there is none.
  Engine::RectTransform* Piece(int32_t piece) const;
  // False while inert.
  bool IsReady() const { return m_puzzleable != nullptr; }

 private:
  // Where a place on an outer circle was as authored: the parent and position of its first piece.
  struct Slot {
    Engine::Ref<Engine::SceneObject> m_parent;
    Engine::Vec2 m_position{};
  };

  // AuthoredBoard, with the pieces by number.
  std::optional<ChainBoard> BuildBoard(std::string& error, std::vector<Engine::RectTransform*>& pieces) const;
  int32_t IndexOf(const ChainCircleUnit& unit) const;
  // Each outer circle's places, overlap first, as the board's arrangement lists them.
  std::vector<Slot> AuthoredSlots() const;
  void ShowChildren();
  void RestoreRecord();
  void WriteRecord();

  IPuzzleableCore* m_puzzleable = nullptr;
  Engine::Ref<Audio::SfxManager> m_sfxManager;
  std::vector<Engine::Ref<Engine::RectTransform>> m_pieces;
  ChainBoard m_board;
  bool m_hasSolved = false;
};

}  // namespace Orvane::Puzzle
