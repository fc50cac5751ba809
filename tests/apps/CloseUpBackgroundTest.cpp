// The places' backgrounds (the four rooms and their close-ups) hold at every screen shape: each is
// drawn at its own proportions (a fixed rectangle as large as its picture, centred on the 1920x1080
// frame, never stretched to the screen) and covers the whole canvas from a 4:3 screen's tall one to a
// 21:9 screen's wide one.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/Math.h"
#include "engine/ui/Canvas.h"
#include "tests/apps/AssetsDir.h"

namespace {

using Json = nlohmann::json;

Json ReadJson(const std::string& path) {
  std::ifstream in(AssetsDir() / path);
  return Json::parse(in, nullptr, false);
}

// The width and height an SVG picture declares (its natural size) and where its view box starts.
struct SvgFrame {
  Engine::Vec2 size;
  Engine::Vec2 origin;
};

SvgFrame ReadSvgFrame(const std::string& sprite) {
  std::ifstream in(AssetsDir() / (sprite + ".svg"));
  std::stringstream text;
  text << in.rdbuf();
  std::smatch m;
  const std::string s = text.str();
  const std::regex svg("<svg[^>]*width=\"([0-9.]+)\"[^>]*height=\"([0-9.]+)\"[^>]*viewBox=\"(-?[0-9.]+) (-?[0-9.]+) ");
  if (!std::regex_search(s, m, svg)) return {};
  return {{std::stof(m[1].str()), std::stof(m[2].str())}, {std::stof(m[3].str()), std::stof(m[4].str())}};
}

struct Place {
  const char* place;
  const char* picture;
};

const Place kPlaces[] = {
    {"E1Yard", "pictures/places/e1/room"},
    {"E2Garden", "pictures/places/e2/room"},
    {"E3Hall", "pictures/places/e3/room"},
    {"E4Study", "pictures/places/e4/room"},
    {"E1Pot", "pictures/places/e1/pot_close"},
    {"E3Laser", "pictures/places/e3/laser_back"},
    {"E4Desk", "pictures/places/e4/desk_close"},
    {"E4Lamp", "pictures/places/e4/lamp_back"},
};

TEST(PlaceBackground, IsDrawnAtItsOwnProportionsAndCoversTheCanvasFromFourThreeToTwentyOneNine) {
  Engine::Canvas canvas;  // the game canvas's scaling (1920x1080, halfway between width and height)
  for (const Place& c : kPlaces) {
    SCOPED_TRACE(c.place);
    const Json place = ReadJson(std::string("templates/places/") + c.place + ".json");
    ASSERT_TRUE(place.is_object());
    const auto& children = place["children"];
    const auto background = std::find_if(children.begin(), children.end(),
                                         [](const Json& child) { return child.value("name", "") == "Background"; });
    ASSERT_NE(background, children.end());
    const Json& rect = (*background)["rect"];
    EXPECT_EQ(rect.value("anchorMin", Json::array()), Json::array({0.5, 0.5}));
    EXPECT_EQ(rect.value("anchorMax", Json::array()), Json::array({0.5, 0.5}));
    EXPECT_EQ(rect.value("position", Json::array({0, 0})), Json::array({0, 0}));
    const Engine::Vec2 size{rect["size"][0].get<float>(), rect["size"][1].get<float>()};
    const Json& picture = (*background)["components"][0];
    EXPECT_EQ(picture.value("sprite", ""), c.picture);
    const SvgFrame frame = ReadSvgFrame(c.picture);
    EXPECT_FLOAT_EQ(size.x, frame.size.x);
    EXPECT_FLOAT_EQ(size.y, frame.size.y);
    // The objects are placed on the 1920x1080 frame: the picture keeps that frame in its middle.
    EXPECT_FLOAT_EQ(frame.origin.x, -(frame.size.x - 1920.0f) / 2.0f);
    EXPECT_FLOAT_EQ(frame.origin.y, -(frame.size.y - 1080.0f) / 2.0f);
    for (const Engine::Vec2 screen : {Engine::Vec2{1440, 1080}, Engine::Vec2{1920, 1080}, Engine::Vec2{1600, 700},
                                      Engine::Vec2{2560, 1080}}) {
      const Engine::Vec2 area = screen / canvas.ScaleFactorFor(screen);
      EXPECT_GE(size.x, std::ceil(area.x)) << "at " << screen.x << "x" << screen.y;
      EXPECT_GE(size.y, std::ceil(area.y)) << "at " << screen.x << "x" << screen.y;
    }
  }
}

// A stray group end leaves what follows it outside the group and its fill: the garden drew its
// farthest ivy black so, at the left edge of a wide screen.
TEST(PlaceBackground, PictureClosesEachGroupItOpensAndNoOther) {
  for (const Place& c : kPlaces) {
    SCOPED_TRACE(c.picture);
    std::ifstream in(AssetsDir() / (std::string(c.picture) + ".svg"));
    std::stringstream text;
    text << in.rdbuf();
    const std::string s = text.str();
    ASSERT_FALSE(s.empty());
    const std::regex group("<g[ >]|</g>");
    int depth = 0;
    for (std::sregex_iterator it(s.begin(), s.end(), group), end; it != end; ++it) {
      depth += it->str() == "</g>" ? -1 : 1;
      ASSERT_GE(depth, 0) << "a group end without a group, at " << it->position();
    }
    EXPECT_EQ(depth, 0);
  }
}

}  // namespace
