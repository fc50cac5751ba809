// The base of the places' screen fitters: when its puzzle entity starts, it adjusts the entity's
// content to the proportions of the screen area (both authored rectangles). Each start applies the
// change again.
#pragma once

#include "engine/core/Component.h"
#include "engine/ui/RectTransform.h"
#include "orvane/core/IObserver.h"
#include "orvane/puzzle/IPuzzleEntityListener.h"
#include "orvane/puzzle/StartPuzzleEntityEv.h"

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
  // Any start of the entity (its id is not looked at).
  void ReceiveMessage(Orvane::Puzzle::StartPuzzleEntityEv ev) override;

 protected:
  // Changes m_content for a screen area of this size.
  virtual void Fit(Engine::Vec2 screenSize) = 0;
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
