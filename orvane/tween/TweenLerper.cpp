// The step chain with its repeats.
#include "orvane/tween/TweenLerper.h"

#include <algorithm>
#include <utility>

namespace Orvane::Tween {

// Runs a chain of steps by index: Lerping advances the current step, and FinishStep moves the
// index on, repeats or ends. Play installs the steps and replays them, which redraws the delays
// drawn when they were built. The first step's state sits in the lerper and everything else in the
// Chain, so both must be passed together on each call.
void TweenLerper::Play(ITweenTargetData& target, Chain& chain, TweenLerpData step, const LoopData& loopData) {
  m_first = step.m_state;
  chain.m_firstTiming = step.m_timing;
  chain.m_rest.clear();
  chain.m_loopData = loopData;
  Replay(target, chain);
}

void TweenLerper::Play(ITweenTargetData& target, Chain& chain, std::vector<TweenLerpData> steps,
                       const LoopData& loopData) {
  if (steps.empty()) {
    Clear(chain);
  } else {
    m_first = steps.front().m_state;
    chain.m_firstTiming = steps.front().m_timing;
    // The first step now lives in m_first and m_firstTiming, so index 1 must map to m_rest[0].
    steps.erase(steps.begin());
    chain.m_rest = std::move(steps);
  }
  chain.m_loopData = loopData;
  Replay(target, chain);
}

void TweenLerper::ReplaySteps(Chain& chain) {
  if (m_first.IsEmpty()) return;
  m_first.Replay(chain.m_firstTiming);
  for (TweenLerpData& step : chain.m_rest) step.Replay();
}

void TweenLerper::Replay(ITweenTargetData& target, Chain& chain) {
  chain.m_curLoop = chain.m_loopData.m_loopCount;
  chain.m_delta = 1;
  target.CurIdx = 0;
  ReplaySteps(chain);
}

bool TweenLerper::LerpingLater(ITweenTargetData& target, Chain& chain, float dt) {
  if (IsValid(chain, target.CurIdx)) {
    const Step step = At(chain, target.CurIdx);
    if (step.state.Lerping(dt, step.timing)) {
      step.state.WriteValues(target.TargetData);
      return true;
    }
  }
  return FinishStep(target, chain);
}

bool TweenLerper::FinishStep(ITweenTargetData& target, Chain& chain) {
  if (!IsValid(chain, target.CurIdx)) return false;  // no steps
  const Step step = At(chain, target.CurIdx);
  // Done comes before the write so that the exact end values land, whatever fraction the last
  // moving update reached.
  step.state.Done();
  step.state.WriteValues(target.TargetData);

  target.CurIdx += chain.m_delta;
  if (IsValid(chain, target.CurIdx)) return true;

  // No repeats are left. With three steps the index is now 3 after a forward pass, or -1 after a
  // backward one, and is clamped to 2 or 0 so it still names a step.
  if (chain.m_curLoop == 0) {
    target.CurIdx = std::clamp(target.CurIdx, 0, static_cast<int32_t>(Size(chain)) - 1);
    return false;
  }
  if (chain.m_loopData.m_loopType == Loop::Yoyo) {
    target.CurIdx -= chain.m_delta;  // back on the step just finished
    chain.m_delta = -chain.m_delta;
    // Each step must run backwards as well as the order: 0 to 1 then 1 to 5 becomes 5 to 1 then 1
    // to 0.
    m_first.Swap();
    for (TweenLerpData& later : chain.m_rest) later.Swap();
  } else {
    target.CurIdx = 0;
  }
  // A count of 2 gives three passes; a negative count is left alone, so it never reaches the 0
  // that ends the chain.
  if (chain.m_curLoop > 0) --chain.m_curLoop;
  ReplaySteps(chain);
  return true;
}

void TweenLerper::SetDone(ITweenTargetData& target, Chain& chain) {
  if (!IsValid(chain, target.CurIdx)) return;
  const Step step = At(chain, target.CurIdx);
  step.state.Done();
  step.state.WriteValues(target.TargetData);
}

void TweenLerper::FastForward(ITweenTargetData& target, Chain& chain) {
  if (!IsPlaying()) return;
  // The last step in playing order: while a yoyo repeat runs back, that is the first one.
  target.CurIdx = chain.m_delta > 0 ? static_cast<int32_t>(Size(chain)) - 1 : 0;
  SetDone(target, chain);
}

}  // namespace Orvane::Tween
