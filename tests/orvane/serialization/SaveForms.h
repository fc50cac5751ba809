// The game's save forms, as small records: a place with its entities and puzzleables, progress,
// settings, inventory, hints, diary, map and the character's name. Tests and the save benchmark use
// them until the game's own records exist.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "engine/content/Fields.h"

namespace SerializationTest {

// Each struct pairs default-initialised members with a static Describe, which hands a visitor the
// name and member pointer of one field after another. Because Describe takes no instance, the same
// description can serve for reading and for writing. Records nest by value: a scene owns its
// entities, and an entity owns its puzzleables. A member left out of Describe is invisible to the
// visitor, though a defaulted comparison still covers it.
struct PuzzleRec {
  std::string m_id;
  bool m_hasSolved = false;
  std::vector<std::string> tags;
  bool operator==(const PuzzleRec&) const = default;
  template <class F>
  static void Describe(F& f) {
    f.Field("m_id", &PuzzleRec::m_id);
    f.Field("m_hasSolved", &PuzzleRec::m_hasSolved);
    f.Field("tags", &PuzzleRec::tags);
  }
};

struct EntityRec {
  std::string m_id;
  bool m_isAlwaysAccessible = false;
  std::string m_prefabName;
  bool m_hasSolved = false;
  std::vector<PuzzleRec> m_puzzleables;
  // Compares m_puzzleables element by element through PuzzleRec's own operator==, so list order
  // counts. Without that operator this one would be deleted.
  bool operator==(const EntityRec&) const = default;
  template <class F>
  static void Describe(F& f) {
    f.Field("m_id", &EntityRec::m_id);
    f.Field("m_isAlwaysAccessible", &EntityRec::m_isAlwaysAccessible);
    f.Field("m_prefabName", &EntityRec::m_prefabName);
    f.Field("m_hasSolved", &EntityRec::m_hasSolved);
    f.Field("m_puzzleables", &EntityRec::m_puzzleables);
  }
};

struct SceneRec {
  std::string m_sceneId;
  std::vector<EntityRec> m_puzzleEntitiesData;
  bool operator==(const SceneRec&) const = default;
  // These strings must match the names given to Describe below. The size is part of the type: a
  // third name needs a 3 here, and a size larger than the list would leave empty names at the end.
  static constexpr std::array<std::string_view, 2> kRequiredFields{"m_sceneId", "m_puzzleEntitiesData"};
  template <class F>
  static void Describe(F& f) {
    f.Field("m_sceneId", &SceneRec::m_sceneId);
    f.Field("m_puzzleEntitiesData", &SceneRec::m_puzzleEntitiesData);
  }
};

struct SettingsRec {
  // TestRecords.h fills this struct by position, {0.5f, 0.25f, "fr"}, so the two volumes must stay
  // in this order ahead of Lang.
  float FxVolume = 1.0f;
  float BgmVolume = 1.0f;
  std::string Lang = "en";
  // Floats are compared exactly, so a volume that comes back one rounding step off makes the
  // records unequal.
  bool operator==(const SettingsRec&) const = default;
  template <class F>
  static void Describe(F& f) {
    f.Field("FxVolume", &SettingsRec::FxVolume);
    f.Field("BgmVolume", &SettingsRec::BgmVolume);
    f.Field("Lang", &SettingsRec::Lang);
  }
};

struct ProgressRec {
  std::string m_currentScene;
  bool operator==(const ProgressRec&) const = default;
  template <class F>
  static void Describe(F& f) {
    f.Field("m_currentScene", &ProgressRec::m_currentScene);
  }
};

struct InventoryUnitRec {
  std::string m_inventoryId;
  int m_extraLife = 0;
  template <class F>
  static void Describe(F& f) {
    f.Field("m_inventoryId", &InventoryUnitRec::m_inventoryId);
    f.Field("m_extraLife", &InventoryUnitRec::m_extraLife);
  }
};

struct InventoryRec {
  std::vector<InventoryUnitRec> m_inventories;
  template <class F>
  static void Describe(F& f) {
    f.Field("m_inventories", &InventoryRec::m_inventories);
  }
};

struct HintRec {
  // A list despite its singular name; nothing here ties m_lastHintUsed to one of its entries.
  std::vector<std::string> m_hintId;
  std::string m_lastHintUsed;
  template <class F>
  static void Describe(F& f) {
    f.Field("m_hintId", &HintRec::m_hintId);
    f.Field("m_lastHintUsed", &HintRec::m_lastHintUsed);
  }
};

struct IdRec {
  std::string m_id;
  template <class F>
  static void Describe(F& f) {
    f.Field("m_id", &IdRec::m_id);
  }
};

struct DiaryRec {
  // Both lists share one element type, so only the field names in Describe tell them apart.
  std::vector<IdRec> m_units;
  std::vector<IdRec> m_pageUnits;
  template <class F>
  static void Describe(F& f) {
    f.Field("m_units", &DiaryRec::m_units);
    f.Field("m_pageUnits", &DiaryRec::m_pageUnits);
  }
};

struct MapRec {
  std::vector<std::string> m_openedSceneIds;
  template <class F>
  static void Describe(F& f) {
    f.Field("m_openedSceneIds", &MapRec::m_openedSceneIds);
  }
};

struct NameRec {
  std::string m_currentName;
  template <class F>
  static void Describe(F& f) {
    f.Field("m_currentName", &NameRec::m_currentName);
  }
};

}  // namespace SerializationTest
