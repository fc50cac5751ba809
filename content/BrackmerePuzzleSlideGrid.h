// The hall's mosaic floor: a grid of picture tiles without gaps. A tile dragged sideways turns its
// whole row by one cell, dragged up or down its whole column; the tile pushed over the far edge
// fades as it slides out and comes back in beyond the other edge into the freed cell, the whole
// turn taking about three quarters of a second. Solved when every tile stands on its own cell.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/ui/Picture.h"
#include "orvane/puzzle/types/slidegrid/SlideGridBase.h"
#include "orvane/puzzle/types/slidegrid/SlideGridUnit.h"

namespace Quenby::Brackmere {

// A mosaic tile: a slide grid tile whose picture fades while it wraps round.
class BrackmereSlideGridUnit : public Orvane::Puzzle::SlideGridUnit {
 public:
  template <class F>
  static void Describe(F& f) {
    SlideGridUnit::Describe(f);
  }

  // Also takes the tile's picture (on the tile or below it).
  void Setup(Orvane::Puzzle::ISlideGridProcessor& processor) override;
  Engine::Picture* GetImage() const { return m_image.Get(); }

 private:
  Engine::Ref<Engine::Picture> m_image;
};

class BrackmerePuzzleSlideGrid : public Orvane::Puzzle::SlideGridBase {
 public:
  // Authored: how far beyond the edge (in anchored-position units) the wrapping tile travels.
  int32_t m_distance = 100;

  template <class F>
  static void Describe(F& f) {
    DescribeGrid(f);
    f.Field("m_distance", &BrackmerePuzzleSlideGrid::m_distance);
  }

  const Orvane::Puzzle::SlideGridRules& Rules() const override;

  // The axis (0 across, 1 up and down) and direction of the last accepted drag.
  int32_t Axis() const { return m_axis; }
  int32_t Direction() const { return m_direction; }

 protected:
  std::vector<Orvane::Puzzle::SlideGridUnit*> CollectUnits() const override;
  void OnSlideStarted(const Orvane::Puzzle::SlideGridDrag& drag) override;
  // The tile pushed over the far edge wraps round; the others cover the share DeltaSlide of their
  // way each frame, standing on their cells from DeltaSlide 1. Done at DeltaSlide 1.5.
  bool Animate(Orvane::Puzzle::SlideGridUnit& unit, int32_t cell, float dt) override;
  // The wrapped tile ends fully shown.
  void OnSettled(Orvane::Puzzle::SlideGridUnit& unit) override;

 private:
  // The wrap along one axis, signed distance `d`: out from where the slide began while fading,
  // then in from beyond the cell it goes to while showing again.
  void WrapSlide(BrackmereSlideGridUnit& unit, bool horizontal, float d, float dt);

  int32_t m_axis = 0;
  int32_t m_direction = 0;
};

}  // namespace Quenby::Brackmere
