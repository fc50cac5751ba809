// The two sections of the diary book; used only as the key of a section, never saved.
#pragma once

#include <string>

namespace Orvane::PointClick {

enum class DiaryType { Diary = 0, NoteSolution = 1 };

// The section's name as page ids spell it: "Diary" or "NoteSolution".
inline std::string DiaryTypeName(DiaryType type) { return type == DiaryType::Diary ? "Diary" : "NoteSolution"; }

}  // namespace Orvane::PointClick
