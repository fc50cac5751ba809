// Loads and saves the player's progress record ("progressdata.txt"): which game scene the player is in.
#pragma once

#include <string>

#include "engine/core/Component.h"
#include "orvane/serialization/IPersister.h"
#include "pointclick/PCProgressData.h"

namespace Orvane::PointClick {

class PCProgressPersister : public Engine::Component, public Serialization::IPersister {
 public:
  template <class F>
  static void Describe(F&) {}

  // The scene id the player is in; empty before the first scene is entered.
  const std::string& CurrentScene() const { return m_playerData.m_currentScene; }
  void SetCurrentScene(const std::string& sceneId) { m_playerData.m_currentScene = sceneId; }

  // The progress file in the serializer's data folder.
  static std::string GetPath(const Serialization::IDataSerializer& serializer);
  // The live record.
  PCProgressData& GetModel() { return m_playerData; }

  // Loads the file; without one, writes a record with an empty current scene.
  void Init(Serialization::IDataSerializer& serializer) override;
  void StartPersister(Serialization::GamePersisters&) override {}
  void Save(Serialization::IDataSerializer& serializer) override;
  // Empties the current scene and writes it.
  void Reset(Serialization::IDataSerializer& serializer) override;

 private:
  PCProgressData m_playerData;
};

}  // namespace Orvane::PointClick
