// Stops the looping ending animation a little after the prompt to go on has faded fully in and out
// once, so the last scene comes to rest.
#pragma once

#include <optional>

#include "engine/core/Component.h"
#include "engine/ui/CanvasGroup.h"
#include "orvane/core/Timer.h"
#include "orvane/puzzle/PuzzleableTweens.h"
#include "pointclick/observers/PCStateObserver.h"

namespace Quenby::Brackmere {

class EndingForceDone : public Orvane::PointClick::PCStateObserver {
 public:
  static constexpr float StopDelay = 3.0f;

  // The prompt whose opacity is watched, and the tweens that are stopped.
  Engine::CanvasGroup* m_continueText = nullptr;
  Orvane::Puzzle::PuzzleableTweens* m_puzzleableTweens = nullptr;

  template <class F>
  static void Describe(F& f) {
    f.Field("m_continueText", &EndingForceDone::m_continueText);
    f.Field("m_puzzleableTweens", &EndingForceDone::m_puzzleableTweens);
  }

  void OnPuzzleableStartSolved() override { m_isDone = true; }
  void UpdatePuzzleableStateObserver(float dt) override;
  // The prompt has come and gone: the animation stops StopDelay seconds later.
  void Stop();

  bool IsWatching() const { return m_isDone; }
  bool HasTimer() const { return m_timer.has_value(); }

 private:
  void AdvanceTimer(float dt);

  bool m_isDone = false;
  bool m_check = false;
  std::optional<Orvane::Core::Timer> m_timer;
};

}  // namespace Quenby::Brackmere
