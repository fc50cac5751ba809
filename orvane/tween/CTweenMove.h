// Moves an element's anchored position through a list of steps, starting wherever it is when played.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/SceneObject.h"
#include "orvane/core/RangeData.h"
#include "orvane/tween/CTweenBase.h"
#include "orvane/tween/Easing.h"
#include "orvane/tween/ITweenTargetData.h"
#include "orvane/tween/Loop.h"
#include "orvane/tween/MoveData.h"
#include "orvane/tween/TargetType.h"

namespace Orvane::Tween {

// Target types: Image, Rect. Constructors without an id use the object's name.
class CTweenMove final : public CTweenBase<TweenMoveData> {
 public:
  // One To step, no delay.
  CTweenMove(std::string id, Engine::SceneObject* go, Engine::Vec2 pos, float duration, Easing ease, TargetType type);
  CTweenMove(Engine::SceneObject* go, Engine::Vec2 pos, const Core::RangeData& range, Easing ease, TargetType type);
  CTweenMove(Engine::SceneObject* go, Engine::Vec2 pos, float duration, Easing ease, TargetType type);
  CTweenMove(Engine::SceneObject* go, std::vector<MoveData> moves, TargetType type);
  CTweenMove(TargetType type, Engine::SceneObject* go, const MoveData& moveData);
  CTweenMove(std::string id, TargetType type, Engine::SceneObject* go, std::vector<MoveData> moveData);
  CTweenMove(std::string id, TargetType type, Engine::SceneObject* go, std::vector<MoveData> moveData,
             const LoopData& loop);

  // One step per record, from the position the element has now.
  void Play() override;

  const std::vector<MoveData>& GetData() const { return m_data; }
  void SetData(std::vector<MoveData> data) { m_data = std::move(data); }

 private:
  std::vector<MoveData> m_data;
};

}  // namespace Orvane::Tween
