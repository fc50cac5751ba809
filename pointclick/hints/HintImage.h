// A picture that illustrates one story hint, kept hidden below the hint view until the player asks
// to see it.
#pragma once

#include <string>

#include "engine/core/Component.h"

namespace Orvane::PointClick {

class HintImage : public Engine::Component {
 public:
  template <class F>
  static void Describe(F& f) {
    f.Field("m_id", &HintImage::m_id);
  }

  // The hint id it illustrates.
  std::string m_id;

  const std::string& GetId() const { return m_id; }
  // The active state of its object.
  bool Visible() const;
  void SetVisible(bool visible);
};

}  // namespace Orvane::PointClick
