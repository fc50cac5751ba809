// The steady-hand wire: following the finger, turning the ring, straying and letting go.
#include "orvane/puzzle/types/wiretracking/PuzzleWireTracking.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasConversions.h"
#include "engine/ui/RectTransform.h"
#include "orvane/audio/SfxManager.h"
#include "orvane/puzzle/IPuzzleableCore.h"
#include "orvane/puzzle/PuzzleableSounds.h"
#include "orvane/tween/TweenFade.h"

namespace Orvane::Puzzle {

std::vector<Engine::Vec2> PuzzleWireTracking::AuthoredPoints() const {
  std::vector<Engine::Vec2> points;
  if (!m_groupPoint) return points;
  for (size_t i = 0; i < m_groupPoint->GetChildCount(); ++i)
    if (const Engine::RectTransform* rect = m_groupPoint->GetChild(i)->GetRect()) points.push_back(rect->GetAnchoredPosition());
  return points;
}

void PuzzleWireTracking::StartVariant(Core::ISceneStarter& sceneStarter, IPuzzleableCore& puzzleable) {
  m_puzzleable = &puzzleable;
  m_sfxManager.Reset(PuzzleableSounds::FetchSfxManager(sceneStarter));
  const std::string where = "PuzzleWireTracking " + GetSceneObject()->GetPath() + ": ";
  std::vector<Engine::Vec2> points = AuthoredPoints();
  m_inert = !m_target || !m_target->GetRect() || points.empty() || !(m_tolerance > 0.0f);
  if (!m_target || !m_target->GetRect()) Engine::Log::Error(where + "m_target names no ring; the puzzle does not play");
  if (points.empty()) Engine::Log::Error(where + "m_groupPoint holds no points; the puzzle does not play");
  if (!(m_tolerance > 0.0f))
    Engine::Log::Error(where + "m_tolerance " + std::to_string(m_tolerance) + " must be above 0; the puzzle does not play");
  const bool solved = m_wire.IsSolved() && !m_wire.Points().empty();
  m_wire = WireTrack(std::move(points), m_tolerance);
  if (solved) m_wire.ForceSolve();
  if (m_inert) return;
  m_gesture = UI::CGestureHandler(m_target);
  m_gesture.SetDraggable();
  m_gesture.OnStartSwipeListeners() = {[this](const UI::SwipeEventData&) { OnStartDrag(); }};
  m_gesture.OnSwipingListeners() = {[this](const UI::SwipeEventData& e) { OnDrag(e.Delta); }};
  m_gesture.OnEndSwipeListeners() = {[this](const UI::SwipeEventData&) { OnEndDrag(); }};
  if (!m_wire.IsSolved()) ResetPosition(true);
}

void PuzzleWireTracking::UpdateVariant(float dt) {
  if (m_tweenReset) m_tweenReset->UpdateTween(dt);
}

bool PuzzleWireTracking::Accepts() const {
  // Once travelled there is no next point: late starts and reports are ignored.
  return !m_inert && !m_wire.IsSolved() && m_puzzleable && m_puzzleable->CanPlay();
}

void PuzzleWireTracking::OnStartDrag() {
  if (Accepts()) m_isPlaying = true;
}

void PuzzleWireTracking::OnDrag(Engine::Vec2 screenDelta) {
  if (!Accepts() || !m_isPlaying) return;
  const Engine::Canvas* canvas = Engine::FindRootCanvas(*m_target);
  const float scale = canvas && canvas->GetScaleFactor() > 0.0f ? canvas->GetScaleFactor() : 1.0f;
  const Engine::Vec2 wanted = m_wire.Ring() + screenDelta / scale;
  const Engine::Vec2 from = m_wire.Points()[static_cast<size_t>(m_wire.CurrentPoint())];
  m_target->GetRect()->SetWorldRotation(WireTrack::FacingDegrees(from, wanted));
  switch (m_wire.Track(wanted)) {
    case WireTrack::Step::Moved:
      PlaceRing();
      break;
    case WireTrack::Step::Strayed:
      m_isPlaying = false;
      ResetPosition(true);
      break;
    case WireTrack::Step::Passed:
    case WireTrack::Step::Ignored:
      break;
  }
}

void PuzzleWireTracking::OnEndDrag() {
  if (!Accepts()) return;
  m_isPlaying = false;
  ResetPosition(false);
}

void PuzzleWireTracking::ResetPosition(bool silent) {
  m_wire.Reset();
  m_target->GetRect()->SetLocalRotation(0.0f);
  PlaceRing();
  if (silent) return;
  if (Audio::SfxManager* sfx = m_sfxManager.Get(); sfx && !m_sfxReset.m_sfxName.empty()) sfx->PlaySound(m_sfxReset);
  if (m_tweenReset) m_tweenReset->Play();
}

void PuzzleWireTracking::PlaceRing() { m_target->GetRect()->SetAnchoredPosition(m_wire.Ring()); }

}  // namespace Orvane::Puzzle
