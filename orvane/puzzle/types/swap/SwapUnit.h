// A piece of the swapping puzzle: it counts as right on any of its authored places, and after each
// swap it takes part in it can show whether it now stands right or wrong. The puzzleable polls the
// pieces as its solve conditions.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/SceneObject.h"
#include "orvane/puzzle/IPuzzleableSolveCondition.h"
#include "orvane/puzzle/types/swap/SwapUnitBase.h"

namespace Orvane::Puzzle {

class SwapUnit : public SwapUnitBase, public IPuzzleableSolveCondition {
 public:
  // Authored: the place numbers where the piece is right (none: right anywhere); whether it shows
  // its correct or wrong look, played by the tweens on the objects named.
  std::vector<int32_t> m_correctOrders;
  bool m_isUsingCorrectTween = false;
  std::vector<Engine::SceneObject*> m_correctTweenObjs;
  std::string m_onCorrectTweenId = "oncorrect";
  std::string m_onWrongTweenId = "onwrong";

  template <class F>
  static void Describe(F& f) {
    f.Field("m_correctOrders", &SwapUnit::m_correctOrders);
    SwapUnitBase::DescribeFlags(f);
    f.Field("m_isUsingCorrectTween", &SwapUnit::m_isUsingCorrectTween);
    f.Field("m_correctTweenObjs", &SwapUnit::m_correctTweenObjs);
    f.Field("m_onCorrectTweenId", &SwapUnit::m_onCorrectTweenId);
    f.Field("m_onWrongTweenId", &SwapUnit::m_onWrongTweenId);
  }

  // Also advances the correct-look tweens.
  void UpdateUnit(float dt) override;
  // The correct look when the piece stands right, the wrong look otherwise.
  void PlayCorrectTween() override;

  // ---- IPuzzleableSolveCondition ----
  bool HasSolved() const override;
  // Its recorded place number becomes its first right place; nothing moves.
  void ForceSolve() override;

 protected:
  void SetupCorrectTweener() override;
};

}  // namespace Orvane::Puzzle
