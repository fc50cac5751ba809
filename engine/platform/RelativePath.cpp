// Checks of relative content and data names.
#include "engine/platform/RelativePath.h"

namespace Engine {

std::string_view RelativePathProblem(std::string_view path) {
  if (path.empty()) return "it is empty";
  if (path.front() == '/') return "it is absolute";
  if (path.find('\\') != std::string_view::npos) return "it has a backslash";
  if (path.find('\0') != std::string_view::npos) return "it has a NUL character";
  size_t start = 0;
  while (true) {
    const size_t end = path.find('/', start);
    // For "a/b" the first pass takes "a" and moves `start` to 2; the second finds no slash and
    // takes "b".
    const std::string_view part = path.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start);
    // Catches "a//b" and also a trailing slash: for "a/" `start` becomes 2, the path's size, where
    // substr still gives an empty view.
    if (part.empty()) return "it has an empty part";
    if (part == ".") return "it has a '.' part";
    if (part == "..") return "it has a '..' part";
    if (end == std::string_view::npos) return "";
    start = end + 1;
  }
}

}  // namespace Engine
