// The turning piece of a laser board cell: its states in cyclic order, each with the tween played
// when the mover turns into it and the way it redirects beams.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "orvane/puzzle/types/laser/Direction.h"
#include "orvane/puzzle/types/laser/DirectionFromTo.h"
#include "orvane/puzzle/types/laser/LaserBoard.h"
#include "orvane/tween/CTweenChainer.h"
#include "orvane/tween/OnCompleteCallback.h"

namespace Orvane::Puzzle {

class LaserPathGrid;

class LaserPathMover : public Engine::Component {
 public:
  struct MoverTweenData {
    // The tween played when the mover turns into this state.
    std::string m_tweenName;
    // The sides this state accepts and where it sends each; the first entry for a side wins.
    std::vector<DirectionFromTo> m_directionFromTo;

    template <class F>
    static void Describe(F& f) {
      f.Field("m_tweenName", &MoverTweenData::m_tweenName);
      f.Field("m_directionFromTo", &MoverTweenData::m_directionFromTo);
    }
  };

  // Authored: the states in cyclic order and the one at start.
  std::vector<MoverTweenData> m_moveData;
  int32_t m_currentMoveIndex = 0;

  template <class F>
  static void Describe(F& f) {
    f.Field("m_moveData", &LaserPathMover::m_moveData);
    f.Field("m_currentMoveIndex", &LaserPathMover::m_currentMoveIndex);
  }

  // Keeps the cell and collects every tween on this object and below it. A start state outside the
  // states is logged and replaced by the first; a mover without states is logged too (it refuses
  // every beam and never turns).
  void Setup(LaserPathGrid& grid);

  // The current state's answers (LaserBoard::GetLaserTo and IsMoverBlocker).
  Direction GetLaserTo(Direction from) const;
  bool IsMoverBlocker(Direction from) const;
  bool HasStates() const { return !m_moveData.empty(); }
  // The states as the rules see them.
  LaserBoard::Mover ToBoardMover() const;

  // Advances to the next state, wrapping to the first after the last; false, with nothing changed,
  // without states.
  bool MoveNext();
  // Plays the current state's tween; onTurned runs when it ends. False when no tween of that name
  // was played, and then onTurned is never called: the caller goes on by itself.
  bool PlayTurnTween(Tween::OnCompleteCallback onTurned);
  void UpdateMover(float dt) { m_tweener.Update(dt); }
  bool IsTurning() const { return m_tweener.IsPlaying(); }

  LaserPathGrid* Grid() const { return m_grid; }

 private:
  const LaserBoard::MoverState& CurrentState() const;

  LaserPathGrid* m_grid = nullptr;
  Tween::CTweenChainer m_tweener;
};

}  // namespace Orvane::Puzzle
