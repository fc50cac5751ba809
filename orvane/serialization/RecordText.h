// The text form of a save record: one compact JSON object per file, and the tolerant reading of it
// (unknown keys ignored, missing keys keep their constructed values, null strings and lists read as
// empty) that still refuses anything that is not a record of the expected shape, or that lacks a
// key its record cannot do without.
#pragma once

#include <cstddef>
#include <functional>
#include <iterator>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/content/Fields.h"

namespace Orvane::Serialization {

// A save record is a few kilobytes; anything this large is not one of ours, and reading it would
// only stall start-up.
inline constexpr size_t kMaxRecordBytes = 4u * 1024u * 1024u;

// The record as one line of UTF-8. Bytes that are not valid UTF-8 in a string are written as U+FFFD
// rather than failing the save.
std::string RecordToText(const Engine::Json& record);

// Fills a record from its file text. `freshRecord` default-constructs the record and returns its
// address; it may be called twice (a second pass after null strings and lists were made empty).
// False, with `problem` saying why, when the text is not a valid record: not JSON, too large, not an
// object, a value of the wrong type, or one of the `required` top-level keys absent or null. A null
// number, boolean or nested record counts as absent; keys the record does not know are ignored.
bool ReadRecordText(std::string_view text, const std::vector<Engine::FieldInfo>& fields,
                    const std::function<void*()>& freshRecord, std::string& problem,
                    std::span<const std::string_view> required = {});

// The keys a record's file must hold, for a record that names them in
// `static constexpr std::array<std::string_view, N> kRequiredFields`. Well-formed JSON without them
// ({"x":1} where a place belongs) is not that record, and taking it as an empty one would lose the
// file at the next save.
template <class T>
std::span<const std::string_view> RequiredFieldsOf() {
  if constexpr (requires { T::kRequiredFields; }) {
    return {std::begin(T::kRequiredFields), std::end(T::kRequiredFields)};
  } else {
    return {};
  }
}

// The record of type T in the text, or nothing with `problem` saying why (the rules above).
template <Engine::Described T>
std::optional<T> ReadRecordOf(std::string_view text, std::string& problem) {
  std::optional<T> record;
  auto fresh = [&record]() -> void* { return &record.emplace(); };
  if (ReadRecordText(text, Engine::FieldsOf<T>(), fresh, problem, RequiredFieldsOf<T>())) return record;
  return std::nullopt;
}

}  // namespace Orvane::Serialization
