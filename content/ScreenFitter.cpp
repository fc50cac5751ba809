#include "content/ScreenFitter.h"

#include "orvane/puzzle/IPuzzleEntity.h"

namespace Quenby::Brackmere {

void ScreenFitter::InitObserver(Orvane::Puzzle::IPuzzleEntity& puzzleEntity, Orvane::Core::ISceneStarter&) {
  puzzleEntity.AddPuzzleEntityObserver(this);
}

void ScreenFitter::ReceiveMessage(Orvane::Puzzle::StartPuzzleEntityEv) {
  if (m_screen && m_content) Fit(m_screen->GetSize());
}

void LeftLevelFitter::Fit(Engine::Vec2 screenSize) {
  const float s = m_leftLevel - screenSize.x / 2.0f;
  if (s > 0.0f) m_content->SetAnchoredX(m_content->GetAnchoredPosition().x + s);
}

void TopLevelFitter::Fit(Engine::Vec2 screenSize) {
  const float s = screenSize.y / 2.0f - m_topLevel;
  if (s >= 0.0f) return;
  const float y = m_content->GetAnchoredPosition().y;
  m_content->SetAnchoredY(m_upwards ? y - s : y + s);
}

}  // namespace Quenby::Brackmere
