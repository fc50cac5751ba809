// The renderer draws small worlds into a software surface; the tests read back pixels (y up, as
// the engine's screen points).
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <SDL_image.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Label.h"
#include "engine/ui/Picture.h"
#include "engine/ui/RectTransform.h"

using namespace Engine;

namespace {

const std::string kFixtures = std::string(BRACKMERE_TEST_FIXTURES) + "/ui/";
const Color kRed{1, 0, 0}, kGreen{0, 1, 0}, kBlue{0, 0, 1};

std::shared_ptr<Sprite> SolidSprite(Color c, int w = 2, int h = 2) {
  const uint8_t px[4] = {static_cast<uint8_t>(c.r * 255), static_cast<uint8_t>(c.g * 255),
                         static_cast<uint8_t>(c.b * 255), static_cast<uint8_t>(c.a * 255)};
  std::vector<uint8_t> rgba;
  for (int i = 0; i < w * h; ++i) rgba.insert(rgba.end(), px, px + 4);
  return Sprite::FromPixels("solid", w, h, rgba.data());
}

struct Draw : ::testing::Test {
  static constexpr int kW = 100, kH = 100;
  World world;
  std::unique_ptr<Renderer> renderer = Renderer::Offscreen(kW, kH);

  // A root canvas whose units are pixels (the reference resolution is the screen's).
  SceneObject* MakeCanvas(const std::string& name, int sortOrder = 0) {
    SceneObject* root = world.CreateObject(name);
    Canvas* canvas = root->AddComponent<Canvas>();
    canvas->m_referenceResolution = {kW, kH};
    canvas->m_sortOrder = sortOrder;
    return root;
  }
  // A picture of `size` centred at `position` (from the parent's centre).
  Picture* MakePicture(SceneObject* parent, Color color, Vec2 size, Vec2 position = {}) {
    SceneObject* o = world.CreateObject("picture", parent);
    o->GetRect()->m_sizeDelta = size;
    o->GetRect()->m_anchoredPosition = position;
    Picture* p = o->AddComponent<Picture>();
    p->SetColor(color);
    return p;
  }
  Color At(int x, int y) const { return renderer->ReadPixel(x, y); }
  void Frame() { renderer->DrawWorld(world); }
};

MATCHER_P(IsColor, expected, "") {
  const float tol = 0.03f;
  *result_listener << "is (" << arg.r << ", " << arg.g << ", " << arg.b << ", " << arg.a << ")";
  return std::fabs(arg.r - expected.r) < tol && std::fabs(arg.g - expected.g) < tol &&
         std::fabs(arg.b - expected.b) < tol;
}

bool IsBlack(const Color& c) { return c.r < 0.03f && c.g < 0.03f && c.b < 0.03f; }

}  // namespace

TEST_F(Draw, OffscreenTargetHasTheAskedSize) {
  ASSERT_TRUE(renderer->IsValid());
  EXPECT_EQ(renderer->GetOutputSize(), (Vec2{kW, kH}));
  ASSERT_NE(renderer->GetTargetSurface(), nullptr);
  LogCapture log;
  EXPECT_FALSE(Renderer::Offscreen(0, 10)->IsValid());
  EXPECT_TRUE(log.Contains(LogLevel::Error, "offscreen"));
}

TEST_F(Draw, WithBackgroundRastersANewSvgSizeShowsOnceItsRasterIsMade) {
  renderer->SetBackgroundRasters(true);
  SceneObject* canvas = MakeCanvas("Canvas");
  Picture* picture = MakePicture(canvas, {1, 1, 1}, {40, 80});
  picture->SetSprite(Sprite::LoadFile(kFixtures + "tall.svg"));  // red over blue
  renderer->m_clearColor = kGreen;
  renderer->DrawWorld(world);
  // Not made yet: the frame is drawn without the picture rather than waiting for it.
  EXPECT_EQ(At(50, 70), kGreen);
  Sprite::WaitForBackgroundRasters();
  renderer->DrawWorld(world);
  EXPECT_EQ(At(50, 70), kRed);
  EXPECT_EQ(At(50, 30), kBlue);
  // Drawn larger later, the old size stands in while the new raster is made.
  picture->GetSceneObject()->GetRect()->m_sizeDelta = {45, 90};
  renderer->DrawWorld(world);
  EXPECT_EQ(At(50, 70), kRed);
  Sprite::WaitForBackgroundRasters();
}

TEST_F(Draw, PictureWithoutSpriteIsARectangleInItsColour) {
  MakePicture(MakeCanvas("ui"), kRed, {40, 20}, {10, 0});  // x 40..80, y 40..60
  renderer->m_clearColor = kBlue;
  Frame();
  EXPECT_THAT(At(60, 50), IsColor(kRed));
  EXPECT_THAT(At(42, 42), IsColor(kRed));
  EXPECT_THAT(At(78, 58), IsColor(kRed));
  EXPECT_THAT(At(37, 50), IsColor(kBlue));
  EXPECT_THAT(At(83, 50), IsColor(kBlue));
  EXPECT_THAT(At(60, 63), IsColor(kBlue));
  EXPECT_THAT(At(60, 37), IsColor(kBlue));
}

TEST_F(Draw, RotationTurnsTheQuad) {
  Picture* p = MakePicture(MakeCanvas("ui"), Color::White(), {40, 40});
  p->GetSceneObject()->GetRect()->SetLocalRotation(45);
  Frame();
  // A diamond: the corners of the unrotated square are empty, its tips reach past the square.
  EXPECT_THAT(At(50, 50), IsColor(Color::White()));
  EXPECT_TRUE(IsBlack(At(33, 33)));
  EXPECT_TRUE(IsBlack(At(67, 67)));
  EXPECT_THAT(At(50, 75), IsColor(Color::White()));
  EXPECT_THAT(At(25, 50), IsColor(Color::White()));
}

TEST_F(Draw, RotationAndNonUniformScaleComposeThroughTheHierarchy) {
  SceneObject* parent = world.CreateObject("parent", MakeCanvas("ui"));
  parent->GetRect()->SetLocalScale({2.0f, 0.5f});
  parent->GetRect()->SetLocalRotation(90);
  MakePicture(parent, Color::White(), {20, 20});
  Frame();
  // The child's x (stretched to 40) now runs up the screen; its y (squeezed to 10) across.
  EXPECT_THAT(At(50, 68), IsColor(Color::White()));
  EXPECT_THAT(At(50, 32), IsColor(Color::White()));
  EXPECT_TRUE(IsBlack(At(50, 73)));
  EXPECT_THAT(At(53, 50), IsColor(Color::White()));
  EXPECT_TRUE(IsBlack(At(57, 50)));
}

TEST_F(Draw, GroupAlphasMultiplyDownTheTree) {
  SceneObject* ui = MakeCanvas("ui");
  SceneObject* outer = world.CreateObject("outer", ui);
  outer->AddComponent<CanvasGroup>()->m_alpha = 0.5f;
  SceneObject* inner = world.CreateObject("inner", outer);
  inner->AddComponent<CanvasGroup>()->m_alpha = 0.5f;
  CanvasGroup* off = inner->AddComponent<CanvasGroup>();
  off->m_alpha = 0.0f;
  off->SetEnabled(false);  // a disabled group changes nothing
  MakePicture(inner, Color::White(), {20, 20}, {-20, 0});
  MakePicture(outer, Color::White(), {20, 20}, {20, 0});
  MakePicture(ui, Color(1, 1, 1, 0.5f), {20, 20}, {0, 30});
  Frame();
  EXPECT_NEAR(At(30, 50).r, 0.25f, 0.02f);
  EXPECT_NEAR(At(70, 50).r, 0.5f, 0.02f);
  EXPECT_NEAR(At(50, 80).r, 0.5f, 0.02f);

  // A group at zero hides everything below it.
  outer->GetComponent<CanvasGroup>()->m_alpha = 0.0f;
  Frame();
  EXPECT_TRUE(IsBlack(At(30, 50)));
  EXPECT_TRUE(IsBlack(At(70, 50)));
  EXPECT_NEAR(At(50, 80).r, 0.5f, 0.02f);
}

TEST_F(Draw, FillAmountDrawsOnlyTheFilledPart) {
  Picture* p = MakePicture(MakeCanvas("ui"), Color::White(), {40, 40});  // 30..70
  p->SetFillAmount(0.5f);
  Frame();
  EXPECT_THAT(At(35, 50), IsColor(Color::White()));
  EXPECT_THAT(At(48, 65), IsColor(Color::White()));
  EXPECT_TRUE(IsBlack(At(52, 50)));
  EXPECT_TRUE(IsBlack(At(65, 35)));

  p->m_fillMethod = FillMethod::Radial360;
  p->m_fillOrigin = 0;  // from the bottom, clockwise: a quarter is the lower-left quadrant
  p->SetFillAmount(0.25f);
  Frame();
  EXPECT_THAT(At(40, 40), IsColor(Color::White()));
  EXPECT_TRUE(IsBlack(At(40, 60)));
  EXPECT_TRUE(IsBlack(At(60, 40)));
  EXPECT_TRUE(IsBlack(At(60, 60)));
}

TEST_F(Draw, GrayscaleMaterialTurnsColourToGray) {
  SceneObject* ui = MakeCanvas("ui");
  Picture* sprite = MakePicture(ui, Color::White(), {30, 30}, {-25, 0});
  sprite->SetSprite(SolidSprite(kRed));
  Picture* tinted = MakePicture(ui, kRed, {30, 30}, {25, 0});
  Frame();
  EXPECT_THAT(At(25, 50), IsColor(kRed));
  EXPECT_THAT(At(75, 50), IsColor(kRed));

  sprite->SetMaterial(Material::Grayscale());
  tinted->SetMaterial(Material::Grayscale());
  Frame();
  const Color gray{0.299f, 0.299f, 0.299f};
  EXPECT_THAT(At(25, 50), IsColor(gray));
  EXPECT_THAT(At(75, 50), IsColor(gray));
}

TEST_F(Draw, LaterSiblingsLieOnTop) {
  SceneObject* ui = MakeCanvas("ui");
  Picture* red = MakePicture(ui, kRed, {40, 40});
  MakePicture(ui, kGreen, {40, 40}, {10, 0});
  Frame();
  EXPECT_THAT(At(55, 50), IsColor(kGreen));
  EXPECT_THAT(At(35, 50), IsColor(kRed));
  red->GetSceneObject()->SetAsLastSibling();
  Frame();
  EXPECT_THAT(At(55, 50), IsColor(kRed));
  // A child lies on top of its parent.
  MakePicture(red->GetSceneObject(), kBlue, {10, 10});
  Frame();
  EXPECT_THAT(At(50, 50), IsColor(kBlue));
}

TEST_F(Draw, CanvasesDrawInSortOrderThenRootOrder) {
  MakePicture(MakeCanvas("top", 5), kRed, {40, 40});
  MakePicture(MakeCanvas("bottom", 0), kGreen, {60, 60});
  Frame();
  EXPECT_THAT(At(50, 50), IsColor(kRed));
  EXPECT_THAT(At(25, 50), IsColor(kGreen));

  // Equal sort orders: the later root is on top.
  MakePicture(MakeCanvas("later", 5), kBlue, {20, 20});
  Frame();
  EXPECT_THAT(At(50, 50), IsColor(kBlue));
  EXPECT_THAT(At(35, 50), IsColor(kRed));
}

TEST_F(Draw, InactiveObjectsAndDisabledGraphicsAreNotDrawn) {
  SceneObject* ui = MakeCanvas("ui");
  Picture* disabled = MakePicture(ui, kRed, {20, 20}, {-30, 0});
  disabled->SetEnabled(false);
  MakePicture(disabled->GetSceneObject(), kGreen, {10, 10});  // its children still draw
  Picture* hidden = MakePicture(ui, kRed, {20, 20}, {30, 0});
  MakePicture(hidden->GetSceneObject(), kGreen, {10, 10});
  hidden->GetSceneObject()->SetActive(false);
  Frame();
  EXPECT_TRUE(IsBlack(At(12, 50)));
  EXPECT_THAT(At(20, 50), IsColor(kGreen));
  EXPECT_TRUE(IsBlack(At(80, 50)));
  EXPECT_TRUE(IsBlack(At(77, 50)));

  // Nothing without a canvas, nor under an inactive canvas.
  World other;
  SceneObject* loose = other.CreateObject("loose");
  loose->GetRect()->m_anchoredPosition = {50, 50};
  loose->AddComponent<Picture>()->SetColor(kRed);
  renderer->DrawWorld(other);
  EXPECT_TRUE(IsBlack(At(50, 50)));
  ui->SetActive(false);
  Frame();
  EXPECT_TRUE(IsBlack(At(20, 50)));
}

TEST_F(Draw, SpritesAreMappedOntoTheRectangleAndTinted) {
  Picture* p = MakePicture(MakeCanvas("ui"), Color::White(), {40, 40});  // 30..70
  p->SetSprite(Sprite::LoadFile(kFixtures + "quadrants.png"));
  ASSERT_NE(p->GetSprite(), nullptr);
  Frame();
  EXPECT_THAT(At(35, 65), IsColor(kRed));    // the image's top-left
  EXPECT_THAT(At(65, 65), IsColor(kGreen));  // top-right
  EXPECT_THAT(At(35, 35), IsColor(kBlue));   // bottom-left
  EXPECT_NEAR(At(65, 35).r, 0.5f, 0.03f);    // half-transparent white over black

  p->SetColor({1, 0, 0, 1});
  Frame();
  EXPECT_THAT(At(35, 65), IsColor(kRed));
  EXPECT_TRUE(IsBlack(At(65, 65)));
}

TEST_F(Draw, PreserveAspectFitsTheSpriteByThePivot) {
  Picture* p = MakePicture(MakeCanvas("ui"), Color::White(), {40, 40});  // 30..70
  p->SetSprite(Sprite::LoadFile(kFixtures + "tall.svg"));                // 10 x 20: red over blue
  ASSERT_NE(p->GetSprite(), nullptr);
  p->m_preserveAspect = true;
  Frame();
  // 20 x 40 in the middle: x 40..60.
  EXPECT_TRUE(IsBlack(At(36, 60)));
  EXPECT_TRUE(IsBlack(At(64, 40)));
  EXPECT_THAT(At(45, 62), IsColor(kRed));
  EXPECT_THAT(At(55, 38), IsColor(kBlue));

  // With the pivot at the left, the picture hugs the left edge.
  p->GetSceneObject()->GetRect()->m_pivot = {0, 0.5f};
  Frame();  // now the rectangle runs 50..90
  EXPECT_THAT(At(55, 60), IsColor(kRed));
  EXPECT_TRUE(IsBlack(At(75, 60)));
}

TEST_F(Draw, SvgIsRasterisedAtTheSizeItIsDrawn) {
  // A 10 x 10 picture whose lower-left half is red, drawn over the whole 100 x 100 screen: the edge
  // follows the diagonal pixel by pixel, not in steps of a magnified 10 x 10 image.
  Picture* p = MakePicture(MakeCanvas("ui"), Color::White(), {kW, kH});
  p->SetSprite(Sprite::LoadFile(kFixtures + "diagonal.svg"));
  ASSERT_NE(p->GetSprite(), nullptr);
  Frame();
  for (int y = 3; y < kH - 3; y += 7) {
    int edge = 0;
    while (edge < kW && At(edge, y).r > 0.5f) ++edge;
    EXPECT_NEAR(edge, kW - y, 1.5) << "row " << y;
  }
}

TEST_F(Draw, CanvasScaleMapsUnitsToPixels) {
  renderer = Renderer::Offscreen(192, 108);
  SceneObject* root = world.CreateObject("ui");
  root->AddComponent<Canvas>()->m_referenceResolution = {384, 216};  // scale 0.5
  MakePicture(root, Color::White(), {100, 100}, {100, 0});             // 50 x 50 pixels, 50 px right
  Frame();
  EXPECT_THAT(At(146, 54), IsColor(Color::White()));
  EXPECT_THAT(At(123, 78), IsColor(Color::White()));
  EXPECT_TRUE(IsBlack(At(118, 54)));
  EXPECT_TRUE(IsBlack(At(146, 82)));
}

TEST_F(Draw, LabelsDrawTheirTextInTheirColourAndAlignment) {
  SceneObject* ui = MakeCanvas("ui");
  SceneObject* o = world.CreateObject("label", ui);
  o->GetRect()->m_sizeDelta = {100, 100};
  Label* label = o->AddComponent<Label>();
  label->SetText("Wi");
  label->SetFontSize(30);
  label->SetColor(kRed);
  label->m_horizontalAlign = HorizontalAlign::Right;
  label->m_verticalAlign = VerticalAlign::Bottom;

  const auto lit = [&](int x0, int x1, int y0, int y1, bool* grayOnly = nullptr) {
    int count = 0;
    if (grayOnly) *grayOnly = true;
    for (int y = y0; y < y1; ++y)
      for (int x = x0; x < x1; ++x) {
        const Color c = At(x, y);
        if (IsBlack(c)) continue;
        ++count;
        if (grayOnly && std::fabs(c.r - c.g) > 0.03f) *grayOnly = false;
      }
    return count;
  };
  Frame();
  EXPECT_GT(lit(50, 100, 0, 40), 50);
  EXPECT_EQ(lit(0, 100, 50, 100), 0);
  EXPECT_EQ(lit(0, 50, 0, 100), 0);
  bool gray = true;
  lit(50, 100, 0, 40, &gray);
  EXPECT_FALSE(gray);  // red text

  label->SetMaterial(Material::Grayscale());
  label->m_horizontalAlign = HorizontalAlign::Left;
  label->m_verticalAlign = VerticalAlign::Top;
  Frame();
  EXPECT_GT(lit(0, 50, 60, 100, &gray), 50);
  EXPECT_TRUE(gray);
  EXPECT_EQ(lit(0, 100, 0, 40), 0);
  EXPECT_EQ(lit(50, 100, 0, 100), 0);
}

TEST_F(Draw, SavesTheFrameAsPng) {
  MakePicture(MakeCanvas("ui"), kGreen, {20, 20}, {-30, 30});  // x 10..30, y 70..90
  Frame();
  const std::string path = (std::filesystem::temp_directory_path() / "brackmere-renderer-test.png").string();
  ASSERT_TRUE(renderer->SavePng(path));
  const auto saved = Sprite::LoadFile(path);
  std::remove(path.c_str());
  ASSERT_NE(saved, nullptr);
  EXPECT_EQ(saved->GetSize(), (Vec2{kW, kH}));
  // The file's rows run from the top.
  EXPECT_THAT(saved->PixelAt(20, 20), IsColor(kGreen));
  EXPECT_TRUE(IsBlack(saved->PixelAt(20, 80)));

  LogCapture log;
  EXPECT_FALSE(renderer->SavePng("/nonexistent-folder/x.png"));
  EXPECT_TRUE(log.Contains(LogLevel::Error, "/nonexistent-folder/x.png"));
}

// A picture that covers the whole output with opaque pixels hides everything drawn before it: what
// lies under it is not drawn at all (its picture gets no texture), and the frame looks the same. A
// translucent cover, one with a transparent pixel, or one that leaves a strip uncovered hides nothing.
TEST(DrawCover, WhatLiesUnderAnOpaquePictureOverTheWholeOutputIsNotDrawn) {
  struct Case {
    const char* what;
    Vec2 size;
    float alpha;
    bool transparentPixel;
    bool hides;
  };
  const Case cases[] = {
      {"opaque over the whole output", {100, 100}, 1.0f, false, true},
      {"larger than the output", {130, 120}, 1.0f, false, true},
      {"translucent", {100, 100}, 0.5f, false, false},
      {"with a transparent pixel", {100, 100}, 1.0f, true, false},
      {"a strip left uncovered", {96, 100}, 1.0f, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    World world;
    std::unique_ptr<Renderer> renderer = Renderer::Offscreen(100, 100);
    SceneObject* root = world.CreateObject("ui");
    root->AddComponent<Canvas>()->m_referenceResolution = {100, 100};
    SceneObject* under = world.CreateObject("under", root);
    under->GetRect()->m_sizeDelta = {40, 40};
    Picture* hidden = under->AddComponent<Picture>();
    SceneObject* top = world.CreateObject("cover", root);
    top->GetRect()->m_sizeDelta = c.size;
    Picture* cover = top->AddComponent<Picture>();
    cover->SetColor({1, 1, 1, c.alpha});
    std::vector<uint8_t> green;
    for (int i = 0; i < 16; ++i) green.insert(green.end(), {0, 255, 0, 255});
    if (c.transparentPixel) green[3] = 0;
    cover->SetSprite(Sprite::FromPixels("green", 4, 4, green.data()));
    renderer->DrawWorld(world);  // the cover's texture is made; the first frame draws everything
    ASSERT_EQ(renderer->CachedTextureCount(), 1u);

    hidden->SetSprite(SolidSprite(kRed));
    renderer->DrawWorld(world);
    EXPECT_EQ(renderer->CachedTextureCount(), c.hides ? 1u : 2u);
    if (c.hides) {
      EXPECT_THAT(renderer->ReadPixel(50, 50), IsColor(kGreen));
    } else if (c.alpha < 1.0f) {
      EXPECT_THAT(renderer->ReadPixel(50, 50), IsColor((Color{0.5f, 0.5f, 0})));
    }
  }
}

TEST_F(Draw, TexturesAreCachedWhileDrawnAndReleasedAfter) {
  Picture* p = MakePicture(MakeCanvas("ui"), Color::White(), {20, 40});
  auto svg = Sprite::LoadFile(kFixtures + "tall.svg");
  ASSERT_NE(svg, nullptr);
  p->SetSprite(svg);
  Frame();
  Frame();
  EXPECT_EQ(renderer->CachedTextureCount(), 1u);

  // An SVG scaled a little every frame keeps one texture, not one per size.
  for (int i = 1; i <= 10; ++i) {
    p->GetSceneObject()->GetRect()->SetLocalScale({1.0f + 0.1f * i, 1.0f + 0.1f * i});
    Frame();
  }
  EXPECT_EQ(renderer->CachedTextureCount(), 1u);

  // Text is cached per content: the same text twice is one texture.
  SceneObject* o = world.CreateObject("label", p->GetSceneObject()->GetParent());
  Label* label = o->AddComponent<Label>();
  label->SetText("same\nsame");
  Frame();
  EXPECT_EQ(renderer->CachedTextureCount(), 2u);

  // A sprite nobody holds any more is released at the next frame; text not drawn, after a while.
  p->SetSprite(nullptr);
  svg.reset();
  o->SetActive(false);
  Frame();
  EXPECT_EQ(renderer->CachedTextureCount(), 1u);
  for (long i = 0; i <= Renderer::kFramesBeforeRelease; ++i) Frame();
  EXPECT_EQ(renderer->CachedTextureCount(), 0u);
}
