// Loading, saving and resetting every record of the game.
#include "orvane/serialization/GamePersisters.h"

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/platform/Storage.h"

namespace Orvane::Serialization {

// The records are written as one batch: after a crash the folder holds all of one save.
void GamePersisters::SaveAll() {
  Engine::Storage::Batch batch(m_serializer.GetStorage());
  for (IPersister* persister : m_persisters) persister->Save(m_serializer);
}

void GamePersisters::ResetPersisters() {
  Engine::Storage::Batch batch(m_serializer.GetStorage());
  for (IPersister* persister : m_persisters) persister->Reset(m_serializer);
}

void GamePersisters::InitSystem(Core::OrvaneEngine&) { InitPersisters(); }

void GamePersisters::InitPersisters() {
  Engine::Storage* storage = m_storage;
  if (!storage && GetWorld()) storage = GetWorld()->GetServices().storage;
  if (!storage) Engine::Log::Error("GamePersisters has no data folder: records are not loaded and cannot be saved");
  m_serializer.SetStorage(storage);
  // Before anything is read or written, so a half-written file from a crash is never mistaken for
  // a save and does not pile up.
  if (storage) {
    storage->FinishInterruptedSave();
    storage->RemoveOrphanedTemporaries();
  }

  m_persisters.clear();
  if (Engine::SceneObject* object = GetSceneObject()) {
    m_persisters = object->GetComponents<IPersister>(Engine::Search::All);
  }
  // A first start writes every new record; they land together too.
  Engine::Storage::Batch batch(storage);
  for (IPersister* persister : m_persisters) persister->Init(m_serializer);
  for (IPersister* persister : m_persisters) persister->StartPersister(*this);
}

}  // namespace Orvane::Serialization
