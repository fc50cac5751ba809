// The clock puzzle: two arrows that, held down, turn the clock's hands back (up arrow) or on (down
// arrow), ticking as they go; let go with the hands at the authored time, the clock is solved. The
// rules are ClockBoard's. The hands' angles are kept in the puzzleable's record at each release, so
// the clock shows the time it was left at when the place is built again.
#pragma once

#include <optional>
#include <string>

#include "engine/core/Component.h"
#include "engine/ui/RectTransform.h"
#include "orvane/audio/SfxData.h"
#include "orvane/core/Timer.h"
#include "orvane/puzzle/IPuzzleableSolveCondition.h"
#include "orvane/puzzle/IPuzzleableVariant.h"
#include "orvane/puzzle/types/clock/ClockBoard.h"
#include "orvane/ui/CGestureHandler.h"

namespace Orvane::Audio {
class SfxManager;
}

namespace Orvane::Puzzle {

class IPuzzleableCore;

class PuzzleRotateClock : public Engine::Component, public IPuzzleableVariant, public IPuzzleableSolveCondition {
 public:
  // Seconds between ticks while an arrow is held.
  static constexpr float m_durationToPlaySfx = 0.06f;
  static constexpr float m_minuteIncrement = ClockBoard::kMinuteDegreesPerSecond;
  static constexpr float m_hourAnswerOffset = ClockBoard::kHourLeeway;
  static constexpr float m_minuteAnswerOffset = ClockBoard::kMinuteLeeway;
  // The record's tag: "hands:" and the hour and minute hands' angles in tenths of a degree.
  static constexpr const char* kHandsTag = "hands:";

  // Authored: the hands, the two arrows, the tick, and the time to set as the hands' angles (see
  // ClockBoard.h; ClockBoard::HourAngleOf gives them for a time of day).
  Engine::RectTransform* m_handHour = nullptr;
  Engine::RectTransform* m_handMinute = nullptr;
  Engine::RectTransform* m_arrowUp = nullptr;
  Engine::RectTransform* m_arrowDown = nullptr;
  Audio::SfxData m_sfxRotating;
  float m_hourRotationAnswer = 170.0f;
  float m_minuteRotationAnswer = 240.0f;

  template <class F>
  static void Describe(F& f) {
    f.Field("m_handHour", &PuzzleRotateClock::m_handHour);
    f.Field("m_handMinute", &PuzzleRotateClock::m_handMinute);
    f.Field("m_arrowUp", &PuzzleRotateClock::m_arrowUp);
    f.Field("m_arrowDown", &PuzzleRotateClock::m_arrowDown);
    f.Field("m_sfxRotating", &PuzzleRotateClock::m_sfxRotating);
    f.Field("m_hourRotationAnswer", &PuzzleRotateClock::m_hourRotationAnswer);
    f.Field("m_minuteRotationAnswer", &PuzzleRotateClock::m_minuteRotationAnswer);
  }

  // ---- IPuzzleableVariant ----
  // Makes both arrows pressable and stands the hands where the record left them (or where they are
  // authored). A missing hand or arrow is logged, naming the field, and the clock does not play.
  void StartVariant(Core::ISceneStarter& sceneStarter, IPuzzleableCore& puzzleable) override;
  // Feeds the held arrows their frame time.
  void UpdateVariant(float dt) override;

  // ---- IPuzzleableSolveCondition ----
  bool HasSolved() const override { return m_hasSolved; }
  // Solved at once; the hands stay where they are.
  void ForceSolve() override { m_hasSolved = true; }

  // The clock as the rules see it: the hands as they stand and the authored answer; nothing, with
  // `error` naming the field, when a hand or arrow is missing.
  std::optional<ClockBoard> AuthoredBoard(std::string& error) const;
  const ClockBoard& Board() const { return m_board; }

 private:
  void MakeArrowsPressable();
  void OnStartPress(Core::Timer& timer);
  void OnPressing(ClockBoard::Arrow arrow, Core::Timer& timer, float dt);
  void OnEndPress();
  void ShowHands();
  void RestoreRecord();
  void WriteRecord();
  bool CanPlay() const;

  UI::CGestureHandler m_upHandler;
  Core::Timer m_upTimer{m_durationToPlaySfx};
  Core::Timer m_downTimer{m_durationToPlaySfx};
  UI::CGestureHandler m_downHandler;
  Engine::Ref<Audio::SfxManager> m_sfxManager;
  IPuzzleableCore* m_puzzleable = nullptr;
  ClockBoard m_board;
  bool m_inert = true;
  bool m_hasSolved = false;
};

}  // namespace Orvane::Puzzle
