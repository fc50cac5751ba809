// The rotary dial: a finger hole touched turns the dial (this object) to that hole's angle and back,
// and the digit counts once the dial has come back; the number must be dialled in order, a wrong
// digit starting it over (the rules are DialNumber's). PuzzleDial is the puzzle's solve condition;
// each DialUnit below it is one finger hole.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/Component.h"
#include "orvane/audio/SfxData.h"
#include "orvane/core/CSequence.h"
#include "orvane/puzzle/IPuzzleableSolveCondition.h"
#include "orvane/puzzle/IPuzzleableVariant.h"
#include "orvane/puzzle/types/dial/DialBoard.h"
#include "orvane/tween/ITween.h"
#include "orvane/ui/CGestureHandler.h"

namespace Orvane::Audio {
class SfxManager;
}

namespace Orvane::Puzzle {

class IPuzzleableCore;
class PuzzleDial;

class DialUnit : public Engine::Component {
 public:
  // Authored.
  int32_t m_digit = 0;
  float m_angle = 0.0f;           // degrees the dial turns for this digit (negative: clockwise)
  float m_rotateDuration = 0.5f;  // seconds each way

  template <class F>
  static void Describe(F& f) {
    f.Field("m_digit", &DialUnit::m_digit);
    f.Field("m_angle", &DialUnit::m_angle);
    f.Field("m_rotateDuration", &DialUnit::m_rotateDuration);
  }

  // Makes the hole answer a finger: a touch that starts a drag in it, or a tap on it.
  void InitUnit(PuzzleDial& processor);

 private:
  void OnTouch();

  PuzzleDial* m_processor = nullptr;
  Engine::Ref<PuzzleDial> m_processorRef;
  UI::CGestureHandler m_gestureHandler;
};

class PuzzleDial : public Engine::Component, public IPuzzleableVariant, public IPuzzleableSolveCondition {
 public:
  // Authored.
  std::vector<int32_t> m_correctDigits;  // the number to dial
  Audio::SfxData m_dialSound;

  template <class F>
  static void Describe(F& f) {
    f.Field("m_correctDigits", &PuzzleDial::m_correctDigits);
    f.Field("m_dialSound", &PuzzleDial::m_dialSound);
  }

  PuzzleDial();
  ~PuzzleDial() override;

  // ---- IPuzzleableVariant ----
  // Starts every DialUnit below (inactive ones too). An empty number, or a digit of it that no hole
  // dials, is logged: such a dial can never be solved.
  void StartVariant(Core::ISceneStarter& sceneStarter, IPuzzleableCore& puzzleable) override;
  void UpdateVariant(float dt) override;

  // ---- IPuzzleableSolveCondition ----
  bool HasSolved() const override { return m_hasSolved; }
  void ForceSolve() override { m_hasSolved = true; }

  // A hole touched: ignored while the dial turns or when the puzzle cannot be played.
  void Process(int32_t digit, float angle, float duration);
  bool IsTurning() const { return m_tweenRotation != nullptr; }
  const std::vector<DialUnit*>& Units() const { return m_dialUnits; }
  // The rules' view: the number, the holes and how much of it stands dialled.
  DialNumber AsRule() const;

 private:
  std::vector<DialUnit*> m_dialUnits;
  IPuzzleableCore* m_puzzleable = nullptr;
  std::unique_ptr<Tween::ITween> m_tweenRotation;
  Core::CSequence<int32_t> m_sequence;
  Engine::Ref<Audio::SfxManager> m_sfxManager;
  bool m_hasSolved = false;
  // The digit of the turn under way, and the angle the dial rests at.
  int32_t m_turningDigit = 0;
  float m_restAngle = 0.0f;
};

}  // namespace Orvane::Puzzle
