// Loads and saves the character's name; a name on file means a game has been started.
#pragma once

#include <string>

#include "content/BrackmereNameData.h"
#include "engine/core/Component.h"
#include "orvane/serialization/IPersister.h"
#include "pointclick/menu/IPCNamePersister.h"

namespace Quenby::Brackmere {

class BrackmereNamePersister : public Engine::Component,
                               public Orvane::Serialization::IPersister,
                               public Orvane::PointClick::IPCNamePersister {
 public:
  template <class F>
  static void Describe(F&) {}

  const std::string& CurrentName() const override { return m_nameData.m_currentName; }
  void SetCurrentName(std::string name) override { m_nameData.m_currentName = std::move(name); }

  static std::string GetPath(const Orvane::Serialization::IDataSerializer& serializer);
  BrackmereNameData& GetModel() { return m_nameData; }

  // Loads the file; without one (or with a bad one), an empty name, saved at once.
  void Init(Orvane::Serialization::IDataSerializer& serializer) override;
  void StartPersister(Orvane::Serialization::GamePersisters&) override {}
  void Save(Orvane::Serialization::IDataSerializer& serializer) override;
  // Back to no name (no game), written.
  void Reset(Orvane::Serialization::IDataSerializer& serializer) override;

 private:
  BrackmereNameData m_nameData;
};

}  // namespace Quenby::Brackmere
