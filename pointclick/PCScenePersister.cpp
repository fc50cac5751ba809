// The game scenes' records: authored defaults from the resources, save files per scene.
#include "pointclick/PCScenePersister.h"

#include <optional>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/resources/Resources.h"
#include "orvane/serialization/GamePersisters.h"
#include "orvane/serialization/IDataSerializer.h"
#include "orvane/serialization/RecordText.h"
#include "pointclick/PCConstants.h"
#include "pointclick/PCProgressPersister.h"

namespace Orvane::PointClick {

// Null when the current id has no record, for instance when no scene data could be loaded.
PCSceneData* PCScenePersister::CurrentScene() { return GetSceneData(GetCurrentSceneId()); }

std::string PCScenePersister::GetCurrentSceneId() const {
  std::string sceneId;
  // The reference guards the raw pointer, which would not turn null by itself when the progress
  // component goes away. Without a progress persister, or with an empty saved id, the starting
  // scene is the answer.
  if (m_progressRef && m_progressPersister) sceneId = m_progressPersister->CurrentScene();
  return sceneId.empty() ? PCConstants::StartingSceneId() : sceneId;
}

// The pointer leads into m_sceneData itself, so callers change the live record. Init and Reset
// clear the map, and pointers obtained before that must not be used afterwards.
PCSceneData* PCScenePersister::GetSceneData(const std::string& sceneId) {
  auto found = m_sceneData.find(sceneId);
  return found == m_sceneData.end() ? nullptr : &found->second;
}

// Null for an unknown scene as well as for an unknown puzzle. With a repeated id the first entity
// in display order wins.
Puzzle::PuzzleEntityData* PCScenePersister::GetPuzzleEntityData(const std::string& sceneId, const std::string& puzzleId) {
  PCSceneData* scene = GetSceneData(sceneId);
  if (!scene) return nullptr;
  for (Puzzle::PuzzleEntityData& entity : scene->m_puzzleEntitiesData)
    if (entity.m_id == puzzleId) return &entity;
  return nullptr;
}

// The caller need not know which entity holds the puzzleable: the entities are asked in display
// order and the first match is returned.
Puzzle::PuzzleableData* PCScenePersister::GetPuzzleableData(const std::string& sceneId, const std::string& puzzleableId) {
  PCSceneData* scene = GetSceneData(sceneId);
  if (!scene) return nullptr;
  for (Puzzle::PuzzleEntityData& entity : scene->m_puzzleEntitiesData)
    if (Puzzle::PuzzleableData* puzzleable = entity.GetPuzzleable(puzzleableId)) return puzzleable;
  return nullptr;
}

// An unknown scene or entity counts as not solved.
bool PCScenePersister::HasPuzzleEntitySolved(const std::string& sceneId, const std::string& puzzleId) {
  const Puzzle::PuzzleEntityData* entity = GetPuzzleEntityData(sceneId, puzzleId);
  return entity && entity->m_hasSolved;
}

bool PCScenePersister::HasPuzzleableSolved(const std::string& sceneId, const std::string& puzzleableId) {
  const Puzzle::PuzzleableData* puzzleable = GetPuzzleableData(sceneId, puzzleableId);
  return puzzleable && puzzleable->m_hasSolved;
}

// The scene id is the file name, so "e1" in the folder "/data" gives "/data/e1.txt".
std::string PCScenePersister::GetPersistentDataPath(const Serialization::IDataSerializer& serializer,
                                                    const std::string& curScene) {
  return serializer.GetPersistentDataPath() + "/" + curScene + PCConstants::SavedFileFormat;
}

// Each file is judged by itself: one that is unreadable, malformed, without an id or repeated is
// logged and skipped, and the rest still load. Without resources the list is empty.
std::vector<PCSceneData> PCScenePersister::LoadAuthoredScenes() const {
  std::vector<PCSceneData> scenes;
  Engine::World* world = GetWorld();
  Engine::Resources* resources = world ? world->GetServices().resources : nullptr;
  if (!resources) {
    Engine::Log::Error("PCScenePersister has no resources: no scene data is loaded");
    return scenes;
  }
  // Which file brought each scene id, for the message about a repeat.
  std::map<std::string, std::string> fileOfScene;
  for (const std::string& name : resources->ListFiles(m_savedDataPath, {".txt", ".json"})) {
    const std::string file = m_savedDataPath + "/" + name;
    std::optional<std::string> text = resources->LoadText(file);
    if (!text) {
      Engine::Log::Error("scene data " + file + " cannot be read; that scene is left out");
      continue;
    }
    std::string problem;
    std::optional<PCSceneData> read = Serialization::ReadRecordOf<PCSceneData>(*text, problem);
    if (!read) {
      Engine::Log::Error("scene data " + file + " is not a scene record (" + problem + "); that scene is left out");
      continue;
    }
    PCSceneData& record = *read;
    if (record.m_sceneId.empty()) {
      Engine::Log::Error("scene data " + file + " has no m_sceneId; that scene is left out");
      continue;
    }
    // emplace leaves an existing entry alone. If a.txt and b.txt both hold "e1", the second call
    // gives added as false and earlier pointing at the path of a.txt, so the order of ListFiles
    // decides which one is kept.
    auto [earlier, added] = fileOfScene.emplace(record.m_sceneId, file);
    if (!added) {
      Engine::Log::Error("scene data " + file + " repeats the scene id '" + record.m_sceneId + "' of " + earlier->second +
                         "; the first is kept");
      continue;
    }
    scenes.push_back(std::move(record));
  }
  return scenes;
}

// Appending keeps the saved display order: saved A, B with authored A, C, B becomes A, B, C, and
// the entity shown on entry is still A.
void PCScenePersister::AddEntitiesAuthoredSince(PCSceneData& saved, const PCSceneData& authored, const std::string& path) {
  // A save from before a close-up was added to its place would never build that close-up, and what
  // it gives could never be had. Only whole entities are added, as authored and after the saved
  // ones; an entity the save has stays as saved (its missing puzzleables get their records when the
  // entity is built).
  for (const Puzzle::PuzzleEntityData& entity : authored.m_puzzleEntitiesData) {
    bool found = false;
    // The scan covers entities appended in earlier rounds too, so an id that the authored record
    // repeats is added only once.
    for (const Puzzle::PuzzleEntityData& have : saved.m_puzzleEntitiesData) found = found || have.m_id == entity.m_id;
    if (found) continue;
    Engine::Log::Warning("saved scene data " + path + " has no entity '" + entity.m_id + "'; it is added as authored");
    saved.m_puzzleEntitiesData.push_back(entity);
  }
}

// Has to run before StartPersister, which checks the saved progress against the scenes loaded
// here. A scene without a usable save starts from its authored record, which is also written as
// its first save.
void PCScenePersister::Init(Serialization::IDataSerializer& serializer) {
  m_sceneData.clear();
  for (PCSceneData& authored : LoadAuthoredScenes()) {
    // The id is copied because authored may be moved from below, while the id is still needed as
    // the map key.
    const std::string sceneId = authored.m_sceneId;
    const std::string path = GetPersistentDataPath(serializer, sceneId);
    std::optional<PCSceneData> saved = serializer.Load<PCSceneData>(path);
    if (!saved) {
      // Written before the move on the next line, which would leave little of the record to save.
      serializer.Save(authored, path);
      m_sceneData.emplace(sceneId, std::move(authored));
      continue;
    }
    // The file is this scene's by its name; a different id inside would make the next save write
    // another scene's file.
    if (saved->m_sceneId != sceneId) {
      Engine::Log::Error("saved scene data " + path + " names the scene '" + saved->m_sceneId + "'; it is kept as '" +
                         sceneId + "'");
      saved->m_sceneId = sceneId;
    }
    // The added entities live in memory only at this point; the file receives them when this scene
    // is next saved.
    AddEntitiesAuthoredSince(*saved, authored, path);
    m_sceneData.emplace(sceneId, std::move(*saved));
  }
}

// Connects the scenes to the progress record and checks that the saved scene exists. Without a
// progress persister, GetCurrentSceneId keeps answering with the starting scene.
void PCScenePersister::StartPersister(Serialization::GamePersisters& persisters) {
  m_progressPersister = persisters.GetPersister<PCProgressPersister>();
  m_progressRef.Reset(m_progressPersister);
  if (!m_progressPersister) {
    Engine::Log::Error("PCScenePersister finds no PCProgressPersister: the game always starts in " +
                       PCConstants::StartingSceneId());
    return;
  }
  const std::string saved = m_progressPersister->CurrentScene();
  if (!saved.empty() && !GetSceneData(saved)) {
    Engine::Log::Error("progress data names the scene '" + saved + "', which has no scene data; starting in " +
                       PCConstants::StartingSceneId());
    // An empty id makes GetCurrentSceneId fall back to the starting scene. Only the live record
    // changes here; the progress file follows at its own next save.
    m_progressPersister->SetCurrentScene("");
  }
}

void PCScenePersister::Save(Serialization::IDataSerializer& serializer) {
  // Writes the current scene alone, so changes made to another scene's record stay in memory. The
  // path comes from the id inside the record, which is why Init makes that id agree with the file
  // name.
  if (PCSceneData* current = CurrentScene()) serializer.Save(*current, GetPersistentDataPath(serializer, current->m_sceneId));
}

// Overwrites the save of every scene that loads from the resources and rebuilds the map from the
// same records. The current scene id belongs to the progress persister and is not touched.
void PCScenePersister::Reset(Serialization::IDataSerializer& serializer) {
  m_sceneData.clear();
  for (PCSceneData& authored : LoadAuthoredScenes()) {
    const std::string sceneId = authored.m_sceneId;
    serializer.Save(authored, GetPersistentDataPath(serializer, sceneId));
    m_sceneData.emplace(sceneId, std::move(authored));
  }
}

}  // namespace Orvane::PointClick
