// The shared part of a grid board path puzzle's cells and pieces: its rectangle, its tap, its
// puzzle and the chainer over the tweens on it and below it.
#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/ui/RectTransform.h"
#include "orvane/puzzle/types/gridboard/IGridBoardObject.h"
#include "orvane/ui/CGestureHandler.h"

namespace Orvane::Puzzle {

class GridBoardObject : public Engine::Component, public virtual IGridBoardObject {
 public:
  const std::string& GridObjectId() const override { return m_gridObjectId; }
  Engine::Vec2 Position() const override { return m_transform ? m_transform->GetAnchoredPosition() : Engine::Vec2{}; }
  PuzzleGridBoard* GridBoardController() const override { return m_controller; }
  void SetGridBoardController(PuzzleGridBoard* controller) override { m_controller = controller; }
  Tween::CTweenChainer& Tweener() override { return m_tweener; }
  void SetTweener(Tween::CTweenChainer tweener) override { m_tweener = std::move(tweener); }

  // Takes its rectangle and becomes tappable with OnTap.
  void InitGridBoardObject() override;
  // Nothing here; cells and pieces show their focus.
  void SetFocus(bool) override {}
  virtual void OnTap() = 0;

 protected:
  Engine::RectTransform* m_transform = nullptr;
  UI::CGestureHandler m_gesture;
  std::string m_gridObjectId;
  PuzzleGridBoard* m_controller = nullptr;
  Tween::CTweenChainer m_tweener{Tween::TweenerType::Simultaneous};
};

}  // namespace Orvane::Puzzle
