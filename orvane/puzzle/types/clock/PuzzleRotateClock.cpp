// The clock puzzle: the arrows' presses, turning and showing the hands, the tick, the judgement on
// release and the record of the hands.
#include "orvane/puzzle/types/clock/PuzzleRotateClock.h"

#include <cmath>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "orvane/audio/SfxManager.h"
#include "orvane/puzzle/Angle.h"
#include "orvane/puzzle/IPuzzleableCore.h"
#include "orvane/puzzle/RecordTag.h"

namespace Orvane::Puzzle {

namespace {
// The record keeps each angle as a whole number of tenths of a degree, 0 to 3599.
constexpr int32_t kTenths = 3600;
}  // namespace

std::optional<ClockBoard> PuzzleRotateClock::AuthoredBoard(std::string& error) const {
  const struct {
    const char* field;
    const Engine::RectTransform* rect;
  } parts[] = {{"m_handHour", m_handHour}, {"m_handMinute", m_handMinute}, {"m_arrowUp", m_arrowUp}, {"m_arrowDown", m_arrowDown}};
  // The parts are tested in table order, so with several missing the error names the first.
  for (const auto& part : parts)
    if (!part.rect) {
      error = std::string(part.field) + " names nothing";
      return std::nullopt;
    }
  ClockBoard board;
  // World rotation is read here and written back in ShowHands, so both sides use the same frame of
  // reference.
  board.m_hour = WrapDeg(m_handHour->GetWorldRotation());
  board.m_minute = WrapDeg(m_handMinute->GetWorldRotation());
  board.m_hourAnswer = WrapDeg(m_hourRotationAnswer);
  board.m_minuteAnswer = WrapDeg(m_minuteRotationAnswer);
  return board;
}

void PuzzleRotateClock::StartVariant(Core::ISceneStarter& sceneStarter, IPuzzleableCore& puzzleable) {
  m_puzzleable = &puzzleable;
  m_sfxManager.Reset(Audio::FetchSfxManager(sceneStarter));
  // Stays set until a board has been accepted, so a failed start leaves UpdateVariant and CanPlay
  // turned off although m_puzzleable is already known.
  m_inert = true;
  std::string error;
  std::optional<ClockBoard> board = AuthoredBoard(error);
  if (!board) {
    Engine::Log::Error("PuzzleRotateClock " + GetSceneObject()->GetPath() + ": " + error + "; the clock does not play");
    return;
  }
  m_board = *board;
  // The fresh board starts unsolved, so a solution already reached or forced is carried over.
  m_board.m_solved = m_hasSolved;
  m_inert = false;

  // The up handler answers for both, since one loop sets up the two together.
  if (!m_upHandler.EventTrigger()) MakeArrowsPressable();
  // The record replaces only the two angles in m_board, so the board has to be in place first, and
  // the hands are shown once the angles are final.
  RestoreRecord();
  ShowHands();
}

void PuzzleRotateClock::MakeArrowsPressable() {
  // An arrow's trigger keeps the first press entries it is given, so this is done once: a start
  // again keeps the handlers it has.
  const struct {
    UI::CGestureHandler* handler;
    Engine::RectTransform* arrow;
    ClockBoard::Arrow direction;
    Core::Timer* timer;
  } arrows[] = {{&m_upHandler, m_arrowUp, ClockBoard::Arrow::Up, &m_upTimer},
                {&m_downHandler, m_arrowDown, ClockBoard::Arrow::Down, &m_downTimer}};
  for (const auto& a : arrows) {
    *a.handler = UI::CGestureHandler(a.arrow->GetSceneObject());
    a.handler->SetPressable();
    // Copied into locals so that the listeners capture them by value: they outlive this method,
    // while `a` and the table do not. The timer pointer stays good because it points at a member
    // of this component.
    Core::Timer* timer = a.timer;
    const ClockBoard::Arrow direction = a.direction;
    a.handler->OnStartPressListeners().push_back([this, timer] { OnStartPress(*timer); });
    a.handler->OnPressingListeners().push_back([this, direction, timer](float dt) { OnPressing(direction, *timer, dt); });
    a.handler->OnEndPressListeners().push_back([this](float) { OnEndPress(); });
  }
}

void PuzzleRotateClock::UpdateVariant(float dt) {
  if (m_inert) return;
  m_upHandler.UpdateHandler(dt);
  m_downHandler.UpdateHandler(dt);
}

bool PuzzleRotateClock::CanPlay() const { return !m_inert && m_puzzleable && m_puzzleable->CanPlay(); }

void PuzzleRotateClock::OnStartPress(Core::Timer& timer) {
  if (CanPlay()) timer.Reset();
}

void PuzzleRotateClock::OnPressing(ClockBoard::Arrow arrow, Core::Timer& timer, float dt) {
  if (!CanPlay()) return;
  // A false result is the cue to tick. The timer restarts even if no sound is named, and one call
  // plays at most one tick, however long the frame.
  if (!timer.UpdateTimer(dt)) {
    timer.Reset();
    if (!m_sfxRotating.m_sfxName.empty())
      if (Audio::SfxManager* sfx = m_sfxManager.Get()) sfx->PlaySound(m_sfxRotating);
  }
  // A frame of 0.02 s turns the minute hand 400 * 0.02 = 8 degrees and the hour hand 8 / 12, about
  // 0.67: added for the up arrow, subtracted for the down arrow.
  m_board.Hold(arrow, dt);
  ShowHands();
}

void PuzzleRotateClock::OnEndPress() {
  if (!CanPlay()) return;
  // Sweeping past the answer while holding does not solve the clock; only the angles at this
  // moment count. If play is barred at release, the hands are neither judged nor recorded.
  m_board.Release();
  m_hasSolved = m_board.IsSolved();
  WriteRecord();
}

void PuzzleRotateClock::ShowHands() {
  m_handHour->SetWorldRotation(m_board.m_hour);
  m_handMinute->SetWorldRotation(m_board.m_minute);
}

void PuzzleRotateClock::RestoreRecord() {
  std::vector<std::string>& tags = m_puzzleable->PuzzleData().tags;
  const auto tag = RecordTag::Find(tags, kHandsTag);
  if (tag == tags.end()) return;
  std::string error;
  const std::optional<std::vector<int32_t>> hands =
      RecordTag::ReadNumbers(tag->substr(std::string(kHandsTag).size()), kTenths, error);
  // Exactly two angles are accepted, hour first, as WriteRecord lists them. A stored 1705 comes
  // back as 170.5 degrees.
  if (hands && hands->size() == 2) {
    m_board.m_hour = static_cast<float>((*hands)[0]) / 10.0f;
    m_board.m_minute = static_cast<float>((*hands)[1]) / 10.0f;
    return;
  }
  // An empty `error` means the numbers themselves were readable, so the count must be what is
  // wrong.
  if (error.empty()) error = "it holds " + std::to_string(hands ? hands->size() : 0) + " angles, not 2";
  Engine::Log::Error("PuzzleRotateClock " + GetSceneObject()->GetPath() + ": the saved record \"" + *tag +
                     "\" does not fit: " + error + "; the hands stand as authored");
  // Dropped so that the next start does not meet the same unusable record; it comes after the
  // message, which still reads *tag.
  tags.erase(tag);
}

void PuzzleRotateClock::WriteRecord() {
  // The remainder catches rounding up to a full circle: 359.97 degrees gives 3599.7, which rounds
  // to 3600 and is stored as 0, keeping the value within 0 to 3599. Rounding shifts a hand by
  // about 0.05 degrees at most, little beside leeways of 10 and 20.
  const auto tenths = [](float degrees) { return static_cast<int32_t>(std::lround(WrapDeg(degrees) * 10.0f)) % kTenths; };
  RecordTag::Write(m_puzzleable->PuzzleData().tags, kHandsTag,
                   RecordTag::WriteNumbers({tenths(m_board.m_hour), tenths(m_board.m_minute)}));
}

}  // namespace Orvane::Puzzle
