// The demonstration button's puzzle: the button, the showing of a stage's order, and the
// button's release when a stage is done.
#include "orvane/puzzle/types/cargear/PuzzleCarGear.h"

#include "engine/core/SceneObject.h"
#include "orvane/puzzle/IPuzzleableCore.h"
#include "orvane/puzzle/types/cargear/CarGearGate.h"
#include "orvane/puzzle/types/cargear/CarGearRules.h"
#include "orvane/puzzle/types/cargear/CarGearTrigger.h"

namespace Orvane::Puzzle {

bool PuzzleCarGear::HasTrigger() const {
  return !GetSceneObject()->GetComponents<CarGearTrigger>(Engine::Search::All).empty();
}

void PuzzleCarGear::StartPieces() {
  m_demonstrating = false;
  const std::vector<CarGearTrigger*> triggers = GetSceneObject()->GetComponents<CarGearTrigger>(Engine::Search::All);
  m_trigger.Reset(triggers.empty() ? nullptr : triggers.front());
  // The board's flag follows the button actually found, and clearing m_triggered means the order
  // has to be shown again after every start.
  m_board.m_hasTrigger = m_trigger.Get() != nullptr;
  m_board.m_triggered = false;
  if (CarGearTrigger* trigger = m_trigger.Get()) trigger->Setup(*this);
}

void PuzzleCarGear::UpdatePieces(float dt) {
  if (CarGearTrigger* trigger = m_trigger.Get()) trigger->UpdateTrigger(dt);
}

bool PuzzleCarGear::OnTrigger() {
  if (m_inert || !m_trigger.Get() || !m_puzzleable || !m_puzzleable->CanPlay() || m_hasSolved || m_isHandleMoving)
    return false;
  RulesOutcome<CarGearBoard> out = CarGearRules(true).ApplyTo(m_board, {CarGearMove::kTrigger});
  // A refusal by the rules returns before anything is assigned, so the board, the knob and the
  // sound are left alone.
  if (!out.next) return false;
  m_board = std::move(*out.next);
  m_targetGear = 0;
  m_demonstrating = true;
  PlaySfx(m_onPressTriggerSfx);
  // A knob already in neutral goes straight to the stage's first gear with index 0; from anywhere
  // else it first returns to neutral (-1) with index -1, so that the showing always starts from
  // neutral.
  if (CarGearGate::Near(HandlePosition(), NeutralPosition())) {
    m_triggerMoveIndex = 0;
    StartMove(m_board.m_stages[static_cast<size_t>(m_board.m_stage)].front(), true);
  } else {
    m_triggerMoveIndex = -1;
    StartMove(-1, true);
  }
  return true;
}

// Picks the pause and sound from the move index. For the order {1, 0, 2} the length is 3: indices
// 1 to 3 play the right-gear sound and pause 1 second, 0 pauses as long in silence, and 4 gets
// only the 0.05 second end pause.
void PuzzleCarGear::OnDemonstrationMoveDone() {
  const int32_t length = static_cast<int32_t>(m_board.m_stages[static_cast<size_t>(m_board.m_stage)].size());
  m_delayTimer.emplace(m_triggerMoveIndex <= length ? kDemonstrationPause : kDemonstrationEndPause);
  if (m_triggerMoveIndex >= 1 && m_triggerMoveIndex <= length) PlaySfx(m_onCorrectSfx);
}

void PuzzleCarGear::OnDemonstrationPauseDone() {
  const std::vector<int32_t>& order = m_board.m_stages[static_cast<size_t>(m_board.m_stage)];
  const int32_t length = static_cast<int32_t>(order.size());
  // With three gears, index 1 shifts into order[1], index 3 returns the knob to neutral and index
  // 4 ends the showing. The index must have left OnTrigger's -1 by now, since it is used to
  // subscript the order.
  if (m_triggerMoveIndex == length) {
    StartMove(-1, true);
  } else if (m_triggerMoveIndex < length) {
    StartMove(order[static_cast<size_t>(m_triggerMoveIndex)], true);
  } else {
    // OnTrigger refuses while m_isHandleMoving is set, so it is cleared together with enabling the
    // button, which disabled itself when pressed.
    m_isHandleMoving = false;
    m_demonstrating = false;
    if (CarGearTrigger* trigger = m_trigger.Get()) trigger->SetEnabled(true);
  }
}

void PuzzleCarGear::OnStageDone() {
  if (CarGearTrigger* trigger = m_trigger.Get()) trigger->SetTweenTriggered(false);
}

}  // namespace Orvane::Puzzle
