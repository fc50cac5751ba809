// A chain of tween steps played in order, repeated as its LoopData says (restarting, or running back
// and forth). It writes the current step's values and index into the owning tween's values object.
//
// The lerper holds only what every update of a one-step chain reads: the state of the first step. The
// rest (the first step's timing, the later steps and the loop) is a Chain that the owner keeps apart,
// so that an array of playing tweens stays small. The owner passes the values object and the chain to
// every call (so the owner may move without leaving a stale pointer).
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "orvane/tween/ITweenTargetData.h"
#include "orvane/tween/Loop.h"
#include "orvane/tween/TweenLerpData.h"

namespace Orvane::Tween {

class TweenLerper {
 public:
  // What a chain reads only when a step starts, finishes or repeats.
  class Chain {
   public:
    const LoopData& GetLoopData() const { return m_loopData; }
    // Repeats left; negative repeats without end.
    int32_t GetCurLoop() const { return m_curLoop; }
    // +1 while running forward, -1 while a yoyo repeat runs back.
    int32_t GetDelta() const { return m_delta; }

   private:
    friend class TweenLerper;
    TweenStepTiming m_firstTiming;
    std::vector<TweenLerpData> m_rest;  // the steps after the first
    LoopData m_loopData;
    int32_t m_curLoop = 0;
    int32_t m_delta = 1;
  };

  // An empty chain, which plays nothing.
  TweenLerper() = default;
  // A moved-from lerper is empty.
  TweenLerper(TweenLerper&& other) noexcept : m_first(other.m_first) { other.m_first = TweenStepState(); }
  TweenLerper& operator=(TweenLerper&& other) noexcept {
    m_first = other.m_first;
    if (this != &other) other.m_first = TweenStepState();
    return *this;
  }

  // Replaces the steps and loop, then replays. With no steps the chain is empty.
  void Play(ITweenTargetData& target, Chain& chain, TweenLerpData step, const LoopData& loopData);
  void Play(ITweenTargetData& target, Chain& chain, std::vector<TweenLerpData> steps, const LoopData& loopData);
  // Drops every step.
  void Clear(Chain& chain) {
    m_first = TweenStepState();
    chain.m_rest.clear();
  }
  // Repeats left = the loop count, forward, from the first step; every step replays.
  void Replay(ITweenTargetData& target, Chain& chain);
  // Advances the current step; false once the last pass has finished (target.CurIdx is then clamped
  // onto the steps) and always for an empty chain. A step that finishes hands over to the next one
  // on the following update.
  bool Lerping(ITweenTargetData& target, Chain& chain, float dt);
  // Finishes the current step and writes its end values.
  void SetDone(ITweenTargetData& target, Chain& chain);
  // Jumps to the end of the last step in the current order: after an odd number of yoyo reversals
  // that is the start the chain was built with.
  void FastForward(ITweenTargetData& target, Chain& chain);

  bool IsPlaying() const { return !m_first.IsEmpty(); }
  size_t Size(const Chain& chain) const { return IsPlaying() ? 1 + chain.m_rest.size() : 0; }

 private:
  // A step's two parts.
  struct Step {
    TweenStepState& state;
    TweenStepTiming& timing;
  };
  bool IsValid(const Chain& chain, int32_t idx) const {
    return idx >= 0 && static_cast<size_t>(idx) < Size(chain);
  }
  Step At(Chain& chain, int32_t idx) {
    if (idx == 0) return {m_first, chain.m_firstTiming};
    TweenLerpData& step = chain.m_rest[static_cast<size_t>(idx) - 1];
    return {step.m_state, step.m_timing};
  }
  void ReplaySteps(Chain& chain);
  // Lerping for a step after the first.
  bool LerpingLater(ITweenTargetData& target, Chain& chain, float dt);
  // The current step has finished: hand over to the next step, repeat, or end the chain.
  bool FinishStep(ITweenTargetData& target, Chain& chain);

  TweenStepState m_first;
};

// Runs for every playing tween on every frame, so the common case is inline; the chain is touched
// only when the first step starts to move or finishes.
inline bool TweenLerper::Lerping(ITweenTargetData& target, Chain& chain, float dt) {
  if (target.CurIdx != 0 || m_first.IsEmpty()) return LerpingLater(target, chain, dt);
  if (m_first.Lerping(dt, chain.m_firstTiming)) {
    m_first.WriteValues(target.TargetData);
    return true;
  }
  return FinishStep(target, chain);
}

}  // namespace Orvane::Tween
