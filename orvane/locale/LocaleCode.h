// The supported languages. A language is named everywhere by its enumerator's name ("en", "es",
// ...); documents and records store the code as its integer.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace Orvane::Locale {

enum class LocaleCode : int32_t {
  en = 0,
  es = 1,
  it = 2,
  nl = 3,
  de = 4,
  ch = 5,
  jp = 6,
  fr = 7,
  ru = 8,
  pt = 9,
};

// The enumerator's name ("en"); "" for a value outside the enum.
std::string LocaleCodeName(LocaleCode code);
// The code named by `name` exactly ("en" -> en); nothing for any other text.
std::optional<LocaleCode> LocaleCodeFromName(const std::string& name);

}  // namespace Orvane::Locale
