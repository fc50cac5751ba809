// The safe lock: five dials turned by dragging round their centres, some dragging a partner dial
// along; let go, a dial and its partner snap to the nearest notch, and the lock opens when every
// dial rests on its own notch. The rules live in a SafeBoard; PuzzleSafe binds them to the dials
// (SafeUnit), their drags, snaps and sound, and keeps the dials' notches in the save record.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "orvane/audio/SfxData.h"
#include "orvane/puzzle/FingerTurn.h"
#include "orvane/puzzle/IPuzzleableSolveCondition.h"
#include "orvane/puzzle/IPuzzleableVariant.h"
#include "orvane/puzzle/types/safe/SafeBoard.h"
#include "orvane/ui/CGestureHandler.h"

namespace Orvane::Audio {
class SfxManager;
}

namespace Orvane::Puzzle {

class IPuzzleableCore;
class PuzzleSafe;

// One dial: its number is its place among the puzzle's dials in hierarchy order, which fixes its
// partner. It follows the finger round its centre by the finger's change of angle, so it keeps
// the offset of the point where it was grabbed and never jumps where the angle crosses 0/360.
class SafeUnit : public Engine::Component {
 public:
  // Authored.
  float m_rotationCorrect = 0.0f;  // the notch at which this dial is right
  // Added to the finger's angle; the dial turns by the change of that angle, so it cancels out.
  float m_angleOffset = 0.0f;

  template <class F>
  static void Describe(F& f) {
    f.Field("m_rotationCorrect", &SafeUnit::m_rotationCorrect);
    f.Field("m_angleOffset", &SafeUnit::m_angleOffset);
  }

  // Keeps the controller and number, becomes draggable, and stands on `notch` without a snap.
  void InitUnit(IPuzzleableCore& puzzleable, PuzzleSafe& controller, int32_t index, float notch);
  // Advances the running snap.
  void UpdateUnit(float dt);
  // Appends a notch to this dial's copy of the list.
  void FillPointRotate(float notch) { m_pointRotate.push_back(notch); }

  void StartSwipe(const UI::SwipeEventData& e);
  void Swiping(const UI::SwipeEventData& e);
  void EndSwipe(const UI::SwipeEventData& e);

  // Turns the dial by `movement` degrees at once (its partner's drag).
  void AutomaticRotation(float movement);
  // Snaps the dial from where it stands to `notch` by the shorter way round, over kSnapSeconds, and
  // counts it right or not.
  void CheckPointRotation(float notch);
  // Ends a running snap on its notch at once.
  void FinishSnap();

  // The element's angle, in [0, 360).
  float Angle() const;
  // The notch chosen at the last release (or at the start).
  float ContainerPoint() const { return m_containerPoint; }
  bool IsRight() const { return m_rotation; }
  bool IsSnapping() const { return m_snap.has_value(); }
  bool IsDragging() const { return m_dragging; }
  int32_t Index() const { return m_index; }
  const std::vector<float>& PointRotate() const { return m_pointRotate; }

  static constexpr float kSnapSeconds = 0.1f;

 private:
  struct Snap {
    float m_from = 0.0f;
    float m_by = 0.0f;
    float m_elapsed = 0.0f;
  };

  // A screen point in the space of the dial's parent, where its centre is measured.
  Engine::Vec2 ParentLocal(Engine::Vec2 screen) const;
  Engine::Vec2 Centre() const;
  void SetAngle(float degrees);

  PuzzleSafe* m_controller = nullptr;
  IPuzzleableCore* m_puzzleable = nullptr;
  UI::CGestureHandler m_swipeHandler;
  FingerTurn m_finger;
  float m_touchDeg = 0.0f;   // the finger's angle at the previous report
  float m_turned = 0.0f;     // since the drag began
  float m_angle = 0.0f;      // where the element stands, unwrapped while it turns
  int32_t m_index = -1;
  float m_containerPoint = 0.0f;
  std::vector<float> m_pointRotate;
  bool m_rotation = false;
  bool m_dragging = false;
  std::optional<Snap> m_snap;
};

class PuzzleSafe : public Engine::Component, public IPuzzleableVariant, public IPuzzleableSolveCondition {
 public:
  // The save record's tag holding the notch each dial rests on, by its place in the notch list,
  // e.g. "dials:3,6,1,7,2".
  static constexpr const char* kDialsTag = "dials:";

  // Authored.
  std::string m_tweenId;             // not used
  std::vector<float> m_pointRotate;  // the notch angles, degrees, shared by every dial
  Audio::SfxData m_sfxBell;          // played when a drag starts

  template <class F>
  static void Describe(F& f) {
    f.Field("m_tweenId", &PuzzleSafe::m_tweenId);
    f.Field("m_pointRotate", &PuzzleSafe::m_pointRotate);
    f.Field("m_sfxBell", &PuzzleSafe::m_sfxBell);
  }

  // ---- IPuzzleableVariant ----
  // Finds the dials below (inactive ones too, in hierarchy order) and stands each on the notch the
  // save record gives (a record that does not fit is dropped with an error line) or else on the
  // notch nearest its authored angle, without a snap. A lock that cannot be played (no dials, no
  // notches, a dial right on no notch) is logged and stays inert: drags refused, never solved but
  // by ForceSolve. A dial whose partner is not among the dials is logged and turns alone.
  void StartVariant(Core::ISceneStarter& sceneStarter, IPuzzleableCore& puzzleable) override;
  // Every dial's UpdateUnit.
  void UpdateVariant(float dt) override;

  // ---- IPuzzleableSolveCondition ----
  bool HasSolved() const override { return m_hasSolved; }
  // Only marks the lock open: no dial turns.
  void ForceSolve() override { m_hasSolved = true; }

  // Plays the drag sound.
  void OnPlaySound();
  // A dial's drag begins: false (the drag is ignored) while the lock is inert or another dial is
  // being turned. Its snap and its partner's end at once, so both turn from their notches.
  bool BeginTurn(int32_t idx);
  // The dial `idx` has turned by `movement`: its partner turns by the same or the opposite angle.
  void CheckAutomaticRotation(int32_t idx, float movement);
  // The dial `idx` was let go after turning `turned` degrees in all: the rules settle it and its
  // partner, which then snap to their notches (CheckAutomaticRotationPoint for the partner).
  void EndTurn(int32_t idx, float turned);
  void CheckAutomaticRotationPoint(int32_t idx);
  // Counts a dial right (true) or takes it off the count (false); the lock opens when every dial
  // is counted.
  void CheckSolve(bool rotation);

  // The lock as the dials below author it (each on the notch nearest its angle), read without
  // starting anything; none, with why, when it cannot be played.
  std::optional<SafeBoard> AuthoredBoard(std::string& error) const;

  const SafeBoard& Board() const { return m_board; }
  const std::vector<SafeUnit*>& Units() const { return m_units; }
  bool IsInert() const { return m_inert; }
  float TotalRotationCorrect() const { return m_totalRotationCorrect; }

 private:
  std::vector<SafeUnit*> FindUnits() const;
  SafeUnit* UnitAt(int32_t idx) const;
  // The notches the save record gives, or none (a record that does not fit is dropped).
  std::optional<std::vector<int32_t>> RestoreRecord();
  void WriteRecord();

  IPuzzleableCore* m_puzzleable = nullptr;
  std::vector<SafeUnit*> m_units;
  Engine::Ref<Audio::SfxManager> m_sfxManager;
  SafeBoard m_board;
  float m_totalRotationCorrect = 0.0f;
  bool m_hasSolved = false;
  bool m_inert = true;
};

}  // namespace Orvane::Puzzle
