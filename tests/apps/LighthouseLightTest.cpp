// The lighthouse agrees with the story: dark on the title and in the yard, and so spoken of, until
// the study's lamp is lit in the saved game, lit after. Played by the real game from a saved data
// folder, and checked by the light's object, the pixels of the lamp room in the screenshots, and the
// title's subtitle and the tower's remark in two languages.
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "engine/render/Sprite.h"

namespace fs = std::filesystem;

namespace {

int RunGame(const std::string& args, std::string& output) {
  FILE* pipe = popen((std::string(BRACKMERE_BINARY) + " " + args + " 2>&1").c_str(), "r");
  if (!pipe) return -1;
  std::array<char, 4096> buffer;
  while (size_t n = fread(buffer.data(), 1, buffer.size(), pipe)) output.append(buffer.data(), n);
  const int raw = pclose(pipe);
  return WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
}

// The red of a screenshot's pixel: the lamp room's glass is dark blue, its light pale yellow.
int RedAt(const fs::path& png, int x, int y) {
  const std::shared_ptr<Engine::Sprite> shot = Engine::Sprite::LoadFile(png.string());
  if (!shot || !shot->GetSurface()) return -1;
  const SDL_Surface* s = shot->GetSurface();
  return static_cast<const Uint8*>(s->pixels)[y * s->pitch + x * 4];
}

// The texts each state shows: the title's subtitle in English, then in German once the language is
// changed on the title (the label is filled again for the lamp's state), and the tower's remark.
struct LampCase {
  bool lit;
  const char* subtitle;
  const char* germanSubtitle;
  const char* germanRemark;
};

const LampCase kLampCases[] = {
    {false, "The keeper's lamp has gone dark.", "Die Lampe des Wärters ist erloschen.",
     "Der alte Turm auf der Landspitze. Sein Licht erlosch mit der Lampe des Wärters."},
    {true, "The keeper's lamp shines again.", "Die Lampe des Wärters leuchtet wieder.",
     "Der alte Turm auf der Landspitze leuchtet wieder, entzündet von der Lampe des Wärters."},
};

TEST(LighthouseLight, TheTitleAndTheYardShowTheTowerAndSpeakOfItDarkUntilTheSavedLampIsLit) {
  for (const LampCase& c : kLampCases) {
    const bool lit = c.lit;
    SCOPED_TRACE(lit ? "lamp lit" : "lamp dark");
    const fs::path dir = fs::temp_directory_path() / ("brackmere-lighthouse-" + std::to_string(::getpid()) + (lit ? "-lit" : "-dark"));
    fs::remove_all(dir);
    fs::create_directories(dir);
    fs::copy(fs::path(BRACKMERE_TEST_FIXTURES) / "saves" / (lit ? "lamp-lit" : "lamp-dark"), dir / "data");
    const std::string expect = lit ? "expect-active " : "expect-inactive ";
    std::ofstream(dir / "look.txt") << "expect-scene Menu\n"
                                    << expect << "MenuCanvas/Background/Light\n"
                                    << "expect-text MenuCanvas/Main/Subtitle " << c.subtitle << "\n"
                                    << "wait 1.5\nscreenshot title.png\n"
                                    << "tap MenuCanvas/Main/Settings\nwait 0.5\n"
                                    << "tap MenuCanvas/Settings/Panel/Languages/button_de\n"
                                    << "tap MenuCanvas/Settings/Panel/Close\nwait 0.5\n"
                                    << "expect-text MenuCanvas/Main/Subtitle " << c.germanSubtitle << "\n"
                                    << "tap MenuCanvas/Main/Continue\nwait 1.5\nexpect-scene Game\n"
                                    << expect << "GameCanvas/Places/A/E1Yard/Tower/Light\n"
                                    << "screenshot yard.png\n"
                                    << "tap GameCanvas/Places/A/E1Yard/Tower\nwait 0.3\n"
                                    << "expect-text GameCanvas/Story/Text " << c.germanRemark << "\n";
    std::string output;
    const int status = RunGame("--headless --size 1920x1080 --replay " + (dir / "look.txt").string() +
                                   " --screenshot-dir " + dir.string() + " --data-dir " + (dir / "data").string(),
                               output);
    ASSERT_EQ(status, 0) << output;
    // The middle of each lamp room's glass, between its bars.
    const int titleRed = RedAt(dir / "title.png", 1555, 270);
    const int yardRed = RedAt(dir / "yard.png", 552, 112);
    if (lit) {
      EXPECT_GT(titleRed, 200);
      EXPECT_GT(yardRed, 200);
    } else {
      EXPECT_LT(titleRed, 90);
      EXPECT_LT(yardRed, 90);
    }
    fs::remove_all(dir);
  }
}

}  // namespace
