// A piece the player drags: its rectangle follows the finger every frame, keeping where it was
// grabbed, and once let go it glides to where the owner says it lands or back to where it began.
// Every puzzle that drags its pieces uses one DragPiece per piece; the owner advances it each frame.
#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "engine/core/Math.h"
#include "orvane/tween/CTweenMove.h"
#include "orvane/ui/CGestureHandler.h"

namespace Engine {
class RectTransform;
class SceneObject;
}  // namespace Engine

namespace Orvane::Puzzle {

class DragPiece {
 public:
  // Positions are the piece's anchored positions (the units of its parent's rectangle, which are
  // canvas units under an unscaled parent, at any screen size).
  // Finger position (where the piece would be, grab offset kept) -> where it may be.
  using Constraint = std::function<Engine::Vec2(Engine::Vec2 wanted)>;
  // Where it was let go -> where it lands, or nullopt to refuse (it goes back to where it began).
  using OnRelease = std::function<std::optional<Engine::Vec2>(Engine::Vec2 dropped)>;
  using OnBegin = std::function<void(Engine::Vec2 start)>;
  using OnMoved = std::function<void(Engine::Vec2 position)>;
  // After the release was answered: where it is going and whether the drop was taken.
  using OnReleased = std::function<void(Engine::Vec2 target, bool accepted)>;
  // Once it has arrived there (the glide ended).
  using OnSettled = std::function<void(Engine::Vec2 position, bool accepted)>;

  static constexpr float kSnapSeconds = 0.15f;

  DragPiece() = default;
  // Listens for drags on `piece` (and on its children, which pass theirs up).
  explicit DragPiece(Engine::SceneObject* piece);
  // The gesture callbacks point into this object, so it stays where it was made.
  DragPiece(const DragPiece&) = delete;
  DragPiece& operator=(const DragPiece&) = delete;
  DragPiece(DragPiece&&) = delete;
  DragPiece& operator=(DragPiece&&) = delete;

  void SetConstraint(Constraint fn) { m_constraint = std::move(fn); }
  // Without one, the piece stays where it was let go.
  void SetOnRelease(OnRelease fn) { m_onRelease = std::move(fn); }
  void SetOnBegin(OnBegin fn) { m_onBegin = std::move(fn); }
  void SetOnMoved(OnMoved fn) { m_onMoved = std::move(fn); }
  void SetOnReleased(OnReleased fn) { m_onReleased = std::move(fn); }
  void SetOnSettled(OnSettled fn) { m_onSettled = std::move(fn); }
  // The glide's length from the next release on; a length below zero counts as zero.
  void SetSnapSeconds(float seconds) { m_snapSeconds = seconds > 0.0f ? seconds : 0.0f; }

  // A disabled piece takes no new grab; disabling it during a drag puts it back where it began.
  void SetEnabled(bool enabled);
  bool IsEnabled() const { return m_enabled; }

  // Advances the glide; call once a frame.
  void Update(float dt);
  // Ends a glide at once at its end (the settled callback is told), e.g. before a save or a reset.
  void Finish();

  bool IsDragging() const { return m_dragging; }
  bool IsSnapping() const { return m_snap && m_snap->IsPlaying(); }
  // Dragged or gliding: the owner should not move the piece itself then.
  bool IsBusy() const { return m_dragging || IsSnapping(); }
  Engine::SceneObject* Piece() const { return m_piece; }
  // Where the current (or last) drag began.
  Engine::Vec2 Start() const { return m_start; }

 private:
  void OnStartSwipe(const UI::SwipeEventData& e);
  void OnSwiping(const UI::SwipeEventData& e);
  void OnEndSwipe(const UI::SwipeEventData& e);
  // The screen point in the piece's parent's space, where anchored positions add up.
  Engine::Vec2 ParentLocal(Engine::Vec2 screen) const;
  void SnapTo(Engine::Vec2 target, bool accepted);

  Engine::SceneObject* m_piece = nullptr;
  Engine::RectTransform* m_rect = nullptr;
  UI::CGestureHandler m_gesture;
  Constraint m_constraint;
  OnRelease m_onRelease;
  OnBegin m_onBegin;
  OnMoved m_onMoved;
  OnReleased m_onReleased;
  OnSettled m_onSettled;
  std::unique_ptr<Tween::CTweenMove> m_snap;
  float m_snapSeconds = kSnapSeconds;
  bool m_enabled = true;
  bool m_dragging = false;
  bool m_accepted = false;
  Engine::Vec2 m_start;
  Engine::Vec2 m_grabOffset;
  Engine::Vec2 m_target;
};

}  // namespace Orvane::Puzzle
