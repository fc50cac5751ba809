// The one rule for the relative names that reach the disk from content or saved data: "/" between
// plain parts, so that no name can climb out of the folder it is meant for.
#pragma once

#include <string_view>

namespace Engine {

// Why the path is refused, or "" when it is a plain relative path: not empty, not absolute, no
// backslash or NUL, and no empty, "." or ".." part.
std::string_view RelativePathProblem(std::string_view path);

}  // namespace Engine
