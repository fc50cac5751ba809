// The screen fitters' start, their refit when the screen changes size, and the two shifting fitters.
#include "content/ScreenFitter.h"

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/platform/Screen.h"
#include "engine/ui/Canvas.h"
#include "orvane/puzzle/IPuzzleEntity.h"

namespace Quenby::Brackmere {

void ScreenFitter::InitObserver(Orvane::Puzzle::IPuzzleEntity& puzzleEntity, Orvane::Core::ISceneStarter&) {
  puzzleEntity.AddPuzzleEntityObserver(this);
}

namespace {

// A place built as its scene starts (the first one of a game) starts before the first layout pass,
// while its canvas still has the size it was built with: the canvas above the screen area is fitted
// to the screen first, as the layout pass would, so the fit sees the real screen.
void FitCanvasAbove(Engine::RectTransform& screenArea) {
  Engine::Canvas* canvas = nullptr;
  for (Engine::SceneObject* object = screenArea.GetSceneObject(); object; object = object->GetParent())
    if (auto* found = object->GetComponent<Engine::Canvas>()) canvas = found;
  Engine::World* world = screenArea.GetSceneObject()->GetWorld();
  Engine::Screen* screen = world ? world->GetServices().screen : nullptr;
  if (canvas && screen && screen->Width() > 0 && screen->Height() > 0)
    canvas->FitToScreen({static_cast<float>(screen->Width()), static_cast<float>(screen->Height())});
}

}  // namespace

void ScreenFitter::ReceiveMessage(Orvane::Puzzle::StartPuzzleEntityEv) {
  if (!m_screen || !m_content) return;
  m_unfittedPosition = m_content->GetAnchoredPosition();
  m_unfittedScale = m_content->GetLocalScale();
  m_hasFitted = true;
  FitToScreenArea();
  Engine::World* world = GetWorld();
  Engine::Screen* screen = world ? world->GetServices().screen : nullptr;
  if (screen && !m_followed) {
    m_followed = screen;
    m_sizeListener = screen->AddListener([this](int, int) { Refit(); });
  }
}

void ScreenFitter::Refit() {
  if (!m_hasFitted || !m_screen || !m_content) return;
  m_content->SetAnchoredPosition(m_unfittedPosition);
  m_content->SetLocalScale(m_unfittedScale);
  FitToScreenArea();
}

void ScreenFitter::FitToScreenArea() {
  FitCanvasAbove(*m_screen);
  Fit(m_screen->GetSize());
}

void ScreenFitter::OnDestroyed() {
  if (m_followed) m_followed->RemoveListener(m_sizeListener);
  m_followed = nullptr;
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
