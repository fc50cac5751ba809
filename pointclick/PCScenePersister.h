// Loads and saves the records of the game scenes: the authored records of the resource folder
// "scenedata" give each scene's new-game state; a scene's save file, once written, replaces it.
#pragma once

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "orvane/serialization/IPersister.h"
#include "pointclick/PCSceneData.h"

namespace Orvane::PointClick {

class PCProgressPersister;

class PCScenePersister : public Engine::Component, public Serialization::IPersister {
 public:
  template <class F>
  static void Describe(F& f) {
    f.Field("m_savedDataPath", &PCScenePersister::m_savedDataPath);
  }

  // The record of the scene the player is in (the starting scene while none is saved); null when
  // that id has no scene. Records handed out are the live ones: changes reach the next save.
  PCSceneData* CurrentScene();
  // The id CurrentScene looks up.
  std::string GetCurrentSceneId() const;

  PCSceneData* GetSceneData(const std::string& sceneId);
  // The first entity of the scene with this id (exact comparison), or null.
  Puzzle::PuzzleEntityData* GetPuzzleEntityData(const std::string& sceneId, const std::string& puzzleId);
  // The first puzzleable with this id, scanning the scene's entities in order, or null.
  Puzzle::PuzzleableData* GetPuzzleableData(const std::string& sceneId, const std::string& puzzleableId);
  // False when nothing is found.
  bool HasPuzzleEntitySolved(const std::string& sceneId, const std::string& puzzleId);
  bool HasPuzzleableSolved(const std::string& sceneId, const std::string& puzzleableId);

  // The save file of a scene in the serializer's data folder.
  static std::string GetPersistentDataPath(const Serialization::IDataSerializer& serializer, const std::string& curScene);

  // Reads every authored scene; each scene without a save file gets one written from its authored
  // record, every other uses its save file unchanged.
  void Init(Serialization::IDataSerializer& serializer) override;
  // Fetches the progress persister. A saved current scene that names no scene is dropped (logged),
  // so the game starts in the starting scene rather than in an empty place.
  void StartPersister(Serialization::GamePersisters& persisters) override;
  // Writes the current scene's record only: no other scene changes while the player is in it.
  void Save(Serialization::IDataSerializer& serializer) override;
  // Every scene back to its authored record, each save file overwritten.
  void Reset(Serialization::IDataSerializer& serializer) override;

  const std::string& GetSavedDataPath() const { return m_savedDataPath; }
  void SetSavedDataPath(std::string path) { m_savedDataPath = std::move(path); }
  const std::map<std::string, PCSceneData>& GetAllSceneData() const { return m_sceneData; }

 private:
  // The usable authored records in resource order. A file that cannot be read, is not a scene
  // record, has no scene id or repeats an earlier scene id is skipped with an error line naming it.
  std::vector<PCSceneData> LoadAuthoredScenes() const;
  // Appends to a saved record every authored entity it has no record of, with a warning naming the
  // save file.
  static void AddEntitiesAuthoredSince(PCSceneData& saved, const PCSceneData& authored, const std::string& path);

  std::string m_savedDataPath = "scenedata";
  std::map<std::string, PCSceneData> m_sceneData;
  PCProgressPersister* m_progressPersister = nullptr;
  Engine::Ref<Engine::Component> m_progressRef;
};

}  // namespace Orvane::PointClick
