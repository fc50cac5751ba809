// The steady-hand wire puzzle: the player drags a ring along a wire of points from the first to
// the last; straying from the wire puts it back at the start at once, letting go early puts it back
// with a sound and a fade. The rules live in a WireTrack; this component binds them to the ring's
// drag (a DragPiece, so the ring follows the finger every frame), its turn and the reset's sound
// and fade.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/SceneObject.h"
#include "orvane/audio/SfxData.h"
#include "orvane/puzzle/DragPiece.h"
#include "orvane/puzzle/IPuzzleableSolveCondition.h"
#include "orvane/puzzle/IPuzzleableVariant.h"
#include "orvane/puzzle/types/wiretracking/WireTrack.h"
#include "orvane/tween/TweenFade.h"

namespace Orvane::Audio {
class SfxManager;
}

namespace Orvane::Puzzle {

class IPuzzleableCore;

class PuzzleWireTracking : public Engine::Component, public IPuzzleableVariant, public IPuzzleableSolveCondition {
 public:
  // Authored: the ring; the object whose children, in order, are the wire's points (their
  // anchored positions are read in the ring's parent's space, so the group covers that parent
  // exactly); the reset's sound and fade; how far the ring may stray.
  Engine::SceneObject* m_target = nullptr;
  Engine::SceneObject* m_groupPoint = nullptr;
  Audio::SfxData m_sfxReset;
  Tween::TweenFade* m_tweenReset = nullptr;
  float m_tolerance = WireTrack::kDefaultTolerance;

  template <class F>
  static void Describe(F& f) {
    f.Field("m_target", &PuzzleWireTracking::m_target);
    f.Field("m_groupPoint", &PuzzleWireTracking::m_groupPoint);
    f.Field("m_sfxReset", &PuzzleWireTracking::m_sfxReset);
    f.Field("m_tweenReset", &PuzzleWireTracking::m_tweenReset);
    f.Field("m_tolerance", &PuzzleWireTracking::m_tolerance);
  }

  // ---- IPuzzleableVariant ----
  // Takes the points and listens for drags on the ring, which goes to the first point. A puzzle
  // without a ring or points, or with a tolerance of 0 or less, is logged and stays inert.
  void StartVariant(Core::ISceneStarter& sceneStarter, IPuzzleableCore& puzzleable) override;
  // Lets the ring be taken only while the puzzle can be played (a drag whose play is blocked is
  // put back at the start, silently); advances the ring's glide and the reset's fade.
  void UpdateVariant(float dt) override;

  // ---- IPuzzleableSolveCondition ----
  // Travelled (a wire of one point is travelled from the start) or forced; an inert puzzle is
  // solved only when forced.
  bool HasSolved() const override { return m_forced || (!m_inert && m_wire.IsSolved()); }
  // The ring does not move.
  void ForceSolve() override {
    m_forced = true;
    m_wire.ForceSolve();
  }

  bool IsInert() const { return m_inert; }
  bool IsPlaying() const { return m_isPlaying; }
  const WireTrack& Wire() const { return m_wire; }
  DragPiece* Drag() const { return m_drag.get(); }
  // The wire's points as the puzzle takes them: the anchored positions of m_groupPoint's children.
  std::vector<Engine::Vec2> AuthoredPoints() const;

 private:
  bool Accepts() const;
  // The ring can be taken only while the puzzle accepts drags.
  void RefreshDrag();
  void OnBegin();
  // One drag report: the finger would put the ring at `wanted`; gives where the ring goes.
  Engine::Vec2 OnReport(Engine::Vec2 wanted);
  // The finger lifted: travelled, the ring glides onto the last point; otherwise it goes back.
  std::optional<Engine::Vec2> OnRelease();
  // Back to the first point; with the sound and fade unless `silent`.
  void ResetPosition(bool silent);

  IPuzzleableCore* m_puzzleable = nullptr;
  Engine::Ref<Audio::SfxManager> m_sfxManager;
  std::unique_ptr<DragPiece> m_drag;
  WireTrack m_wire;
  bool m_isPlaying = false;
  // The current drag began while the puzzle could be played.
  bool m_dragTaken = false;
  bool m_inert = false;
  bool m_forced = false;
};

}  // namespace Orvane::Puzzle
