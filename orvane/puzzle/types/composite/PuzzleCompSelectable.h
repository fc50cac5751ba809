// A switch of a composite puzzle: each accepted tap toggles it, playing its select or unselect
// tween; it counts as solved in the state it needs, and a resetting container can throw it back.
#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Component.h"
#include "orvane/audio/SfxData.h"
#include "orvane/puzzle/types/composite/PuzzleContainerResetable.h"
#include "orvane/tween/CTweenChainer.h"
#include "orvane/ui/CGestureHandler.h"

namespace Orvane::Puzzle {

class PuzzleCompSelectable : public Engine::Component,
                             public PuzzleContainer::IItemComponent,
                             public PuzzleContainerResetable::IResetable {
 public:
  // Authored.
  bool NeedSelected = false;
  std::string TwSelect = "onselect";
  std::string TwUnselect = "onunselect";
  Audio::SfxData SfxOnToggle;

  template <class F>
  static void Describe(F& f) {
    f.Field("NeedSelected", &PuzzleCompSelectable::NeedSelected);
    f.Field("TwSelect", &PuzzleCompSelectable::TwSelect);
    f.Field("TwUnselect", &PuzzleCompSelectable::TwUnselect);
    f.Field("SfxOnToggle", &PuzzleCompSelectable::SfxOnToggle);
  }

  int32_t ComponentId() const override;
  bool HasSolved() const override { return _selected == NeedSelected; }
  void InitItemComponent(PuzzleContainer& container, PuzzleItem& item) override;
  void StartItemComponent() override {}
  void UpdateItemComponent(float dt) override { _tweener.Update(dt); }
  CompositePiece ToPiece() const override;
  // Back off, with the unselect tween and no sound.
  void OnReset() override;

  // Ignored while the puzzle cannot be played.
  void OnTap();
  bool IsSelected() const { return _selected; }

 private:
  void PlayTween(bool withSound);

  bool _default = false;
  bool _selected = false;
  PuzzleContainer* _container = nullptr;
  Tween::CTweenChainer _tweener;
  UI::CGestureHandler m_tapHandler;
};

}  // namespace Orvane::Puzzle
