// The locale table reader: never past the text's end (libFuzzer's buffer is exactly the input), no
// key or text holding a quote, and a table written back from what was read reads cleanly as the
// same pairs.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "FuzzCheck.h"
#include "orvane/serialization/CJson.h"

using Orvane::Serialization::CJson;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const CJson::ReadResult read = CJson::Read(text);
  std::string table = "{\n";
  for (const CJson::Entry& entry : read.entries) {
    Fuzz::Check(entry.key.find(CJson::Quote) == std::string::npos, "a key holds a quote");
    Fuzz::Check(entry.value.find(CJson::Quote) == std::string::npos, "a text holds a quote");
    table += "  \"" + entry.key + "\": \"" + entry.value + "\",\n";
  }
  table += "}\n";
  const CJson::ReadResult again = CJson::Read(table);
  Fuzz::Check(again.problems.empty(), "a table written from read pairs does not read cleanly");
  Fuzz::Check(again.entries.size() == read.entries.size(), "a written table reads as another number of pairs");
  for (size_t i = 0; i < again.entries.size(); ++i)
    Fuzz::Check(again.entries[i].key == read.entries[i].key && again.entries[i].value == read.entries[i].value,
                "a written table reads as other pairs");
  if (read.problems.empty())
    Fuzz::Check(CJson::Deserialize(text).size() <= read.entries.size(), "the table holds more ids than pairs read");
  return 0;
}
