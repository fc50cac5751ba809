// The steady-hand wire: following the finger, turning the ring, straying and letting go.
#include "orvane/puzzle/types/wiretracking/PuzzleWireTracking.h"

#include <string>
#include <utility>

#include "engine/core/Log.h"
#include "engine/ui/RectTransform.h"
#include "orvane/audio/SfxManager.h"
#include "orvane/puzzle/IPuzzleableCore.h"

namespace Orvane::Puzzle {

// Binds a WireTrack, which decides progress, to a DragPiece, which moves the ring. StartVariant
// reads the points, builds both and hooks up the callbacks; UpdateVariant then checks each frame
// whether play is allowed before it advances the drag. Reports go through OnReport to the track,
// whose ring position is handed back to the drag. An inert puzzle gets no drag, so the callbacks
// can rely on the ring being there.
std::vector<Engine::Vec2> PuzzleWireTracking::AuthoredPoints() const {
  std::vector<Engine::Vec2> points;
  if (!m_groupPoint) return points;
  for (size_t i = 0; i < m_groupPoint->GetChildCount(); ++i)
    if (const Engine::RectTransform* rect = m_groupPoint->GetChild(i)->GetRect()) points.push_back(rect->GetAnchoredPosition());
  return points;
}

void PuzzleWireTracking::StartVariant(Core::ISceneStarter& sceneStarter, IPuzzleableCore& puzzleable) {
  m_puzzleable = &puzzleable;
  m_sfxManager.Reset(Audio::FetchSfxManager(sceneStarter));
  m_drag.reset();
  m_isPlaying = false;
  const std::string where = "PuzzleWireTracking " + GetSceneObject()->GetPath() + ": ";
  std::vector<Engine::Vec2> points = AuthoredPoints();
  const bool ring = m_target && m_target->GetRect();
  // Written as a negated comparison so that a NaN tolerance makes the puzzle inert too.
  m_inert = !ring || points.empty() || !(m_tolerance > 0.0f);
  if (!ring) Engine::Log::Error(where + "m_target names no ring; the puzzle does not play");
  if (points.empty()) Engine::Log::Error(where + "m_groupPoint holds no points; the puzzle does not play");
  if (!(m_tolerance > 0.0f))
    Engine::Log::Error(where + "m_tolerance " + std::to_string(m_tolerance) + " must be above 0; the puzzle does not play");
  m_wire = WireTrack(std::move(points), m_tolerance);
  // A solve forced before a restart stays.
  if (m_forced) m_wire.ForceSolve();
  if (m_inert) return;
  m_drag = std::make_unique<DragPiece>(m_target);
  m_drag->SetOnBegin([this](Engine::Vec2) { OnBegin(); });
  m_drag->SetConstraint([this](Engine::Vec2 wanted) { return OnReport(wanted); });
  m_drag->SetOnRelease([this](Engine::Vec2) { return OnRelease(); });
  // Resetting sets the current point back to 0, which would undo a solve forced just above. A
  // solved wire therefore leaves the ring where it stands.
  if (!m_wire.IsSolved()) ResetPosition(true);
  RefreshDrag();
}

void PuzzleWireTracking::UpdateVariant(float dt) {
  if (m_drag) {
    RefreshDrag();
    m_drag->Update(dt);
  }
  if (m_tweenReset) m_tweenReset->UpdateTween(dt);
}

void PuzzleWireTracking::RefreshDrag() {
  if (Accepts() || !m_drag->IsDragging()) {
    m_drag->SetEnabled(Accepts());
  } else if (!m_wire.IsSolved()) {
    // Play blocked mid-drag: back at the start, silently.
    m_drag->SetEnabled(false);
    m_isPlaying = false;
    ResetPosition(true);
  }
  // Once travelled, a drag still held ends where it is (its reports are ignored).
}

bool PuzzleWireTracking::Accepts() const {
  // Once travelled there is no next point: late starts and reports are ignored.
  return !m_inert && !m_wire.IsSolved() && m_puzzleable && m_puzzleable->CanPlay();
}

void PuzzleWireTracking::OnBegin() {
  // Kept apart from m_isPlaying, which a stray clears in mid-drag: the release must still know
  // that this drag counted, to play the reset's sound and fade.
  m_dragTaken = Accepts();
  m_isPlaying = m_dragTaken;
}

Engine::Vec2 PuzzleWireTracking::OnReport(Engine::Vec2 wanted) {
  Engine::RectTransform* rect = m_target->GetRect();
  if (!Accepts() || !m_isPlaying) return rect->GetAnchoredPosition();
  // Accepts() has ruled out a solved or empty wire, so this index is valid. The ring turns before
  // Track runs, so that a stray's reset to 0 degrees has the last word.
  const Engine::Vec2 from = m_wire.Points()[static_cast<size_t>(m_wire.CurrentPoint())];
  rect->SetWorldRotation(WireTrack::FacingDegrees(from, wanted));
  if (m_wire.Track(wanted) == WireTrack::Step::Strayed) {
    // The rest of this drag is ignored; the ring waits at the start.
    m_isPlaying = false;
    ResetPosition(true);
  }
  // On a pass this is still the previous position, as Track leaves the ring unmoved; after a stray
  // it is the first point.
  return m_wire.Ring();
}

std::optional<Engine::Vec2> PuzzleWireTracking::OnRelease() {
  m_isPlaying = false;
  const bool taken = std::exchange(m_dragTaken, false);
  const Engine::Vec2 here = m_target->GetRect()->GetAnchoredPosition();
  if (!taken) return here;
  if (m_wire.IsSolved()) return m_wire.Points().back();
  if (!Accepts()) return here;
  ResetPosition(false);
  // ResetPosition has already placed the ring, so no position is given here.
  return std::nullopt;
}

void PuzzleWireTracking::ResetPosition(bool silent) {
  m_wire.Reset();
  Engine::RectTransform* rect = m_target->GetRect();
  rect->SetLocalRotation(0.0f);
  rect->SetAnchoredPosition(m_wire.Ring());
  if (silent) return;
  if (Audio::SfxManager* sfx = m_sfxManager.Get(); sfx && !m_sfxReset.m_sfxName.empty()) sfx->PlaySound(m_sfxReset);
  if (m_tweenReset) m_tweenReset->Play();
}

}  // namespace Orvane::Puzzle
