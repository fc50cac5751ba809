// One peg of the weights puzzle: where its base is, and the disks it holds, bottom to top.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace Orvane::Puzzle {

class HanoiUnit;

class HanoiStack : public Engine::Component {
 public:
  template <class F>
  static void Describe(F&) {}

  // Takes the peg's rectangle: its base is the middle of its lower edge.
  void SetupStack();
  Engine::Vec2 Position() const;
  Engine::Vec2 FirstStackPos() const { return m_firstStackPos; }

  std::vector<HanoiUnit*> m_stack;

 private:
  Engine::Vec2 m_firstStackPos;
};

}  // namespace Orvane::Puzzle
