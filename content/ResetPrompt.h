// The title screen's reset button: asks first in the alert window, then clears every saved record
// (yes) or keeps them (no), and says which on the status line.
#pragma once

#include "engine/core/Component.h"

namespace Quenby::Brackmere {

class StatusLine;

class ResetPrompt : public Engine::Component {
 public:
  StatusLine* m_status = nullptr;

  template <class F>
  static void Describe(F& f) {
    f.Field("m_status", &ResetPrompt::m_status);
  }

  // Bound to the button's click.
  void Ask();

 private:
  void Answer(bool reset);
};

}  // namespace Quenby::Brackmere
