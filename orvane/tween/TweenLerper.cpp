// The step chain with its repeats.
#include "orvane/tween/TweenLerper.h"

#include <algorithm>
#include <utility>

namespace Orvane::Tween {

TweenLerper::TweenLerper(ITweenTargetData& target, std::vector<TweenLerpData> nodes, const LoopData& loopData)
    : m_nodes(std::move(nodes)), m_loopData(loopData) {
  Replay(target);
}

TweenLerper::TweenLerper(ITweenTargetData& target, TweenLerpData node, const LoopData& loopData)
    : m_nodes(std::move(node)), m_loopData(loopData) {
  Replay(target);
}

void TweenLerper::Play(ITweenTargetData& target, TweenSteps nodes, const LoopData& loopData) {
  m_nodes = std::move(nodes);
  m_loopData = loopData;
  Replay(target);
}

void TweenLerper::ReplayNodes() {
  m_nodes.ForEach([](TweenLerpData& node) { node.Replay(); });
}

void TweenLerper::Replay(ITweenTargetData& target) {
  m_curLoop = m_loopData.m_loopCount;
  m_delta = 1;
  target.CurIdx = 0;
  ReplayNodes();
}

bool TweenLerper::FinishStep(ITweenTargetData& target) {
  if (!IsValid(target.CurIdx)) return false;  // no steps
  TweenLerpData& node = m_nodes[target.CurIdx];
  node.Done();
  node.WriteValues(target.TargetData);

  target.CurIdx += m_delta;
  if (IsValid(target.CurIdx)) return true;

  if (m_curLoop == 0) {
    target.CurIdx = std::clamp(target.CurIdx, 0, static_cast<int32_t>(m_nodes.size()) - 1);
    return false;
  }
  if (m_loopData.m_loopType == Loop::Yoyo) {
    target.CurIdx -= m_delta;  // back on the step just finished
    m_delta = -m_delta;
    m_nodes.ForEach([](TweenLerpData& node) { node.Swap(); });
  } else {
    target.CurIdx = 0;
  }
  if (m_curLoop > 0) --m_curLoop;
  ReplayNodes();
  return true;
}

void TweenLerper::SetDone(ITweenTargetData& target) {
  if (!IsValid(target.CurIdx)) return;
  TweenLerpData& node = m_nodes[target.CurIdx];
  node.Done();
  node.WriteValues(target.TargetData);
}

void TweenLerper::FastForward(ITweenTargetData& target) {
  if (m_nodes.empty()) return;
  // The last step in playing order: while a yoyo repeat runs back, that is the first one.
  target.CurIdx = m_delta > 0 ? static_cast<int32_t>(m_nodes.size()) - 1 : 0;
  SetDone(target);
}

}  // namespace Orvane::Tween
