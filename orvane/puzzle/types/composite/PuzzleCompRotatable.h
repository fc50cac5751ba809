// A dial of a composite puzzle: each accepted tap turns it by a fixed angle with a short rotation
// tween; it counts as solved on one of its correct angles and shows its angle to validators.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "orvane/audio/SfxData.h"
#include "orvane/puzzle/types/composite/PuzzleContainer.h"
#include "orvane/tween/ITween.h"
#include "orvane/ui/CGestureHandler.h"

namespace Orvane::Puzzle {

class PuzzleCompRotatable : public Engine::Component,
                            public PuzzleContainer::IItemComponent,
                            public PuzzleContainer::IDataProvider<int32_t> {
 public:
  // Authored.
  Audio::SfxData TapSound;
  std::vector<int32_t> CorrectRotations;  // degrees
  int32_t DeltaRotation = 0;              // degrees per tap; the sign gives the direction
  float Speed = 0.2f;                     // seconds for one turn

  template <class F>
  static void Describe(F& f) {
    f.Field("TapSound", &PuzzleCompRotatable::TapSound);
    f.Field("CorrectRotations", &PuzzleCompRotatable::CorrectRotations);
    f.Field("DeltaRotation", &PuzzleCompRotatable::DeltaRotation);
    f.Field("Speed", &PuzzleCompRotatable::Speed);
  }

  int32_t ComponentId() const override;
  bool HasSolved() const override { return m_hasSolved; }
  // Reads its angle from the element (rounded, wrapped onto the circle) and becomes tappable.
  void InitItemComponent(PuzzleContainer& container, PuzzleItem& item) override;
  // A dial authored on a correct angle reports at once, when the puzzle can be played.
  void StartItemComponent() override;
  void UpdateItemComponent(float dt) override;
  CompositePiece ToPiece() const override;
  int32_t DataSource() const override { return m_curRotation; }

  // Ignored while turning or while the puzzle cannot be played.
  void OnTap();
  bool IsTurning() const { return m_twRotation != nullptr; }

 private:
  void CheckSolved();
  // The element's angle as a whole number of degrees in 0..359.
  int32_t ReadAngle() const;

  std::unique_ptr<Tween::ITween> m_twRotation;
  PuzzleContainer* m_container = nullptr;
  int32_t m_curRotation = 0;
  bool m_initialised = false;
  bool m_hasSolved = false;
  UI::CGestureHandler m_tapHandler;
};

}  // namespace Orvane::Puzzle
