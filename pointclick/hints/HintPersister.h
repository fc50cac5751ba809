// Loads and saves the story hints still to give ("hintdata.txt"); the first one left is the hint
// for what to do next.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "orvane/serialization/IPersister.h"
#include "pointclick/hints/HintProgressData.h"

namespace Orvane::PointClick {

class HintPersister : public Engine::Component, public Serialization::IPersister {
 public:
  template <class F>
  static void Describe(F& f) {
    f.Field("m_hintCount", &HintPersister::m_hintCount);
  }

  // How many story hints the game has: a new game starts with hint1 up to this one.
  int32_t m_hintCount = 0;

  // The hint file in the serializer's data folder.
  static std::string GetPath(const Serialization::IDataSerializer& serializer);
  // The id of story hint `number` (1-based): "hint" and the number, no separator, no leading zeros.
  static std::string HintId(int32_t number);

  // The first hint left; empty once every hint has been passed.
  std::string CurHintId() const;
  const std::string& LastHintUsed() const { return m_hintData.m_lastHintUsed; }
  void SetLastHintUsed(const std::string& hintId) { m_hintData.m_lastHintUsed = hintId; }
  // Removes the first occurrence of the id; false, and nothing changed, when it is not left.
  bool RemoveHint(const std::string& hintId);

  const HintProgressData& HintData() const { return m_hintData; }

  // Loads the file; without a usable one starts (and writes) a new game's list.
  void Init(Serialization::IDataSerializer& serializer) override;
  void StartPersister(Serialization::GamePersisters&) override {}
  void Save(Serialization::IDataSerializer& serializer) override;
  // Every hint from 1 to m_hintCount in order, none shown yet; written at once.
  void Reset(Serialization::IDataSerializer& serializer) override;

 private:
  HintProgressData m_hintData;
};

}  // namespace Orvane::PointClick
