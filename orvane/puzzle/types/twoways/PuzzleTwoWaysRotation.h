// The two-ways rotation puzzle: tap areas turn groups of wheels one step clockwise or
// counter-clockwise, and the puzzle is solved once every target wheel has stood on its angle at the
// end of some turn (at once, or after a delay). The rules live in TwoWaysBoard; this component binds
// them to the wheels' tweens, the taps and the sounds.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "orvane/audio/SfxData.h"
#include "orvane/core/Timer.h"
#include "orvane/puzzle/IPuzzleableSolveCondition.h"
#include "orvane/puzzle/IPuzzleableVariant.h"
#include "orvane/puzzle/types/twoways/TwoWaysRotationRules.h"
#include "orvane/tween/CTweenChainer.h"

namespace Orvane::Audio {
class SfxManager;
}

namespace Orvane::Puzzle {

class IPuzzleableCore;
class TwoWaysRotationTapArea;
class TwoWaysRotationUnit;

class PuzzleTwoWaysRotation : public Engine::Component, public IPuzzleableVariant, public IPuzzleableSolveCondition {
 public:
  struct TargetData {
    TwoWaysRotationUnit* m_unit = nullptr;
    float m_rotation = 0.0f;  // the world angle to stand at, degrees
    std::string m_onReachedTween;
    std::vector<Engine::SceneObject*> m_tweenObjs;
    std::vector<Audio::SfxData> m_reachedSfx;

    template <class F>
    static void Describe(F& f) {
      f.Field("m_unit", &TargetData::m_unit);
      f.Field("m_rotation", &TargetData::m_rotation);
      f.Field("m_onReachedTween", &TargetData::m_onReachedTween);
      f.Field("m_tweenObjs", &TargetData::m_tweenObjs);
      f.Field("m_reachedSfx", &TargetData::m_reachedSfx);
    }
  };

  // Authored. Met targets are removed from m_target.
  std::vector<TargetData> m_target;
  float m_solvedDelay = 0.0f;  // seconds
  std::vector<Audio::SfxData> m_onTapSfx;

  template <class F>
  static void Describe(F& f) {
    f.Field("m_target", &PuzzleTwoWaysRotation::m_target);
    f.Field("m_solvedDelay", &PuzzleTwoWaysRotation::m_solvedDelay);
    f.Field("m_onTapSfx", &PuzzleTwoWaysRotation::m_onTapSfx);
  }

  // ---- IPuzzleableVariant ----
  // Finds every tap area below (inactive ones included) and sets each up. A puzzle its rules cannot
  // play (see TwoWaysBoard::Fault, and a target or area naming no wheel) is logged and stays inert:
  // taps refused, never solved but by ForceSolve.
  void StartVariant(Core::ISceneStarter& sceneStarter, IPuzzleableCore& puzzleable) override;
  void UpdateVariant(float dt) override;

  // ---- IPuzzleableSolveCondition ----
  bool HasSolved() const override { return m_hasSolved; }
  void ForceSolve() override { m_hasSolved = true; }

  // A tap on an area: refused while the puzzleable cannot be played, during the solved delay,
  // while a turn runs and once solved; otherwise the tap sounds play and the area's wheels turn.
  void OnTap(TwoWaysRotationTapArea& area);
  // A wheel has stopped: the first target it meets is met (its tween and sounds play) and removed;
  // with none left the puzzle is solved, at once or after the delay.
  void OnRotateDone(TwoWaysRotationUnit& unit);
  void PlayTapSfx();
  bool CanPlay() const;
  bool CanRotate() const { return CanPlay(); }
  bool IsInSolvedDelay() const { return m_solvedTimer.has_value(); }
  void SetLocked(bool locked) { m_lock = locked; }
  bool GetLocked() const { return m_lock; }
  bool IsInert() const { return m_inert; }
  const std::vector<TwoWaysRotationTapArea*>& TapAreas() const { return m_tapArea; }

  // The puzzle as its rules see it now: the wheels (in the order the areas first name them, then
  // those only targets name) at the angles they read, the areas and the targets left. Empty, with
  // the reason, when it cannot be played.
  std::optional<TwoWaysBoard> AuthoredBoard(std::string& error) const;

 private:
  // The areas below, inactive ones included, in hierarchy order.
  std::vector<TwoWaysRotationTapArea*> FindTapAreas() const;
  std::optional<TwoWaysBoard> BuildBoard(const std::vector<TwoWaysRotationTapArea*>& areas, std::string& error) const;

  std::vector<TwoWaysRotationTapArea*> m_tapArea;
  IPuzzleableCore* m_puzzleable = nullptr;
  Engine::Ref<Audio::SfxManager> m_sfxManager;
  // The target tweens still playing; two targets met at the end of one turn each play theirs whole.
  std::vector<std::unique_ptr<Tween::CTweenChainer>> m_tweenerTargetReached;
  bool m_lock = false;
  std::optional<Core::Timer> m_solvedTimer;
  bool m_hasSolved = false;
  bool m_inert = false;
};

}  // namespace Orvane::Puzzle
