// The rotary dial: a hole's turn out and back, the sound, and the digit matched on the way back.
#include "orvane/puzzle/types/dial/PuzzleDial.h"

#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "orvane/audio/SfxManager.h"
#include "orvane/puzzle/IPuzzleableCore.h"
#include "orvane/tween/CTweenRotationV2.h"

namespace Orvane::Puzzle {

void DialUnit::InitUnit(PuzzleDial& processor) {
  m_processor = &processor;
  m_processorRef.Reset(&processor);
  m_gestureHandler = UI::CGestureHandler(GetSceneObject());
  m_gestureHandler.SetDraggable();
  m_gestureHandler.SetTappable();
  // A finger put in the hole and pulled round is a drag whose start is the touch; a finger that
  // only taps the hole dials it as well.
  m_gestureHandler.OnStartSwipeListeners().push_back([this](const UI::SwipeEventData&) { OnTouch(); });
  m_gestureHandler.OnTapListeners().push_back([this] { OnTouch(); });
}

void DialUnit::OnTouch() {
  if (PuzzleDial* dial = m_processorRef.Get()) dial->Process(m_digit, m_angle, m_rotateDuration);
}

PuzzleDial::PuzzleDial() = default;
PuzzleDial::~PuzzleDial() = default;

void PuzzleDial::StartVariant(Core::ISceneStarter& sceneStarter, IPuzzleableCore& puzzleable) {
  m_puzzleable = &puzzleable;
  m_sequence.AddSequences(m_correctDigits);
  m_tweenRotation.reset();
  if (Engine::RectTransform* rect = GetSceneObject()->GetRect()) m_restAngle = rect->GetWorldRotation();
  m_dialUnits.clear();
  for (DialUnit* unit : GetSceneObject()->GetComponents<DialUnit>(Engine::Search::All)) {
    unit->InitUnit(*this);
    m_dialUnits.push_back(unit);
  }
  m_sfxManager.Reset(Audio::FetchSfxManager(sceneStarter));
  const std::string where = "PuzzleDial: " + GetSceneObject()->GetPath() + ": ";
  if (m_correctDigits.empty()) Engine::Log::Error(where + "m_correctDigits is empty; the dial can never be solved");
  const DialNumber rule = AsRule();
  for (int32_t digit : m_correctDigits)
    if (!rule.HasHole(digit)) {
      Engine::Log::Error(where + "no DialUnit dials the digit " + std::to_string(digit) +
                         " of m_correctDigits; the dial can never be solved");
      break;
    }
}

void PuzzleDial::Process(int32_t digit, float angle, float duration) {
  if (IsTurning() || !m_puzzleable || !m_puzzleable->CanPlay()) return;
  if (!std::isfinite(angle)) angle = 0.0f;
  if (!std::isfinite(duration) || duration < 0.0f) duration = 0.0f;
  m_turningDigit = digit;
  // Out to the hole's angle and back the same way, at an even speed.
  const Tween::TweenData out(Tween::TweenType::By, Tween::Easing::Linear, Core::TimeData(duration));
  m_tweenRotation = std::make_unique<Tween::CTweenRotationV2>(
      "dialturn", Tween::TargetType::Rect, GetSceneObject(),
      std::vector<Tween::RotationData>{Tween::RotationData(angle, out), Tween::RotationData(-angle, out)});
  m_tweenRotation->Setup();
  m_tweenRotation->Play();
  if (!m_dialSound.m_sfxName.empty())
    if (Audio::SfxManager* sfx = m_sfxManager.Get()) sfx->PlaySound(m_dialSound);
}

void PuzzleDial::UpdateVariant(float dt) {
  if (!m_tweenRotation) return;
  if (m_tweenRotation->UpdateTween(dt)) return;
  m_tweenRotation.reset();
  // The dial rests where it began, whatever the tween's rounding left.
  if (Engine::RectTransform* rect = GetSceneObject()->GetRect()) rect->SetWorldRotation(m_restAngle);
  if (m_sequence.IsMatchPeek(m_turningDigit) && m_sequence.Count() == 0) m_hasSolved = true;
}

DialNumber PuzzleDial::AsRule() const {
  DialNumber rule;
  rule.m_number = m_correctDigits;
  for (const DialUnit* unit : GetSceneObject()->GetComponents<DialUnit>(Engine::Search::All))
    rule.m_holes.push_back(unit->m_digit);
  rule.m_matched = static_cast<int32_t>(m_correctDigits.size()) - m_sequence.Count();
  if (m_sequence.GetInitialSequences().empty()) rule.m_matched = 0;
  return rule;
}

}  // namespace Orvane::Puzzle
