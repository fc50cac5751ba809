// The drag-and-collide puzzles: the player drags rectangular pieces, each along its own axis, and
// they stop 1 unit short of any piece in the way instead of passing through, inside a border.
// PuzzleDragPosition is solved when every position piece stands on its place; PuzzleTetris when
// its falling item, dropping by itself whenever nothing holds it, comes to rest on its place. The
// rules live in a CollideBoard; this component builds it from the pieces below, answers their drags
// each frame and mirrors the board onto their rectangles.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "orvane/audio/SfxData.h"
#include "orvane/puzzle/IPuzzleableSolveCondition.h"
#include "orvane/puzzle/IPuzzleableVariant.h"
#include "orvane/puzzle/types/collide/CollideBoard.h"

namespace Engine {
class RectTransform;
}

namespace Orvane::Audio {
class SfxManager;
}

namespace Orvane::Puzzle {

class DragColliderUnit;
class IPuzzleableCore;

class PuzzleDragCollider : public Engine::Component, public IPuzzleableVariant, public IPuzzleableSolveCondition {
 public:
  // Authored: the border the pieces stay in (centred on their parent; the root canvas's rectangle
  // when not set), the sound of a drag (once a drag) and of the item landing.
  Engine::RectTransform* m_border = nullptr;
  Audio::SfxData m_dragSound;
  Audio::SfxData m_landSound;

  template <class F>
  static void Describe(F& f) {
    f.Field("m_border", &PuzzleDragCollider::m_border);
    f.Field("m_dragSound", &PuzzleDragCollider::m_dragSound);
    f.Field("m_landSound", &PuzzleDragCollider::m_landSound);
  }

  // ---- IPuzzleableVariant ----
  // Builds the board from the active pieces below and listens for their drags. A board that cannot
  // be played (pieces under more than one parent or not centred on it, an axis other than 0 or 1,
  // and the board's own faults) is logged, naming the puzzle and the piece, and stays inert: no
  // drags, never solved but by ForceSolve. A solved record shows the pieces on their places.
  void StartVariant(Core::ISceneStarter& sceneStarter, IPuzzleableCore& puzzleable) override;
  // Advances the pieces' glides and the item's fall, and lets the pieces be grabbed only while the
  // puzzle can be played.
  void UpdateVariant(float dt) override;

  // ---- IPuzzleableSolveCondition ----
  bool HasSolved() const override { return m_hasSolved; }
  // Only marks the puzzle solved: nothing moves.
  void ForceSolve() override { m_hasSolved = true; }
  void SetSolved(bool solved) { m_hasSolved = solved; }

  bool CanPlay() const;
  void PlayDragSound();

  // The board as the authored pieces give it, or why it cannot be played (an empty board then).
  CollideBoard BuildBoard(std::string& error) const;
  // The board as a solved record shows it: its position pieces and item on their places, or, where
  // that puts a piece inside another, the end of a shortest solution; the board itself when the
  // search finds none within its bound.
  static CollideBoard SolvedLayout(const CollideBoard& board);
  static constexpr size_t kSolvedLayoutBound = 20000;
  const CollideBoard& Board() const { return m_board; }
  const std::vector<DragColliderUnit*>& Units() const { return m_units; }
  bool IsInert() const { return m_inert; }

  // A drag report of piece `index` with the finger wanting it at `wanted`: where it goes (it stays
  // while the puzzle cannot be played).
  Engine::Vec2 OnPieceSwiping(size_t index, Engine::Vec2 wanted);
  // The piece let go: a position piece within its leeway glides onto its place, as far as the
  // pieces around let it; any other stays where it is.
  Engine::Vec2 OnPieceReleased(size_t index, Engine::Vec2 dropped);

 protected:
  // Whether the board is one of this puzzle's kind; gives why not.
  virtual std::string KindFault(const CollideBoard& board) const = 0;
  // After every change of the board: the pieces' correct flags, and the solved flag (never cleared).
  virtual void CheckSolved() = 0;
  // Each frame, after the glides: the falling item's step.
  virtual void UpdateFall(float) {}
  void Mirror(size_t index);
  void PlaySfx(const Audio::SfxData& sound);

  std::vector<DragColliderUnit*> m_units;
  CollideBoard m_board;
  bool m_hasSolved = false;

 private:
  // Active pieces below this object, in hierarchy order (judged below the puzzle only: the
  // container builds a whole entity inactive before it starts its puzzles).
  std::vector<DragColliderUnit*> FindUnits() const;
  Engine::Vec2 BorderSize() const;

  IPuzzleableCore* m_puzzleable = nullptr;
  Engine::Ref<Audio::SfxManager> m_sfxManager;
  bool m_inert = false;
};

// Slide the pieces until every one stands on its place.
class PuzzleDragPosition : public PuzzleDragCollider {
 protected:
  std::string KindFault(const CollideBoard& board) const override;
  void CheckSolved() override;
};

// Slide the blocks so that the item, falling whenever nothing holds it, comes to rest on its place.
class PuzzleTetris : public PuzzleDragCollider {
 public:
  // The item's fall step of one frame.
  void OnFall(float dt);

 protected:
  std::string KindFault(const CollideBoard& board) const override;
  void CheckSolved() override;
  void UpdateFall(float dt) override { OnFall(dt); }

 private:
  // It has fallen since it last came to rest.
  bool m_falling = false;
};

}  // namespace Orvane::Puzzle
