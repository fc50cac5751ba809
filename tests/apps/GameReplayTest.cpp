// The real game program, run headless as a player's stand-in would run it.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

struct RunResult {
  int status = -1;
  std::string output;
};

// Runs brackmere with the arguments (already quoted where needed), capturing stdout and stderr; in
// the given working folder, or the test's own.
RunResult RunGame(const std::string& args, const fs::path& workingFolder = {}) {
  const std::string in = workingFolder.empty() ? "" : "cd '" + workingFolder.string() + "' && ";
  const std::string command = in + BRACKMERE_BINARY + " " + args + " 2>&1";
  RunResult result;
  FILE* pipe = popen(command.c_str(), "r");
  if (!pipe) return result;
  std::array<char, 4096> buffer;
  while (size_t n = fread(buffer.data(), 1, buffer.size(), pipe)) result.output.append(buffer.data(), n);
  const int raw = pclose(pipe);
  result.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
  return result;
}

struct TempDir {
  fs::path path;
  TempDir() {
    path = fs::temp_directory_path() / ("brackmere-test-" + std::to_string(::getpid()) + "-" +
                                        ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(path);
    fs::create_directories(path);
  }
  ~TempDir() { fs::remove_all(path); }
};

// Width and height from a PNG header.
std::pair<int, int> PngSize(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  unsigned char header[24] = {};
  in.read(reinterpret_cast<char*>(header), sizeof header);
  if (!in || header[1] != 'P' || header[2] != 'N' || header[3] != 'G') return {0, 0};
  auto be = [&](int at) { return (header[at] << 24) | (header[at + 1] << 16) | (header[at + 2] << 8) | header[at + 3]; };
  return {be(16), be(20)};
}

void WriteFile(const fs::path& file, const std::string& text) { std::ofstream(file) << text; }

// The screens the game's long replays must pass on: 16:9, 4:3 and two wide phones (20:9, 21:9).
constexpr const char* kScreenSizes[] = {"1920x1080", "1440x1080", "2400x1080", "2560x1080"};

// A fresh data folder holding a copy of a fixture save, and the arguments that play a replay on it
// at one screen size with seed 7 (screenshots beside it).
struct SavedPlace {
  TempDir dir;
  fs::path data = dir.path / "data";
  std::string common;
  SavedPlace(const char* save, const char* size) {
    fs::copy(fs::path(BRACKMERE_TEST_FIXTURES) / "saves" / save, data, fs::copy_options::recursive);
    common = " --seed 7 --size " + std::string(size) + " --screenshot-dir " + dir.path.string() + " --data-dir " +
             data.string();
  }
};

// The last hint of the game (the hint system's count), and the saved record of the hints still to
// come: those numbered in the given ranges, in order.
constexpr int kLastHint = 42;
std::string Hints(int from, int to) {
  std::string ids;
  for (int n = from; n <= to; ++n) ids += (ids.empty() ? "" : ",") + ("\"hint" + std::to_string(n) + "\"");
  return ids;
}
std::string HintRecord(std::initializer_list<std::string> ranges) {
  std::string ids;
  for (const std::string& r : ranges) ids += (ids.empty() || r.empty() ? "" : ",") + r;
  return R"({"m_hintId":[)" + ids + R"(],"m_lastHintUsed":""})";
}

// The hall's close-ups that give what the later chapters need; chapter one and two leave them.
constexpr const char* kHallCloseUps[] = {"e3_coats_sorted", "e3_panel_whole", "coatrack", "e3_coatrack_reward",
                                         "panel",           "mosaic",         "e3_mosaic_reward"};

// The hints of those close-ups, as the hint file lists them.

// The place's record without the unsolved records of the given puzzleables (whatever their tags:
// a shuffled puzzle keeps its deal there).
std::string WithoutUnsolved(std::string saved, const std::vector<std::string>& ids) {
  for (const std::string& id : ids) {
    const size_t at = saved.find(R"({"m_id":")" + id + R"(","m_hasSolved":false,"tags":[)");
    const size_t end = at == std::string::npos ? at : saved.find("]}", at);
    if (end != std::string::npos) saved.erase(at, end + 2 - at);
  }
  return saved;
}

}  // namespace

TEST(GameProgram, HeadlessRunWritesTheLastFrameAndTheLog) {
  TempDir dir;
  const auto r = RunGame("--headless --frames 3 --screenshot " + (dir.path / "s.png").string() + " --data-dir " +
                         (dir.path / "data").string());
  ASSERT_EQ(r.status, 0) << r.output;
  EXPECT_EQ(PngSize(dir.path / "s.png"), (std::pair{1920, 1080}));
  EXPECT_TRUE(fs::exists(dir.path / "data" / "brackmere.log"));
}

TEST(GameProgram, DemoReplayGoesThroughTheTitleScreenItsSettingsTheResetQuestionAndTwoLanguages) {
  TempDir dir;
  const auto r = RunGame("--headless --replay " + std::string(BRACKMERE_ASSETS_DIR) + "/replays/demo.txt" +
                         " --screenshot-dir " + dir.path.string() + " --data-dir " + (dir.path / "data").string());
  ASSERT_EQ(r.status, 0) << r.output;
  EXPECT_EQ(PngSize(dir.path / "01-title.png"), (std::pair{1920, 1080}));
  for (const char* shot : {"03-settings.png", "05-title-japanese.png", "11a-alert.png", "09-name.png",
                           "10-game.png", "12-after-reset.png"})
    EXPECT_EQ(PngSize(dir.path / shot), (std::pair{1920, 1080})) << shot;
  // The music slider went down on the title screen and was saved when its screen closed; the reset
  // at the end keeps the settings and forgets the name.
  std::ifstream in(dir.path / "data" / "settingsdata.txt");
  const std::string settings((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  const size_t at = settings.find("\"BgmVolume\":");
  ASSERT_NE(at, std::string::npos) << settings;
  const float music = std::stof(settings.substr(at + 12));
  EXPECT_GT(music, 0.2f) << settings;
  EXPECT_LT(music, 0.8f) << settings;
  EXPECT_NE(settings.find("\"Lang\":\"en\""), std::string::npos) << settings;
  std::ifstream name(dir.path / "data" / "charname.txt");
  EXPECT_EQ(std::string((std::istreambuf_iterator<char>(name)), std::istreambuf_iterator<char>()), R"({"m_currentName":""})");

  // A second start shows them on the settings screen.
  const auto again = RunGame("--headless --replay " + std::string(BRACKMERE_ASSETS_DIR) + "/replays/demo-again.txt" +
                             " --screenshot-dir " + dir.path.string() + " --data-dir " + (dir.path / "data").string());
  EXPECT_EQ(again.status, 0) << again.output;
}

// The workshop is a developer's room, opened from the command line rather than the title screen.
TEST(GameProgram, WorkshopReplaySolvesItsPuzzlesAndASecondRunFindsThemSolved) {
  TempDir dir;
  const std::string replays = std::string(BRACKMERE_ASSETS_DIR) + "/replays/";
  const std::string common = " --seed 7 --screenshot-dir " + dir.path.string() + " --data-dir " +
                             (dir.path / "data").string();
  const auto first = RunGame("--headless --workshop --replay " + replays + "workshop.txt" + common);
  ASSERT_EQ(first.status, 0) << first.output;
  // The records on disk say what the replay solved, in the save form.
  std::ifstream in(dir.path / "data" / "workshop.txt");
  const std::string saved((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  EXPECT_NE(saved.find(R"({"m_id":"tictactoe","m_hasSolved":true,"tags":[]})"), std::string::npos) << saved;
  EXPECT_NE(saved.find(R"({"m_id":"laserpath","m_hasSolved":true,"tags":[]})"), std::string::npos) << saved;

  const auto second = RunGame("--headless --workshop --replay " + replays + "workshop-again.txt" + common);
  EXPECT_EQ(second.status, 0) << second.output;
}

// The tool chest and the fuse board, each in its workshop close-up, on every screen shape; a third
// run on the same data folder finds both solved.
TEST(GameProgram, WorkshopCompositeReplaysSolveTheChestAndTheFuseBoardOnEveryScreen) {
  const std::string replays = std::string(BRACKMERE_ASSETS_DIR) + "/replays/";
  for (const char* size : kScreenSizes) {
    SCOPED_TRACE(size);
    TempDir dir;
    const std::string common = " --seed 7 --size " + std::string(size) + " --screenshot-dir " + dir.path.string() +
                               " --data-dir " + (dir.path / "data").string();
    for (const char* replay : {"ws-toolchest.txt", "ws-fuseboard.txt", "ws-composite-again.txt"}) {
      const auto run = RunGame("--headless --workshop --replay " + replays + replay + common);
      ASSERT_EQ(run.status, 0) << replay << "\n" << run.output;
    }
    const std::string saved = [&] {
      std::ifstream in(dir.path / "data" / "workshop.txt");
      return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    }();
    EXPECT_NE(saved.find(R"({"m_id":"toolchest","m_hasSolved":true,"tags":[]})"), std::string::npos) << saved;
    EXPECT_NE(saved.find(R"({"m_id":"fuseboard","m_hasSolved":true,"tags":[]})"), std::string::npos) << saved;
  }
}

std::string ReadText(const fs::path& path) {
  std::ifstream in(path);
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// The kitchen's drag puzzles where they stand in the game, from a save that stands in the kitchen:
// each is solved, its reward taken, and leaving the kitchen saves it all.
TEST(GameProgram, KitchenReplaySolvesTheDragPuzzlesAndTakesTheirRewardsOnEveryScreen) {
  const std::string replay = std::string(BRACKMERE_ASSETS_DIR) + "/replays/kitchen-drag.txt";
  for (const char* size : kScreenSizes) {
    SCOPED_TRACE(size);
    TempDir dir;
    const fs::path data = dir.path / "data";
    fs::copy(fs::path(BRACKMERE_TEST_FIXTURES) / "saves" / "kitchen-start", data);
    const auto run = RunGame("--headless --seed 7 --size " + std::string(size) + " --replay " + replay +
                             " --screenshot-dir " + dir.path.string() + " --data-dir " + data.string());
    ASSERT_EQ(run.status, 0) << run.output;
    const std::string e6 = ReadText(data / "e6.txt");
    for (const char* id : {"dresser", "e6_dresser_reward", "spices", "e6_spices_reward"})
      EXPECT_NE(e6.find(R"({"m_id":")" + std::string(id) + R"(","m_hasSolved":true)"), std::string::npos) << id << "\n" << e6;
    EXPECT_EQ(ReadText(data / "notesolutiondata.txt"),
              R"({"m_units":[{"m_id":"recipe"}],"m_pageUnits":[{"m_id":"pageNoteSolution0"}]})");
    EXPECT_EQ(ReadText(data / "inventorydata.txt"), R"({"m_inventories":[{"m_inventoryId":"matches","m_extraLife":0}]})");
  }
}

TEST(GameProgram, GameReplayWalksThreePlacesAndASecondRunContinuesWhereItStopped) {
  for (const char* size : kScreenSizes) {
    SCOPED_TRACE(size);
    TempDir dir;
    const std::string replays = std::string(BRACKMERE_ASSETS_DIR) + "/replays/";
    const fs::path data = dir.path / "data";
    const std::string common = " --seed 7 --size " + std::string(size) + " --screenshot-dir " + dir.path.string() +
                               " --data-dir " + data.string();
    const auto first = RunGame("--headless --replay " + replays + "game.txt" + common);
    ASSERT_EQ(first.status, 0) << first.output;

    // Back in the yard with the shell, the one item no lock took; everything else used where it fits.
    EXPECT_EQ(ReadText(data / "progressdata.txt"), R"({"m_currentScene":"e1"})");
    const std::string inventory = ReadText(data / "inventorydata.txt");
    EXPECT_EQ(inventory, R"({"m_inventories":[{"m_inventoryId":"shell","m_extraLife":0}]})");
    EXPECT_EQ(ReadText(data / "notediarydata.txt"), R"({"m_units":[{"m_id":"note_intro"}],"m_pageUnits":[{"m_id":"pageDiary0"}]})");
    EXPECT_EQ(ReadText(data / "notesolutiondata.txt"),
              R"({"m_units":[{"m_id":"code_hall"}],"m_pageUnits":[{"m_id":"pageNoteSolution0"}]})");
    const std::string e1 = ReadText(data / "e1.txt");
    for (const char* id : {"e1_letter", "e1_key", "e1_shell", "e1_gem", "e1_gate"})
      EXPECT_NE(e1.find(std::string(R"({"m_id":")") + id + R"(","m_hasSolved":true)"), std::string::npos) << id << e1;
    const std::string e2 = ReadText(data / "e2.txt");
    for (const char* id : {"e2_gem", "e2_page", "tictactoe", "e2_planter_gem"})
      EXPECT_NE(e2.find(std::string(R"({"m_id":")") + id + R"(","m_hasSolved":true)"), std::string::npos) << id << e2;
    const std::string e3 = ReadText(data / "e3.txt");
    EXPECT_NE(e3.find(R"("m_id":"laserpath","m_hasSolved":true)"), std::string::npos) << e3;
    // The gems went in once each, in the order used.
    EXPECT_NE(e3.find(R"({"m_id":"e3_cabinet","m_hasSolved":true,"tags":["gem_green","gem_blue","gem_red"]})"),
              std::string::npos)
        << e3;

    const auto second = RunGame("--headless --replay " + replays + "game-again.txt" + common);
    EXPECT_EQ(second.status, 0) << second.output;
    EXPECT_EQ(ReadText(data / "inventorydata.txt"), inventory);
    EXPECT_EQ(ReadText(data / "progressdata.txt"), R"({"m_currentScene":"e3"})");
  }
}

// Chapter one played through on a 16:9, a 4:3 and two wide phone screens: the replay taps every object
// as a finger would, so a step fails wherever something the player needs is off screen, covered or
// smaller than a fingertip.
TEST(GameProgram, ChapterReplaySolvesEveryPuzzleOfTheFourPlacesAndEndsTheChapterInTheStudy) {
  const std::string replay = std::string(BRACKMERE_ASSETS_DIR) + "/replays/chapter.txt";
  for (const char* size : kScreenSizes) {
    SCOPED_TRACE(size);
    TempDir dir;
    const fs::path data = dir.path / "data";
    const auto run = RunGame("--headless --seed 7 --size " + std::string(size) + " --replay " + replay +
                             " --screenshot-dir " + dir.path.string() + " --data-dir " + data.string());
    ASSERT_EQ(run.status, 0) << run.output;

    // The chapter ends in the study; the shell is the one item no lock took.
    EXPECT_EQ(ReadText(data / "progressdata.txt"), R"({"m_currentScene":"e4"})");
    EXPECT_EQ(ReadText(data / "inventorydata.txt"), R"({"m_inventories":[{"m_inventoryId":"shell","m_extraLife":0}]})");
    EXPECT_EQ(ReadText(data / "notediarydata.txt"),
              R"({"m_units":[{"m_id":"note_intro"},{"m_id":"note_letter"}],"m_pageUnits":[{"m_id":"pageDiary0"}]})");
    EXPECT_EQ(ReadText(data / "notesolutiondata.txt"),
              R"({"m_units":[{"m_id":"code_hall"},{"m_id":"code_lamp"}],"m_pageUnits":[{"m_id":"pageNoteSolution0"}]})");
    // Every hint of chapter one has been passed; chapter two's lie ahead, and the hall's close-ups'.
    EXPECT_EQ(ReadText(data / "hintdata.txt"), HintRecord({Hints(6, kLastHint)}));

    const struct {
      const char* place;
      std::vector<std::string> solved;
    } places[] = {
        {"e1", {R"("e1_letter")", R"("e1_key")", R"("e1_shell")", R"("e1_gem")", R"("e1_gate","m_hasSolved":true,"tags":["gate_key"])"}},
        {"e2", {R"("e2_gem")", R"("e2_page")", R"("tictactoe")", R"("e2_planter_gem")"}},
        {"e3", {R"("e3_cabinet","m_hasSolved":true,"tags":["gem_red","gem_blue","gem_green"])", R"("e3_sconce")",
                R"("e3_stairs")", R"("laserpath")", R"("e3_lens")"}},
        {"e4", {R"("e4_letter")", R"("e4_notes")", R"("e4_lamp","m_hasSolved":true,"tags":["lens"])", R"("e4_ending")"}},
    };
    // What chapter one's places hold for chapter two stays to be done, and so do the hall's
    // close-ups for the later chapters.
    std::vector<std::string> later = {"e4_drawer", "e4_workshop_key", "e3_workshop_door", "fountain", "e2_channel"};
    later.insert(later.end(), std::begin(kHallCloseUps), std::end(kHallCloseUps));
    // The yard's mailbox gives the flag locker's postcard, which only the watch room needs.
    later.insert(later.end(), {"mailbox", "e1_mailbox_postcard"});
    for (const auto& p : places) {
      const std::string saved = WithoutUnsolved(ReadText(data / (std::string(p.place) + ".txt")), later);
      for (const std::string& id : p.solved) {
        const std::string wanted = id.find("m_hasSolved") != std::string::npos ? id : id + R"(,"m_hasSolved":true)";
        EXPECT_NE(saved.find(R"({"m_id":)" + wanted), std::string::npos) << p.place << ": " << wanted << "\n" << saved;
      }
      EXPECT_EQ(saved.find(R"("m_hasSolved":false,"tags")"), std::string::npos) << p.place << ": a puzzle left unsolved\n" << saved;
    }

    // Continuing rebuilds the study as solved: the ending stays at rest and nothing is undone.
    if (std::string(size) == "1920x1080") {
      const std::string e4 = ReadText(data / "e4.txt");
      const auto again = RunGame("--headless --seed 7 --replay " + std::string(BRACKMERE_ASSETS_DIR) +
                                 "/replays/chapter-again.txt --screenshot-dir " + dir.path.string() + " --data-dir " +
                                 data.string());
      EXPECT_EQ(again.status, 0) << again.output;
      // Except the desk drawer, which opens now that the lamp burns.
      std::string drawerOpen = e4;
      const std::string shut = R"({"m_id":"e4_drawer","m_hasSolved":false)";
      if (const size_t at = drawerOpen.find(shut); at != std::string::npos)
        drawerOpen.replace(at, shut.size(), R"({"m_id":"e4_drawer","m_hasSolved":true)");
      EXPECT_EQ(ReadText(data / "e4.txt"), drawerOpen);
      EXPECT_EQ(ReadText(data / "progressdata.txt"), R"({"m_currentScene":"e3"})");
    }
  }
}

// The game's replays live among its assets, which a run must never write into.
// Whether the place's record holds the puzzleable as solved (1), unsolved (0), or not at all (-1).
int SolvedIn(const std::string& saved, const std::string& id) {
  const std::string key = R"({"m_id":")" + id + R"(","m_hasSolved":)";
  const size_t at = saved.find(key);
  if (at == std::string::npos) return -1;
  return saved.compare(at + key.size(), 4, "true") == 0 ? 1 : 0;
}

// Chapter two from where chapter one ends: the save that chapter one leaves (made once, the same on
// every screen) carries into the workshop and the kitchen on each screen shape, where the replay plays
// every close-up that can be played and takes what each gives.
TEST(GameProgram, ChapterTwoReplayGoesOnFromTheEndOfChapterOne) {
  TempDir dir;
  const std::string replays = std::string(BRACKMERE_ASSETS_DIR) + "/replays/";
  const fs::path chapterOne = dir.path / "chapter-one";
  const auto one = RunGame("--headless --seed 7 --replay " + replays + "chapter.txt --screenshot-dir " +
                           dir.path.string() + " --data-dir " + chapterOne.string());
  ASSERT_EQ(one.status, 0) << one.output;
  for (const char* size : kScreenSizes) {
    SCOPED_TRACE(size);
    const fs::path data = dir.path / (std::string("data-") + size);
    fs::copy(chapterOne, data, fs::copy_options::recursive);
    const auto two = RunGame("--headless --seed 7 --size " + std::string(size) + " --replay " + replays +
                             "chapter2.txt --screenshot-dir " + dir.path.string() + " --data-dir " + data.string());
    EXPECT_EQ(two.status, 0) << two.output;

    // The chapter ends on the title screen, last seen in the workshop. Every lock took its item; the
    // finds kept for later chapters are in the bag, the recipe and the tune among the clues.
    EXPECT_EQ(ReadText(data / "progressdata.txt"), R"({"m_currentScene":"e5"})");
    EXPECT_EQ(ReadText(data / "inventorydata.txt"),
              R"({"m_inventories":[{"m_inventoryId":"shell","m_extraLife":0},{"m_inventoryId":"fuse","m_extraLife":0},)"
              R"({"m_inventoryId":"lantern_coil","m_extraLife":0},{"m_inventoryId":"cog","m_extraLife":0},)"
              R"({"m_inventoryId":"oil_can","m_extraLife":0}]})");
    EXPECT_EQ(ReadText(data / "notesolutiondata.txt"),
              R"({"m_units":[{"m_id":"code_hall"},{"m_id":"code_lamp"},{"m_id":"recipe"},{"m_id":"music"}],)"
              R"("m_pageUnits":[{"m_id":"pageNoteSolution0"}]})");
    // Every hint up to the kitchen's parlour door has been passed; those of the later places lie ahead.
    EXPECT_EQ(ReadText(data / "hintdata.txt"),
              HintRecord({Hints(21, kLastHint)}));
    // The hall's small door and the desk drawer, then every puzzleable of the workshop and the kitchen;
    // none of the four places keeps one unsolved.
    const struct {
      const char* place;
      std::vector<std::string> solved;
    } places[] = {
        {"e3", {"e3_workshop_door"}},
        {"e4", {"e4_drawer", "e4_workshop_key"}},
        {"e5",
         {"e5_lights", "e5_backdoor", "toolchest", "e5_toolchest_reward", "fuseboard", "hanoi", "e5_weights_reward",
          "wiretrack", "e5_coil_reward", "timberrack", "partscrate", "e5_crate_reward"}},
        {"e6",
         {"e6_window", "e6_parlour_door", "dresser", "e6_dresser_reward", "spices", "e6_spices_reward", "stove", "larder",
          "e6_larder_reward", "teastacks", "e6_tea_reward", "crossword", "e6_slate_reward"}},
    };
    const std::vector<std::string> hallLater(std::begin(kHallCloseUps), std::end(kHallCloseUps));
    for (const auto& p : places) {
      const std::string saved = WithoutUnsolved(ReadText(data / (std::string(p.place) + ".txt")), hallLater);
      for (const std::string& id : p.solved) EXPECT_EQ(SolvedIn(saved, id), 1) << p.place << ": " << id << "\n" << saved;
      EXPECT_EQ(saved.find(R"("m_hasSolved":false,"tags")"), std::string::npos) << p.place << ": a puzzle left unsolved\n" << saved;
    }

    // Continuing rebuilds the workshop and the kitchen as solved: every close-up opened again finds its
    // puzzle done and its find taken, and the save stays as the chapter left it.
    if (std::string(size) == "1920x1080") {
      const char* records[] = {"e3", "e4", "e5", "e6", "inventorydata", "notesolutiondata", "hintdata", "mapdata",
                               "progressdata"};
      std::vector<std::string> before;
      for (const char* r : records) before.push_back(ReadText(data / (std::string(r) + ".txt")));
      const auto again = RunGame("--headless --seed 7 --replay " + replays + "chapter2-again.txt --screenshot-dir " +
                                 dir.path.string() + " --data-dir " + data.string());
      EXPECT_EQ(again.status, 0) << again.output;
      for (size_t i = 0; i < std::size(records); ++i)
        EXPECT_EQ(ReadText(data / (std::string(records[i]) + ".txt")), before[i]) << records[i];
    }
  }
}

// The kitchen's stove, larder lock and slate played from a save that stands in the kitchen with the
// matches, on every screen shape: the stove only burns once lit, its steam writes the word on the
// window that the lock waits for, and each close-up's reward is taken; a second run finds them so.
TEST(GameProgram, KitchenReplayLightsTheStoveSpellsTheLockAndTheSlateAndASecondRunFindsThemSolved) {
  const std::string replays = std::string(BRACKMERE_ASSETS_DIR) + "/replays/";
  for (const char* size : kScreenSizes) {
    SCOPED_TRACE(size);
    const SavedPlace place("kitchen", size);
    const fs::path& data = place.data;
    const std::string& common = place.common;
    const auto run = RunGame("--headless --replay " + replays + "kitchen.txt" + common);
    ASSERT_EQ(run.status, 0) << run.output;
    const std::string e6 = ReadText(data / "e6.txt");
    for (const char* solved : {R"({"m_id":"stove","m_hasSolved":true,"tags":["matches"]})", R"({"m_id":"e6_window","m_hasSolved":true)",
                               R"({"m_id":"larder","m_hasSolved":true)", R"({"m_id":"e6_larder_reward","m_hasSolved":true)",
                               R"({"m_id":"crossword","m_hasSolved":true)", R"({"m_id":"e6_slate_reward","m_hasSolved":true)"})
      EXPECT_NE(e6.find(solved), std::string::npos) << solved << "\n" << e6;
    EXPECT_EQ(ReadText(data / "inventorydata.txt"), R"({"m_inventories":[{"m_inventoryId":"oil_can","m_extraLife":0}]})");
    EXPECT_NE(ReadText(data / "notesolutiondata.txt").find(R"({"m_id":"music"})"), std::string::npos);

    const auto again = RunGame("--headless --replay " + replays + "kitchen-again.txt" + common);
    EXPECT_EQ(again.status, 0) << again.output;
    EXPECT_EQ(ReadText(data / "e6.txt"), e6);
  }
}

// The parlour played from a save that stands in the kitchen with the parlour key in the bag, on every
// screen shape: the key opens the door and the way through leads in, the games table is played down to
// one peg and its drawer's key taken, and the way back leads to the kitchen; a second run finds the
// door open and the table solved, and leaves the records as they were.
TEST(GameProgram, ParlourReplayOpensTheDoorSolvesTheGamesTableAndWalksBackAndASecondRunFindsItSolved) {
  const std::string replays = std::string(BRACKMERE_ASSETS_DIR) + "/replays/";
  for (const char* size : kScreenSizes) {
    SCOPED_TRACE(size);
    const SavedPlace place("parlour", size);
    const fs::path& data = place.data;
    const std::string& common = place.common;
    const auto run = RunGame("--headless --replay " + replays + "parlour.txt" + common);
    ASSERT_EQ(run.status, 0) << run.output;
    EXPECT_EQ(ReadText(data / "progressdata.txt"), R"({"m_currentScene":"e6"})");
    const std::string e6 = ReadText(data / "e6.txt");
    EXPECT_NE(e6.find(R"({"m_id":"e6_parlour_door","m_hasSolved":true,"tags":["parlour_key"]})"), std::string::npos) << e6;
    const std::string e7 = ReadText(data / "e7.txt");
    for (const char* id : {"peg", "e7_games_reward"}) EXPECT_EQ(SolvedIn(e7, id), 1) << id << "\n" << e7;
    // The key went into the door; the music box key waits in the bag for the music box.
    EXPECT_EQ(ReadText(data / "inventorydata.txt"), R"({"m_inventories":[{"m_inventoryId":"music_box_key","m_extraLife":0}]})");
    const std::string hints = ReadText(data / "hintdata.txt");
    for (const char* passed : {"\"hint20\"", "\"hint24\"", "\"hint25\""})
      EXPECT_EQ(hints.find(passed), std::string::npos) << passed << "\n" << hints;
    EXPECT_NE(ReadText(data / "mapdata.txt").find(R"("e7")"), std::string::npos);

    const auto again = RunGame("--headless --replay " + replays + "parlour-again.txt" + common);
    EXPECT_EQ(again.status, 0) << again.output;
    EXPECT_EQ(ReadText(data / "e6.txt"), e6);
    EXPECT_EQ(ReadText(data / "e7.txt"), e7);
    EXPECT_EQ(ReadText(data / "inventorydata.txt"), R"({"m_inventories":[{"m_inventoryId":"music_box_key","m_extraLife":0}]})");
  }
}

// The hall's coat rack, tile panel and mosaic floor, played on from the save that chapter one leaves
// (made once, the same on every screen): the hats, tiles and stones the seed dealt when the hall was
// first entered, each board solved, the clapper and the compass note taken, and the map showing the
// causeway; a second run finds every board solved and the save as the first left it.
TEST(GameProgram, HallReplaySolvesItsThreeBoardsFromTheEndOfChapterOneAndASecondRunFindsThemSolved) {
  TempDir dir;
  const std::string replays = std::string(BRACKMERE_ASSETS_DIR) + "/replays/";
  const fs::path chapterOne = dir.path / "chapter-one";
  const auto one = RunGame("--headless --seed 7 --replay " + replays + "chapter.txt --screenshot-dir " +
                           dir.path.string() + " --data-dir " + chapterOne.string());
  ASSERT_EQ(one.status, 0) << one.output;
  for (const char* size : kScreenSizes) {
    SCOPED_TRACE(size);
    const fs::path data = dir.path / (std::string("data-") + size);
    fs::copy(chapterOne, data, fs::copy_options::recursive);
    const std::string common = " --seed 7 --size " + std::string(size) + " --screenshot-dir " + dir.path.string() +
                               " --data-dir " + data.string();
    const auto run = RunGame("--headless --replay " + replays + "hall-boards.txt" + common);
    ASSERT_EQ(run.status, 0) << run.output;

    const std::string e3 = ReadText(data / "e3.txt");
    for (const char* id : kHallCloseUps) EXPECT_EQ(SolvedIn(e3, id), 1) << id << "\n" << e3;
    // The boards keep their pieces as solved.
    for (const char* kept : {R"("coatrack","m_hasSolved":true,"tags":["places:0,1,2,3,4"])",
                             R"("panel","m_hasSolved":true,"tags":["tiles:0,1,2,3,4,5,6,7,8"])",
                             R"("mosaic","m_hasSolved":true,"tags":["tiles:0,1,2,3,4,5,6,7,8"])"})
      EXPECT_NE(e3.find(kept), std::string::npos) << kept << "\n" << e3;
    EXPECT_EQ(ReadText(data / "inventorydata.txt"),
              R"({"m_inventories":[{"m_inventoryId":"shell","m_extraLife":0},{"m_inventoryId":"clapper","m_extraLife":0}]})");
    // The compass card joins the clues on a page of its own.
    EXPECT_EQ(ReadText(data / "notesolutiondata.txt"),
              R"({"m_units":[{"m_id":"code_hall"},{"m_id":"code_lamp"},{"m_id":"compass"}],)"
              R"("m_pageUnits":[{"m_id":"pageNoteSolution0"},{"m_id":"pageNoteSolution1"}]})");
    // The hall's hints are passed; chapter two's, the parlour's and the later places' are left.
    EXPECT_EQ(ReadText(data / "hintdata.txt"),
              HintRecord({Hints(6, 20), Hints(24, kLastHint)}));
    EXPECT_EQ(ReadText(data / "progressdata.txt"), R"({"m_currentScene":"e4"})");

    if (std::string(size) == "1920x1080") {
      const char* records[] = {"e3", "e4", "inventorydata", "notediarydata", "notesolutiondata", "hintdata", "mapdata",
                               "progressdata"};
      std::vector<std::string> before;
      for (const char* r : records) before.push_back(ReadText(data / (std::string(r) + ".txt")));
      const auto again = RunGame("--headless --replay " + replays + "hall-boards-again.txt" + common);
      EXPECT_EQ(again.status, 0) << again.output;
      for (size_t i = 0; i < std::size(records); ++i)
        EXPECT_EQ(ReadText(data / (std::string(records[i]) + ".txt")), before[i]) << records[i];
    }
  }
}

// A save written before the hall had its three boards (chapter one played through on an older
// build, standing in the study) still reaches them: the hall builds each close-up, deals its puzzle,
// and the next save keeps what was there and adds the boards' records, none solved.
TEST(GameProgram, ASaveFromBeforeTheHallsBoardsOpensEachOfThem) {
  TempDir dir;
  const fs::path data = dir.path / "data";
  fs::copy(fs::path(BRACKMERE_TEST_FIXTURES) / "saves" / "chapter-one-end", data, fs::copy_options::recursive);
  const std::string before = ReadText(data / "e3.txt");
  const auto run = RunGame("--headless --seed 7 --size 1440x1080 --replay " + std::string(BRACKMERE_ASSETS_DIR) +
                           "/replays/hall-older-save.txt --screenshot-dir " + dir.path.string() + " --data-dir " +
                           data.string());
  ASSERT_EQ(run.status, 0) << run.output;
  const std::string e3 = ReadText(data / "e3.txt");
  // What the old save held comes first, as it was (but for the hall's two new pictures' records).
  const std::string hall = R"({"m_id":"e3_workshop_door","m_hasSolved":false,"tags":[]})";
  ASSERT_NE(before.find(hall), std::string::npos);
  const std::string kept = before.substr(0, before.find(hall) + hall.size());
  EXPECT_EQ(e3.compare(0, kept.size(), kept), 0) << e3;
  for (const char* id : kHallCloseUps) EXPECT_EQ(SolvedIn(e3, id), 0) << id << "\n" << e3;
  for (const char* dealt : {R"("coatrack","m_hasSolved":false,"tags":["places:)", R"("panel","m_hasSolved":false,"tags":["tiles:)",
                            R"("mosaic","m_hasSolved":false,"tags":["tiles:)"})
    EXPECT_NE(e3.find(dealt), std::string::npos) << dealt << "\n" << e3;
  EXPECT_NE(run.output.find("has no entity 'e3_coat_rack'; it is added as authored"), std::string::npos) << run.output;
}

// The watch room played from a save that stands in it with the compass note, on every screen shape:
// the chart table's drawer stays shut until the star chart is drawn, the marble is rolled into the
// harbour three times and the telescope's cap taken; a second run finds both close-ups solved, leaves
// the place's record as it was, and takes the way back across the causeway to the garden.
TEST(GameProgram, WatchRoomReplayDrawsTheStarChartRollsTheChartTableAndASecondRunFindsThemSolved) {
  const std::string replays = std::string(BRACKMERE_ASSETS_DIR) + "/replays/";
  const std::string bag =
      R"({"m_inventories":[{"m_inventoryId":"fuse","m_extraLife":0},{"m_inventoryId":"lantern_coil","m_extraLife":0},)"
      R"({"m_inventoryId":"cog","m_extraLife":0},{"m_inventoryId":"oil_can","m_extraLife":0},)"
      R"({"m_inventoryId":"telescope_cap","m_extraLife":0}]})";
  for (const char* size : kScreenSizes) {
    SCOPED_TRACE(size);
    const SavedPlace place("watch", size);
    const fs::path& data = place.data;
    const std::string& common = place.common;
    const auto run = RunGame("--headless --replay " + replays + "watch.txt" + common);
    ASSERT_EQ(run.status, 0) << run.output;
    EXPECT_EQ(ReadText(data / "progressdata.txt"), R"({"m_currentScene":"e8"})");
    const std::string e8 = ReadText(data / "e8.txt");
    for (const char* id : {"starchart", "e8_chart_drawer", "charttable", "e8_chart_reward"})
      EXPECT_EQ(SolvedIn(e8, id), 1) << id << "\n" << e8;
    // The lift waits for the signal panel and the winch.
    EXPECT_EQ(SolvedIn(e8, "e8_lift"), 0) << e8;
    EXPECT_EQ(ReadText(data / "inventorydata.txt"), bag);
    // The close-ups' hints are passed; the place's own waits for the lift.
    EXPECT_EQ(ReadText(data / "hintdata.txt").rfind(R"({"m_hintId":["hint26"],)", 0), 0u) << ReadText(data / "hintdata.txt");
    EXPECT_NE(ReadText(data / "mapdata.txt").find(R"("e8")"), std::string::npos);

    const auto again = RunGame("--headless --replay " + replays + "watch-again.txt" + common);
    EXPECT_EQ(again.status, 0) << again.output;
    EXPECT_EQ(ReadText(data / "e8.txt"), e8);
    EXPECT_EQ(ReadText(data / "inventorydata.txt"), bag);
    EXPECT_EQ(ReadText(data / "progressdata.txt"), R"({"m_currentScene":"e2"})");
  }
}

// The lamp room played from a save that stands in it with the lantern coil in the bag, on every screen
// shape: its objects answer with their lines, the coil is refused by the lantern (kept in the bag), the
// prism rails are set after a tap that moves nothing, and the room shows the prisms set; a second run
// finds the rails solved and leaves the records as they were. With the matches in the bag in place of
// the coil, the lantern refuses them with its own line.
TEST(GameProgram, LampRoomReplaySetsThePrismRailsAndASecondRunFindsThemSet) {
  const std::string replays = std::string(BRACKMERE_ASSETS_DIR) + "/replays/";
  for (const char* size : kScreenSizes) {
    SCOPED_TRACE(size);
    const SavedPlace place("lamp-room", size);
    const fs::path& data = place.data;
    const std::string& common = place.common;
    const auto run = RunGame("--headless --replay " + replays + "lamproom.txt" + common);
    ASSERT_EQ(run.status, 0) << run.output;
    EXPECT_EQ(ReadText(data / "progressdata.txt"), R"({"m_currentScene":"e10"})");
    const std::string e10 = ReadText(data / "e10.txt");
    for (const char* id : {"prisms", "e10_prisms_set"}) EXPECT_EQ(SolvedIn(e10, id), 1) << id << "\n" << e10;
    EXPECT_NE(e10.find(R"({"m_id":"e10_lantern","m_hasSolved":false,"tags":[]})"), std::string::npos) << e10;
    const std::string bag = R"({"m_inventories":[{"m_inventoryId":"lantern_coil","m_extraLife":0}]})";
    EXPECT_EQ(ReadText(data / "inventorydata.txt"), bag);
    // The rails' hint is passed; the lantern's stays until it is lit.
    EXPECT_EQ(ReadText(data / "hintdata.txt"), R"({"m_hintId":["hint31"],"m_lastHintUsed":""})");
    EXPECT_NE(ReadText(data / "mapdata.txt").find(R"("e10")"), std::string::npos);

    const auto again = RunGame("--headless --replay " + replays + "lamproom-again.txt" + common);
    EXPECT_EQ(again.status, 0) << again.output;
    EXPECT_EQ(ReadText(data / "e10.txt"), e10);
    EXPECT_EQ(ReadText(data / "inventorydata.txt"), bag);

    const std::string matches = R"({"m_inventories":[{"m_inventoryId":"matches","m_extraLife":0}]})";
    WriteFile(data / "inventorydata.txt", matches);
    const auto struck = RunGame("--headless --replay " + replays + "lamproom-matches.txt" + common);
    EXPECT_EQ(struck.status, 0) << struck.output;
    EXPECT_EQ(ReadText(data / "inventorydata.txt"), matches);
    EXPECT_EQ(ReadText(data / "e10.txt"), e10);
  }
}

// The clock room played from a save that stands in it, on every screen shape: the objects still to
// be played answer with a line, the ring of six clock figures is brought into the day's order after a
// wrong swap, and the safe's door shows below the clock; a second run finds the ring solved and the
// door there, and leaves the record as it was.
TEST(GameProgram, ClockRoomReplaySolvesTheClockFiguresAndShowsTheSafeAndASecondRunFindsItSolved) {
  const std::string replays = std::string(BRACKMERE_ASSETS_DIR) + "/replays/";
  for (const char* size : kScreenSizes) {
    SCOPED_TRACE(size);
    const SavedPlace place("clock", size);
    const fs::path& data = place.data;
    const std::string& common = place.common;
    const auto run = RunGame("--headless --replay " + replays + "clock.txt" + common);
    ASSERT_EQ(run.status, 0) << run.output;
    EXPECT_EQ(ReadText(data / "progressdata.txt"), R"({"m_currentScene":"e9"})");
    const std::string e9 = ReadText(data / "e9.txt");
    for (const char* id : {"figures", "e9_safe_door"}) EXPECT_EQ(SolvedIn(e9, id), 1) << id << "\n" << e9;
    // The walkway waits for the clockwork.
    EXPECT_EQ(SolvedIn(e9, "e9_walkway"), 0) << e9;
    EXPECT_NE(e9.find(R"("tags":["places:4,2,0,3,1,5"])"), std::string::npos) << e9;
    // The figures' hint has passed; the room's waits for the clockwork.
    EXPECT_EQ(ReadText(data / "hintdata.txt"), R"({"m_hintId":["hint29"],"m_lastHintUsed":""})");
    EXPECT_NE(ReadText(data / "mapdata.txt").find(R"("e9")"), std::string::npos);

    const auto again = RunGame("--headless --replay " + replays + "clock-again.txt" + common);
    EXPECT_EQ(again.status, 0) << again.output;
    EXPECT_EQ(ReadText(data / "e9.txt"), e9);
  }
}

// The garden played from a save that stands in it after chapter one, on every screen shape: the sea
// gate answers with a line, the fountain's shells are brought into their basins after two taps that
// move nothing, and the channel before the sea gate drains; the layout is kept with the solved
// record, and a second run finds the channel drained and the shells in their basins, and leaves the
// records as they were.
TEST(GameProgram, GardenReplaySolvesTheFountainAndDrainsTheChannelAndASecondRunFindsItSolved) {
  const std::string replays = std::string(BRACKMERE_ASSETS_DIR) + "/replays/";
  for (const char* size : kScreenSizes) {
    SCOPED_TRACE(size);
    const SavedPlace place("garden", size);
    const fs::path& data = place.data;
    const std::string& common = place.common;
    const std::string hints = ReadText(data / "hintdata.txt");
    const auto run = RunGame("--headless --replay " + replays + "garden-fountain.txt" + common);
    ASSERT_EQ(run.status, 0) << run.output;
    EXPECT_EQ(ReadText(data / "progressdata.txt"), R"({"m_currentScene":"e2"})");
    const std::string e2 = ReadText(data / "e2.txt");
    for (const char* id : {"fountain", "e2_channel", "e2_gem", "e2_page", "tictactoe", "e2_planter_gem"})
      EXPECT_EQ(SolvedIn(e2, id), 1) << id << "\n" << e2;
    EXPECT_NE(e2.find(R"("m_id":"fountain","m_hasSolved":true,"tags":["circles:)"), std::string::npos) << e2;
    EXPECT_EQ(ReadText(data / "inventorydata.txt"), R"({"m_inventories":[{"m_inventoryId":"shell","m_extraLife":0}]})");
    EXPECT_EQ(ReadText(data / "hintdata.txt"), hints);

    const auto again = RunGame("--headless --replay " + replays + "garden-fountain-again.txt" + common);
    EXPECT_EQ(again.status, 0) << again.output;
    EXPECT_EQ(ReadText(data / "e2.txt"), e2);
  }
}

// The tower clock played from a save that stands in the clock room holding the tide table's hour, on
// every screen shape: let go at the wrong hour it stays unset, let go at five it is set, the weights
// drop in the room and the hands are kept at five; a second run finds it set and leaves the record
// as it was.
TEST(GameProgram, TowerClockReplaySetsTheClockToTheTideAndASecondRunFindsItSet) {
  const std::string replays = std::string(BRACKMERE_ASSETS_DIR) + "/replays/";
  for (const char* size : kScreenSizes) {
    SCOPED_TRACE(size);
    const SavedPlace place("clock-tide", size);
    const fs::path& data = place.data;
    const std::string& common = place.common;
    const auto run = RunGame("--headless --replay " + replays + "clock-tide.txt" + common);
    ASSERT_EQ(run.status, 0) << run.output;
    const std::string e9 = ReadText(data / "e9.txt");
    for (const char* id : {"towerclock", "e9_clock_weights"}) EXPECT_EQ(SolvedIn(e9, id), 1) << id << "\n" << e9;
    EXPECT_NE(e9.find(R"("towerclock","m_hasSolved":true,"tags":["hands:2100,0"])"), std::string::npos) << e9;
    // Nothing else in the room was played.
    for (const char* id : {"figures", "e9_safe_door", "e9_walkway"}) EXPECT_EQ(SolvedIn(e9, id), 0) << id << "\n" << e9;
    EXPECT_EQ(ReadText(data / "notesolutiondata.txt"), R"({"m_units":[{"m_id":"tide_times"}],"m_pageUnits":[]})");

    const auto again = RunGame("--headless --replay " + replays + "clock-tide-again.txt" + common);
    EXPECT_EQ(again.status, 0) << again.output;
    EXPECT_EQ(ReadText(data / "e9.txt"), e9);
  }
}

// The yard's mailbox and the clock room's telephone, each played from a save that stands in its
// place, on every screen shape: the mailbox's knob is turned to the house number painted on the
// gatepost (after a wrong digit and a slip) and gives the postcard of the flags, which the diary
// keeps; the telephone is dialled with the same number after a wrong digit. A second run finds each
// solved and leaves its place's record as it was.
TEST(GameProgram, TheHouseNumberOpensTheYardsMailboxAndRingsTheHouseFromTheClockRoom) {
  const std::string replays = std::string(BRACKMERE_ASSETS_DIR) + "/replays/";
  for (const char* size : kScreenSizes) {
    SCOPED_TRACE(size);
    {
      const SavedPlace place("yard-mailbox", size);
      const auto run = RunGame("--headless --replay " + replays + "yard-mailbox.txt" + place.common);
      ASSERT_EQ(run.status, 0) << run.output;
      EXPECT_EQ(ReadText(place.data / "progressdata.txt"), R"({"m_currentScene":"e1"})");
      const std::string e1 = ReadText(place.data / "e1.txt");
      for (const char* id : {"mailbox", "e1_mailbox_postcard"}) EXPECT_EQ(SolvedIn(e1, id), 1) << id << "\n" << e1;
      EXPECT_EQ(SolvedIn(e1, "e1_gate"), 0) << e1;
      EXPECT_NE(ReadText(place.data / "notesolutiondata.txt").find(R"({"m_id":"code_flags"})"), std::string::npos);
      const auto again = RunGame("--headless --replay " + replays + "yard-mailbox-again.txt" + place.common);
      EXPECT_EQ(again.status, 0) << again.output;
      EXPECT_EQ(ReadText(place.data / "e1.txt"), e1);
    }
    {
      const SavedPlace place("clock", size);
      const auto run = RunGame("--headless --replay " + replays + "clock-telephone.txt" + place.common);
      ASSERT_EQ(run.status, 0) << run.output;
      const std::string e9 = ReadText(place.data / "e9.txt");
      EXPECT_EQ(SolvedIn(e9, "telephone"), 1) << e9;
      EXPECT_EQ(SolvedIn(e9, "figures"), 0) << e9;
      const auto again = RunGame("--headless --replay " + replays + "clock-telephone-again.txt" + place.common);
      EXPECT_EQ(again.status, 0) << again.output;
      EXPECT_EQ(ReadText(place.data / "e9.txt"), e9);
    }
  }
}

// The clock room's safe played from a save that stands in the room with the clock figures solved and
// the card with the dials' notches in the diary, on every screen shape: the door opens the safe's
// close-up, the dials are set after a wrong turn, the little door opens and the lantern bulb goes
// into the bag; a second run finds the safe open and empty, and leaves the records as they were.
TEST(GameProgram, ClockSafeReplayOpensTheSafeAndTakesTheBulbAndASecondRunFindsItOpen) {
  const std::string replays = std::string(BRACKMERE_ASSETS_DIR) + "/replays/";
  for (const char* size : kScreenSizes) {
    SCOPED_TRACE(size);
    const SavedPlace place("clock-safe", size);
    const fs::path& data = place.data;
    const std::string& common = place.common;
    const auto run = RunGame("--headless --replay " + replays + "clock-safe.txt" + common);
    ASSERT_EQ(run.status, 0) << run.output;
    const std::string e9 = ReadText(data / "e9.txt");
    for (const char* id : {"safe", "e9_safe_bulb", "figures"}) EXPECT_EQ(SolvedIn(e9, id), 1) << id << "\n" << e9;
    // The dials on their notches: 135, 270, 45, 315 and 90 degrees.
    EXPECT_NE(e9.find(R"({"m_id":"safe","m_hasSolved":true,"tags":["dials:3,6,1,7,2"]})"), std::string::npos) << e9;
    const std::string bag = ReadText(data / "inventorydata.txt");
    EXPECT_NE(bag.find(R"({"m_inventoryId":"lantern_bulb","m_extraLife":0})"), std::string::npos) << bag;
    // The safe's hint has passed; the room's waits for the clockwork.
    EXPECT_EQ(ReadText(data / "hintdata.txt"), R"({"m_hintId":["hint29"],"m_lastHintUsed":""})");

    const auto again = RunGame("--headless --replay " + replays + "clock-safe-again.txt" + common);
    EXPECT_EQ(again.status, 0) << again.output;
    EXPECT_EQ(ReadText(data / "e9.txt"), e9);
    EXPECT_EQ(ReadText(data / "inventorydata.txt"), bag);
  }
}

// The watch room's orrery played from the save that stands in the room, on every screen shape: after
// a detour of the sun's ring and a tap refused while a ring turns, every planet is turned onto the
// orbit of its colour, and the room shows them there; the record keeps where each planet stands. A
// second run finds the orrery solved and leaves the record as it was.
TEST(GameProgram, WatchRoomReplayTurnsTheOrreryAndASecondRunFindsItSolved) {
  const std::string replays = std::string(BRACKMERE_ASSETS_DIR) + "/replays/";
  for (const char* size : kScreenSizes) {
    SCOPED_TRACE(size);
    const SavedPlace place("watch", size);
    const fs::path& data = place.data;
    const std::string& common = place.common;
    const auto run = RunGame("--headless --replay " + replays + "watch-orrery.txt" + common);
    ASSERT_EQ(run.status, 0) << run.output;
    EXPECT_EQ(ReadText(data / "progressdata.txt"), R"({"m_currentScene":"e8"})");
    const std::string e8 = ReadText(data / "e8.txt");
    for (const char* id : {"orrery", "e8_orrery_set"}) EXPECT_EQ(SolvedIn(e8, id), 1) << id << "\n" << e8;
    // Red 0, 1, 5 on the red orbit, blue 3, 4, 8 on the blue, green 2, 6, 7 on the green.
    EXPECT_NE(e8.find(R"({"m_id":"orrery","m_hasSolved":true,"tags":["chain:5,0,1,8,3,4,2,6,7"]})"), std::string::npos)
        << e8;
    EXPECT_EQ(SolvedIn(e8, "starchart"), 0) << e8;

    const auto again = RunGame("--headless --replay " + replays + "watch-orrery-again.txt" + common);
    EXPECT_EQ(again.status, 0) << again.output;
    EXPECT_EQ(ReadText(data / "e8.txt"), e8);
  }
}

// The weather gauges played from a save that stands in the watch room with the coin in the bag, on
// every screen shape: an empty hand on the slot leaves the glass shut, the coin opens it and is
// used up, the barometer, oil gauge and handle are set to their marks after a wrong setting, and
// the room shows the tide drum turned; a second run finds them set and leaves the records as they were.
TEST(GameProgram, WatchRoomGaugesReplayOpensTheGlassWithTheCoinSetsTheGaugesAndASecondRunFindsThemSet) {
  const std::string replays = std::string(BRACKMERE_ASSETS_DIR) + "/replays/";
  const std::string bag =
      R"({"m_inventories":[{"m_inventoryId":"fuse","m_extraLife":0},{"m_inventoryId":"lantern_coil","m_extraLife":0},)"
      R"({"m_inventoryId":"cog","m_extraLife":0},{"m_inventoryId":"oil_can","m_extraLife":0}]})";
  for (const char* size : kScreenSizes) {
    SCOPED_TRACE(size);
    const SavedPlace place("watch-coin", size);
    const fs::path& data = place.data;
    const std::string& common = place.common;
    const auto run = RunGame("--headless --replay " + replays + "watch-gauges.txt" + common);
    ASSERT_EQ(run.status, 0) << run.output;
    const std::string e8 = ReadText(data / "e8.txt");
    for (const char* id : {"e8_gauges_slot", "gauges", "e8_tidedrum"}) EXPECT_EQ(SolvedIn(e8, id), 1) << id << "\n" << e8;
    EXPECT_NE(e8.find(R"({"m_id":"e8_gauges_slot","m_hasSolved":true,"tags":["coin"]})"), std::string::npos) << e8;
    for (const char* id : {"starchart", "charttable", "e8_lift"}) EXPECT_EQ(SolvedIn(e8, id), 0) << id << "\n" << e8;
    EXPECT_EQ(ReadText(data / "inventorydata.txt"), bag);

    const auto again = RunGame("--headless --replay " + replays + "watch-gauges-again.txt" + common);
    EXPECT_EQ(again.status, 0) << again.output;
    EXPECT_EQ(ReadText(data / "e8.txt"), e8);
    EXPECT_EQ(ReadText(data / "inventorydata.txt"), bag);
    EXPECT_EQ(ReadText(data / "progressdata.txt"), R"({"m_currentScene":"e8"})");
  }
}

// The telescope played from a save that stands in the watch room with the chart table solved and the
// cap in the bag, on every screen shape: the cap is refused with nothing in hand and then fitted, the
// rings are turned until each has stood right (a tap while they turn refused) and the view shows the
// keeper on the ship; the cap leaves the bag, and a second run finds the telescope solved and leaves
// the place's record as it was.
TEST(GameProgram, WatchRoomTelescopeReplayFitsTheCapTurnsTheRingsAndASecondRunFindsItSolved) {
  const std::string replays = std::string(BRACKMERE_ASSETS_DIR) + "/replays/";
  const std::string bag =
      R"({"m_inventories":[{"m_inventoryId":"fuse","m_extraLife":0},{"m_inventoryId":"lantern_coil","m_extraLife":0},)"
      R"({"m_inventoryId":"cog","m_extraLife":0},{"m_inventoryId":"oil_can","m_extraLife":0}]})";
  for (const char* size : kScreenSizes) {
    SCOPED_TRACE(size);
    const SavedPlace place("watch-cap", size);
    const fs::path& data = place.data;
    const std::string& common = place.common;
    const auto run = RunGame("--headless --replay " + replays + "watch-telescope.txt" + common);
    ASSERT_EQ(run.status, 0) << run.output;
    const std::string e8 = ReadText(data / "e8.txt");
    for (const char* id : {"e8_telescope_cap", "telescope", "charttable", "starchart"})
      EXPECT_EQ(SolvedIn(e8, id), 1) << id << "\n" << e8;
    EXPECT_EQ(SolvedIn(e8, "e8_lift"), 0) << e8;
    EXPECT_EQ(ReadText(data / "inventorydata.txt"), bag);
    EXPECT_EQ(ReadText(data / "progressdata.txt"), R"({"m_currentScene":"e8"})");

    const auto again = RunGame("--headless --replay " + replays + "watch-telescope-again.txt" + common);
    EXPECT_EQ(again.status, 0) << again.output;
    EXPECT_EQ(ReadText(data / "e8.txt"), e8);
    EXPECT_EQ(ReadText(data / "inventorydata.txt"), bag);
  }
}

// The gearbox played from a save that stands in the clock room with the oil can in the bag, on every
// screen shape: dry, its button shows nothing and the filler refuses an empty hand; oiled, each of
// the three stages is watched on the knob and repeated (the first after a wrong gear), the room
// shows the clockwork turning and the walkway waits no longer, so its hint passes. The oil can is
// used up; a second run finds the gearbox solved and leaves the records as they were.
TEST(GameProgram, ClockRoomGearboxReplayOilsTheGearboxRepeatsItsStagesAndASecondRunFindsItRunning) {
  const std::string replays = std::string(BRACKMERE_ASSETS_DIR) + "/replays/";
  const std::string bag =
      R"({"m_inventories":[{"m_inventoryId":"cog","m_extraLife":0},{"m_inventoryId":"lantern_coil","m_extraLife":0},)"
      R"({"m_inventoryId":"clapper","m_extraLife":0}]})";
  for (const char* size : kScreenSizes) {
    SCOPED_TRACE(size);
    const SavedPlace place("clock-oil", size);
    const fs::path& data = place.data;
    const std::string& common = place.common;
    const auto run = RunGame("--headless --replay " + replays + "clock-gearbox.txt" + common);
    ASSERT_EQ(run.status, 0) << run.output;
    const std::string e9 = ReadText(data / "e9.txt");
    for (const char* id : {"gearbox", "e9_gearbox_oil", "e9_clockwork", "e9_walkway"})
      EXPECT_EQ(SolvedIn(e9, id), 1) << id << "\n" << e9;
    EXPECT_NE(e9.find(R"({"m_id":"e9_gearbox_oil","m_hasSolved":true,"tags":["oil_can"]})"), std::string::npos) << e9;
    for (const char* id : {"figures", "e9_safe_door", "e9_clock_weights"}) EXPECT_EQ(SolvedIn(e9, id), 0) << id << "\n" << e9;
    EXPECT_EQ(ReadText(data / "inventorydata.txt"), bag);
    EXPECT_EQ(ReadText(data / "hintdata.txt"), R"({"m_hintId":["hint30"],"m_lastHintUsed":""})");
    EXPECT_EQ(ReadText(data / "progressdata.txt"), R"({"m_currentScene":"e9"})");

    const auto again = RunGame("--headless --replay " + replays + "clock-gearbox-again.txt" + common);
    EXPECT_EQ(again.status, 0) << again.output;
    EXPECT_EQ(ReadText(data / "e9.txt"), e9);
    EXPECT_EQ(ReadText(data / "inventorydata.txt"), bag);
  }
}

// The lift's winch played from a save that stands in the watch room with the crank in the bag, on
// every screen shape: without the crank a gear does not take the knob and the socket refuses an
// empty hand; with it fitted, the gears are shifted in the plate's order after a wrong one that puts
// the lamps out. The crank stays in the winch, the lift still waits for the signal panel, and a
// second run finds the winch in gear and leaves the records as they were.
TEST(GameProgram, WatchRoomWinchReplayFitsTheCrankShiftsThePlatesOrderAndASecondRunFindsItInGear) {
  const std::string replays = std::string(BRACKMERE_ASSETS_DIR) + "/replays/";
  const std::string bag =
      R"({"m_inventories":[{"m_inventoryId":"fuse","m_extraLife":0},{"m_inventoryId":"lantern_coil","m_extraLife":0},)"
      R"({"m_inventoryId":"cog","m_extraLife":0},{"m_inventoryId":"oil_can","m_extraLife":0}]})";
  for (const char* size : kScreenSizes) {
    SCOPED_TRACE(size);
    const SavedPlace place("watch-crank", size);
    const fs::path& data = place.data;
    const std::string& common = place.common;
    const auto run = RunGame("--headless --replay " + replays + "watch-winch.txt" + common);
    ASSERT_EQ(run.status, 0) << run.output;
    const std::string e8 = ReadText(data / "e8.txt");
    for (const char* id : {"winch", "e8_winch_crank"}) EXPECT_EQ(SolvedIn(e8, id), 1) << id << "\n" << e8;
    EXPECT_NE(e8.find(R"({"m_id":"e8_winch_crank","m_hasSolved":true,"tags":["crank"]})"), std::string::npos) << e8;
    for (const char* id : {"e8_lift", "starchart", "charttable"}) EXPECT_EQ(SolvedIn(e8, id), 0) << id << "\n" << e8;
    EXPECT_EQ(ReadText(data / "inventorydata.txt"), bag);
    EXPECT_EQ(ReadText(data / "progressdata.txt"), R"({"m_currentScene":"e8"})");

    const auto again = RunGame("--headless --replay " + replays + "watch-winch-again.txt" + common);
    EXPECT_EQ(again.status, 0) << again.output;
    EXPECT_EQ(ReadText(data / "e8.txt"), e8);
    EXPECT_EQ(ReadText(data / "inventorydata.txt"), bag);
  }
}

// Every workshop replay (one per puzzle of the developer's room, assets/replays/ws-*.txt, but for
// those that play on after another) on a fresh save, on a 16:9, a 4:3 and a 21:9 screen.
std::vector<std::string> WorkshopReplays() {
  std::vector<std::string> names;
  std::error_code ec;
  for (const auto& entry : fs::directory_iterator(std::string(BRACKMERE_ASSETS_DIR) + "/replays", ec)) {
    const std::string name = entry.path().filename().string();
    const std::string stem = entry.path().stem().string();
    // A replay ending in "-again" plays on what an earlier one left; its own test runs it after that.
    const bool again = stem.size() > 6 && stem.compare(stem.size() - 6, 6, "-again") == 0;
    if (name.rfind("ws-", 0) == 0 && entry.path().extension() == ".txt" && !again) names.push_back(stem);
  }
  std::sort(names.begin(), names.end());
  return names;
}

class WorkshopPuzzleReplay : public ::testing::TestWithParam<std::string> {};
GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(WorkshopPuzzleReplay);

// Where ws-NAME-again.txt exists it plays next on the same folder (a second visit finds the puzzle
// solved), and the save stays as the first run left it.
TEST_P(WorkshopPuzzleReplay, SolvesItsPuzzleOnEveryScreenShape) {
  const std::string replays = std::string(BRACKMERE_ASSETS_DIR) + "/replays/";
  const bool again = fs::exists(replays + GetParam() + "-again.txt");
  for (const char* size : kScreenSizes) {
    SCOPED_TRACE(size);
    TempDir dir;
    const std::string common = " --seed 7 --size " + std::string(size) + " --screenshot-dir " + dir.path.string() +
                               " --data-dir " + (dir.path / "data").string();
    const auto first = RunGame("--headless --workshop --replay " + replays + GetParam() + ".txt" + common);
    ASSERT_EQ(first.status, 0) << first.output;
    if (!again) continue;
    const std::string saved = ReadText(dir.path / "data" / "workshop.txt");
    const auto second = RunGame("--headless --workshop --replay " + replays + GetParam() + "-again.txt" + common);
    EXPECT_EQ(second.status, 0) << second.output;
    EXPECT_EQ(ReadText(dir.path / "data" / "workshop.txt"), saved);
  }
}

INSTANTIATE_TEST_SUITE_P(Replays, WorkshopPuzzleReplay, ::testing::ValuesIn(WorkshopReplays()),
                         [](const ::testing::TestParamInfo<std::string>& info) {
                           std::string name = info.param.substr(3);
                           for (char& c : name)
                             if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
                           return name;
                         });

TEST(GameProgram, AReplayWithoutAScreenshotFolderWritesItsScreenshotsIntoTheWorkingFolder) {
  TempDir dir;
  fs::create_directories(dir.path / "replays");
  fs::create_directories(dir.path / "work");
  WriteFile(dir.path / "replays" / "shot.txt", "frames 1\nscreenshot here.png\n");
  const auto r = RunGame("--headless --replay " + (dir.path / "replays" / "shot.txt").string() + " --data-dir " +
                             (dir.path / "data").string(),
                         dir.path / "work");
  ASSERT_EQ(r.status, 0) << r.output;
  EXPECT_EQ(PngSize(dir.path / "work" / "here.png"), (std::pair{1920, 1080}));
  EXPECT_FALSE(fs::exists(dir.path / "replays" / "here.png"));
}

TEST(GameProgram, ASavedPlaceThatNoLongerExistsOpensTheFirstPlace) {
  TempDir dir;
  const fs::path data = dir.path / "data";
  fs::create_directories(data);
  { std::ofstream(data / "progressdata.txt") << R"({"m_currentScene":"e99"})"; }
  const fs::path script = dir.path / "play.txt";
  { std::ofstream(script) << "tap MenuCanvas/Main/Play\nwait 0.5\ntap MenuCanvas/Name/Panel/Field\ntype Ann\n"
                             "tap MenuCanvas/Name/Panel/Start\nframes 2\nexpect-scene Game\nwait 1.0\n"
                             "expect-active GameCanvas/Places/A/E1Yard\n"; }
  const auto r = RunGame("--headless --replay " + script.string() + " --data-dir " + data.string());
  EXPECT_EQ(r.status, 0) << r.output;
  EXPECT_NE(r.output.find("e99"), std::string::npos) << r.output;
}

TEST(GameProgram, FailedChecksNameTheLineAndEndWithStatusOne) {
  TempDir dir;
  WriteFile(dir.path / "r.txt",
            "expect-scene Menu\n"
            "expect-text MenuCanvas/Main/Title Not the title\n"
            "expect-active MenuCanvas/Nowhere\n"
            "expect-scene Game\n");
  const auto r = RunGame("--headless --replay " + (dir.path / "r.txt").string() + " --data-dir " +
                         (dir.path / "data").string());
  EXPECT_EQ(r.status, 1) << r.output;
  EXPECT_NE(r.output.find("replay line 2: expected text \"Not the title\", found \"Brackmere\""), std::string::npos)
      << r.output;
  EXPECT_NE(r.output.find("replay line 3: expected an object at 'MenuCanvas/Nowhere', found nothing"),
            std::string::npos);
  EXPECT_NE(r.output.find("replay line 4: expected scene \"Game\", found \"Menu\""), std::string::npos);
}

TEST(GameProgram, BadCommandLinesAndScriptsEndWithStatusTwo) {
  TempDir dir;
  WriteFile(dir.path / "bad.txt", "tap\n");
  EXPECT_EQ(RunGame("--bogus").status, 2);
  const auto r = RunGame("--headless --replay " + (dir.path / "bad.txt").string() + " --data-dir " +
                         (dir.path / "data").string());
  EXPECT_EQ(r.status, 2);
  EXPECT_NE(r.output.find("line 1: tap takes one argument"), std::string::npos) << r.output;
}

TEST(GameProgram, HelpListsTheOptions) {
  const auto r = RunGame("--help");
  EXPECT_EQ(r.status, 0);
  EXPECT_NE(r.output.find("--replay FILE"), std::string::npos);
}
