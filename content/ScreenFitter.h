// The base of the places' screen fitters: when its puzzle entity starts, it adjusts the entity's
// content to the proportions of the screen area (both authored rectangles). Each start applies the
// change again; a new screen size fits the content again at once, from where it stood before.
#pragma once

#include "engine/core/Component.h"
#include "engine/ui/RectTransform.h"
#include "orvane/core/IObserver.h"
#include "orvane/puzzle/IPuzzleEntityListener.h"
#include "orvane/puzzle/StartPuzzleEntityEv.h"

namespace Engine {
class Screen;
}

namespace Quenby::Brackmere {

class ScreenFitter : public Engine::Component,
                     public Orvane::Puzzle::IPuzzleEntityListener,
                     public Orvane::Core::IObserver<Orvane::Puzzle::StartPuzzleEntityEv> {
 public:
  Engine::RectTransform* m_screen = nullptr;
  Engine::RectTransform* m_content = nullptr;

  template <class F>
  static void Describe(F& f) {
    f.Field("m_screen", &ScreenFitter::m_screen);
    f.Field("m_content", &ScreenFitter::m_content);
  }

  // Listens to its entity (place it outside the entity's puzzleables, which register their own
  // observers).
  void InitObserver(Orvane::Puzzle::IPuzzleEntity& puzzleEntity, Orvane::Core::ISceneStarter& sceneStarter) override;
  // Any start of the entity (its id is not looked at). From the first one on, the fitter follows the
  // world's screen (which outlives the world's objects).
  void ReceiveMessage(Orvane::Puzzle::StartPuzzleEntityEv ev) override;
  // The screen changed size: the content goes back to where the last start found it and is fitted
  // for the new screen area, before the next frame is laid out and drawn. Nothing before a start.
  void Refit();

 protected:
  // Changes m_content for a screen area of this size.
  virtual void Fit(Engine::Vec2 screenSize) = 0;
  void OnDestroyed() override;

 private:
  void FitToScreenArea();

  // Where the content stood before the last fit.
  Engine::Vec2 m_unfittedPosition;
  Engine::Vec2 m_unfittedScale;
  bool m_hasFitted = false;
  Engine::Screen* m_followed = nullptr;
  int m_sizeListener = 0;
};

// Moves the content right by the room a screen narrower than 2 x `left` leaves on each side.
class LeftLevelFitter : public ScreenFitter {
 protected:
  explicit LeftLevelFitter(float left) : m_leftLevel(left) {}
  void Fit(Engine::Vec2 screenSize) override;

 private:
  float m_leftLevel;
};

// Moves the content by what a screen lower than 2 x `top` lacks: up (`upwards`) or down.
class TopLevelFitter : public ScreenFitter {
 protected:
  TopLevelFitter(float top, bool upwards) : m_topLevel(top), m_upwards(upwards) {}
  void Fit(Engine::Vec2 screenSize) override;

 private:
  float m_topLevel;
  bool m_upwards;
};

}  // namespace Quenby::Brackmere
