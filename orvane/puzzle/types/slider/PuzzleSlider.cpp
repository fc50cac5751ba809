// The slider puzzle: starting the units, dragging a handle along its axis, and judging it.
#include "orvane/puzzle/types/slider/PuzzleSlider.h"

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "orvane/audio/SfxManager.h"
#include "orvane/puzzle/DragPiece.h"
#include "orvane/puzzle/IPuzzleableCore.h"

namespace Orvane::Puzzle {

// Moves slider handles within their bounds and judges them where they are let go. StartVariant
// sets up the units, and InitUnit gives each a DragPiece whose callbacks do the rest: the
// constraint places the handle and feeds the indicator, and the release runs the check. Drags
// advance through UpdateVariant, which passes the frame time on to each unit's DragPiece. Both
// dragging and judging depend on the puzzleable's CanPlay.
void SliderIndicator::SetScale(float t) {
  Engine::RectTransform* rect = GetSceneObject()->GetRect();
  if (!rect) return;
  Engine::Vec2 scale = rect->GetLocalScale();
  (m_axis == 1 ? scale.y : scale.x) = t;
  rect->SetLocalScale(scale);
}

SliderUnit::SliderUnit() = default;
SliderUnit::~SliderUnit() = default;

bool SliderUnit::InitUnit(IPuzzleableCore& puzzleable, PuzzleSlider& controller) {
  m_puzzleable = &puzzleable;
  m_controller = &controller;
  const std::string where = "SliderUnit: " + GetSceneObject()->GetPath() + ": ";
  if (!m_target) {
    Engine::Log::Error(where + "m_target names no handle; the slider does not play");
    return false;
  }
  // Written as a negation so that a NaN bound is refused along with equal or reversed ones.
  if (!(m_min < m_max)) {
    Engine::Log::Error(where + "m_min " + std::to_string(m_min) + " is not below m_max " + std::to_string(m_max) +
                       "; the slider does not play");
    return false;
  }
  if (m_axis != 0 && m_axis != 1) {
    Engine::Log::Error(where + "m_axis " + std::to_string(m_axis) + " is neither 0 nor 1; the slider does not play");
    return false;
  }
  m_drag = std::make_unique<DragPiece>(m_target->GetSceneObject());
  m_drag->SetOnBegin([this](Engine::Vec2 start) {
    m_dragPos = start;
    if (m_controller) m_controller->OnStartSlide();
  });
  m_drag->SetConstraint([this](Engine::Vec2 wanted) {
    Engine::Vec2 at = m_target->GetAnchoredPosition();
    const SliderBoard::Slider rule = AsRule();
    // With bounds 0 and 400 and the handle at 390, a finger going from 390 to 450 puts it at 400;
    // moving back to 440 then takes it to 390 at once.
    if (m_axis == 0) at.x = rule.Clamp(at.x + wanted.x - m_dragPos.x);
    else at.y = rule.Clamp(at.y + wanted.y - m_dragPos.y);
    m_dragPos = wanted;
    // The new coordinate is passed in, since rule was built before the move and its own m_at is
    // still the old one.
    if (m_indicator) m_indicator->OnMoving(rule.Ratio(m_axis == 0 ? at.x : at.y));
    return at;
  });
  // A handle stays where it is let go (no glide, so it can be taken again at once); the release is
  // the end of the drag, where it is judged.
  m_drag->SetSnapSeconds(0.0f);
  m_drag->SetOnRelease([this](Engine::Vec2 dropped) -> std::optional<Engine::Vec2> {
    ResultCheck();
    return dropped;
  });
  if (m_indicator) m_indicator->InitIndicator(AsRule().Ratio());
  // A handle that already starts near its target counts as solved without a drag, provided the
  // puzzleable can be played by now.
  ResultCheck();
  return true;
}

void SliderUnit::UpdateUnit(float dt) {
  if (!m_drag) return;
  // Drags are taken only while the puzzleable can be played.
  m_drag->SetEnabled(m_puzzleable && m_puzzleable->CanPlay());
  m_drag->Update(dt);
}

bool SliderUnit::IsSwiping() const { return m_drag && m_drag->IsDragging(); }

float SliderUnit::Coordinate() const {
  const Engine::Vec2 at = m_target->GetAnchoredPosition();
  return m_axis == 0 ? at.x : at.y;
}

SliderBoard::Slider SliderUnit::AsRule() const {
  SliderBoard::Slider s;
  s.m_axis = m_axis;
  s.m_min = m_min;
  s.m_max = m_max;
  s.m_correct = m_correct;
  // Left unset, IsRight judges the share of the travel instead.
  if (m_isUsingPixelTarget) s.m_pixelCorrect = m_pixelCorrect;
  s.m_at = m_target ? Coordinate() : m_min;
  return s;
}

void SliderUnit::ResultCheck() {
  // While play is off the last verdict stands, even one set by ForceSolve.
  if (!m_puzzleable || !m_puzzleable->CanPlay()) return;
  m_hasSolved = AsRule().IsRight();
}

void PuzzleSlider::StartVariant(Core::ISceneStarter& sceneStarter, IPuzzleableCore& puzzleable) {
  m_sfxManager.Reset(Audio::FetchSfxManager(sceneStarter));
  // Emptied first, so a second start does not update a unit twice; units that InitUnit refuses
  // stay out.
  m_units.clear();
  for (SliderUnit* unit : GetSceneObject()->GetComponents<SliderUnit>(Engine::Search::All))
    if (unit->InitUnit(puzzleable, *this)) m_units.push_back(unit);
}

void PuzzleSlider::UpdateVariant(float dt) {
  for (SliderUnit* unit : m_units) unit->UpdateUnit(dt);
}

void PuzzleSlider::OnStartSlide() {
  if (m_sfxStartSlide.m_sfxName.empty()) return;
  if (Audio::SfxManager* sfx = m_sfxManager.Get()) sfx->PlaySound(m_sfxStartSlide);
}

}  // namespace Orvane::Puzzle
