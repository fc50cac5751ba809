// Class-wide constants of the puzzle framework.
#pragma once

namespace Orvane::Puzzle {

struct PuzzleConstants {
  // The extension of scene-data files written by the authoring tool.
  static constexpr const char* SavedFileFormat = ".txt";
  // Enables the container's diagnostic lines (busy entity, unknown switch target).
  static constexpr bool IsDebugMode = true;
};

}  // namespace Orvane::Puzzle
