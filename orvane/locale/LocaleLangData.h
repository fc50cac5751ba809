// One supported language as authored on the localization system.
#pragma once

#include "orvane/locale/LocaleCode.h"

namespace Orvane::Locale {

struct LocaleLangData {
  LocaleCode m_code = LocaleCode::en;

  template <class F>
  static void Describe(F& f) {
    f.Field("m_code", &LocaleLangData::m_code);
  }
};

}  // namespace Orvane::Locale
