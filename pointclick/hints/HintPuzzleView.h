// The puzzle hint screen's content: the text the puzzle names.
#pragma once

#include "engine/core/Component.h"
#include "engine/ui/Label.h"


namespace Orvane::PointClick {

class HintPuzzleView : public Engine::Component {
 public:
  template <class F>
  static void Describe(F& f) {
    f.Field("Text", &HintPuzzleView::Text);
  }

  Engine::Label* Text = nullptr;
};

}  // namespace Orvane::PointClick
