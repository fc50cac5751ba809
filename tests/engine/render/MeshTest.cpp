// Fill geometry: the triangles cover exactly the filled part of the rectangle, from the right edge.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/render/Mesh.h"

using namespace Engine;

namespace {

float Area(const std::vector<MeshVertex>& mesh) {
  float area = 0;
  for (size_t i = 0; i + 2 < mesh.size(); i += 3) {
    const Vec2 a = mesh[i].position, b = mesh[i + 1].position, c = mesh[i + 2].position;
    area += std::fabs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) * 0.5f;
  }
  return area;
}

// The area-weighted centre of the mesh.
Vec2 Centroid(const std::vector<MeshVertex>& mesh) {
  Vec2 sum;
  float total = 0;
  for (size_t i = 0; i + 2 < mesh.size(); i += 3) {
    const Vec2 a = mesh[i].position, b = mesh[i + 1].position, c = mesh[i + 2].position;
    const float area = std::fabs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) * 0.5f;
    sum += (a + b + c) * (area / 3.0f);
    total += area;
  }
  return total > 0 ? sum / total : Vec2{};
}

const Rect kRect{-20, -10, 40, 20};  // centred on the origin, wider than tall

}  // namespace

TEST(FillMesh, CoversTheFilledShareOfTheRectangle) {
  struct Case {
    FillMethod method;
    int origin;
    bool clockwise;
    float amount;
    Vec2 centroid;  // where the filled part lies
  };
  const Case cases[] = {
      {FillMethod::Horizontal, 0, true, 0.5f, {-10, 0}},   // from the left
      {FillMethod::Horizontal, 1, true, 0.25f, {15, 0}},   // from the right
      {FillMethod::Vertical, 0, true, 0.5f, {0, -5}},      // from the bottom
      {FillMethod::Vertical, 1, true, 0.5f, {0, 5}},       // from the top
      {FillMethod::Radial360, 2, true, 0.5f, {10, 0}},     // from the top, clockwise: the right half
      {FillMethod::Radial360, 2, false, 0.5f, {-10, 0}},   // anticlockwise: the left half
      {FillMethod::Radial360, 0, true, 0.5f, {-10, 0}},    // from the bottom, clockwise: the left half
      {FillMethod::Radial360, 1, true, 0.5f, {0, -5}},     // from the right, clockwise: the lower half
      {FillMethod::Radial360, 3, true, 0.5f, {0, 5}},      // from the left, clockwise: the upper half
      {FillMethod::Radial360, 0, true, 0.25f, {-10, -5}},  // a quarter: the lower-left quadrant
  };
  for (const Case& c : cases) {
    const auto mesh = BuildFilledRect(kRect, c.amount, c.method, c.origin, c.clockwise);
    const std::string what = "method " + std::to_string(static_cast<int>(c.method)) + " origin " +
                             std::to_string(c.origin) + (c.clockwise ? " cw " : " ccw ") + std::to_string(c.amount);
    EXPECT_NEAR(Area(mesh), 800.0f * c.amount, 0.5f) << what;
    const Vec2 centre = Centroid(mesh);
    // A quadrant's centroid sits at the middle of the quadrant; halves too.
    EXPECT_NEAR(centre.x, c.centroid.x, 0.6f) << what;
    EXPECT_NEAR(centre.y, c.centroid.y, 0.6f) << what;
    for (const MeshVertex& v : mesh) EXPECT_TRUE(kRect.Contains(v.position)) << what;
  }
}

TEST(FillMesh, RadialFillGrowsSmoothlyThroughTheCorners) {
  // The filled area of a radial fill is not linear in the angle on a rectangle, but it must grow
  // steadily from nothing to everything.
  float previous = 0;
  for (int i = 1; i <= 20; ++i) {
    const float area = Area(BuildFilledRect(kRect, i / 20.0f, FillMethod::Radial360, 0, true));
    EXPECT_GT(area, previous) << i;
    previous = area;
  }
  EXPECT_NEAR(previous, 800.0f, 0.01f);
}

TEST(FillMesh, TextureCoordinatesFollowThePosition) {
  // u from the left edge, v from the top edge.
  for (const MeshVertex& v : BuildFilledRect(kRect, 0.7f, FillMethod::Radial360, 1, false)) {
    EXPECT_NEAR(v.uv.x, (v.position.x - kRect.x) / kRect.width, 1e-5f);
    EXPECT_NEAR(v.uv.y, 1.0f - (v.position.y - kRect.y) / kRect.height, 1e-5f);
  }
}

TEST(FillMesh, NothingOrEverythingAtTheEnds) {
  EXPECT_TRUE(BuildFilledRect(kRect, 0.0f, FillMethod::Horizontal, 0, true).empty());
  EXPECT_TRUE(BuildFilledRect(kRect, -1.0f, FillMethod::Radial360, 0, true).empty());
  EXPECT_TRUE(BuildFilledRect(kRect, NAN, FillMethod::Vertical, 0, true).empty());
  EXPECT_TRUE(BuildFilledRect({0, 0, 0, 10}, 1.0f, FillMethod::Horizontal, 0, true).empty());
  for (const FillMethod m : {FillMethod::Horizontal, FillMethod::Vertical, FillMethod::Radial360}) {
    EXPECT_NEAR(Area(BuildFilledRect(kRect, 1.0f, m, 0, true)), 800.0f, 1e-3f);
    EXPECT_NEAR(Area(BuildFilledRect(kRect, 5.0f, m, 0, true)), 800.0f, 1e-3f);
  }
  // An origin out of range is treated as the nearest one rather than read out of bounds.
  EXPECT_NEAR(Area(BuildFilledRect(kRect, 0.5f, FillMethod::Radial360, 99, true)), 400.0f, 0.5f);
}
