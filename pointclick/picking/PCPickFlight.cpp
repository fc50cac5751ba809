// The picked item's flight to the satchel.
#include "pointclick/picking/PCPickFlight.h"

#include <algorithm>
#include <array>

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasConversions.h"
#include "engine/ui/Picture.h"
#include "engine/ui/RectTransform.h"
#include "orvane/tween/CEasings.h"

namespace Orvane::PointClick {

namespace {

// Flies a copy of a picture from its own centre to the target's and then destroys it. Launch
// builds the copy under the root canvas and reads both end points once, so a target that moves
// later is not followed. From then on OnUpdate alone moves and shrinks the copy.
Engine::Vec2 WorldCentre(const Engine::SceneObject& object) {
  const Engine::RectTransform* rect = object.GetRect();
  if (!rect) return {};
  // Midpoint of two opposite corners: (10, 20) and (30, 60) give (20, 40), wherever the pivot
  // lies.
  const std::array<Engine::Vec2, 4> corners = rect->GetWorldCorners();
  return {(corners[0].x + corners[2].x) * 0.5f, (corners[0].y + corners[2].y) * 0.5f};
}

}  // namespace

PCPickFlight* PCPickFlight::Launch(const Engine::Picture& picture, const Engine::SceneObject& target) {
  const Engine::SceneObject* item = picture.GetSceneObject();
  Engine::Canvas* canvas = item ? Engine::FindRootCanvas(*item) : nullptr;
  Engine::World* world = item ? item->GetWorld() : nullptr;
  // Checked before CreateObject, so a refusal leaves no half-built copy in the scene.
  if (!picture.GetSprite() || !canvas || !world || !item->GetRect()) return nullptr;

  Engine::SceneObject* copy = world->CreateObject("PickFlight", canvas->GetSceneObject());
  Engine::RectTransform* rect = copy->GetRect();
  rect->SetSize(item->GetRect()->GetSize());
  auto* image = copy->AddComponent<Engine::Picture>();
  image->SetSprite(picture.GetSprite());
  // The copy lies over the screen and would otherwise catch taps during the flight.
  image->SetRaycastTarget(false);
  image->m_preserveAspect = picture.m_preserveAspect;

  auto* flight = copy->AddComponent<PCPickFlight>();
  flight->m_from = WorldCentre(*item);
  flight->m_to = WorldCentre(target);
  rect->SetWorldPosition(flight->m_from);
  return flight;
}

void PCPickFlight::OnUpdate(float dt) {
  m_elapsed += dt;
  // Capped so that a long frame lands on the target instead of overshooting.
  const float t = std::min(m_elapsed / Duration, 1.0f);
  // Slow off the spot, quick into the bag, as a thing tossed in.
  const float k = Tween::CEasings::Quadratic::In(t);
  if (Engine::RectTransform* rect = GetSceneObject()->GetRect()) {
    rect->SetWorldPosition({m_from.x + (m_to.x - m_from.x) * k, m_from.y + (m_to.y - m_from.y) * k});
    // At elapsed 0.2, t is 0.5 and k is 0.25, so the scale is 1 - 0.7 * 0.25 = 0.825.
    const float scale = 1.0f + (EndScale - 1.0f) * k;
    rect->SetLocalScale({scale, scale});
  }
  if (t >= 1.0f) GetSceneObject()->Destroy();
}

}  // namespace Orvane::PointClick
