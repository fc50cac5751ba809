// The puzzleable's gathering of companions, its per-frame state step, and the skip and hint buttons.
#include "orvane/puzzle/Puzzleable.h"

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "orvane/core/IObserver.h"
#include "orvane/core/OrvaneEngine.h"
#include "orvane/puzzle/IPuzzleEntity.h"
#include "orvane/puzzle/IPuzzleHintPresenter.h"
#include "orvane/puzzle/IPuzzleHintSource.h"
#include "orvane/puzzle/IPuzzleablePlayCondition.h"
#include "orvane/puzzle/IPuzzleablePreSolveCondition.h"
#include "orvane/puzzle/IPuzzleableSolveCondition.h"
#include "orvane/puzzle/IPuzzleableStateObserver.h"
#include "orvane/puzzle/IPuzzleableVariant.h"
#include "orvane/puzzle/OnSolvedPuzzleableEv.h"
#include "orvane/ui/AlertManager.h"
#include "orvane/ui/AlertWindow.h"

namespace Orvane::Puzzle {

// Gathers the companions in a fixed order and then announces the initial state, so by the first
// state call the variants have started and every observer has been set up. The entity pointer is
// stored first, which lets a variant ask for PuzzleEntity() from inside StartVariant.
void Puzzleable::Init(Core::ISceneStarter& sceneStarter, IPuzzleEntity& puzzleEntity) {
  m_puzzleEntity = &puzzleEntity;
  Engine::SceneObject* object = GetSceneObject();

  // Variants first: they build their pieces before any condition or observer is asked anything.
  for (IPuzzleableVariant* variant : object->GetComponents<IPuzzleableVariant>(Engine::Search::All)) {
    variant->StartVariant(sceneStarter, *this);
    m_puzzleableVariants.Add(variant);
  }
  // Solve conditions get no set-up call of their own here. A component that needs one can also be
  // a variant, since the loop above has already started those.
  for (IPuzzleableSolveCondition* condition : object->GetComponents<IPuzzleableSolveCondition>(Engine::Search::All)) {
    m_solveConditions.Add(condition);
    // Only solve conditions are asked whether the puzzle may be skipped.
    if (auto* pre = dynamic_cast<IPuzzleablePreSolveCondition*>(condition)) m_preSolveConditions.Add(pre);
  }
  for (IPuzzleableStateObserver* observer : object->GetComponents<IPuzzleableStateObserver>(Engine::Search::All)) {
    observer->SetupStateObserver(sceneStarter, puzzleEntity);
    m_observers.Add(observer);
  }
  for (IPuzzleablePlayCondition* condition : object->GetComponents<IPuzzleablePlayCondition>(Engine::Search::All)) {
    condition->InitPlayCondition(sceneStarter, puzzleEntity);
    m_playConditions.Add(condition);
  }
  for (Core::IObserver<>* observer : object->GetComponents<Core::IObserver<>>(Engine::Search::All))
    puzzleEntity.AddPuzzleEntityObserver(observer);

  // The initial state. A solved record is force-solved once per state observer, so a solved
  // puzzleable without observers is not force-solved at all.
  const bool solved = m_data->m_hasSolved;
  // A solved record goes straight to the complete calls: the start, solving and done calls are
  // left out and no solved event is broadcast, so loading a finished puzzle does not replay its
  // solution or announce it again.
  m_observers.ForEach([&](IPuzzleableStateObserver* observer) {
    if (solved) {
      observer->OnPuzzleableComplete();
      observer->OnPuzzleableCompleteLoop();
      ForceSolveAll();
    } else {
      observer->OnPuzzleableIncomplete();
    }
  });

  // Only the skip button needs the alert manager, so a scene without an engine logs an error and
  // the puzzleable works on.
  if (Core::OrvaneEngine* engine = sceneStarter.Engine()) {
    m_alertManager.Reset(engine->GetSystem<UI::AlertManager>(true));
  } else {
    Engine::Log::Error("Puzzleable on " + object->ToString() + ": the scene has no OrvaneEngine; the skip button does nothing");
  }
  if (auto* source = sceneStarter.GetController<IPuzzleHintSource>()) m_hintPuzController.Add(source->GetPuzzleHintPresenter());
}

bool Puzzleable::CheckPuzzleableSolved() const {
  return m_solveConditions.ForEach([](IPuzzleableSolveCondition* condition) { return condition->HasSolved(); });
}

// Runs one step of the life cycle per frame. Say the conditions first report solved on frame 1:
// the observers get the start call and the busy flag goes up. From frame 2 on they are polled, and
// the first frame on which all of them answer true marks the record solved. A solution therefore
// takes at least two frames, even with no observers.
void Puzzleable::UpdatePuzzleable(float dt) {
  // A puzzleable that its entity never initialised has no entity to report to.
  if (!m_puzzleEntity) return;

  // The record's flag is tested as well because the conditions usually go on reporting solved
  // afterwards; without it the sequence would begin again.
  if (CheckPuzzleableSolved() && !m_data->m_hasSolved) {
    if (!m_isBusy) {
      m_observers.ForEach([](IPuzzleableStateObserver* observer) { observer->OnPuzzleableStartSolved(); });
      m_isBusy = true;
    } else {
      const bool done = m_observers.ForEach([](IPuzzleableStateObserver* observer) { return observer->OnPuzzleableSolving(); });
      if (done) SetPuzzleableSolved();
    }
  }
  // Observers and variants are updated in every state, after the solve step, so a tween begun by
  // the start call above already advances on this frame.
  m_observers.ForEach([dt](IPuzzleableStateObserver* observer) { observer->UpdatePuzzleableStateObserver(dt); });
  m_puzzleableVariants.ForEach([dt](IPuzzleableVariant* variant) { variant->UpdateVariant(dt); });
}

// The flag is written before anyone is told, so an observer or event listener that looks at the
// record or at State() already finds it solved. Observers hear of it first, then the entity's
// listeners, who get the ids of both the entity and the puzzleable.
void Puzzleable::SetPuzzleableSolved() {
  m_data->m_hasSolved = true;
  m_isBusy = false;
  m_observers.ForEach([](IPuzzleableStateObserver* observer) { observer->OnPuzzleableDoneSolving(); });
  m_puzzleEntity->BroadcastPuzzleEntityEvent(OnSolvedPuzzleableEv(m_puzzleEntity->PuzEntityData().m_id, m_data->m_id));
}

// Playing is refused while the entity is busy, once the record is solved and during the solving
// phase; only then are the play conditions asked, and all must agree. A puzzleable without an
// entity is not held back by the first test.
bool Puzzleable::CanPlay() const {
  if (m_puzzleEntity && m_puzzleEntity->IsBusy()) return false;
  if (m_data->m_hasSolved || m_isBusy) return false;
  return m_playConditions.ForEach([](IPuzzleablePlayCondition* condition) { return condition->CanPlayPuzzleable(); });
}

// Changes no state: it only lets the observers react to an attempt to go on, for example with a
// sound, a tween or a switch to another entity.
void Puzzleable::BroadcastUnsolved() {
  m_observers.ForEach([](IPuzzleableStateObserver* observer) { observer->OnPuzzleableUnsolved(); });
}

// Solved is tested first, so a busy flag set on a finished puzzleable does not turn it back to
// Solving.
PuzzleableState Puzzleable::State() const {
  if (m_data->m_hasSolved) return PuzzleableState::Solved;
  return m_isBusy ? PuzzleableState::Solving : PuzzleableState::Unsolved;
}

// Touches the conditions only. The record stays unsolved until UpdatePuzzleable sees them report
// solved and has run the observers' sequence.
void Puzzleable::ForceSolveAll() {
  m_solveConditions.ForEach([](IPuzzleableSolveCondition* condition) { condition->ForceSolve(); });
}

// Two answers decide the alert. Not solveable but playable leaves the note alert; not playable
// shows the item alert, whatever the pre-solve conditions say; solveable and playable asks for
// confirmation, and only that alert has a yes that does something.
void Puzzleable::SkipPuzzle() {
  UI::AlertWindow* window = m_alertManager ? m_alertManager->Window() : nullptr;
  if (!window) return;

  const bool solveable = m_preSolveConditions.ForEach([](IPuzzleablePreSolveCondition* c) { return c->IsSolveable(); });
  if (!solveable) window->ShowLocalizedAlert("alert_skip_need_note").SetCallbackYes(true, nullptr).SetCallbackNo(false, nullptr);

  if (!CanPlay()) {
    // Shown over the previous alert, in the same window: this is the one the player sees.
    window->ShowLocalizedAlert("alert_skip_need_item").SetCallbackYes(true, nullptr).SetCallbackNo(false, nullptr);
  } else if (solveable) {
    // The window outlives scene changes; the puzzleable may be gone by the time yes is pressed.
    Engine::Ref<Puzzleable> self(this);
    window->ShowLocalizedAlert("alert_skip_puzzle")
        .SetCallbackYes(
            true,
            [self] {
              if (Puzzleable* live = self.Get()) live->ForceSolveAll();
            },
            true, false)
        .SetCallbackNo(true, nullptr, true);
  }
}

void Puzzleable::ShowHint() {
  if (!HasHint) return;
  m_hintPuzController.ForEach([this](IPuzzleHintPresenter* presenter) { presenter->ShowHint(HintLocaleId); });
}

}  // namespace Orvane::Puzzle
