// The constants the point-and-click layer shares: file extension, starting scene, screen and engine
// scene ids, and the debug switches (all off in a shipped build).
#pragma once

#include <string>
#include <vector>

namespace Orvane::PointClick {

class PCConstants {
 public:
  PCConstants() = delete;

  // Extension of every save file and of every authored scene file.
  static inline const std::string SavedFileFormat = ".txt";
  // The game scene used when no current scene is saved.
  static inline const std::string DefaultSceneId = "e1";
  // The same in debug mode.
  static inline const std::string DebugSceneId = "e1";

  static constexpr bool IsDebugMode = false;
  // Note solutions that count as found in debug mode.
  static inline const std::vector<std::string> DebugNoteSolutionIds{};
  // Factor on the scene flow's frame time in debug mode.
  static constexpr float DebugUpdateMultiplier = 1.0f;

  // Largest side, in canvas units, of an item picture in the inventory bar.
  static constexpr float MaxInventorySize = 75.0f;

  static inline const std::string ScreenGameId = "main";
  static inline const std::string ScreenDiaryId = "diary";
  static inline const std::string ScreenHintId = "hint";
  static inline const std::string ScreenPauseId = "pause";
  static inline const std::string ScreenMapId = "map";
  static inline const std::string ScreenCreditsId = "credits";
  static inline const std::string ScreenSettingsId = "settings";
  static inline const std::string ScreenMoreGamesId = "moregames";
  static inline const std::string ScreenZoomNoteId = "zoomnote";
  static inline const std::string ScreenZoomDiaryId = "zoomdiary";
  static inline const std::string ScreenHintPuzzleId = "hintpuzzle";

  // Prefix of hint ids.
  static inline const std::string HintPrefix = "hint";

  static inline const std::string SceneGameId = "Game";
  static inline const std::string SceneMenuId = "Menu";

  // The scene to start in when none has been entered yet.
  static const std::string& StartingSceneId() { return IsDebugMode ? DebugSceneId : DefaultSceneId; }
};

}  // namespace Orvane::PointClick
