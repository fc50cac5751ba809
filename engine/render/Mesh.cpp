// Fill geometry: linear fills cut the rectangle; a radial fill is a fan from the centre whose edge
// points are exact because every corner the sweep passes is a fan point.
#include "engine/render/Mesh.h"

#include <algorithm>
#include <cmath>

namespace Engine {
namespace {

// Turns a rectangle and a fill amount into a triangle list. BuildFilledRect rejects empty input
// first, so the helpers can divide by width and height, then picks a quad or a fan. Both take
// texture coordinates from the full rectangle, so a partial fill crops the picture instead of
// squeezing it.
constexpr float kPi = 3.14159265358979323846f;

// Positions run upwards and v runs downwards, so the bottom edge gets v = 1.
MeshVertex At(const Rect& rect, Vec2 p) {
  return {p, {(p.x - rect.x) / rect.width, 1.0f - (p.y - rect.y) / rect.height}};
}

void AddQuad(std::vector<MeshVertex>& out, const Rect& full, const Rect& part) {
  const MeshVertex ll = At(full, {part.x, part.y}), lr = At(full, {part.XMax(), part.y});
  const MeshVertex ul = At(full, {part.x, part.YMax()}), ur = At(full, {part.XMax(), part.YMax()});
  // The renderer reads corners from indices 0, 1, 2 and 5, so this order must hold.
  out.insert(out.end(), {ll, lr, ur, ll, ur, ul});
}

// Where a ray from the centre at `degrees` leaves the rectangle.
Vec2 EdgePoint(const Rect& rect, float degrees) {
  const float r = degrees * kPi / 180.0f;
  const float dx = std::cos(r), dy = std::sin(r);
  const float hw = rect.width * 0.5f, hh = rect.height * 0.5f;
  // The nearer side wins; a ray almost parallel to a side skips it, avoiding a huge or infinite
  // quotient.
  float s = INFINITY;
  if (std::fabs(dx) > 1e-6f) s = std::min(s, hw / std::fabs(dx));
  if (std::fabs(dy) > 1e-6f) s = std::min(s, hh / std::fabs(dy));
  const Vec2 p = rect.Center() + Vec2{dx, dy} * s;
  return {std::clamp(p.x, rect.x, rect.XMax()), std::clamp(p.y, rect.y, rect.YMax())};
}

float Wrap360(float degrees) {
  // fmod keeps the sign, so -45 stays -45 and becomes 315 below.
  const float w = std::fmod(degrees, 360.0f);
  return w < 0 ? w + 360.0f : w;
}

void AddRadial(std::vector<MeshVertex>& out, const Rect& rect, float amount, int origin, bool clockwise) {
  static constexpr float kStart[] = {-90.0f, 0.0f, 90.0f, 180.0f};
  const float start = kStart[std::clamp(origin, 0, 3)];
  const float direction = clockwise ? -1.0f : 1.0f;
  const float sweep = amount * 360.0f;

  // Fan stops: the start, every corner the sweep passes, the end.
  const float corner = std::atan2(rect.height, rect.width) * 180.0f / kPi;
  std::vector<float> stops{0.0f, sweep};
  for (const float c : {corner, 180.0f - corner, 180.0f + corner, 360.0f - corner}) {
    // Angle travelled from the start to this corner. Square, origin 0, clockwise, amount 0.5: the
    // corners give 225, 135, 45, 315; with sweep 180 the sorted stops are 0, 45, 135, 180, making
    // three triangles.
    const float t = Wrap360(direction * (c - start));
    if (t > 0.0f && t < sweep) stops.push_back(t);
  }
  std::sort(stops.begin(), stops.end());

  const MeshVertex centre = At(rect, rect.Center());
  for (size_t i = 0; i + 1 < stops.size(); ++i) {
    out.push_back(centre);
    out.push_back(At(rect, EdgePoint(rect, start + direction * stops[i])));
    out.push_back(At(rect, EdgePoint(rect, start + direction * stops[i + 1])));
  }
}

}  // namespace

std::vector<MeshVertex> BuildFilledRect(const Rect& rect, float amount, FillMethod method, int origin, bool clockwise) {
  std::vector<MeshVertex> out;
  // The negated comparisons also reject NaN.
  if (!(rect.width > 0.0f && rect.height > 0.0f) || !(amount > 0.0f)) return out;
  if (amount >= 1.0f) {
    AddQuad(out, rect, rect);
    return out;
  }
  switch (method) {
    case FillMethod::Horizontal: {
      const float w = rect.width * amount;
      // Width 200 at 0.25 from the right keeps 50, starting at x + 150.
      AddQuad(out, rect, {origin == 1 ? rect.XMax() - w : rect.x, rect.y, w, rect.height});
      break;
    }
    case FillMethod::Vertical: {
      const float h = rect.height * amount;
      AddQuad(out, rect, {rect.x, origin == 1 ? rect.YMax() - h : rect.y, rect.width, h});
      break;
    }
    case FillMethod::Radial360:
      AddRadial(out, rect, amount, origin, clockwise);
      break;
  }
  return out;
}

}  // namespace Engine
