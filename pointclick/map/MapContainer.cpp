/*
 * Finds the map's markers and marks, draws each place's state and points out the one the player is
 * in. Setup has to run first, because the other calls reach markers through the lookup it fills.
 * SetGlowPos then picks the current marker, and UpdateContainer, called each frame, moves the glow
 * and pin with it and does the delayed scroll. The selection is a plain pointer into the markers
 * found, so those must outlive it or Setup must run again.
 */
#include "pointclick/map/MapContainer.h"

#include <vector>

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Picture.h"
#include "engine/ui/RectTransform.h"
#include "pointclick/map/MapMark.h"
#include "pointclick/map/MapUnit.h"

namespace Orvane::PointClick {

void MapContainer::Setup() {
  m_units.clear();
  m_selectedUnit = nullptr;
  m_tweenGlow.reset();
  m_reposTimer.reset();
  const std::vector<MapUnit*> found = GetSceneObject()->GetComponents<MapUnit>(Engine::Search::All);
  for (MapUnit* unit : found) {
    // emplace keeps the entry already there, so the first marker in hierarchy order stays the one
    // that lookups return.
    if (!m_units.emplace(unit->m_sceneId, unit).second)
      Engine::Log::Error("map unit with scene id = " + unit->m_sceneId + " already exists");
  }
  // Every marker, the left-out ones too, so that none keeps its authored colours.
  for (MapUnit* unit : found) {
    unit->Setup();
    unit->SetEnable(false, m_grayscale);
    unit->ShowSolved(false);
  }
  m_marks = GetSceneObject()->GetComponents<MapMark>(Engine::Search::All);
  for (MapMark* mark : m_marks) mark->Show(false);
}

MapUnit* MapContainer::GetMapUnit(const std::string& sceneId) const {
  auto it = m_units.find(sceneId);
  return it == m_units.end() ? nullptr : it->second;
}

void MapContainer::SetEnableMapUnit(const std::string& sceneId, bool isEnabled) {
  if (MapUnit* unit = GetMapUnit(sceneId)) unit->SetEnable(isEnabled, m_grayscale);
}

void MapContainer::SetPlaceState(const std::string& sceneId, bool isEntered, bool isSolved) {
  MapUnit* unit = GetMapUnit(sceneId);
  if (!unit) return;
  unit->SetEnable(isEntered, m_grayscale);
  unit->ShowSolved(isEntered && isSolved);
}

void MapContainer::SetGlowPos(const std::string& sceneId) {
  MapUnit* unit = GetMapUnit(sceneId);
  if (!unit) {
    HideGlow();
    return;
  }
  m_selectedUnit = unit;
  if (m_glow) {
    Engine::SceneObject* glowObject = m_glow->GetSceneObject();
    glowObject->SetActive(true);
    // The fade works on the picture's own colour, so an earlier blink may have left it half clear;
    // each new blink starts from opaque white.
    m_glow->SetColor(Engine::Color::White());
    m_tweenGlow = std::make_unique<Tween::CTweenFade>(glowObject, 0.0f, GlowFadeDuration, Tween::TargetType::Image);
    m_tweenGlow->SetLoop(-1, Tween::Loop::Restart);
    m_tweenGlow->Play();
  }
  if (m_here) m_here->GetSceneObject()->SetActive(true);
  PlaceHere(*unit);
  // Selecting again before the scroll has happened restarts the wait.
  m_reposTimer.emplace(ReposDelay);
}

// Example: a marker at y = 100 with a height of 40 has its top edge at 120, so the pin's foot goes
// to 126.
void MapContainer::PlaceHere(const MapUnit& unit) {
  Engine::RectTransform* unitRect = unit.RTransform();
  Engine::RectTransform* hereRect = m_here ? m_here->GetSceneObject()->GetRect() : nullptr;
  if (!unitRect || !hereRect) return;
  const Engine::Vec2 pos = unitRect->GetAnchoredPosition();
  // The pin's pivot is its foot; the marker's is its centre.
  hereRect->SetAnchoredPosition({pos.x, pos.y + unitRect->GetSize().y * 0.5f + HereGap});
}

// Clearing the selection also stops the following in UpdateContainer, which returns early without
// one.
void MapContainer::HideGlow() {
  m_selectedUnit = nullptr;
  m_tweenGlow.reset();
  m_reposTimer.reset();
  if (m_glow) m_glow->GetSceneObject()->SetActive(false);
  if (m_here) m_here->GetSceneObject()->SetActive(false);
}

// Positions are read anew each frame, so the glow and the pin stay on a marker that moves.
void MapContainer::UpdateContainer(float dt) {
  if (m_tweenGlow) m_tweenGlow->UpdateTween(dt);
  if (!m_selectedUnit) return;
  Engine::RectTransform* unitRect = m_selectedUnit->RTransform();
  if (m_glow && unitRect)
    if (Engine::RectTransform* glowRect = m_glow->GetSceneObject()->GetRect())
      glowRect->SetAnchoredPosition(unitRect->GetAnchoredPosition());
  PlaceHere(*m_selectedUnit);
  if (m_reposTimer && !m_reposTimer->UpdateTimer(dt)) {
    // Emptied before the scroll, so it happens once and the content is left alone on later frames.
    m_reposTimer.reset();
    ScrollTo(*m_selectedUnit);
  }
}

void MapContainer::ScrollTo(const MapUnit& unit) {
  Engine::RectTransform* unitRect = unit.RTransform();
  if (!m_scrollContent || !unitRect) return;
  const float contentHeight = m_scrollContent->GetSize().y;
  const Engine::Vec2 pos = unitRect->GetAnchoredPosition();
  const Engine::Vec2 size = unitRect->GetSize();
  // Example: a 40 x 40 marker at (300, -200) in content 1000 high gives x = 80 - 300 = -220 and y
  // = 40 - (1000 - 200) = -760. The result is not clamped to the content's edges.
  m_scrollContent->SetAnchoredPosition({2.0f * size.x - pos.x, size.y - (contentHeight + pos.y)});
}

}  // namespace Orvane::PointClick
