// A wheel of the two-ways rotation puzzle: a tap area turns it by its step, one way or the other,
// with a linear rotation tween, and tells the area when it has stopped.
#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "orvane/tween/CTweenChainer.h"

namespace Engine {
class RectTransform;
}

namespace Orvane::Puzzle {

class TwoWaysRotationTapArea;

class TwoWaysRotationUnit : public Engine::Component {
 public:
  // Authored.
  float m_rotation = 0.0f;  // degrees one turn moves it
  float m_duration = 2.0f;  // seconds a turn takes

  template <class F>
  static void Describe(F& f) {
    f.Field("m_rotation", &TwoWaysRotationUnit::m_rotation);
    f.Field("m_duration", &TwoWaysRotationUnit::m_duration);
  }

  void InitTwoWaysRotationUnit();
  // Advances the running turn.
  void UpdateTwoWaysRotationUnit(float dt);
  // Turns from the angle it reads now by its step, to a whole degree; `tapArea` is told when it stops.
  void RotateClockwise(bool isClockWise, TwoWaysRotationTapArea& tapArea);
  Engine::RectTransform* Rect() const { return m_rect; }

  // The angle the wheel stands at on screen, [0, 360).
  float WorldAngle() const;
  bool IsTurning() const { return m_chainer != nullptr; }
  // The area turning it now, or null.
  TwoWaysRotationTapArea* TapArea() const { return m_tapArea; }

 private:
  void OnTurned();

  TwoWaysRotationTapArea* m_tapArea = nullptr;
  std::unique_ptr<Tween::CTweenChainer> m_chainer;
  Engine::RectTransform* m_rect = nullptr;
};

}  // namespace Orvane::Puzzle
