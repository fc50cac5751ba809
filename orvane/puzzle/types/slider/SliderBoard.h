// The rules of the slider puzzle: handles that travel along one axis between two bounds, each right
// when it stands near its target. Plain data, shared by the component and the rules core.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

namespace Orvane::Puzzle {

struct SliderBoard {
  // How near a handle must stand to its target: a share of the travel, or position units.
  static constexpr float kLeeway = 0.2f;
  static constexpr float kLeewayPixel = 50.0f;

  struct Slider {
    int32_t m_axis = 0;  // 0 horizontal, 1 vertical
    float m_min = 0.0f;
    float m_max = 1.0f;
    float m_correct = 0.5f;              // the target's share of the travel, 0..1
    std::optional<float> m_pixelCorrect;  // judged by position on the slider's own axis instead
    float m_at = 0.0f;                   // the handle's coordinate on its axis

    // The share of the travel the handle has made; 0 for a slider with no travel.
    float Ratio() const { return Ratio(m_at); }
    float Ratio(float at) const;
    // The coordinate, kept within the bounds.
    float Clamp(float at) const;
    bool IsRight() const;
  };

  std::vector<Slider> m_sliders;

  bool IsSolved() const;
};

}  // namespace Orvane::Puzzle
