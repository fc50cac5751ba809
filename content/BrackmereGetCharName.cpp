/*
 * Copies the current name out of the name persister into the label once per start; the per-frame
 * update does nothing, so a name changed later shows only after another start.
 */
#include "content/BrackmereGetCharName.h"

#include "content/BrackmereNamePersister.h"
#include "engine/core/Log.h"
#include "engine/ui/Label.h"
#include "orvane/core/ISceneStarter.h"
#include "orvane/core/OrvaneEngine.h"
#include "orvane/serialization/GamePersisters.h"

namespace Quenby::Brackmere {

void BrackmereGetCharName::StartVariant(Orvane::Core::ISceneStarter& sceneStarter, Orvane::Puzzle::IPuzzleableCore&) {
  BrackmereNamePersister* names = nullptr;
  // A missing engine, system or persister each leaves names null, ending in the one error below
  // with the label untouched.
  if (Orvane::Core::OrvaneEngine* engine = sceneStarter.Engine())
    if (auto* persisters = engine->GetSystem<Orvane::Serialization::GamePersisters>(true))
      names = persisters->GetPersister<BrackmereNamePersister>();
  if (!names) {
    Engine::Log::Error("BrackmereGetCharName: no BrackmereNamePersister; the name is not shown");
    return;
  }
  // Set as plain text: the name is the player's own typing.
  if (m_text) m_text->SetText(names->CurrentName());
}

}  // namespace Quenby::Brackmere
