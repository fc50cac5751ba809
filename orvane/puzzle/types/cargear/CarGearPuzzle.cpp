// The gear puzzles' shared set-up, knob travel and judging of a shift.
#include "orvane/puzzle/types/cargear/CarGearPuzzle.h"

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "orvane/audio/SfxManager.h"
#include "orvane/puzzle/IPuzzleableCore.h"
#include "orvane/puzzle/types/cargear/CarGearGate.h"
#include "orvane/puzzle/types/cargear/CarGearRules.h"
#include "orvane/puzzle/types/cargear/CarGearUnit.h"

namespace Orvane::Puzzle {

// Moves the knob through the gate and judges a shift once it has arrived. OnTap asks the rules for
// the resulting board and parks it in m_pending; StartMove lays out the legs, and Move travels
// them frame by frame. TapMoveDone then makes the pending board current and calls the variant's
// hooks. Demonstration moves take the same path but end in OnDemonstrationMoveDone and leave the
// board alone. m_isHandleMoving blocks further taps until the shift is over.
Engine::Vec2 CarGearPuzzle::HandlePosition() const {
  return m_handle ? m_handle->GetAnchoredPosition() : m_handleOriginalPos;
}

std::optional<CarGearBoard> CarGearPuzzle::AuthoredBoard(std::string& error) const {
  if (!m_handle) {
    error = "m_handle: there is no knob";
    return std::nullopt;
  }
  CarGearBoard board;
  board.m_hasTrigger = HasTrigger();
  // Before the first start the knob stands where it is authored, which is neutral.
  board.m_neutral = board.m_knob = m_started ? m_handleOriginalPos : m_handle->GetAnchoredPosition();
  // This is the same search StartVariant uses for m_units, so a gear number means the same gear on
  // the board and among the units.
  for (const CarGearUnit* unit : GetSceneObject()->GetComponents<CarGearUnit>(Engine::Search::All))
    board.m_gears.push_back(unit->m_handlePosition);
  for (const CorrectGearData& stage : m_correctGearSequence) board.m_stages.push_back(stage.m_gearSequence);
  if (std::string problem = board.Problem(); !problem.empty()) {
    error = "m_correctGearSequence: " + problem;
    return std::nullopt;
  }
  return board;
}

void CarGearPuzzle::StartVariant(Core::ISceneStarter& sceneStarter, IPuzzleableCore& puzzleable) {
  m_puzzleable = &puzzleable;
  m_sfxManager.Reset(Audio::FetchSfxManager(sceneStarter));
  // Cleared before the board is checked, so that each start can log its own problem. m_hasSolved
  // is not among the fields reset here.
  m_reported = false;
  m_inert = true;
  m_isHandleMoving = false;
  m_moveIsDemonstration = false;
  m_handleMovements.clear();
  m_legElapsed = 0.0f;
  m_delayTimer.reset();
  m_pending.reset();
  m_triggerMoveIndex = 0;
  m_targetGear = 0;
  // Neutral is where the knob is authored; a later start (the close-up shown again) finds the knob
  // wherever it was left and puts it back there rather than taking that gear for neutral.
  if (!m_started && m_handle) m_handleOriginalPos = m_handle->GetAnchoredPosition();
  if (m_started && m_handle) m_handle->SetAnchoredPosition(m_handleOriginalPos);
  // Stays false without a knob, so a later start that has one still takes its position as neutral.
  m_started = m_handle != nullptr;
  m_units = GetSceneObject()->GetComponents<CarGearUnit>(Engine::Search::All);
  for (size_t i = 0; i < m_units.size(); ++i) m_units[i]->Setup(*this, static_cast<int32_t>(i));
  std::string error;
  std::optional<CarGearBoard> board = AuthoredBoard(error);
  if (!board) {
    ReportOnce(error + "; the puzzle does not play");
    return;
  }
  m_board = std::move(*board);
  m_inert = false;
  StartPieces();
}

void CarGearPuzzle::UpdateVariant(float dt) {
  UpdatePieces(dt);
  // A pause begun by this frame's arrival starts counting with the next frame.
  const bool pausing = m_delayTimer.has_value();
  if (!m_handleMovements.empty()) Move(m_moveIsDemonstration, dt);
  // The timer is tested again because the Move above may have cleared it through a hook. It is
  // reset before the hook runs, so a new pause the hook begins is not wiped out.
  if (pausing && m_delayTimer && !m_delayTimer->UpdateTimer(dt)) {
    m_delayTimer.reset();
    OnDemonstrationPauseDone();
  }
}

void CarGearPuzzle::OnTap(Engine::Vec2 targetPos, int32_t targetIndex) {
  if (m_inert || !m_puzzleable || !m_puzzleable->CanPlay() || m_isHandleMoving) return;
  if (targetIndex < 0 || static_cast<size_t>(targetIndex) >= m_units.size()) {
    ReportOnce("a tap on gear " + std::to_string(targetIndex) + ", but there are " + std::to_string(m_units.size()) +
               " gears; it is ignored");
    return;
  }
  if (CarGearGate::Near(HandlePosition(), targetPos)) return;
  // The rules work on a copy, so m_board keeps the old state while the knob travels, and
  // TapMoveDone can compare the two.
  RulesOutcome<CarGearBoard> out = CarGearRules(HasTrigger()).ApplyTo(m_board, {targetIndex});
  if (!out.next) return;
  m_pending = std::move(out.next);
  StartMove(targetIndex, false);
}

// An index outside the gears, such as -1, leaves the target at neutral.
void CarGearPuzzle::StartMove(int32_t targetIndex, bool triggerMove) {
  PlaySfx(m_onHandleMoveSfx);
  Engine::Vec2 target = m_handleOriginalPos;
  if (targetIndex >= 0 && static_cast<size_t>(targetIndex) < m_units.size())
    target = m_units[static_cast<size_t>(targetIndex)]->m_handlePosition;
  m_handleMovements = CarGearGate::Legs(HandlePosition(), target, m_handleOriginalPos);
  m_isHandleMoving = true;
  m_targetGear = targetIndex;
  m_moveIsDemonstration = triggerMove;
  m_legStart = HandlePosition();
  m_legElapsed = 0.0f;
  // A step of no time finishes legs that take none. At speed 0 the knob therefore arrives, and the
  // gear is judged, before OnTap returns, which is why the fields above must be set first.
  Move(triggerMove, 0.0f);
}

void CarGearPuzzle::Move(bool triggerMove, float dt) {
  float left = dt;
  // Two legs of 100 and 60 units at speed 800 take 0.125 and 0.075 seconds. A first step of 0.15
  // finishes the first leg and carries 0.025 into the second, leaving the knob a third of the way
  // along it, at 20 units.
  while (!m_handleMovements.empty()) {
    const Engine::Vec2 end = m_handleMovements.front();
    const float seconds = CarGearGate::LegSeconds(CarGearGate::LegLength(m_legStart, end), m_handleMovementSpeedRatio);
    // A leg of 0 seconds fails this test, so the division below never sees zero.
    if (m_legElapsed + left < seconds) {
      m_legElapsed += left;
      const float p = m_legElapsed / seconds;
      if (m_handle) m_handle->SetAnchoredPosition(m_legStart + (end - m_legStart) * p);
      return;
    }
    // The leg is done (at once when it takes no time); what is left of dt goes on.
    left -= seconds - m_legElapsed;
    if (left < 0.0f) left = 0.0f;
    if (m_handle) m_handle->SetAnchoredPosition(end);
    m_handleMovements.erase(m_handleMovements.begin());
    m_legStart = end;
    m_legElapsed = 0.0f;
  }
  if (!triggerMove) {
    TapMoveDone();
    return;
  }
  // Counted before the hook runs, so the hook already sees the raised index.
  ++m_triggerMoveIndex;
  OnDemonstrationMoveDone();
}

void CarGearPuzzle::TapMoveDone() {
  m_isHandleMoving = false;
  if (!m_pending) return;
  const CarGearBoard before = m_board;
  // The new board is put in place before any hook is called, so the hooks see the state after the
  // shift.
  m_board = std::move(*m_pending);
  m_pending.reset();
  // The stage has to be compared as well as the count, because finishing a stage sets the count
  // back: entering the second of two gears takes m_entered from 1 to 0, which alone would look
  // like a wrong gear.
  const bool stageDone = m_board.m_stage > before.m_stage;
  if (stageDone || m_board.m_entered > before.m_entered) {
    PlaySfx(m_onCorrectSfx);
    OnCorrectGear(m_targetGear);
    if (!stageDone) return;
    // Solving returns before OnStageDone, so a variant that clears its display there keeps it
    // after the last stage.
    if (m_board.IsSolved()) {
      m_hasSolved = true;
      return;
    }
    OnStageDone();
  } else {
    PlaySfx(m_onWrongSfx);
    OnWrongGear();
  }
  m_targetGear = 0;
}

void CarGearPuzzle::PlaySfx(const std::string& name) {
  if (name.empty()) return;
  if (Audio::SfxManager* sfx = m_sfxManager.Get()) sfx->PlaySound(name);
}

void CarGearPuzzle::ReportOnce(const std::string& message) {
  if (m_reported) return;
  m_reported = true;
  Engine::Log::Error(KindName() + " " + GetSceneObject()->GetPath() + ": " + message);
}

}  // namespace Orvane::Puzzle
