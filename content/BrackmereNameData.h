// The saved name of the player's character ("charname.txt").
#pragma once

#include <string>

namespace Quenby::Brackmere {

struct BrackmereNameData {
  std::string m_currentName;

  bool operator==(const BrackmereNameData&) const = default;

  template <class F>
  static void Describe(F& f) {
    f.Field("m_currentName", &BrackmereNameData::m_currentName);
  }
};

}  // namespace Quenby::Brackmere
