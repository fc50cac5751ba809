// Constants of the localization: the marker for a text that cannot be found and the display name
// of every language.
#pragma once

#include <array>
#include <string_view>

#include "orvane/locale/LocaleCode.h"

namespace Orvane::Locale {

class LocaleConstant {
 public:
  static constexpr std::string_view NotFoundLocaleText = "??";

  // Indexed by the code's integer. Every language is named in itself, as the picker shows it.
  // Russian carries a combining acute accent (U+0301) after its second letter.
  static constexpr std::array<std::string_view, 10> LocaleStrings = {
      "English", "español", "italiano", "Nederlands", "Deutsch", "中文", "日本語", "français",
      "ру\u0301сский", "Português",
  };

  // The display name of a code; "" for a value outside the enum.
  static std::string_view LocaleString(LocaleCode code) {
    const auto index = static_cast<size_t>(static_cast<int32_t>(code));
    return index < LocaleStrings.size() ? LocaleStrings[index] : std::string_view();
  }
};

}  // namespace Orvane::Locale
