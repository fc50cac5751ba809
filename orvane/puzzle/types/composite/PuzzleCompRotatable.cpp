// The dial: its angle read on the circle, the tap that turns it, and its solved report.
#include "orvane/puzzle/types/composite/PuzzleCompRotatable.h"

#include <cmath>

#include "engine/core/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "orvane/audio/SfxManager.h"
#include "orvane/puzzle/Angle.h"
#include "orvane/puzzle/IPuzzleableCore.h"
#include "orvane/tween/Tweener.h"

namespace Orvane::Puzzle {

// Keeps a dial's logical angle apart from what is on screen: a tap sets the new angle at once, and
// the tween then brings the element to it. Whether the dial is solved is decided when the turn
// ends, and once at the start, and a solved dial reports to its container. InitItemComponent must
// run first, as it supplies the container and the starting angle.
int32_t PuzzleCompRotatable::ComponentId() const { return GetSceneObject()->GetInstanceId(); }

int32_t PuzzleCompRotatable::ReadAngle() const {
  const auto* rect = GetSceneObject()->GetComponent<Engine::RectTransform>();
  // Wrapped after rounding: an element read back as 359.7 stands at 0, not at 360.
  return rect ? WrapDeg(static_cast<int32_t>(std::lround(rect->GetWorldRotation()))) : 0;
}

void PuzzleCompRotatable::InitItemComponent(PuzzleContainer& container, PuzzleItem& /*item*/) {
  m_container = &container;
  m_curRotation = ReadAngle();
  m_initialised = true;
  m_twRotation.reset();
  m_tapHandler = UI::CGestureHandler(GetSceneObject());
  m_tapHandler.SetTappable();
  // The listener holds a Ref instead of a bare pointer, and does nothing once the dial is gone.
  Engine::Ref<PuzzleCompRotatable> self(this);
  m_tapHandler.OnTapListeners().push_back([self] {
    if (PuzzleCompRotatable* dial = self.Get()) dial->OnTap();
  });
}

void PuzzleCompRotatable::StartItemComponent() {
  if (m_container && m_container->Puzzleable() && m_container->Puzzleable()->CanPlay()) CheckSolved();
}

void PuzzleCompRotatable::OnTap() {
  if (IsTurning() || !m_container || !m_container->Puzzleable() || !m_container->Puzzleable()->CanPlay()) return;
  if (Audio::SfxManager* sfx = m_container->Sfx()) sfx->PlaySound(TapSound);
  // A board of this one dial, with nothing forbidden and no reset, lets CompositeBoard work out
  // the new angle.
  CompositeBoard board{{ToPiece()}, {}, 0};
  board.Tap(0);
  m_curRotation = board.m_pieces[0].m_angle;
  // Turns by the signed step, not towards the wrapped angle: from 330 by 60 the element moves 60
  // on, not 300 back.
  m_twRotation = Tween::Tweener::RotateBy(GetSceneObject(), static_cast<float>(DeltaRotation), Speed);
  m_twRotation->Setup();
  m_twRotation->Play();
}

void PuzzleCompRotatable::UpdateItemComponent(float dt) {
  if (!m_twRotation) return;
  if (m_twRotation->UpdateTween(dt)) return;
  m_twRotation.reset();
  // The element ends on the logical angle, whatever the tween's rounding left.
  if (auto* rect = GetSceneObject()->GetComponent<Engine::RectTransform>())
    rect->SetWorldRotation(static_cast<float>(m_curRotation));
  CheckSolved();
}

void PuzzleCompRotatable::CheckSolved() {
  // Without correct angles the dial never counts as solved and never reports.
  if (CorrectRotations.empty()) return;
  m_hasSolved = CompositeBoard::PieceSolved(ToPiece());
  if (m_hasSolved && m_container) m_container->OnSolvedComponent(*this);
}

CompositePiece PuzzleCompRotatable::ToPiece() const {
  CompositePiece piece;
  piece.m_kind = CompositePiece::Kind::Dial;
  // Before InitItemComponent the angle comes straight from the element, which lets ReadBoard work
  // on a puzzle that has not started.
  piece.m_angle = m_initialised ? m_curRotation : ReadAngle();
  piece.m_turn = DeltaRotation;
  for (int32_t c : CorrectRotations) piece.m_correct.push_back(WrapDeg(c));
  return piece;
}

}  // namespace Orvane::Puzzle
