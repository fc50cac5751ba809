// What a navigator button does: which view it shows or hides, and the sound of a switch that happens.
#pragma once

#include <string>
#include <utility>

#include "orvane/audio/SfxData.h"

namespace Orvane::UI {

struct ViewNavigatorData {
  std::string m_viewId;
  bool m_flag = true;  // true shows the view, false hides it
  Audio::SfxData m_sfx;  // played only when the switch was started

  ViewNavigatorData() = default;
  ViewNavigatorData(std::string id, bool flag, Audio::SfxData sfx)
      : m_viewId(std::move(id)), m_flag(flag), m_sfx(std::move(sfx)) {}

  template <class F>
  static void Describe(F& f) {
    f.Field("m_viewId", &ViewNavigatorData::m_viewId);
    f.Field("m_flag", &ViewNavigatorData::m_flag);
    f.Field("m_sfx", &ViewNavigatorData::m_sfx);
  }
};

}  // namespace Orvane::UI
