// Puts the character's saved name into a label when its puzzle starts (a letter addressed to the
// player, the ending).
#pragma once

#include "engine/core/Component.h"
#include "orvane/puzzle/IPuzzleableVariant.h"

namespace Engine {
class Label;
}

namespace Quenby::Brackmere {

class BrackmereGetCharName : public Engine::Component, public Orvane::Puzzle::IPuzzleableVariant {
 public:
  Engine::Label* m_text = nullptr;

  template <class F>
  static void Describe(F& f) {
    f.Field("m_text", &BrackmereGetCharName::m_text);
  }

  void StartVariant(Orvane::Core::ISceneStarter& sceneStarter, Orvane::Puzzle::IPuzzleableCore& puzzleable) override;
  void UpdateVariant(float) override {}
};

}  // namespace Quenby::Brackmere
