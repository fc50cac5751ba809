// The mover: its state queries, its turn and the tween that shows the turn.
#include "orvane/puzzle/types/laser/LaserPathMover.h"

#include <string>
#include <utility>

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"

namespace Orvane::Puzzle {

namespace {

// CurrentState returns a reference, so its empty answer has to be an object that outlives the
// call.
const LaserBoard::MoverState kNoState;

}  // namespace

void LaserPathMover::Setup(LaserPathGrid& grid) {
  m_grid = &grid;
  m_tweener = Tween::CTweenChainer();
  m_tweener.Add(GetSceneObject(), true);
  const auto count = static_cast<int32_t>(m_moveData.size());
  // With no states there is no valid index to fall back on, so the authored one is kept and
  // CurrentState answers with kNoState. With three states, a start of 3 or -1 becomes 0.
  if (count == 0) {
    Engine::Log::Error("LaserPathMover: " + GetSceneObject()->GetPath() +
                       ": no states; the mover refuses every beam and does not turn");
  } else if (m_currentMoveIndex < 0 || m_currentMoveIndex >= count) {
    Engine::Log::Error("LaserPathMover: " + GetSceneObject()->GetPath() + ": start state " +
                       std::to_string(m_currentMoveIndex) + " is not one of its " + std::to_string(count) +
                       " states; it starts in state 0");
    m_currentMoveIndex = 0;
  }
}

const LaserBoard::MoverState& LaserPathMover::CurrentState() const {
  if (m_currentMoveIndex < 0 || static_cast<size_t>(m_currentMoveIndex) >= m_moveData.size()) return kNoState;
  return m_moveData[static_cast<size_t>(m_currentMoveIndex)].m_directionFromTo;
}

// Without a current state the mover has no entry for any side: it refuses every beam.
Direction LaserPathMover::GetLaserTo(Direction from) const { return LaserBoard::GetLaserTo(CurrentState(), from); }

// GetLaserTo gives Up for a refused side, which looks the same as a real Up, so this is the query
// that tells the two apart.
bool LaserPathMover::IsMoverBlocker(Direction from) const { return LaserBoard::IsMoverBlocker(CurrentState(), from); }

LaserBoard::Mover LaserPathMover::ToBoardMover() const {
  LaserBoard::Mover mover;
  mover.m_states.reserve(m_moveData.size());
  for (const MoverTweenData& state : m_moveData) mover.m_states.push_back(state.m_directionFromTo);
  mover.m_current = m_currentMoveIndex;
  return mover;
}

// The step is made on a board copy, so the wrapping rule stays in LaserBoard alone: with three
// states, index 2 goes to 0. Only the index is copied back.
bool LaserPathMover::MoveNext() {
  LaserBoard::Mover mover = ToBoardMover();
  if (!mover.MoveNext()) return false;
  m_currentMoveIndex = mover.m_current;
  return true;
}

// Plays the tween of the state the mover is in now, so MoveNext has to come first for the tween to
// match the turn.
bool LaserPathMover::PlayTurnTween(Tween::OnCompleteCallback onTurned) {
  if (m_currentMoveIndex < 0 || static_cast<size_t>(m_currentMoveIndex) >= m_moveData.size()) return false;
  return m_tweener.PlayExistingTween({m_moveData[static_cast<size_t>(m_currentMoveIndex)].m_tweenName},
                                     std::move(onTurned));
}

}  // namespace Orvane::Puzzle
