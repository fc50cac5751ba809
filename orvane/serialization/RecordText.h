// The text form of a save record: one compact JSON object per file, and the tolerant reading of it
// (unknown keys ignored, missing keys keep their constructed values, null strings and lists read as
// empty) that still refuses anything that is not a record of the expected shape.
#pragma once

#include <cstddef>
#include <functional>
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
// object, or a value of the wrong type. A null number, boolean or nested record counts as absent.
bool ReadRecordText(std::string_view text, const std::vector<Engine::FieldInfo>& fields,
                    const std::function<void*()>& freshRecord, std::string& problem);

}  // namespace Orvane::Serialization
