// The values of one tween channel (a position, a scale, an opacity, a colour, ...): at most four
// floats, kept inline so that steps and tweens carry them without a heap allocation.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <initializer_list>
#include <span>

#include "engine/core/Math.h"

namespace Orvane::Tween {

class TweenValues {
 public:
  // The widest channel is a colour (red, green, blue, alpha).
  static constexpr size_t kCapacity = 4;

  constexpr TweenValues() = default;
  // Values past kCapacity are dropped; no channel has more.
  constexpr TweenValues(std::initializer_list<float> values) { Assign(values.begin(), values.size()); }
  explicit constexpr TweenValues(std::span<const float> values) { Assign(values.data(), values.size()); }
  explicit constexpr TweenValues(float value) : m_size(1) { m_values[0] = value; }
  explicit constexpr TweenValues(Engine::Vec2 v) : m_size(2) {
    m_values[0] = v.x;
    m_values[1] = v.y;
  }
  explicit constexpr TweenValues(const Engine::Color& c) : m_size(4) {
    m_values[0] = c.r;
    m_values[1] = c.g;
    m_values[2] = c.b;
    m_values[3] = c.a;
  }

  constexpr size_t size() const { return m_size; }
  constexpr bool empty() const { return m_size == 0; }
  // New slots read 0; sizes past kCapacity stop at kCapacity.
  constexpr void resize(size_t n) {
    n = std::min(n, kCapacity);
    for (size_t i = m_size; i < n; ++i) m_values[i] = 0.0f;
    m_size = static_cast<unsigned char>(n);
  }
  constexpr void clear() { m_size = 0; }
  // Becomes the one value, in place (a tween step of one value writes it every frame: building a
  // whole TweenValues and copying it in costs a stalled store).
  constexpr void SetSingle(float value) {
    m_values = {value, 0.0f, 0.0f, 0.0f};
    m_size = 1;
  }

  constexpr float& operator[](size_t i) { return m_values[i]; }
  constexpr float operator[](size_t i) const { return m_values[i]; }
  constexpr float* data() { return m_values.data(); }
  constexpr const float* data() const { return m_values.data(); }
  constexpr float* begin() { return m_values.data(); }
  constexpr float* end() { return m_values.data() + m_size; }
  constexpr const float* begin() const { return m_values.data(); }
  constexpr const float* end() const { return m_values.data() + m_size; }

  // Missing values read 0, so a short array still gives a full vector or colour.
  constexpr float At(size_t i) const { return i < m_size ? m_values[i] : 0.0f; }
  constexpr Engine::Vec2 ToVec2() const { return {At(0), At(1)}; }

  // out = a + e (b - a) for the first n values. All kCapacity lanes of a and b are mixed at once
  // (the lanes past n are never read), so that it compiles to one vector operation.
  static constexpr void Lerp(const std::array<float, kCapacity>& a, const std::array<float, kCapacity>& b, float e,
                             size_t n, TweenValues& out) {
    // Read into locals first, so that a possible overlap of out with a or b cannot stop the
    // compiler from mixing the lanes together.
    const std::array<float, kCapacity> from = a, to = b;
    std::array<float, kCapacity> mixed;
    for (size_t i = 0; i < kCapacity; ++i) mixed[i] = from[i] + e * (to[i] - from[i]);
    out.m_values = mixed;
    out.m_size = static_cast<unsigned char>(std::min(n, kCapacity));
  }
  // The first n of these lanes (all kCapacity are copied at once).
  static constexpr TweenValues FromLanes(const std::array<float, kCapacity>& lanes, size_t n) {
    TweenValues out;
    out.m_values = lanes;
    out.m_size = static_cast<unsigned char>(std::min(n, kCapacity));
    return out;
  }
  // All kCapacity lanes; those past size() are zero unless the values were shrunk.
  constexpr const std::array<float, kCapacity>& Lanes() const { return m_values; }

  constexpr bool operator==(const TweenValues& o) const {
    return m_size == o.m_size && std::equal(begin(), end(), o.begin());
  }

 private:
  constexpr void Assign(const float* values, size_t n) {
    m_size = static_cast<unsigned char>(std::min(n, kCapacity));
    for (size_t i = 0; i < m_size; ++i) m_values[i] = values[i];
  }

  std::array<float, kCapacity> m_values{};
  unsigned char m_size = 0;
};

}  // namespace Orvane::Tween
