// Small value types shared by the whole engine: 2D vectors, colours and 2D affine transforms.
#pragma once

#include <cmath>
#include <cstdint>

namespace Engine {

struct Vec2 {
  float x = 0.0f;
  float y = 0.0f;

  constexpr Vec2() = default;
  constexpr Vec2(float x_, float y_) : x(x_), y(y_) {}

  constexpr Vec2 operator+(Vec2 o) const { return {x + o.x, y + o.y}; }
  constexpr Vec2 operator-(Vec2 o) const { return {x - o.x, y - o.y}; }
  constexpr Vec2 operator-() const { return {-x, -y}; }
  constexpr Vec2 operator*(float s) const { return {x * s, y * s}; }
  constexpr Vec2 operator/(float s) const { return {x / s, y / s}; }
  constexpr Vec2& operator+=(Vec2 o) { x += o.x; y += o.y; return *this; }
  constexpr Vec2& operator-=(Vec2 o) { x -= o.x; y -= o.y; return *this; }
  constexpr bool operator==(const Vec2&) const = default;

  // Component-wise product, as used for sizes times pivots.
  constexpr Vec2 Scaled(Vec2 o) const { return {x * o.x, y * o.y}; }
  float Length() const { return std::sqrt(x * x + y * y); }
};

// RGBA with float channels, each 0..1 in normal use (some callers store larger opacities on purpose).
struct Color {
  float r = 1.0f;
  float g = 1.0f;
  float b = 1.0f;
  float a = 1.0f;

  constexpr Color() = default;
  constexpr Color(float r_, float g_, float b_, float a_ = 1.0f) : r(r_), g(g_), b(b_), a(a_) {}
  constexpr bool operator==(const Color&) const = default;
  constexpr Color operator*(const Color& o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }

  static constexpr Color White() { return {1, 1, 1, 1}; }
  static constexpr Color Black() { return {0, 0, 0, 1}; }
  static constexpr Color Clear() { return {0, 0, 0, 0}; }
};

// An axis-aligned rectangle: lower-left corner and size (y grows upwards).
struct Rect {
  float x = 0.0f;
  float y = 0.0f;
  float width = 0.0f;
  float height = 0.0f;

  constexpr float XMax() const { return x + width; }
  constexpr float YMax() const { return y + height; }
  constexpr Vec2 Center() const { return {x + width * 0.5f, y + height * 0.5f}; }
  constexpr bool Contains(Vec2 p) const { return p.x >= x && p.x <= x + width && p.y >= y && p.y <= y + height; }
  constexpr bool operator==(const Rect&) const = default;
};

// A 2D affine transform [a c tx; b d ty; 0 0 1]: maps (x, y) to (a x + c y + tx, b x + d y + ty).
struct Affine2 {
  float a = 1.0f, b = 0.0f, c = 0.0f, d = 1.0f, tx = 0.0f, ty = 0.0f;

  static Affine2 Identity() { return {}; }
  static Affine2 Translation(Vec2 t) { Affine2 m; m.tx = t.x; m.ty = t.y; return m; }
  static Affine2 Scaling(Vec2 s) { Affine2 m; m.a = s.x; m.d = s.y; return m; }
  // Counter-clockwise rotation in degrees.
  static Affine2 Rotation(float degrees) {
    const float r = degrees * 3.14159265358979323846f / 180.0f;
    const float cs = std::cos(r), sn = std::sin(r);
    Affine2 m; m.a = cs; m.b = sn; m.c = -sn; m.d = cs; return m;
  }
  // Translation, then rotation, then scale, applied to a point in the order scale, rotate, translate.
  static Affine2 TRS(Vec2 t, float degrees, Vec2 s) { return Translation(t) * Rotation(degrees) * Scaling(s); }

  Affine2 operator*(const Affine2& o) const {
    Affine2 m;
    m.a = a * o.a + c * o.b;
    m.b = b * o.a + d * o.b;
    m.c = a * o.c + c * o.d;
    m.d = b * o.c + d * o.d;
    m.tx = a * o.tx + c * o.ty + tx;
    m.ty = b * o.tx + d * o.ty + ty;
    return m;
  }
  Vec2 Apply(Vec2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
  Vec2 ApplyVector(Vec2 v) const { return {a * v.x + c * v.y, b * v.x + d * v.y}; }
  float Determinant() const { return a * d - b * c; }
  // The inverse; a singular transform (a zero scale) inverts to one that maps everything to the origin.
  Affine2 Inverse() const {
    const float det = Determinant();
    if (det == 0.0f) return Affine2{0, 0, 0, 0, 0, 0};
    const float inv = 1.0f / det;
    Affine2 m;
    m.a = d * inv; m.b = -b * inv; m.c = -c * inv; m.d = a * inv;
    m.tx = -(m.a * tx + m.c * ty);
    m.ty = -(m.b * tx + m.d * ty);
    return m;
  }
  // The rotation part in degrees, counter-clockwise, in (-180, 180].
  float RotationDegrees() const { return std::atan2(b, a) * 180.0f / 3.14159265358979323846f; }
  Vec2 ScaleFactors() const { return {std::sqrt(a * a + b * b), std::sqrt(c * c + d * d)}; }
};

}  // namespace Engine
