// What the pieces of both swap puzzles share: the record of the place a piece stands on, taking on
// another place (position, and as authored rotation, scale and drawing order), the select look and
// the tap that goes to the puzzle.
#pragma once

#include <cstdint>

#include "engine/core/Component.h"
#include "orvane/puzzle/types/swap/CommonSwapData.h"
#include "orvane/puzzle/types/swap/ISwappableUnit.h"
#include "orvane/tween/CTweenChainer.h"
#include "orvane/ui/CGestureHandler.h"

namespace Engine {
class RectTransform;
}

namespace Orvane::Puzzle {

class SwapUnitBase : public Engine::Component, public ISwappableUnit<CommonSwapData> {
 public:
  using Processor = IPuzzleableProcessor<ISwappableUnit<CommonSwapData>*>;

  static constexpr const char* SelectedTweenId = "onselect";
  static constexpr const char* UnselectedTweenId = "onunselect";

  // Authored: keep the piece's own rotation when it moves (otherwise it takes the place's); read
  // and set that rotation in its parent's frame rather than the screen's; keep its own scale
  // (otherwise it takes the place's); take the place's drawing order.
  bool m_rotationRemain = false;
  bool m_isUseLocalRotation = false;
  bool m_scaleRemain = true;
  bool m_isSwapSiblingIndex = false;

  template <class F>
  static void DescribeFlags(F& f) {
    f.Field("m_rotationRemain", &SwapUnitBase::m_rotationRemain);
    f.Field("m_isUseLocalRotation", &SwapUnitBase::m_isUseLocalRotation);
    f.Field("m_scaleRemain", &SwapUnitBase::m_scaleRemain);
    f.Field("m_isSwapSiblingIndex", &SwapUnitBase::m_isSwapSiblingIndex);
  }

  // ---- ISwappableUnit ----
  // The place: `index`, the anchored position, the rotation rounded to whole degrees (halves to
  // even), the scale and the position among the parent's children. The select tweens are those on
  // the piece and below it.
  void SetupSwapUnit(Processor& processor, int32_t index) override;
  // Advances the piece's tweens.
  void UpdateUnit(float dt) override;
  CommonSwapData GetSwapData() const override { return m_swapData; }
  // Moves the piece onto the place at once.
  void SetSwapData(CommonSwapData data) override;
  bool IsSelected() const override { return m_isSelected; }
  void SetIsSelected(bool selected) override;

  // Reports the tap to the puzzle, unless the piece's own tweens are playing.
  void OnTap();
  bool IsAnimating() const { return m_tweener.IsPlaying(); }
  // The place number the piece stands on.
  int32_t Place() const { return m_swapData.m_index; }

 protected:
  // Builds the correct-look tweens, for the pieces that have them.
  virtual void SetupCorrectTweener() {}

  Engine::RectTransform* m_rectTransform = nullptr;
  Processor* m_processor = nullptr;
  // The processor as a component, so that a processor gone first is never called.
  Engine::Ref<Engine::Component> m_processorComponent;
  CommonSwapData m_swapData;
  Tween::CTweenChainer m_tweener{Tween::TweenerType::Simultaneous};
  Tween::CTweenChainer m_correctTweener{Tween::TweenerType::Simultaneous};
  UI::CGestureHandler m_tapHandler;
  bool m_isSelected = false;

 private:
  float Rotation() const;
};

}  // namespace Orvane::Puzzle
