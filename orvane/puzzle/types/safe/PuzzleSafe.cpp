// The safe lock: starting the dials, following the finger, the partners' turns, the snaps and the
// save record.
#include "orvane/puzzle/types/safe/PuzzleSafe.h"

#include <array>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "orvane/audio/SfxManager.h"
#include "orvane/puzzle/Angle.h"
#include "orvane/puzzle/IPuzzleableCore.h"
#include "orvane/puzzle/RecordTag.h"

namespace Orvane::Puzzle {

// ---- SafeUnit ----

void SafeUnit::InitUnit(IPuzzleableCore& puzzleable, PuzzleSafe& controller, int32_t index, float notch) {
  m_puzzleable = &puzzleable;
  m_controller = &controller;
  m_index = index;
  // Clears what an earlier start left behind. The notch list is empty after this call, so
  // StartVariant fills it afterwards.
  m_pointRotate.clear();
  m_snap.reset();
  m_dragging = false;
  m_finger.End();
  // The object's trigger keeps the first registration of each kind, so a dial started again keeps
  // the handler it has.
  if (!m_swipeHandler.EventTrigger()) {
    m_swipeHandler = UI::CGestureHandler(GetSceneObject());
    m_swipeHandler.SetDraggable();
    Engine::Ref<SafeUnit> self(this);
    m_swipeHandler.OnStartSwipeListeners().push_back([self](const UI::SwipeEventData& e) {
      if (SafeUnit* unit = self.Get()) unit->StartSwipe(e);
    });
    m_swipeHandler.OnSwipingListeners().push_back([self](const UI::SwipeEventData& e) {
      if (SafeUnit* unit = self.Get()) unit->Swiping(e);
    });
    m_swipeHandler.OnEndSwipeListeners().push_back([self](const UI::SwipeEventData& e) {
      if (SafeUnit* unit = self.Get()) unit->EndSwipe(e);
    });
  }
  // The dial starts on its notch as it stands, so a dial authored at 90 that is right at 0 is not
  // counted; it is put there at once, without a snap.
  SetAngle(notch);
  m_containerPoint = notch;
  // Set directly and not through CheckSolve, because StartVariant counts the dials that are right
  // once each is set up; reporting here as well would count them twice.
  m_rotation = SameAngleDeg(notch, m_rotationCorrect);
}

// Linear in time: from 350 by +10, half of kSnapSeconds gives 355. The last step goes through
// FinishSnap, so the dial lands exactly on its notch and not on a rounded sum.
void SafeUnit::UpdateUnit(float dt) {
  if (!m_snap) return;
  m_snap->m_elapsed += dt;
  if (m_snap->m_elapsed >= kSnapSeconds) {
    FinishSnap();
    return;
  }
  SetAngle(m_snap->m_from + m_snap->m_by * (m_snap->m_elapsed / kSnapSeconds));
}

void SafeUnit::FinishSnap() {
  if (!m_snap) return;
  m_snap.reset();
  // A snap from 350 by +10 ends at 360 unwrapped; the stored angle becomes the notch itself, 0.
  SetAngle(WrapDeg(m_containerPoint));
}

Engine::Vec2 SafeUnit::ParentLocal(Engine::Vec2 screen) const {
  const Engine::RectTransform* rect = GetSceneObject()->GetRect();
  return rect ? rect->ScreenToParent(screen) : screen;
}

Engine::Vec2 SafeUnit::Centre() const {
  const Engine::RectTransform* rect = GetSceneObject()->GetRect();
  if (!rect) return {};
  const std::array<Engine::Vec2, 4> corners = rect->GetWorldCorners();
  // The midpoint of a diagonal is the middle of the rectangle at any rotation and wherever its
  // pivot lies.
  const Engine::Vec2 screen{(corners[0].x + corners[2].x) / 2.0f, (corners[0].y + corners[2].y) / 2.0f};
  return ParentLocal(screen);
}

void SafeUnit::StartSwipe(const UI::SwipeEventData& e) {
  // BeginTurn comes before any drag state is set: it may refuse, and when it accepts it has
  // already put the dial on its notch.
  if (!m_controller || !m_controller->BeginTurn(m_index)) return;
  m_dragging = true;
  m_turned = 0.0f;
  m_controller->OnPlaySound();
  // Followed from where the finger went down, so the dial does not lag by the drag threshold.
  m_finger.Begin(Centre(), ParentLocal(e.PressPos));
  m_touchDeg = WrapDeg(m_finger.AngleOf(ParentLocal(e.PressPos)).value_or(0.0f) + m_angleOffset);
  // Applies at once the turn made between the press and this first report.
  Swiping(e);
}

void SafeUnit::Swiping(const UI::SwipeEventData& e) {
  if (!m_dragging) return;
  const Engine::Vec2 finger = ParentLocal(e.Pos);
  const float d = m_finger.Move(finger);
  if (const std::optional<float> a = m_finger.AngleOf(finger)) m_touchDeg = WrapDeg(*a + m_angleOffset);
  if (d == 0.0f) return;
  // A running sum that is not wrapped: two half turns the same way give 360, not 0. EndTurn hands
  // it to the rules as the whole drag.
  m_turned += d;
  AutomaticRotation(d);
  if (m_controller) m_controller->CheckAutomaticRotation(m_index, d);
}

void SafeUnit::EndSwipe(const UI::SwipeEventData&) {
  // A drag that StartSwipe refused ends here without touching the board or the save record.
  if (!m_dragging) return;
  m_dragging = false;
  m_finger.End();
  if (m_controller) m_controller->EndTurn(m_index, m_turned);
}

void SafeUnit::AutomaticRotation(float movement) {
  // Otherwise the next UpdateUnit would put the dial back on the snap's path and lose this
  // movement.
  m_snap.reset();
  SetAngle(m_angle + movement);
}

void SafeUnit::CheckPointRotation(float notch) {
  m_containerPoint = notch;
  const bool right = SameAngleDeg(notch, m_rotationCorrect);
  // Only a change is reported, so a dial that is right before and after a turn is not counted
  // twice. The report comes before the snap has run, so the lock can open while the dial is still
  // moving.
  if (right != m_rotation) {
    m_rotation = right;
    if (m_controller) m_controller->CheckSolve(right);
  }
  // The shorter way round: let go at 350, a dial turns +10 onto a notch at 0.
  const float by = SignedAngleDeg(m_angle, notch);
  // Already on the notch, so there is nothing to animate. The angle is still stored wrapped, which
  // drops whole turns made during the drag: 720 becomes 0.
  if (std::fabs(by) < 1e-4f) {
    m_snap.reset();
    SetAngle(WrapDeg(notch));
    return;
  }
  m_snap = Snap{m_angle, by, 0.0f};
}

float SafeUnit::Angle() const {
  const Engine::RectTransform* rect = GetSceneObject()->GetRect();
  return rect ? WrapDeg(rect->GetWorldRotation()) : 0.0f;
}

void SafeUnit::SetAngle(float degrees) {
  // Kept unwrapped so that drags and snaps run on through 0/360 without a jump; only the element
  // receives the wrapped angle.
  m_angle = degrees;
  if (Engine::RectTransform* rect = GetSceneObject()->GetRect()) rect->SetWorldRotation(WrapDeg(degrees));
}

// ---- PuzzleSafe ----

std::vector<SafeUnit*> PuzzleSafe::FindUnits() const {
  return GetSceneObject()->GetComponents<SafeUnit>(Engine::Search::All);
}

SafeUnit* PuzzleSafe::UnitAt(int32_t idx) const {
  return idx >= 0 && static_cast<size_t>(idx) < m_units.size() ? m_units[static_cast<size_t>(idx)] : nullptr;
}

std::optional<SafeBoard> PuzzleSafe::AuthoredBoard(std::string& error) const {
  SafeBoard board;
  board.m_notches = m_pointRotate;
  // The board's dials are in FindUnits order, the order StartVariant also uses for m_units, so one
  // index means the same dial in both.
  for (const SafeUnit* unit : FindUnits()) {
    const Engine::RectTransform* rect = unit->GetSceneObject()->GetRect();
    board.m_dials.push_back({rect ? rect->GetWorldRotation() : 0.0f, unit->m_rotationCorrect});
  }
  if (std::string problem = board.Problem(); !problem.empty()) {
    error = "m_pointRotate and the dials' m_rotationCorrect: " + problem;
    return std::nullopt;
  }
  board.Settle();
  return board;
}

void PuzzleSafe::StartVariant(Core::ISceneStarter& sceneStarter, IPuzzleableCore& puzzleable) {
  m_puzzleable = &puzzleable;
  m_sfxManager.Reset(Audio::FetchSfxManager(sceneStarter));
  // Stays set until the board is complete, so every early return leaves a lock that refuses drags.
  m_inert = true;
  m_totalRotationCorrect = 0.0f;
  m_units = FindUnits();
  const std::string where = "PuzzleSafe " + GetSceneObject()->GetPath() + ": ";
  std::string error;
  const std::optional<SafeBoard> authored = AuthoredBoard(error);
  if (!authored) {
    Engine::Log::Error(where + error + "; the lock does not play");
    m_units.clear();
    return;
  }
  m_board = *authored;
  const int32_t count = m_board.Size();
  for (int32_t i = 0; i < count && i < SafeBoard::kCoupledDials; ++i) {
    // Used only for this message; the turning itself asks SafeBoard::PartnerOf. With 4 dials, dial
    // 3 names dial 4 and is logged, while dial 2 names none (-1) and never is.
    static constexpr int32_t kNamed[SafeBoard::kCoupledDials] = {1, 2, -1, 4, 3};
    if (kNamed[i] >= count)
      Engine::Log::Error(where + "dial " + std::to_string(i) + " drags dial " + std::to_string(kNamed[i]) +
                         ", which is not among the " + std::to_string(count) + " dials; it turns alone");
  }
  // Needs m_board already filled, since the record is checked against its notches and dial count.
  // The record holds places in the notch list, so a saved 3 stands the dial at m_notches[3].
  if (std::optional<std::vector<int32_t>> saved = RestoreRecord())
    for (size_t i = 0; i < saved->size(); ++i)
      m_board.m_dials[i].m_at = m_board.m_notches[static_cast<size_t>((*saved)[i])];
  m_board.Settle();
  m_inert = false;
  for (int32_t i = 0; i < count; ++i) {
    SafeUnit* unit = m_units[static_cast<size_t>(i)];
    // InitUnit comes first: it clears the dial's notch list and sets the state that IsRight reads.
    unit->InitUnit(puzzleable, *this, i, m_board.m_dials[static_cast<size_t>(i)].m_at);
    for (float notch : m_pointRotate) unit->FillPointRotate(notch);
    if (unit->IsRight()) m_totalRotationCorrect += 1.0f;
  }
  // A layout that is already right, authored or saved, opens the lock at the start. Once set, the
  // flag is not taken back.
  m_hasSolved = m_hasSolved || m_board.IsSolved();
}

void PuzzleSafe::UpdateVariant(float dt) {
  for (SafeUnit* unit : m_units) unit->UpdateUnit(dt);
}

void PuzzleSafe::OnPlaySound() {
  if (m_sfxBell.m_sfxName.empty()) return;
  if (Audio::SfxManager* sfx = m_sfxManager.Get()) sfx->PlaySound(m_sfxBell);
}

bool PuzzleSafe::BeginTurn(int32_t idx) {
  SafeUnit* unit = UnitAt(idx);
  if (m_inert || !unit) return false;
  // One dial at a time: a second finger on a partner would turn it twice over.
  for (const SafeUnit* other : m_units)
    if (other->IsDragging()) return false;
  // The board holds settled notches, and EndTurn adds the whole drag to them. Starting from the
  // middle of a snap would leave the dials on screen out of step with that sum.
  unit->FinishSnap();
  if (const std::optional<SafeBoard::Partner> p = SafeBoard::PartnerOf(idx, m_board.Size()))
    if (SafeUnit* partner = UnitAt(p->m_dial)) partner->FinishSnap();
  return true;
}

void PuzzleSafe::CheckAutomaticRotation(int32_t idx, float movement) {
  if (m_inert) return;
  // With a sign of -1, a movement of +30 turns the partner by -30. The partner is turned directly
  // and does not pass the movement on, so a drag moves two dials at most.
  if (const std::optional<SafeBoard::Partner> p = SafeBoard::PartnerOf(idx, m_board.Size()))
    if (SafeUnit* partner = UnitAt(p->m_dial)) partner->AutomaticRotation(static_cast<float>(p->m_sign) * movement);
}

void PuzzleSafe::EndTurn(int32_t idx, float turned) {
  SafeUnit* unit = UnitAt(idx);
  if (m_inert || !unit) return;
  // The rules settle first, since both calls below read the new notches from the board.
  m_board.Turn(idx, turned);
  unit->CheckPointRotation(m_board.m_dials[static_cast<size_t>(idx)].m_at);
  CheckAutomaticRotationPoint(idx);
  m_hasSolved = m_hasSolved || m_board.IsSolved();
  WriteRecord();
}

void PuzzleSafe::CheckAutomaticRotationPoint(int32_t idx) {
  if (const std::optional<SafeBoard::Partner> p = SafeBoard::PartnerOf(idx, m_board.Size()))
    if (SafeUnit* partner = UnitAt(p->m_dial))
      partner->CheckPointRotation(m_board.m_dials[static_cast<size_t>(p->m_dial)].m_at);
}

void PuzzleSafe::CheckSolve(bool rotation) {
  m_totalRotationCorrect += rotation ? 1.0f : -1.0f;
  // With five dials, the count going from 4 to 5 opens the lock; falling back to 4 later does not
  // close it.
  if (rotation && m_totalRotationCorrect >= static_cast<float>(m_units.size()) && !m_units.empty()) m_hasSolved = true;
}

std::optional<std::vector<int32_t>> PuzzleSafe::RestoreRecord() {
  std::vector<std::string>& tags = m_puzzleable->PuzzleData().tags;
  const auto tag = RecordTag::Find(tags, kDialsTag);
  if (tag == tags.end()) return std::nullopt;
  std::string error;
  const std::optional<std::vector<int32_t>> notches = RecordTag::ReadNumbers(
      tag->substr(std::string(kDialsTag).size()), static_cast<int32_t>(m_board.m_notches.size()), error);
  // Tested only when the numbers themselves could be read, so a reading error keeps its own
  // message.
  if (notches && static_cast<int32_t>(notches->size()) != m_board.Size())
    error = "it sets " + std::to_string(notches->size()) + " dials, the lock has " + std::to_string(m_board.Size());
  if (notches && error.empty()) return notches;
  Engine::Log::Error("PuzzleSafe " + GetSceneObject()->GetPath() + ": the saved record \"" + *tag +
                     "\" does not fit: " + error + "; the dials start as authored");
  // Erased after the message, which still reads the tag. The list is the puzzle's own data, so the
  // record is gone from there too and the next release writes a new one.
  tags.erase(tag);
  return std::nullopt;
}

void PuzzleSafe::WriteRecord() {
  if (!m_puzzleable) return;
  // Runs at the end of each accepted drag, so the record follows the settled notches and never an
  // angle in mid-turn.
  RecordTag::Write(m_puzzleable->PuzzleData().tags, kDialsTag, RecordTag::WriteNumbers(m_board.NotchIndices()));
}

}  // namespace Orvane::Puzzle
