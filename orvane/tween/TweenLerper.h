// A chain of tween steps played in order, repeated as its LoopData says (restarting, or running back
// and forth). It writes the current step's values and index into the owning tween's values object,
// which the owner passes to every call (so the owner may move without leaving a stale pointer).
#pragma once

#include <cstdint>
#include <vector>

#include "orvane/tween/ITweenTargetData.h"
#include "orvane/tween/Loop.h"
#include "orvane/tween/TweenLerpData.h"
#include "orvane/tween/TweenSteps.h"

namespace Orvane::Tween {

class TweenLerper {
 public:
  // An empty chain, which plays nothing.
  TweenLerper() = default;
  // Replays the chain at once (see Replay).
  TweenLerper(ITweenTargetData& target, std::vector<TweenLerpData> nodes, const LoopData& loopData);
  TweenLerper(ITweenTargetData& target, TweenLerpData node, const LoopData& loopData);

  // Replaces the steps and loop, then replays.
  void Play(ITweenTargetData& target, TweenSteps nodes, const LoopData& loopData);
  // Drops every step.
  void Clear() { m_nodes.clear(); }
  // Repeats left = the loop count, forward, from the first step; every step replays.
  void Replay(ITweenTargetData& target);
  // Advances the current step; false once the last pass has finished (target.CurIdx is then clamped
  // onto the steps) and always for an empty chain. A step that finishes hands over to the next one
  // on the following update.
  bool Lerping(ITweenTargetData& target, float dt);
  // Finishes the current step and writes its end values.
  void SetDone(ITweenTargetData& target);
  // Jumps to the end of the last step in the current order: after an odd number of yoyo reversals
  // that is the start the chain was built with.
  void FastForward(ITweenTargetData& target);

  const TweenSteps& GetNodes() const { return m_nodes; }
  const LoopData& GetLoopData() const { return m_loopData; }
  // Repeats left; negative repeats without end.
  int32_t GetCurLoop() const { return m_curLoop; }
  // +1 while running forward, -1 while a yoyo repeat runs back.
  int32_t GetDelta() const { return m_delta; }

 private:
  bool IsValid(int32_t idx) const { return idx >= 0 && static_cast<size_t>(idx) < m_nodes.size(); }
  void ReplayNodes();
  // The current step has finished: hand over to the next step, repeat, or end the chain.
  bool FinishStep(ITweenTargetData& target);

  // The steps first: they are what every update reads.
  TweenSteps m_nodes;
  LoopData m_loopData;
  int32_t m_curLoop = 0;
  int32_t m_delta = 1;
};

// Runs for every playing tween on every frame, so the common case is inline.
inline bool TweenLerper::Lerping(ITweenTargetData& target, float dt) {
  if (IsValid(target.CurIdx)) {
    TweenLerpData& node = m_nodes[target.CurIdx];
    if (node.Lerping(dt)) {
      node.WriteValues(target.TargetData);
      return true;
    }
  }
  return FinishStep(target);
}

}  // namespace Orvane::Tween
