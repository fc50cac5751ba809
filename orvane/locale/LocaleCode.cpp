// Names of the language codes.
#include "orvane/locale/LocaleCode.h"

#include <array>
#include <string_view>

namespace Orvane::Locale {

namespace {

// The position in this array is the code's integer, so the order must match the enum.
constexpr std::array<std::string_view, 10> kNames = {"en", "es", "it", "nl", "de", "ch", "jp", "fr", "ru", "pt"};

}  // namespace

std::string LocaleCodeName(LocaleCode code) {
  // A negative code wraps to a huge size_t, so the single upper bound check rejects it as well.
  const auto index = static_cast<size_t>(static_cast<int32_t>(code));
  return index < kNames.size() ? std::string(kNames[index]) : std::string();
}

std::optional<LocaleCode> LocaleCodeFromName(const std::string& name) {
  for (size_t i = 0; i < kNames.size(); ++i)
    if (kNames[i] == name) return static_cast<LocaleCode>(i);
  return std::nullopt;
}

}  // namespace Orvane::Locale
