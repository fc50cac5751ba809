// The combination knob: following the finger round the knob's centre, and judging each release.
#include "orvane/puzzle/types/dial/PuzzleComboRotation.h"

#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "orvane/audio/SfxManager.h"
#include "orvane/puzzle/Angle.h"
#include "orvane/puzzle/IPuzzleableCore.h"

namespace Orvane::Puzzle {

// Lets a finger turn a knob and judges the angle at which it is let go.
// PuzzleComboRotation::StartVariant calls InitUnit, which checks the authored values and attaches
// the drag listeners. A drag then runs through OnStartDrag, OnDrag and OnRelease, with
// m_isDragging making the later steps ignore a drag that was not accepted. The release is tested
// on a ComboKnob built by AsRule, and a hit moves m_curIdx on.
bool ComboRotationUnit::InitUnit(IPuzzleableCore& puzzleable, PuzzleComboRotation& controller) {
  m_puzzleable = &puzzleable;
  m_controller = &controller;
  m_rectTransform = GetSceneObject()->GetRect();
  m_curIdx = 0;
  m_isDragging = false;
  const std::string where = "ComboRotationUnit: " + GetSceneObject()->GetPath() + ": ";
  if (m_correctRotations.empty()) {
    Engine::Log::Error(where + "m_correctRotations is empty; the knob does not play");
    return false;
  }
  // Written as a negation so that NaN is refused too.
  if (!(m_leeway > 0.0f)) {
    Engine::Log::Error(where + "m_leeway " + std::to_string(m_leeway) + " is not above 0; the knob does not play");
    return false;
  }
  for (float angle : m_correctRotations)
    if (!std::isfinite(angle)) {
      Engine::Log::Error(where + "m_correctRotations holds an angle that is not a number; the knob does not play");
      return false;
    }
  if (!m_rectTransform) {
    Engine::Log::Error(where + "the knob has no rectangle; it does not play");
    return false;
  }
  // Reached only when the checks above have passed, so a refused knob gets no listeners and the
  // handlers can rely on m_rectTransform.
  m_swipeHandler = UI::CGestureHandler(GetSceneObject());
  m_swipeHandler.SetDraggable();
  m_swipeHandler.OnStartSwipeListeners().push_back([this](const UI::SwipeEventData& e) { OnStartDrag(e); });
  m_swipeHandler.OnSwipingListeners().push_back([this](const UI::SwipeEventData& e) { OnDrag(e); });
  m_swipeHandler.OnEndSwipeListeners().push_back([this](const UI::SwipeEventData&) { OnRelease(); });
  return true;
}

Engine::Vec2 ComboRotationUnit::AroundKnob(Engine::Vec2 screen) const {
  return m_rectTransform->ScreenToParent(screen);
}

float ComboRotationUnit::Angle() const { return m_rectTransform ? m_rectTransform->GetWorldRotation() : 0.0f; }

void ComboRotationUnit::OnStartDrag(const UI::SwipeEventData& e) {
  if (!m_puzzleable || !m_puzzleable->CanPlay()) return;
  m_isDragging = true;
  // From where the finger went down, so that the travel before the drag began turns the knob too.
  m_turn.Begin(AroundKnob(m_rectTransform->GetWorldPosition()), AroundKnob(e.PressPos));
  // Applies the travel from the press to the current position at once, without waiting for the
  // next drag event.
  OnDrag(e);
}

void ComboRotationUnit::OnDrag(const UI::SwipeEventData& e) {
  if (!m_isDragging) return;
  const float turned = m_turn.Move(AroundKnob(e.Pos));
  // The turn is added to the current angle, so the knob does not jump to the finger: 350 turned by
  // 15 becomes 5.
  if (turned != 0.0f) m_rectTransform->SetWorldRotation(WrapDeg(Angle() + turned));
}

void ComboRotationUnit::OnRelease() {
  if (!m_isDragging) return;
  // The drag is closed before CanPlay is asked, so it also ends when play has stopped meanwhile.
  // The knob then stays where it was turned, but the release does not count.
  m_isDragging = false;
  m_turn.End();
  if (!m_puzzleable || !m_puzzleable->CanPlay()) return;
  ComboKnob knob = AsRule();
  // Release works on the copy, so progress must be written back from it. With 252, 0, 108 and
  // m_curIdx at 1, letting go at 355 is 5 degrees from 0 and makes m_curIdx 2.
  if (!knob.Release(Angle())) return;
  m_curIdx = knob.m_next;
  if (m_controller) m_controller->OnCorrect();
  if (knob.IsSolved()) m_hasSolved = true;
}

ComboKnob ComboRotationUnit::AsRule() const {
  ComboKnob knob;
  // Authored angles may lie outside the circle: -108 is compared as 252.
  for (float angle : m_correctRotations) knob.m_combination.push_back(WrapDeg(angle));
  knob.m_leeway = m_leeway;
  knob.m_next = m_curIdx;
  knob.m_angle = Angle();
  return knob;
}

void PuzzleComboRotation::StartVariant(Core::ISceneStarter& sceneStarter, IPuzzleableCore& puzzleable) {
  m_sfxManager.Reset(Audio::FetchSfxManager(sceneStarter));
  m_units.clear();
  // Knobs that InitUnit refuses are left out of m_units, though they remain unsolved conditions.
  for (ComboRotationUnit* unit : GetSceneObject()->GetComponents<ComboRotationUnit>(Engine::Search::All))
    if (unit->InitUnit(puzzleable, *this)) m_units.push_back(unit);
}

void PuzzleComboRotation::OnCorrect() {
  if (m_sfxCorrect.m_sfxName.empty()) return;
  if (Audio::SfxManager* sfx = m_sfxManager.Get()) sfx->PlaySound(m_sfxCorrect);
}

}  // namespace Orvane::Puzzle
