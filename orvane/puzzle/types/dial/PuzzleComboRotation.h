// The combination knob: each ComboRotationUnit is a knob the finger turns round its centre and a
// solve condition of the puzzleable; letting it go near the next angle of its combination counts
// (the rules are ComboKnob's). PuzzleComboRotation starts the knobs and plays the sound of a hit.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "orvane/audio/SfxData.h"
#include "orvane/puzzle/FingerTurn.h"
#include "orvane/puzzle/IPuzzleableSolveCondition.h"
#include "orvane/puzzle/IPuzzleableVariant.h"
#include "orvane/puzzle/types/dial/DialBoard.h"
#include "orvane/ui/CGestureHandler.h"

namespace Engine {
class RectTransform;
}

namespace Orvane::Audio {
class SfxManager;
}

namespace Orvane::Puzzle {

class IPuzzleableCore;
class PuzzleComboRotation;

class ComboRotationUnit : public Engine::Component, public IPuzzleableSolveCondition {
 public:
  // Authored.
  std::vector<float> m_correctRotations;  // the combination, degrees, in order
  // Kept so that templates that set it still read: the knob follows the finger's turn from
  // wherever it stands, so the finger's direction needs no offset.
  float m_angleOffset = -90.0f;
  float m_leeway = ComboKnob::kDefaultLeeway;  // degrees

  template <class F>
  static void Describe(F& f) {
    f.Field("m_correctRotations", &ComboRotationUnit::m_correctRotations);
    f.Field("m_angleOffset", &ComboRotationUnit::m_angleOffset);
    f.Field("m_leeway", &ComboRotationUnit::m_leeway);
  }

  // Makes the knob turnable. False (logged, naming the field) when its combination is empty or its
  // leeway can never be met: the knob then stays inert and unsolved.
  bool InitUnit(IPuzzleableCore& puzzleable, PuzzleComboRotation& controller);

  // ---- IPuzzleableSolveCondition ----
  bool HasSolved() const override { return m_hasSolved; }
  void ForceSolve() override { m_hasSolved = true; }

  // The rules' view of this knob, standing where it stands.
  ComboKnob AsRule() const;
  // The knob's angle on screen, in [0, 360).
  float Angle() const;
  int32_t NextIndex() const { return m_curIdx; }
  bool IsDragging() const { return m_isDragging; }

 private:
  void OnStartDrag(const UI::SwipeEventData& e);
  void OnDrag(const UI::SwipeEventData& e);
  void OnRelease();
  // A screen point in the space of the knob's parent, where its centre stays put while it turns.
  Engine::Vec2 AroundKnob(Engine::Vec2 screen) const;

  Engine::RectTransform* m_rectTransform = nullptr;
  PuzzleComboRotation* m_controller = nullptr;
  IPuzzleableCore* m_puzzleable = nullptr;
  UI::CGestureHandler m_swipeHandler;
  FingerTurn m_turn;
  bool m_isDragging = false;
  int32_t m_curIdx = 0;
  bool m_hasSolved = false;
};

class PuzzleComboRotation : public Engine::Component, public IPuzzleableVariant {
 public:
  // Authored: played on each release that hits the next angle.
  Audio::SfxData m_sfxCorrect;

  template <class F>
  static void Describe(F& f) {
    f.Field("m_sfxCorrect", &PuzzleComboRotation::m_sfxCorrect);
  }

  // ---- IPuzzleableVariant ----
  // Starts every ComboRotationUnit below (inactive ones too).
  void StartVariant(Core::ISceneStarter& sceneStarter, IPuzzleableCore& puzzleable) override;
  void UpdateVariant(float) override {}

  void OnCorrect();
  const std::vector<ComboRotationUnit*>& Units() const { return m_units; }

 private:
  std::vector<ComboRotationUnit*> m_units;
  Engine::Ref<Audio::SfxManager> m_sfxManager;
};

}  // namespace Orvane::Puzzle
