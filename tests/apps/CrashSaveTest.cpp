// The real game killed at random moments while a replay walks it through its places: started again on
// the same data folder, it starts, every file reads, and the saved records are all of one save, the
// very state of some save the uninterrupted run made, never a mix of two.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include <nlohmann/json.hpp>

#include "AssetsDir.h"
#include "engine/platform/SaveJournal.h"
#include "engine/platform/Storage.h"

namespace fs = std::filesystem;

namespace {

using Clock = std::chrono::steady_clock;
using Files = std::map<std::string, std::string>;

constexpr int kShards = 10;
constexpr int kKillsPerShard = 5;  // 50 runs in all

std::string ReadAll(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

struct Folder {
  fs::path path;
  explicit Folder(const std::string& what) {
    path = fs::temp_directory_path() / ("brackmere-crash-" + std::to_string(::getpid()) + "-" + what);
    fs::remove_all(path);
    fs::create_directories(path);
  }
  ~Folder() {
    std::error_code ignored;
    fs::remove_all(path, ignored);
  }
};

// The replay the game is killed in: the whole chapter, from the title through every place, without
// its screenshots, which only slow it down.
fs::path WriteReplayWithoutScreenshots(const fs::path& folder) {
  std::istringstream in(ReadAll(AssetsDir() / "replays" / "chapter.txt"));
  std::ofstream out(folder / "moves.txt");
  for (std::string line; std::getline(in, line);)
    if (line.rfind("screenshot", 0) != 0) out << line << "\n";
  return folder / "moves.txt";
}

std::vector<std::string> GameArgs(const fs::path& replay, const fs::path& data) {
  return {BRACKMERE_BINARY, "--headless", "--seed", "7", "--replay", replay.string(), "--data-dir", data.string()};
}

pid_t Start(std::vector<std::string> args, const fs::path& output) {
  const pid_t pid = ::fork();
  if (pid == 0) {
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    if (std::FILE* out = std::freopen(output.c_str(), "w", stdout)) ::dup2(::fileno(out), 2);
    ::execv(argv[0], argv.data());
    ::_exit(127);
  }
  return pid;
}

// Exit status, or -1 when the program did not end by itself.
int Wait(pid_t pid) {
  int status = 0;
  if (::waitpid(pid, &status, 0) != pid) return -1;
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

int RunProgram(const std::vector<std::string>& args, const fs::path& output) { return Wait(Start(args, output)); }

// The saved records in the data folder: everything but the log.
Files RecordsIn(const fs::path& data) {
  Files files;
  for (const auto& entry : fs::directory_iterator(data)) {
    const std::string name = entry.path().filename().string();
    if (entry.is_regular_file() && name != "brackmere.log") files[name] = ReadAll(entry.path());
  }
  return files;
}

struct Reference {
  std::map<Files, int> saves;  // the whole state after each save the run made, and its number
  double seconds = 0;
};

// The run without a kill, with every save it makes recorded.
Reference RunUninterrupted(const fs::path& replay, const fs::path& work) {
  Reference reference;
  std::vector<std::string> args = GameArgs(replay, work / "data");
  args.insert(args.end(), {"--record-saves", (work / "record").string()});
  const auto start = Clock::now();
  EXPECT_EQ(RunProgram(args, work / "reference.out"), 0) << ReadAll(work / "reference.out");
  reference.seconds = std::chrono::duration<double>(Clock::now() - start).count();
  for (const auto& entry : fs::directory_iterator(work / "record")) {
    const auto files = Engine::SaveJournal::Decode(ReadAll(entry.path()));
    EXPECT_TRUE(files) << entry.path();
    const int number = std::stoi(entry.path().stem().string().substr(5));  // save-NNNNN
    if (files) reference.saves.emplace(Files(files->begin(), files->end()), number);
  }
  return reference;
}

// The room view of a place: the first entity of its authored record.
std::string RoomOf(const std::string& placeId) {
  const std::string text = ReadAll(AssetsDir() / "scenedata" / (placeId + ".txt"));
  const nlohmann::json place = nlohmann::json::parse(text, nullptr, false);
  if (place.is_discarded() || place["m_puzzleEntitiesData"].empty()) return "";
  return place["m_puzzleEntitiesData"][0].value("m_prefabName", "");
}

class CrashSave : public ::testing::TestWithParam<int> {};

}  // namespace

TEST_P(CrashSave, AKilledGameStartsAgainOnWholeRecordsOfOneSaveAndContinuesThere) {
  Folder work("shard" + std::to_string(GetParam()));
  const fs::path replay = WriteReplayWithoutScreenshots(work.path);
  const Reference reference = RunUninterrupted(replay, work.path);
  ASSERT_GE(reference.saves.size(), 5u);
  // The moves between places are what saves: the last state must be among the recorded ones.
  ASSERT_TRUE(reference.saves.count(RecordsIn(work.path / "data")));

  std::mt19937 random(1000 + GetParam());
  std::uniform_real_distribution<double> moment(0.0, reference.seconds);
  std::string landed;  // which save each restart found, and whether it finished a cut one
  for (int kill = 0; kill < kKillsPerShard; ++kill) {
    double at = moment(random);
    SCOPED_TRACE("kill " + std::to_string(kill) + " of a run of " + std::to_string(reference.seconds) + " s");
    const fs::path data = work.path / ("data" + std::to_string(kill));
    // A busy machine can run the game faster or slower than the first run did: a game that ended
    // before its moment is run again on a fresh folder with an earlier one.
    bool killed = false;
    for (int attempt = 0; attempt < 6 && !killed; ++attempt, at /= 2) {
      fs::remove_all(data);
      const pid_t game = Start(GameArgs(replay, data), work.path / "killed.out");
      std::this_thread::sleep_for(std::chrono::duration<double>(at));
      ::kill(game, SIGKILL);
      killed = Wait(game) == -1;
    }
    ASSERT_TRUE(killed) << "the game always ended before it could be killed";

    // Started again, the game runs its title screen as usual.
    ASSERT_EQ(RunProgram({BRACKMERE_BINARY, "--headless", "--frames", "3", "--data-dir", data.string()}, work.path / "again.out"), 0)
        << ReadAll(work.path / "again.out");
    const std::string log = ReadAll(data / "brackmere.log");
    EXPECT_EQ(log.find("[error]"), std::string::npos) << log;
    const Files records = RecordsIn(data);
    for (const auto& [name, text] : records)
      EXPECT_FALSE(nlohmann::json::parse(text, nullptr, false).is_discarded()) << name << ": " << text;
    EXPECT_FALSE(records.count(Engine::Storage::kJournalName)) << "the journal was finished";
    EXPECT_TRUE(reference.saves.count(records)) << "the records are no save the game made";
    if (reference.saves.count(records)) landed += " " + std::to_string(reference.saves.at(records));
    if (log.find("finished a save that was cut short") != std::string::npos) landed += "(journal)";

    // A game under way continues in the place it was saved in.
    const nlohmann::json name = nlohmann::json::parse(records.count("charname.txt") ? records.at("charname.txt") : "{}",
                                                      nullptr, false);
    const nlohmann::json progress = nlohmann::json::parse(
        records.count("progressdata.txt") ? records.at("progressdata.txt") : "{}", nullptr, false);
    if (name.value("m_currentName", "").empty()) continue;
    const std::string place = progress.value("m_currentScene", "");
    const std::string room = RoomOf(place.empty() ? "e1" : place);
    ASSERT_FALSE(room.empty()) << place;
    std::ofstream(work.path / "resume.txt") << "expect-scene Menu\ntap MenuCanvas/Main/Continue\nframes 2\n"
                                               "expect-scene Game\nwait 1.0\nexpect-active GameCanvas/Places/A/"
                                            << room << "\n";
    EXPECT_EQ(RunProgram({BRACKMERE_BINARY, "--headless", "--replay", (work.path / "resume.txt").string(), "--data-dir",
                   data.string()},
                  work.path / "resume.out"),
              0)
        << ReadAll(work.path / "resume.out");
  }
  std::printf("restarts found saves%s of %zu\n", landed.c_str(), reference.saves.size());
}

INSTANTIATE_TEST_SUITE_P(FiftyKills, CrashSave, ::testing::Range(0, kShards));
