// The authored identity of a view: its id in the scene and whether the scene starts with it shown.
#pragma once

#include <string>
#include <utility>

namespace Orvane::UI {

struct ViewData {
  std::string m_viewId;   // unique in its scene, compared exactly
  bool m_isDefault = false;  // shown when the scene starts

  ViewData() = default;
  ViewData(std::string id, bool isDefault) : m_viewId(std::move(id)), m_isDefault(isDefault) {}

  template <class F>
  static void Describe(F& f) {
    f.Field("m_viewId", &ViewData::m_viewId);
    f.Field("m_isDefault", &ViewData::m_isDefault);
  }
};

}  // namespace Orvane::UI
