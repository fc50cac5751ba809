// Picture assets: loading PNG and SVG, pixels built at run time, grayscale variants and SVG rasters.
#include <gtest/gtest.h>

#include <SDL.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Log.h"
#include "engine/render/Sprite.h"

using namespace Engine;

namespace {

const std::string kFixtures = std::string(BRACKMERE_TEST_FIXTURES) + "/ui/";

void ExpectColor(const Color& actual, const Color& expected) {
  EXPECT_NEAR(actual.r, expected.r, 0.02f);
  EXPECT_NEAR(actual.g, expected.g, 0.02f);
  EXPECT_NEAR(actual.b, expected.b, 0.02f);
  EXPECT_NEAR(actual.a, expected.a, 0.02f);
}

}  // namespace

TEST(Sprite, LoadsPngWithItsNameSizeAndPixels) {
  const auto sprite = Sprite::LoadFile(kFixtures + "quadrants.png");
  ASSERT_NE(sprite, nullptr);
  EXPECT_EQ(sprite->GetName(), "quadrants");
  EXPECT_EQ(sprite->GetSize(), (Vec2{4, 4}));
  EXPECT_FALSE(sprite->IsVector());
  EXPECT_EQ(sprite->GetSurface()->format->format, static_cast<Uint32>(SDL_PIXELFORMAT_RGBA32));
  ExpectColor(sprite->PixelAt(0, 0), {1, 0, 0, 1});
  ExpectColor(sprite->PixelAt(3, 0), {0, 1, 0, 1});
  ExpectColor(sprite->PixelAt(0, 3), {0, 0, 1, 1});
  ExpectColor(sprite->PixelAt(3, 3), {1, 1, 1, 128 / 255.0f});
  // A bitmap is drawn as it is, whatever the size on screen.
  EXPECT_EQ(sprite->SurfaceForDrawing(400, 400, false), sprite->GetSurface());
}

TEST(Sprite, UnreadableFilesGiveNullAndAnError) {
  for (const std::string name : {"missing.png", "not-a-picture.png"}) {
    LogCapture log;
    EXPECT_EQ(Sprite::LoadFile(kFixtures + name), nullptr) << name;
    EXPECT_TRUE(log.Contains(LogLevel::Error, name)) << name;
  }
}

TEST(Sprite, SvgHasItsOwnSizeAndIsRasterisedToCoverTheDrawnSize) {
  const auto sprite = Sprite::LoadFile(kFixtures + "tall.svg");
  ASSERT_NE(sprite, nullptr);
  EXPECT_TRUE(sprite->IsVector());
  EXPECT_EQ(sprite->GetName(), "tall");
  EXPECT_EQ(sprite->GetSize(), (Vec2{10, 20}));
  ExpectColor(sprite->PixelAt(5, 2), {1, 0, 0, 1});
  ExpectColor(sprite->PixelAt(5, 17), {0, 0, 1, 1});

  struct Case {
    int drawnW, drawnH, rasterW, rasterH;
  };
  const Case cases[] = {
      {40, 80, 40, 80},      // 4x, proportional
      {40, 40, 40, 80},      // wider than the picture: the larger scale, so nothing is magnified
      {10, 100, 50, 100},    // taller
      {100000, 100000, Sprite::kMaxRasterSize / 2, Sprite::kMaxRasterSize},  // capped
  };
  for (const Case& c : cases) {
    SDL_Surface* raster = sprite->SurfaceForDrawing(c.drawnW, c.drawnH, false);
    ASSERT_NE(raster, nullptr);
    EXPECT_EQ(raster->w, c.rasterW) << c.drawnW << "x" << c.drawnH;
    EXPECT_EQ(raster->h, c.rasterH) << c.drawnW << "x" << c.drawnH;
  }
  // The same size again comes from the cache, and the raster is sharp: the colour changes within a
  // pixel or two at the middle.
  SDL_Surface* first = sprite->SurfaceForDrawing(40, 80, false);
  EXPECT_EQ(sprite->SurfaceForDrawing(40, 80, false), first);
  const auto* px = static_cast<const uint8_t*>(first->pixels);
  const auto at = [&](int x, int y) { return px + y * first->pitch + x * 4; };
  EXPECT_EQ(at(20, 38)[0], 255);
  EXPECT_EQ(at(20, 42)[2], 255);
}

TEST(Sprite, AnSvgThatStatesItsSizeIsRasterisedOnlyWhenItsPixelsAreWanted) {
  struct Case {
    const char* svg;
    Vec2 size;
  };
  // Stated in whole pixels, with or without "px", or only in a view box (then decoded at load).
  const Case cases[] = {
      {R"(<svg xmlns="http://www.w3.org/2000/svg" width="30" height="12"><rect width="30" height="12" fill="#00ff00"/></svg>)", {30, 12}},
      {R"(<svg xmlns="http://www.w3.org/2000/svg" height='12px' width='30px'><rect width="30" height="12" fill="#00ff00"/></svg>)", {30, 12}},
      {R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 30 12"><rect width="30" height="12" fill="#00ff00"/></svg>)", {30, 12}},
  };
  for (const Case& c : cases) {
    const std::string text = c.svg;
    const auto sprite = Sprite::FromEncoded("green", text.data(), text.size());
    ASSERT_NE(sprite, nullptr) << c.svg;
    EXPECT_TRUE(sprite->IsVector());
    EXPECT_EQ(sprite->GetSize(), c.size) << c.svg;
    ExpectColor(sprite->PixelAt(15, 6), {0, 1, 0, 1});
    ASSERT_NE(sprite->GetSurface(), nullptr);
    EXPECT_EQ(sprite->GetSurface()->w, 30);
  }
}

TEST(Sprite, BackgroundRastersArriveOnALaterCallAndCanBeAwaited) {
  const auto sprite = Sprite::LoadFile(kFixtures + "tall.svg");
  ASSERT_NE(sprite, nullptr);
  EXPECT_EQ(sprite->SurfaceForDrawing(40, 80, false, true), nullptr);
  EXPECT_TRUE(sprite->IsRasterPending(40, 80, false));
  EXPECT_FALSE(sprite->IsRasterPending(40, 80, true));
  // Asking again while it is made queues nothing more.
  EXPECT_EQ(sprite->SurfaceForDrawing(40, 80, false, true), nullptr);
  Sprite::WaitForBackgroundRasters();
  SDL_Surface* raster = sprite->SurfaceForDrawing(40, 80, false, true);
  ASSERT_NE(raster, nullptr);
  EXPECT_EQ(raster->w, 40);
  EXPECT_EQ(raster->h, 80);
  EXPECT_FALSE(sprite->IsRasterPending(40, 80, false));
  EXPECT_EQ(sprite->SurfaceForDrawing(40, 80, false), raster) << "kept with the others";
  // One asked for on the spot while it is still queued waits for it.
  EXPECT_EQ(sprite->SurfaceForDrawing(20, 40, true, true), nullptr);
  SDL_Surface* gray = sprite->SurfaceForDrawing(20, 40, true);
  ASSERT_NE(gray, nullptr);
  EXPECT_EQ(gray->w, 20);
  EXPECT_FALSE(sprite->IsRasterPending(20, 40, true));
}

TEST(Sprite, ASpriteDroppedWhileItsRasterIsQueuedIsSkippedSafely) {
  for (int i = 0; i < 20; ++i) {
    auto sprite = Sprite::LoadFile(kFixtures + "tall.svg");
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->SurfaceForDrawing(400 + i, 800, false, true), nullptr);
  }
  Sprite::WaitForBackgroundRasters();
}

TEST(Sprite, FromPixelsCopiesRowsWithTheirPitch) {
  // 2x2 pixels in rows of 3 pixels (the third is padding).
  const std::vector<uint8_t> rgba = {255, 0, 0, 255, 0, 255, 0, 255, 9, 9, 9, 9,
                                     0, 0, 255, 255, 255, 255, 255, 0, 9, 9, 9, 9};
  const auto sprite = Sprite::FromPixels("made", 2, 2, rgba.data(), 12);
  ASSERT_NE(sprite, nullptr);
  EXPECT_EQ(sprite->GetName(), "made");
  EXPECT_EQ(sprite->GetSize(), (Vec2{2, 2}));
  ExpectColor(sprite->PixelAt(1, 0), {0, 1, 0, 1});
  ExpectColor(sprite->PixelAt(0, 1), {0, 0, 1, 1});
  ExpectColor(sprite->PixelAt(1, 1), {1, 1, 1, 0});
}

TEST(Sprite, BadPixelsAreRefusedWithAnError) {
  const std::vector<uint8_t> rgba(16, 255);
  struct Case {
    const char* what;
    int w, h, pitch;
    const uint8_t* data;
  };
  const Case cases[] = {
      {"no data", 2, 2, 0, nullptr},
      {"zero width", 0, 2, 0, rgba.data()},
      {"negative height", 2, -1, 0, rgba.data()},
      {"rows shorter than the width", 2, 2, 4, rgba.data()},
  };
  for (const Case& c : cases) {
    LogCapture log;
    EXPECT_EQ(Sprite::FromPixels("bad", c.w, c.h, c.data, c.pitch), nullptr) << c.what;
    EXPECT_EQ(log.Count(LogLevel::Error), 1) << c.what;
  }
  LogCapture log;
  EXPECT_EQ(Sprite::FromEncoded("junk", "junk", 4), nullptr);
  EXPECT_TRUE(log.Contains(LogLevel::Error, "junk"));
}

TEST(Sprite, GrayscaleVariantKeepsLuminanceAndAlphaAndIsMadeOnce) {
  const auto sprite = Sprite::LoadFile(kFixtures + "quadrants.png");
  ASSERT_NE(sprite, nullptr);
  SDL_Surface* gray = sprite->GetGrayscaleSurface();
  ASSERT_NE(gray, nullptr);
  EXPECT_EQ(sprite->GetGrayscaleSurface(), gray);
  // Each pixel is gray at the luminance of the original (0.299 r + 0.587 g + 0.114 b), alpha kept.
  const auto expectGray = [&](int x, int y, double level, int alpha) {
    const auto* p = static_cast<const uint8_t*>(gray->pixels) + y * gray->pitch + x * 4;
    EXPECT_EQ(p[0], p[1]);
    EXPECT_EQ(p[1], p[2]);
    EXPECT_NEAR(p[0], level, 1.0) << x << "," << y;
    EXPECT_EQ(p[3], alpha);
  };
  expectGray(0, 0, 0.299 * 255, 255);  // red
  expectGray(3, 0, 0.587 * 255, 255);  // green
  expectGray(0, 3, 0.114 * 255, 255);  // blue
  expectGray(3, 3, 255, 128);          // white keeps its alpha
  // The original is untouched.
  ExpectColor(sprite->PixelAt(0, 0), {1, 0, 0, 1});
  EXPECT_NEAR(Luminance({1, 0, 0}), 0.299f, 1e-4f);
}

// A picture that fills its own size is opaque at every raster size, though the raster's size rounds
// its aspect and the picture then ends a fraction of a pixel short of one edge; a picture with a
// see-through part keeps it.
TEST(Sprite, AnOpaqueSvgStaysOpaqueAtASizeThatRoundsItsAspect) {
  auto alphaMin = [](SDL_Surface* s) {
    int lowest = 255;
    SDL_LockSurface(s);
    for (int y = 0; y < s->h; ++y)
      for (int x = 0; x < s->w; ++x)
        lowest = std::min<int>(lowest, static_cast<const uint8_t*>(s->pixels)[y * s->pitch + x * 4 + 3]);
    SDL_UnlockSurface(s);
    return lowest;
  };
  const std::string full =
      R"(<svg xmlns="http://www.w3.org/2000/svg" width="2560" height="1440"><rect width="2560" height="1440" fill="#336699"/></svg>)";
  const std::string holed =
      R"(<svg xmlns="http://www.w3.org/2000/svg" width="2560" height="1440"><rect width="2560" height="1400" fill="#336699"/></svg>)";
  const auto opaque = Sprite::FromEncoded("full", full.data(), full.size());
  const auto partly = Sprite::FromEncoded("holed", holed.data(), holed.size());
  ASSERT_NE(opaque, nullptr);
  ASSERT_NE(partly, nullptr);
  // 2560 x 1440 drawn at 1706.67 x 960 (a 1280 x 720 screen) and at 853 x 480.
  for (const auto& [w, h] : {std::pair{1707, 960}, std::pair{853, 480}, std::pair{1000, 563}}) {
    SDL_Surface* raster = opaque->SurfaceForDrawing(w, h, false);
    ASSERT_NE(raster, nullptr) << w;
    ASSERT_EQ(raster->format->format, SDL_PIXELFORMAT_RGBA32);
    EXPECT_EQ(alphaMin(raster), 255) << w << "x" << h;
    SDL_Surface* see = partly->SurfaceForDrawing(w, h, false);
    ASSERT_NE(see, nullptr) << w;
    EXPECT_EQ(alphaMin(see), 0) << w << "x" << h;
  }
}
