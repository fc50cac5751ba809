// The journal of a save that replaces several files: every file's name and new bytes in one text, so
// that a save cut short by a crash can be written again, whole, at the next start.
//
// The form is a heading line, the number of files, then for each file its name, its length in bytes
// and the bytes, each on a line of its own, and an end line:
//   brackmere save journal 1\n 2\n progressdata.txt\n 20\n {"m_currentScene":"e2"}\n ... end\n
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Engine {

class SaveJournal {
 public:
  using Files = std::vector<std::pair<std::string, std::string>>;  // name, bytes

  static std::string Encode(const Files& files);
  // Nothing when the text is not a whole journal (cut short, or not a journal at all).
  static std::optional<Files> Decode(std::string_view text);
};

}  // namespace Engine
