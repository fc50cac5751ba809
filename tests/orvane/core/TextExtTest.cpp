// Label helpers: colour writes of any length and opacity.
#include "orvane/core/TextExt.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/core/World.h"
#include "engine/ui/Label.h"

using Engine::Color;
namespace TextExt = Orvane::Core::TextExt;

// Gives a label a full colour, overwrites parts of it through TextExt, and reads back which
// channels changed.
TEST(TextExt, ColourAndAlphaOfALabel) {
  Engine::World world;
  Engine::Label* label = world.CreateObject("label")->AddComponent<Engine::Label>();
  label->SetColor({0.1f, 0.2f, 0.3f, 0.4f});
  // Two floats replace only r and g, so b stays 0.3 and a stays 0.4.
  TextExt::SetColor(*label, std::vector<float>{1, 0});
  EXPECT_EQ(label->GetColor(), (Color{1, 0, 0.3f, 0.4f}));
  TextExt::SetAlpha(*label, 0.75f);
  EXPECT_EQ(TextExt::Alpha(*label), 0.75f);
  EXPECT_EQ(label->GetColor().r, 1.0f);
}
