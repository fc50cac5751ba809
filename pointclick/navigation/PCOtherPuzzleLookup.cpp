/*
 * Answers whether a list of named puzzles is solved by reading their records through the scene
 * persister. The persister is found once at construction and is not owned, so it must outlive the
 * lookup; the solved flags are read again on each DoLookup.
 */
#include "pointclick/navigation/PCOtherPuzzleLookup.h"

#include <utility>

#include "engine/core/Log.h"
#include "orvane/core/ISceneStarter.h"
#include "orvane/core/OrvaneEngine.h"
#include "orvane/puzzle/PuzzleEntityData.h"
#include "orvane/serialization/GamePersisters.h"
#include "pointclick/PCScenePersister.h"

namespace Orvane::PointClick {

namespace {

PCScenePersister* FindScenePersister(Core::ISceneStarter& sceneStarter) {
  if (Core::OrvaneEngine* engine = sceneStarter.Engine())
    if (auto* persisters = engine->GetSystem<Serialization::GamePersisters>(true))
      return persisters->GetPersister<PCScenePersister>();
  return nullptr;
}

}  // namespace

// Finds the persister and delegates, so both ways of building share the check and the log message
// below.
PCOtherPuzzleLookup::PCOtherPuzzleLookup(Core::ISceneStarter& sceneStarter, std::vector<PCLookupData> lookups)
    : PCOtherPuzzleLookup(FindScenePersister(sceneStarter), std::move(lookups)) {}

PCOtherPuzzleLookup::PCOtherPuzzleLookup(PCScenePersister* scenePersister, std::vector<PCLookupData> lookups)
    : m_scenePersister(scenePersister), m_lookups(std::move(lookups)) {
  // An empty list needs no records, so a missing persister is reported only when there are names
  // to look up.
  if (!m_scenePersister && !m_lookups.empty())
    Engine::Log::Error("PCOtherPuzzleLookup: no PCScenePersister; the puzzles it names never count as solved");
}

bool PCOtherPuzzleLookup::DoLookup() const {
  // Comes before the persister test, so an empty list passes even without records.
  if (m_lookups.empty()) return true;
  if (!m_scenePersister) return false;
  for (const PCLookupData& lookup : m_lookups) {
    for (const std::string& id : lookup.m_puzzleEntityIds) {
      const Puzzle::PuzzleEntityData* entity = m_scenePersister->GetPuzzleEntityData(lookup.m_sceneId, id);
      // The first miss ends the search. With two entities solved and a third unsolved or unknown,
      // the answer is false and no puzzleable is looked at.
      if (!entity || !entity->m_hasSolved) return false;
    }
    for (const std::string& id : lookup.m_puzzleableIds) {
      const Puzzle::PuzzleableData* puzzleable = m_scenePersister->GetPuzzleableData(lookup.m_sceneId, id);
      if (!puzzleable || !puzzleable->m_hasSolved) return false;
    }
  }
  return true;
}

}  // namespace Orvane::PointClick
