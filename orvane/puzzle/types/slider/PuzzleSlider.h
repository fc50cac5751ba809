// The slider puzzle: handles dragged along one axis between two bounds, each right when it stands
// near its target (the rules are SliderBoard's). PuzzleSlider starts its units and plays the start
// sound; each SliderUnit is one handle and one of the puzzleable's solve conditions.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/ui/RectTransform.h"
#include "orvane/audio/SfxData.h"
#include "orvane/puzzle/IPuzzleableSolveCondition.h"
#include "orvane/puzzle/IPuzzleableVariant.h"
#include "orvane/puzzle/types/slider/SliderBoard.h"

namespace Orvane::Audio {
class SfxManager;
}

namespace Orvane::Puzzle {

class DragPiece;
class IPuzzleableCore;
class PuzzleSlider;

// A bar that grows with its slider's travel: its scale on its own axis is the handle's share of
// the travel, its other scale stays.
class SliderIndicator : public Engine::Component {
 public:
  int32_t m_axis = 0;  // authored: 0 horizontal, 1 vertical

  template <class F>
  static void Describe(F& f) {
    f.Field("m_axis", &SliderIndicator::m_axis);
  }

  void InitIndicator(float t) { SetScale(t); }
  void SetScale(float t);
  void OnMoving(float t) { SetScale(t); }
};

class SliderUnit : public Engine::Component, public IPuzzleableSolveCondition {
 public:
  // Authored.
  Engine::RectTransform* m_target = nullptr;  // the handle
  SliderIndicator* m_indicator = nullptr;     // optional
  int32_t m_axis = 0;                         // 0 horizontal, 1 vertical
  float m_min = 0.0f;
  float m_max = 1.0f;
  float m_correct = 0.5f;
  bool m_isUsingPixelTarget = false;
  float m_pixelCorrect = 0.0f;

  template <class F>
  static void Describe(F& f) {
    f.Field("m_target", &SliderUnit::m_target);
    f.Field("m_indicator", &SliderUnit::m_indicator);
    f.Field("m_axis", &SliderUnit::m_axis);
    f.Field("m_min", &SliderUnit::m_min);
    f.Field("m_max", &SliderUnit::m_max);
    f.Field("m_correct", &SliderUnit::m_correct);
    f.Field("m_isUsingPixelTarget", &SliderUnit::m_isUsingPixelTarget);
    f.Field("m_pixelCorrect", &SliderUnit::m_pixelCorrect);
  }

  SliderUnit();
  ~SliderUnit() override;

  // Makes the handle draggable along its axis and runs the result check. False (logged, naming the
  // field) when the handle is missing or the bounds leave no travel: the unit then stays inert.
  bool InitUnit(IPuzzleableCore& puzzleable, PuzzleSlider& controller);
  void UpdateUnit(float dt);

  // ---- IPuzzleableSolveCondition ----
  bool HasSolved() const override { return m_hasSolved; }
  void ForceSolve() override { m_hasSolved = true; }

  // The rules' view of this slider, standing where its handle stands.
  SliderBoard::Slider AsRule() const;
  bool IsSwiping() const;

 private:
  void ResultCheck();
  float Coordinate() const;

  IPuzzleableCore* m_puzzleable = nullptr;
  PuzzleSlider* m_controller = nullptr;
  std::unique_ptr<DragPiece> m_drag;
  // Where the finger asked the handle to be at the previous report: the handle moves by the
  // finger's travel since then, so travel past a bound is not remembered.
  Engine::Vec2 m_dragPos;
  bool m_hasSolved = false;
};

class PuzzleSlider : public Engine::Component, public IPuzzleableVariant {
 public:
  // Authored: played when a drag starts.
  Audio::SfxData m_sfxStartSlide;

  template <class F>
  static void Describe(F& f) {
    f.Field("m_sfxStartSlide", &PuzzleSlider::m_sfxStartSlide);
  }

  // ---- IPuzzleableVariant ----
  // Starts every SliderUnit below (inactive ones too).
  void StartVariant(Core::ISceneStarter& sceneStarter, IPuzzleableCore& puzzleable) override;
  void UpdateVariant(float dt) override;

  void OnStartSlide();
  const std::vector<SliderUnit*>& Units() const { return m_units; }

 private:
  std::vector<SliderUnit*> m_units;
  Engine::Ref<Audio::SfxManager> m_sfxManager;
};

}  // namespace Orvane::Puzzle
