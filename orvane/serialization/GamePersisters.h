// The system that owns every persister: it loads every save file at start-up and saves or resets
// them all on request.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "orvane/core/ISystem.h"
#include "orvane/serialization/IPersister.h"
#include "orvane/serialization/JsonDataSerializer.h"

namespace Engine {
class Storage;
}

namespace Orvane::Serialization {

class GamePersisters : public Engine::Component, public Core::ISystem {
 public:
  GamePersisters() = default;

  // The first persister, in registration order, that is a T; nullptr when none is.
  template <class T>
  T* GetPersister() const {
    for (IPersister* persister : m_persisters) {
      if (auto* found = dynamic_cast<T*>(persister)) return found;
    }
    return nullptr;
  }

  // Save on every persister, in order. One that cannot write logs it; the others still save.
  void SaveAll();
  // Reset on every persister, in order: the saved game becomes a new game.
  void ResetPersisters();

  // Loads everything (InitPersisters); the other three operations do nothing.
  void InitSystem(Core::OrvaneEngine& gameEngine) override;
  void StartSystem(Core::OrvaneEngine&) override {}
  void UpdateSystem(float) override {}
  void OnChangeScene(int) override {}

  // Removes what interrupted writes left in the data folder, collects every IPersister on this
  // object and below (inactive objects included, hierarchy order), calls Init on each and then
  // StartPersister on each.
  void InitPersisters();

  // The data folder to use instead of the world's `storage` service; it must outlive this system.
  void SetStorage(Engine::Storage* storage) { m_storage = storage; }

  const std::vector<IPersister*>& GetPersisters() const { return m_persisters; }
  IDataSerializer& GetSerializer() { return m_serializer; }

 private:
  std::vector<IPersister*> m_persisters;
  JsonDataSerializer m_serializer;
  Engine::Storage* m_storage = nullptr;
};

}  // namespace Orvane::Serialization
