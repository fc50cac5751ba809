// The whole start-up of the game over a hostile data folder: every record, the save journal, kept
// copies and orphaned temporary files, as the input lays them out:
//   === progressdata.txt\n{"m_currentScene":"e2"}\n=== savejournal.txt\n...
// No start-up may crash; a record that was refused is kept whole under the name the log gives; and
// a second start over what the first left refuses nothing, since the game wrote all of it.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <string_view>

#include "FuzzCheck.h"
#include "GameTypes.h"
#include "engine/backend/Application.h"
#include "engine/content/SceneManager.h"
#include "engine/platform/RelativePath.h"
#include "engine/platform/SaveJournal.h"
#include "tests/engine/platform/TempFolder.h"

namespace {

constexpr std::string_view kFileMark = "=== ";

// The files of the input by name; a name given twice keeps its last bytes.
std::map<std::string, std::string> SplitFiles(std::string_view input) {
  std::map<std::string, std::string> files;
  std::string* current = nullptr;
  while (!input.empty()) {
    const size_t end = input.find('\n');
    const std::string_view line = input.substr(0, end == std::string_view::npos ? input.size() : end + 1);
    input.remove_prefix(line.size());
    if (line.starts_with(kFileMark)) {
      std::string name(line.substr(kFileMark.size()));
      if (!name.empty() && name.back() == '\n') name.pop_back();
      current = Engine::RelativePathProblem(name).empty() ? &(files[name] = "") : nullptr;
    } else if (current) {
      current->append(line);
    }
  }
  return files;
}

// One start-up: the title, then the game's first place, as a player's first taps reach them.
void StartOnce(const std::string& folder) {
  Engine::ApplicationOptions options;
  options.headless = true;
  options.contentRoot = Fuzz::AssetsDir();
  options.dataFolder = folder;
  options.seed = 7;
  Engine::Application app(options);
  std::string error;
  if (!app.Start(error)) Fuzz::Fail("the game did not start: " + error);
  if (!app.LoadFirstScene()) Fuzz::Fail("the first scene did not load");
  app.RunFrames(2);
  app.GetServices().scenes->LoadScene("Game");
  app.RunFrames(4);
}

// The text between `mark` and the next quote in the line, or empty.
std::string QuotedAfter(const std::string& line, std::string_view mark) {
  const size_t start = line.find(mark);
  if (start == std::string::npos) return "";
  const size_t from = start + mark.size();
  const size_t end = line.find('\'', from);
  return end == std::string::npos ? "" : line.substr(from, end - from);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::map<std::string, std::string> files =
      SplitFiles(std::string_view(reinterpret_cast<const char*>(data), size));
  TempFolder temp;
  for (const auto& [name, bytes] : files) temp.Write("data/" + name, bytes);
  // What the game reads: a journal that decodes, and names only files of the folder other than
  // itself, is written over the files first; any other journal is set aside.
  std::map<std::string, std::string> read = files;
  if (auto journal = files.find("savejournal.txt"); journal != files.end())
    if (auto saved = Engine::SaveJournal::Decode(journal->second)) {
      const auto named = [](const auto& file) {
        return Engine::RelativePathProblem(file.first).empty() && file.first != "savejournal.txt";
      };
      if (std::all_of(saved->begin(), saved->end(), named))
        for (const auto& [name, bytes] : *saved) read[name] = bytes;
    }
  const std::string folder = temp / "data";
  {
    Engine::LogCapture log;
    StartOnce(folder);
    // A refused record's bytes are kept whole, under the name its error line gives.
    for (const auto& line : log.Lines()) {
      const std::string saved = QuotedAfter(line.text, "the save file '"), aside = QuotedAfter(line.text, "kept it as '");
      if (saved.empty() || aside.empty() || !saved.starts_with(folder + "/")) continue;
      const auto file = read.find(saved.substr(folder.size() + 1));
      if (file != read.end() && temp.Read(aside.substr(temp.Path().size() + 1)) != file->second)
        Fuzz::Fail("a refused record was not kept whole: " + line.text);
    }
  }
  Engine::LogCapture log;
  StartOnce(folder);
  for (const auto& line : log.Lines())
    if (line.text.find("is not a valid record") != std::string::npos || line.text.find("is damaged") != std::string::npos)
      Fuzz::Fail("a start-up refused what the game wrote: " + line.text);
  return 0;
}
