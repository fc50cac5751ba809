// Drawing only what changed: a frame that would come out the same is not drawn again, groups faded
// part way are drawn through one layer, and opaque pictures are copied without blending.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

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

std::shared_ptr<Sprite> SolidSprite(Color c, int w = 4, int h = 4) {
  const uint8_t px[4] = {static_cast<uint8_t>(c.r * 255), static_cast<uint8_t>(c.g * 255),
                         static_cast<uint8_t>(c.b * 255), static_cast<uint8_t>(c.a * 255)};
  std::vector<uint8_t> rgba;
  for (int i = 0; i < w * h; ++i) rgba.insert(rgba.end(), px, px + 4);
  return Sprite::FromPixels("solid", w, h, rgba.data());
}

struct Redraw : ::testing::Test {
  static constexpr int kW = 100, kH = 100;
  World world;
  std::unique_ptr<Renderer> renderer = Renderer::Offscreen(kW, kH);
  SceneObject* canvas = nullptr;

  void SetUp() override {
    canvas = world.CreateObject("Canvas");
    canvas->AddComponent<Canvas>()->m_referenceResolution = {kW, kH};
  }
  Picture* MakePicture(SceneObject* parent, std::shared_ptr<Sprite> sprite, Vec2 size, Vec2 position = {}) {
    SceneObject* o = world.CreateObject("picture", parent);
    o->GetRect()->m_sizeDelta = size;
    o->GetRect()->m_anchoredPosition = position;
    Picture* p = o->AddComponent<Picture>();
    p->SetSprite(std::move(sprite));
    return p;
  }
  Color At(int x, int y) const { return renderer->ReadPixel(x, y); }
};

MATCHER_P(IsColor, expected, "") {
  const float tol = 0.03f;
  *result_listener << "is (" << arg.r << ", " << arg.g << ", " << arg.b << ")";
  return std::fabs(arg.r - expected.r) < tol && std::fabs(arg.g - expected.g) < tol &&
         std::fabs(arg.b - expected.b) < tol;
}

Color Mix(Color top, Color below, float alpha) {
  return {top.r * alpha + below.r * (1 - alpha), top.g * alpha + below.g * (1 - alpha),
          top.b * alpha + below.b * (1 - alpha)};
}

}  // namespace

// Every kind of change to what is drawn makes the next frame draw; the frame after it, with nothing
// changed again, is left as it is.
TEST_F(Redraw, AFrameIsDrawnAgainForEveryVisibleChangeAndOnlyThen) {
  SceneObject* group = world.CreateObject("group", canvas);
  CanvasGroup* fade = group->AddComponent<CanvasGroup>();
  Picture* picture = MakePicture(group, SolidSprite(kRed), {40, 40});
  RectTransform* rect = picture->GetSceneObject()->GetRect();
  Label* label = world.CreateObject("label", canvas)->AddComponent<Label>();
  label->SetText("a");
  const std::shared_ptr<Sprite> other = SolidSprite(kGreen);

  const std::vector<std::pair<const char*, std::function<void()>>> changes = {
      {"colour", [&] { picture->SetColor({1, 1, 1, 0.5f}); }},
      {"position", [&] { rect->m_anchoredPosition.x += 3; }},
      {"size", [&] { rect->m_sizeDelta.y += 1; }},
      {"scale", [&] { rect->m_localScale = {1.5f, 1.5f}; }},
      {"rotation", [&] { rect->m_localRotation = 10; }},
      {"sprite", [&] { picture->SetSprite(other); }},
      {"fill", [&] { picture->SetFillAmount(0.5f); }},
      {"group alpha", [&] { fade->m_alpha = 0.25f; }},
      {"group disabled", [&] { fade->SetEnabled(false); }},
      {"text", [&] { label->SetText("b"); }},
      {"font size", [&] { label->SetFontSize(20); }},
      {"hidden", [&] { group->SetActive(false); }},
      {"shown", [&] { group->SetActive(true); }},
      {"new object", [&] { MakePicture(canvas, SolidSprite(kBlue), {10, 10}); }},
      {"drawing order", [&] { group->SetAsLastSibling(); }},
      {"picture disabled", [&] { picture->SetEnabled(false); }},
      {"destroyed", [&] {
         label->GetSceneObject()->Destroy();
         world.EndFrame();
       }},
      {"clear colour", [&] { renderer->m_clearColor = kBlue; }},
  };
  ASSERT_TRUE(renderer->DrawWorldIfChanged(world));
  EXPECT_FALSE(renderer->DrawWorldIfChanged(world));
  for (const auto& [name, change] : changes) {
    SCOPED_TRACE(name);
    change();
    EXPECT_TRUE(renderer->DrawWorldIfChanged(world));
    EXPECT_FALSE(renderer->DrawWorldIfChanged(world));
  }
  renderer->Invalidate();
  EXPECT_TRUE(renderer->DrawWorldIfChanged(world));
}

// A picture whose raster is still being made is left out of the frame; the frame is drawn again once
// it is there, though nothing in the world changed.
TEST_F(Redraw, AFrameLackingAPictureStillBeingMadeIsDrawnAgain) {
  renderer->SetBackgroundRasters(true);
  renderer->m_clearColor = kGreen;
  MakePicture(canvas, Sprite::LoadFile(kFixtures + "tall.svg"), {40, 80});  // red over blue
  ASSERT_TRUE(renderer->DrawWorldIfChanged(world));
  Sprite::WaitForBackgroundRasters();
  ASSERT_TRUE(renderer->DrawWorldIfChanged(world));
  EXPECT_THAT(At(50, 70), IsColor(kRed));
  EXPECT_FALSE(renderer->DrawWorldIfChanged(world));
}

// Copied without blending at full colour, an opaque picture still blends when faded or tinted, and
// copies of it drawn later are not left without blending.
TEST_F(Redraw, OpaquePicturesBlendAgainWhenFadedOrTinted) {
  renderer->m_clearColor = kBlue;
  const std::shared_ptr<Sprite> red = SolidSprite(kRed);
  MakePicture(canvas, red, {20, 20}, {-30, 0});                                // x 10..30, full colour
  MakePicture(canvas, red, {20, 20}, {0, 0})->SetColor({1, 1, 1, 0.5f});       // x 40..60, faded
  MakePicture(canvas, red, {20, 20}, {30, 0})->SetColor({0.5f, 1, 1, 1});      // x 70..90, tinted
  MakePicture(canvas, red, {20, 20}, {0, 30})->GetSceneObject()->GetRect()->m_localRotation = 90;  // turned
  for (int frame = 0; frame < 2; ++frame) {
    SCOPED_TRACE(frame);
    renderer->DrawWorld(world);
    EXPECT_THAT(At(20, 50), IsColor(kRed));
    EXPECT_THAT(At(50, 50), IsColor(Mix(kRed, kBlue, 0.5f)));
    EXPECT_THAT(At(80, 50), IsColor((Color{0.5f, 0, 0})));
    EXPECT_THAT(At(50, 80), IsColor(kRed));
    EXPECT_THAT(At(50, 95), IsColor(kBlue));
  }
}

// A group faded part way is drawn as one layer: where its pictures overlap only the top one shows
// through the fade, and the layer is composed once while the group's contents stay the same.
TEST_F(Redraw, AGroupFadedPartWayIsComposedOnceAndFadedAsOneLayer) {
  renderer->SetLayers(true);
  renderer->m_clearColor = kBlue;
  MakePicture(canvas, SolidSprite(kBlue), {kW, kH});
  SceneObject* group = world.CreateObject("group", canvas);
  group->GetRect()->StretchToParent();
  CanvasGroup* fade = group->AddComponent<CanvasGroup>();
  fade->m_alpha = 0.5f;
  MakePicture(group, SolidSprite(kGreen), {60, 20}, {-10, 0});  // x 10..70
  Picture* top = MakePicture(group, SolidSprite(kRed), {40, 20}, {20, 0});  // x 50..90, over the green

  // The first frame of a fade draws picture by picture (the group may still be changing).
  renderer->DrawWorld(world);
  EXPECT_EQ(renderer->ComposedLayers(), 0);
  const Color perPictureOverlap = At(60, 50);
  EXPECT_THAT(perPictureOverlap, IsColor((Color{0.5f, 0.25f, 0.25f})));
  for (int frame = 0; frame < 3; ++frame) {
    fade->m_alpha = 0.5f;
    renderer->DrawWorld(world);
    EXPECT_EQ(renderer->ComposedLayers(), 1);
    EXPECT_THAT(At(60, 50), IsColor(Mix(kRed, kBlue, 0.5f)));
    EXPECT_THAT(At(30, 50), IsColor(Mix(kGreen, kBlue, 0.5f)));
    EXPECT_THAT(At(80, 50), IsColor(Mix(kRed, kBlue, 0.5f)));
    EXPECT_THAT(At(50, 90), IsColor(kBlue));
  }
  // Only the alpha changing: the same layer, fainter.
  fade->m_alpha = 0.25f;
  renderer->DrawWorld(world);
  EXPECT_EQ(renderer->ComposedLayers(), 1);
  EXPECT_THAT(At(60, 50), IsColor(Mix(kRed, kBlue, 0.25f)));
  // The contents changing: drawn directly while they change, then composed again.
  top->GetSceneObject()->GetRect()->m_anchoredPosition.x = 25;
  renderer->DrawWorld(world);
  EXPECT_EQ(renderer->ComposedLayers(), 1);
  EXPECT_THAT(At(92, 50), IsColor(Mix(kRed, kBlue, 0.25f)));
  renderer->DrawWorld(world);
  EXPECT_EQ(renderer->ComposedLayers(), 2);
  EXPECT_THAT(At(92, 50), IsColor(Mix(kRed, kBlue, 0.25f)));
  // Fully shown, the group draws picture by picture again.
  fade->m_alpha = 1.0f;
  renderer->DrawWorld(world);
  EXPECT_THAT(At(60, 50), IsColor(kRed));
  EXPECT_THAT(At(30, 50), IsColor(kGreen));
}

// A group over nothing (its layer has transparent parts) fades as the pictures in it do.
TEST_F(Redraw, ALayerWithTransparentPartsLeavesWhatLiesBelowThemAlone) {
  renderer->SetLayers(true);
  renderer->m_clearColor = kBlue;
  SceneObject* group = world.CreateObject("group", canvas);
  group->GetRect()->StretchToParent();
  group->AddComponent<CanvasGroup>()->m_alpha = 0.5f;
  MakePicture(group, SolidSprite(kRed), {40, 40});
  for (int frame = 0; frame < 3; ++frame) {
    SCOPED_TRACE(frame);
    renderer->DrawWorld(world);
    EXPECT_THAT(At(50, 50), IsColor(Mix(kRed, kBlue, 0.5f)));
    EXPECT_THAT(At(10, 10), IsColor(kBlue));
  }
  EXPECT_EQ(renderer->ComposedLayers(), 1);
}

// A faded group that covers the whole output (a place fading in while its pictures arrive) is
// composed again on every frame it changes, once its pictures are known to cover it: one layer fade
// instead of every picture faded.
TEST_F(Redraw, AFadedGroupCoveringTheOutputIsComposedEvenWhileItChanges) {
  renderer->SetLayers(true);
  renderer->m_clearColor = kBlue;
  SceneObject* group = world.CreateObject("group", canvas);
  group->GetRect()->StretchToParent();
  group->AddComponent<CanvasGroup>()->m_alpha = 0.5f;
  MakePicture(group, SolidSprite(kGreen), {kW, kH});
  Picture* moving = MakePicture(group, SolidSprite(kRed), {20, 20}, {-30, 0});
  for (int frame = 0; frame < 4; ++frame) {
    SCOPED_TRACE(frame);
    moving->GetSceneObject()->GetRect()->m_anchoredPosition.x = -30.0f + 20.0f * frame;
    renderer->DrawWorld(world);
    EXPECT_EQ(renderer->ComposedLayers(), frame);
    if (frame > 0) {
      EXPECT_THAT(At(20 + 20 * frame, 50), IsColor(Mix(kRed, kBlue, 0.5f)));
    }
    EXPECT_THAT(At(50, 90), IsColor(Mix(kGreen, kBlue, 0.5f)));
  }
}
