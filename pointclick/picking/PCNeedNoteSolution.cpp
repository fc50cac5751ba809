// The note-solution gate of a puzzle.
#include "pointclick/picking/PCNeedNoteSolution.h"

#include "engine/core/Log.h"
#include "orvane/core/OrvaneEngine.h"
#include "orvane/serialization/GamePersisters.h"
#include "pointclick/diary/NoteSolutionPersister.h"
#include "pointclick/picking/IPCPickingControllers.h"

namespace Orvane::PointClick {

void PCNeedNoteSolution::InitObserver(Puzzle::IPuzzleEntity&, Core::ISceneStarter& sceneStarter) {
  // Asked without the flag that IPCPickingControllers::Find passes, since a scene with no provider
  // is an expected case that the fallback below covers.
  if (auto* controllers = sceneStarter.GetController<IPCPickingControllers>())
    m_noteSolutionPersister = controllers->GetNoteSolutionPersister();
  // Also reached when the scene has a provider whose GetNoteSolutionPersister returns null, as the
  // default does.
  if (!m_noteSolutionPersister) {
    if (Core::OrvaneEngine* engine = sceneStarter.Engine())
      if (auto* persisters = engine->GetSystem<Serialization::GamePersisters>(true))
        m_noteSolutionPersister = persisters->GetPersister<NoteSolutionPersister>();
  }
  if (!m_noteSolutionPersister) Engine::Log::Error("PCNeedNoteSolution: no NoteSolutionPersister");
}

bool PCNeedNoteSolution::HasSolved() const {
  // Nothing is cached, so each call reads the record anew. With two ids and only the first found,
  // the second returns false; a null record fails at the first id, before Exists is called.
  for (const std::string& id : m_noteSolutionIds)
    if (!m_noteSolutionPersister || !m_noteSolutionPersister->Exists(id)) return false;
  return true;
}

}  // namespace Orvane::PointClick
