// A composite puzzle whose switches all snap back off, with a sound and a tween, when too many of
// them are set away from their initial state by a tap that does not solve the puzzle.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "orvane/audio/SfxData.h"
#include "orvane/puzzle/types/composite/PuzzleContainer.h"
#include "orvane/tween/CTweenChainer.h"

namespace Orvane::Puzzle {

class PuzzleContainerResetable : public PuzzleContainer {
 public:
  // A component that can be snapped back.
  class IResetable {
   public:
    virtual ~IResetable() = default;
    virtual void OnReset() = 0;
  };

  // Authored: how many toggles away from their initial state reset them all, the sound of the
  // reset, and the tween played on the container's object and below at a reset.
  int32_t ResetCounter = 0;
  Audio::SfxData SfxOnReset;
  std::string TwReset = "onreset";

  template <class F>
  static void Describe(F& f) {
    f.Field("ResetCounter", &PuzzleContainerResetable::ResetCounter);
    f.Field("SfxOnReset", &PuzzleContainerResetable::SfxOnReset);
    f.Field("TwReset", &PuzzleContainerResetable::TwReset);
  }

  void StartVariant(Core::ISceneStarter& sceneStarter, IPuzzleableCore& puzzleable) override;
  void UpdateVariant(float dt) override;
  void OnChangeState(IItemComponent& component, bool isDefault) override;
  int32_t ResetCount() const override { return ResetCounter; }
  // How many toggles are now away from their initial state.
  size_t SelectedCount() const { return _selected.size(); }

 private:
  void Reset();

  std::vector<IResetable*> _resetables;
  std::map<int32_t, IItemComponent*> _selected;
  Tween::CTweenChainer m_resetTweener{Tween::TweenerType::Simultaneous};
};

}  // namespace Orvane::Puzzle
