// The short flight of a picked item into the satchel: a copy of the item's picture, drawn over the
// game's screen, moves to the satchel and shrinks, then removes itself. The item itself is gone at
// once, so the pick and its save never wait for the flight.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace Engine {
class Picture;
class SceneObject;
}  // namespace Engine

namespace Orvane::PointClick {

class PCPickFlight : public Engine::Component {
 public:
  static constexpr float Duration = 0.4f;
  // The copy's scale on arrival, against the item's own size.
  static constexpr float EndScale = 0.3f;

  // Makes the copy of `picture` as the last child of its root canvas object, at the picture's place
  // and size, and sends it to the centre of `target`. Null (nothing made) when the picture shows no
  // sprite or is not under a canvas.
  static PCPickFlight* Launch(const Engine::Picture& picture, const Engine::SceneObject& target);

  void OnUpdate(float dt) override;

  Engine::Vec2 From() const { return m_from; }
  Engine::Vec2 To() const { return m_to; }

 private:
  Engine::Vec2 m_from{};
  Engine::Vec2 m_to{};
  float m_elapsed = 0.0f;
};

}  // namespace Orvane::PointClick
