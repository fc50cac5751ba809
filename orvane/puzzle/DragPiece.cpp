// The dragged piece: finger points turned into the parent's space so the grab offset holds at any
// screen scale, and one short ease-out glide after each release.
#include "orvane/puzzle/DragPiece.h"

#include <utility>

#include "engine/core/SceneObject.h"
#include "engine/ui/RectTransform.h"

namespace Orvane::Puzzle {

DragPiece::DragPiece(Engine::SceneObject* piece)
    : m_piece(piece), m_rect(piece ? piece->GetRect() : nullptr), m_gesture(piece) {
  if (!m_rect) return;
  m_snap = std::make_unique<Tween::CTweenMove>(piece, m_rect->GetAnchoredPosition(), kSnapSeconds,
                                               Tween::Easing::OutCubic, Tween::TargetType::Rect);
  m_gesture.SetDraggable();
  m_gesture.OnStartSwipeListeners().push_back([this](const UI::SwipeEventData& e) { OnStartSwipe(e); });
  m_gesture.OnSwipingListeners().push_back([this](const UI::SwipeEventData& e) { OnSwiping(e); });
  m_gesture.OnEndSwipeListeners().push_back([this](const UI::SwipeEventData& e) { OnEndSwipe(e); });
}

void DragPiece::SetEnabled(bool enabled) {
  m_enabled = enabled;
  if (enabled || !m_dragging) return;
  m_dragging = false;
  m_rect->SetAnchoredPosition(m_start);
}

Engine::Vec2 DragPiece::ParentLocal(Engine::Vec2 screen) const {
  return m_rect->ScreenToParent(screen);
}

void DragPiece::OnStartSwipe(const UI::SwipeEventData& e) {
  // A piece still gliding to its last place is not picked up half-way: this whole drag is ignored.
  if (!m_rect || !m_enabled || IsSnapping()) return;
  m_dragging = true;
  m_start = m_rect->GetAnchoredPosition();
  // Measured from where the finger went down, so the piece does not lag by the drag threshold.
  m_grabOffset = m_start - ParentLocal(e.PressPos);
  m_piece->SetAsLastSibling();
  if (m_onBegin) m_onBegin(m_start);
}

void DragPiece::OnSwiping(const UI::SwipeEventData& e) {
  if (!m_dragging) return;
  Engine::Vec2 position = ParentLocal(e.Pos) + m_grabOffset;
  if (m_constraint) position = m_constraint(position);
  m_rect->SetAnchoredPosition(position);
  if (m_onMoved) m_onMoved(position);
}

void DragPiece::OnEndSwipe(const UI::SwipeEventData&) {
  if (!m_dragging) return;
  m_dragging = false;
  const Engine::Vec2 dropped = m_rect->GetAnchoredPosition();
  if (!m_onRelease) {
    SnapTo(dropped, true);
    return;
  }
  const std::optional<Engine::Vec2> landing = m_onRelease(dropped);
  SnapTo(landing ? *landing : m_start, landing.has_value());
}

void DragPiece::SnapTo(Engine::Vec2 target, bool accepted) {
  m_target = target;
  m_accepted = accepted;
  m_snap->SetData({Tween::MoveData(target, m_snapSeconds, Tween::TweenType::To, Tween::Easing::OutCubic, 0.0f)});
  m_snap->Play();
  if (m_onReleased) m_onReleased(target, accepted);
}

void DragPiece::Update(float dt) {
  if (!IsSnapping()) return;
  if (m_snap->UpdateTween(dt)) return;
  m_rect->SetAnchoredPosition(m_target);
  if (m_onSettled) m_onSettled(m_target, m_accepted);
}

void DragPiece::Finish() {
  if (!IsSnapping()) return;
  m_snap->Stop();
  m_rect->SetAnchoredPosition(m_target);
  if (m_onSettled) m_onSettled(m_target, m_accepted);
}

}  // namespace Orvane::Puzzle
