// The steady-hand wire puzzle: the player drags a ring along a wire of points from the first to
// the last; straying from the wire puts it back at the start at once, letting go early puts it back
// with a sound and a fade. The rules live in a WireTrack; this component binds them to the ring's
// drag, its turn and the reset's sound and fade.
#pragma once

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/SceneObject.h"
#include "orvane/audio/SfxData.h"
#include "orvane/puzzle/IPuzzleableSolveCondition.h"
#include "orvane/puzzle/IPuzzleableVariant.h"
#include "orvane/puzzle/types/wiretracking/WireTrack.h"
#include "orvane/tween/TweenFade.h"
#include "orvane/ui/CGestureHandler.h"

namespace Orvane::Audio {
class SfxManager;
}

namespace Orvane::Puzzle {

class IPuzzleableCore;

class PuzzleWireTracking : public Engine::Component, public IPuzzleableVariant, public IPuzzleableSolveCondition {
 public:
  // Authored: the ring; the object whose children, in order, are the wire's points (in the ring's
  // parent's space); the reset's sound and fade; how far the ring may stray.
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
  // Advances the reset's fade.
  void UpdateVariant(float dt) override;

  // ---- IPuzzleableSolveCondition ----
  bool HasSolved() const override { return m_wire.IsSolved(); }
  // The ring does not move.
  void ForceSolve() override { m_wire.ForceSolve(); }

  // The drag's three steps, as the ring's gestures report them (movement in screen pixels).
  void OnStartDrag();
  void OnDrag(Engine::Vec2 screenDelta);
  void OnEndDrag();

  bool IsPlaying() const { return m_isPlaying; }
  const WireTrack& Wire() const { return m_wire; }
  // The wire's points as the puzzle takes them: the anchored positions of m_groupPoint's children.
  std::vector<Engine::Vec2> AuthoredPoints() const;

 private:
  bool Accepts() const;
  // Back to the first point; with the sound and fade unless `silent`.
  void ResetPosition(bool silent);
  void PlaceRing();

  IPuzzleableCore* m_puzzleable = nullptr;
  Engine::Ref<Audio::SfxManager> m_sfxManager;
  UI::CGestureHandler m_gesture;
  WireTrack m_wire;
  bool m_isPlaying = false;
  bool m_inert = false;
};

}  // namespace Orvane::Puzzle
