// A picture whose authored sprite is missing draws nothing; one with no sprite draws its colour.
#include <gtest/gtest.h>

#include "engine/content/AssetLoaders.h"
#include "engine/content/ComponentRegistry.h"
#include "engine/content/Document.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/render/Renderer.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Picture.h"

using namespace Engine;

// Loads a canvas with two pictures from JSON, draws it twice offscreen, then checks pixels and log
// lines. The resources and their loaders are in place before the document is instantiated, and the
// log capture starts before that too, so messages from loading and from drawing are both counted.
TEST(MissingPicture, DrawsNothingAndIsLoggedOnce) {
  ComponentRegistry registry;
  registry.Register<Canvas>("Canvas");
  registry.Register<Picture>("Picture");
  Resources resources(std::string(BRACKMERE_TEST_FIXTURES) + "/ui");
  RegisterAssetLoaders(resources);
  World world;
  world.GetServices().resources = &resources;
  LogCapture log;
  DocumentLoader(world, registry)
      .InstantiateText(R"({"name": "C", "components": [{"type": "Canvas", "referenceResolution": [64, 32]}],
                           "children": [
                             {"name": "Gone", "rect": {"position": [-16, 0], "size": [32, 32]},
                              "components": [{"type": "Picture", "sprite": "nowhere/none", "color": "#ff0000"}]},
                             {"name": "Plain", "rect": {"position": [16, 0], "size": [32, 32]},
                              "components": [{"type": "Picture", "color": "#00ff00"}]}]})",
                       "test", nullptr);
  auto renderer = Renderer::Offscreen(64, 32);
  ASSERT_TRUE(renderer && renderer->IsValid());
  renderer->DrawWorld(world);
  renderer->DrawWorld(world);
  // The canvas matches the 64 by 32 output, so positions are pixels from the centre: Gone spans x
  // 0 to 32 and Plain 32 to 64, and each sample is the middle of one. Red here would mean the
  // authored colour was drawn without its sprite.
  EXPECT_EQ(renderer->ReadPixel(16, 16), Color::Black());  // the clear colour: nothing drawn
  EXPECT_EQ(renderer->ReadPixel(48, 16), (Color{0, 1, 0, 1}));
  EXPECT_EQ(world.Find("C/Gone")->GetComponent<Picture>()->GetMissingSprite(), "nowhere/none");
  // Once by the resources and once naming the object; drawing again adds nothing.
  int lines = 0;
  // The comparison converts to 0 or 1, so a line naming the sprite twice still counts once.
  for (const auto& line : log.Lines()) lines += line.text.find("nowhere/none") != std::string::npos;
  EXPECT_EQ(lines, 2);
}
