// The gear puzzle with a lamp for each gear and no demonstration: the order is the player's to
// find (the scene shows it somewhere). Each right gear lights its lamp; a wrong gear, or a finished
// stage that is not the last, puts every lamp out and starts the stage over. Once the last stage is
// done the lamps stay lit.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "orvane/puzzle/types/cargear/CarGearPuzzle.h"
#include "orvane/tween/CTweenChainer.h"

namespace Engine {
class SceneObject;
}

namespace Quenby::Brackmere {

class BrackmerePuzzleCarGear : public Orvane::Puzzle::CarGearPuzzle {
 public:
  // Authored: one lamp per gear number; the tween id that lights a lamp (on it or below it) and
  // the one that puts the lamps out (on the lamps themselves).
  std::vector<Engine::SceneObject*> m_indicatorObj;
  std::string m_onCorrectIndicatorTweenId;
  std::string m_onResetTweenId;

  template <class F>
  static void Describe(F& f) {
    DescribeCommon(f);
    f.Field("m_indicatorObj", &BrackmerePuzzleCarGear::m_indicatorObj);
    f.Field("m_onCorrectIndicatorTweenId", &BrackmerePuzzleCarGear::m_onCorrectIndicatorTweenId);
    f.Field("m_onResetTweenId", &BrackmerePuzzleCarGear::m_onResetTweenId);
  }

  // This puzzle offers no demonstration: the call changes nothing, so that no caller can leave
  // the knob marked as moving with nothing to move it.
  void OnTrigger() {}

  bool IsIndicating() const { return m_tweener && m_tweener->IsPlaying(); }

 protected:
  std::string KindName() const override { return "BrackmerePuzzleCarGear"; }
  // Checks that every gear has a lamp (a gear without one lights nothing; logged once).
  void StartPieces() override;
  void UpdatePieces(float dt) override;
  void OnCorrectGear(int32_t gear) override;
  void OnStageDone() override { ResetSequence(); }
  void OnWrongGear() override { ResetSequence(); }

 private:
  void ResetSequence();

  // Only the latest lamp animation runs; one it replaces stops where it is.
  std::optional<Orvane::Tween::CTweenChainer> m_tweener;
};

}  // namespace Quenby::Brackmere
