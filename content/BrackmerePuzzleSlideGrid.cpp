// The mosaic floor's tiles and their turn, the wrapping tile fading out and in again.
#include "content/BrackmerePuzzleSlideGrid.h"

#include <algorithm>

#include "engine/core/SceneObject.h"

namespace Quenby::Brackmere {

using Orvane::Puzzle::SlideAxis;
using Orvane::Puzzle::SlideGridUnit;

void BrackmereSlideGridUnit::Setup(Orvane::Puzzle::ISlideGridProcessor& processor) {
  SlideGridUnit::Setup(processor);
  m_image.Reset(GetSceneObject()->GetComponentInChildren<Engine::Picture>());
}

const Orvane::Puzzle::SlideGridRules& BrackmerePuzzleSlideGrid::Rules() const {
  static const Orvane::Puzzle::SlideGridRules rules(true);
  return rules;
}

std::vector<SlideGridUnit*> BrackmerePuzzleSlideGrid::CollectUnits() const {
  std::vector<SlideGridUnit*> units;
  for (BrackmereSlideGridUnit* unit : GetSceneObject()->GetComponents<BrackmereSlideGridUnit>(Engine::Search::All))
    units.push_back(unit);
  return units;
}

void BrackmerePuzzleSlideGrid::OnSlideStarted(const Orvane::Puzzle::SlideGridDrag& drag) {
  m_axis = static_cast<int32_t>(drag.m_axis);
  m_direction = drag.m_direction;
}

bool BrackmerePuzzleSlideGrid::Animate(SlideGridUnit& unit, int32_t cell, float dt) {
  if (unit.DeltaSlide >= 1.5f) {
    unit.DeltaSlide = 0.0f;
    return false;
  }
  const int32_t row = cell / Board().Cols(), col = cell % Board().Cols();
  const bool horizontal = m_axis == static_cast<int32_t>(SlideAxis::Horizontal);
  const auto d = static_cast<float>(m_distance);
  // The tile at the far edge, the drag's way, goes round.
  float wrap = 0.0f;
  if (horizontal && m_direction > 0 && col == Board().Cols() - 1) wrap = d;
  else if (horizontal && m_direction < 0 && col == 0) wrap = -d;
  else if (!horizontal && m_direction > 0 && row == Board().Rows() - 1) wrap = -d;  // down the screen
  else if (!horizontal && m_direction < 0 && row == 0) wrap = d;
  if (wrap != 0.0f) {
    WrapSlide(static_cast<BrackmereSlideGridUnit&>(unit), horizontal, wrap, dt);
    return true;
  }
  const Engine::Vec2 at = PositionOf(unit);
  const float share = std::clamp(unit.DeltaSlide, 0.0f, 1.0f);
  PlaceAt(unit, {at.x + (unit.NextSlidePos.x - at.x) * share, at.y + (unit.NextSlidePos.y - at.y) * share});
  return true;
}

void BrackmerePuzzleSlideGrid::WrapSlide(BrackmereSlideGridUnit& unit, bool horizontal, float d, float dt) {
  const float t = unit.DeltaSlide;
  const float along = d * std::clamp(t, 0.0f, 1.0f);
  Engine::Picture* image = unit.GetImage();
  const float alpha = image ? image->GetAlpha() : 1.0f;
  Engine::Vec2 at = PositionOf(unit);
  if (2.0f * t < 1.0f) {
    // Out over the edge, measured from where the slide began, so that the way out is the same at
    // any frame rate.
    (horizontal ? at.x : at.y) = (horizontal ? unit.SlideFromPos.x : unit.SlideFromPos.y) + along;
    if (image) image->SetAlpha(std::clamp(alpha - 2.0f * dt, 0.0f, 1.0f));
  } else {
    // Back in from beyond the other edge: half the distance short of the cell at t = 0.5, on it at 1.
    at = unit.NextSlidePos;
    (horizontal ? at.x : at.y) = (horizontal ? unit.NextSlidePos.x : unit.NextSlidePos.y) - d + along;
    if (image) image->SetAlpha(std::clamp(alpha + 2.0f * dt, 0.0f, 1.0f));
  }
  PlaceAt(unit, at);
}

void BrackmerePuzzleSlideGrid::OnSettled(SlideGridUnit& unit) {
  if (Engine::Picture* image = static_cast<BrackmereSlideGridUnit&>(unit).GetImage()) image->SetAlpha(1.0f);
}

}  // namespace Quenby::Brackmere
