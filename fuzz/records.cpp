// Every save record's reader, and the number lists puzzles keep in a record's tags, the first byte
// choosing which: a text it accepts is written back as the game writes it, and what the game wrote
// is never refused and reads back to the same text.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "FuzzCheck.h"
#include "content/BrackmereNameData.h"
#include "orvane/serialization/RecordText.h"
#include "orvane/puzzle/RecordTag.h"
#include "pointclick/PCProgressData.h"
#include "pointclick/PCSceneData.h"
#include "pointclick/SettingsData.h"
#include "pointclick/diary/NoteDiaryData.h"
#include "pointclick/hints/HintProgressData.h"
#include "pointclick/inventory/InventoryData.h"
#include "pointclick/map/MapData.h"

namespace {

using namespace Orvane::PointClick;

// The record read from `text`, written back in the save form; nothing when the text is refused.
template <Engine::Described T>
std::optional<std::string> ReadAndWrite(std::string_view text, std::string& problem) {
  std::optional<T> record;
  auto fresh = [&record]() -> void* { return &record.emplace(); };
  if (!Orvane::Serialization::ReadRecordText(text, Engine::FieldsOf<T>(), fresh, problem)) return std::nullopt;
  return Orvane::Serialization::RecordToText(Engine::WriteRecord(*record));
}

template <Engine::Described T>
void CheckRecord(std::string_view text) {
  std::string problem;
  const std::optional<std::string> written = ReadAndWrite<T>(text, problem);
  if (!written) return;
  const std::optional<std::string> again = ReadAndWrite<T>(*written, problem);
  if (!again) Fuzz::Fail("a record the game wrote is refused (" + problem + "): " + *written);
  if (*again != *written) Fuzz::Fail("a record the game wrote reads back as another: " + *written + " / " + *again);
}

// A puzzle's own state in a record's tag (a list of numbers): refused with a reason, or read to
// numbers that write back to a text that reads again to the same numbers.
void CheckNumberTag(std::string_view text) {
  std::string error;
  const auto numbers = Orvane::Puzzle::RecordTag::ReadNumbers(std::string(text), 1000, error);
  if (!numbers) {
    if (error.empty()) Fuzz::Fail("a tag is refused without a reason");
    return;
  }
  for (int32_t n : *numbers)
    if (n < 0 || n >= 1000) Fuzz::Fail("a tag read a number outside its limit");
  const auto again = Orvane::Puzzle::RecordTag::ReadNumbers(Orvane::Puzzle::RecordTag::WriteNumbers(*numbers), 1000, error);
  if (!again || *again != *numbers) Fuzz::Fail("a tag the game wrote reads back as another");
}

const std::function<void(std::string_view)> kRecords[] = {
    CheckRecord<PCSceneData>,    CheckRecord<PCProgressData>,   CheckRecord<SettingsData>,
    CheckRecord<InventoryData>,  CheckRecord<HintProgressData>, CheckRecord<MapData>,
    CheckRecord<NoteDiaryData>,  CheckRecord<Quenby::Brackmere::BrackmereNameData>, CheckNumberTag,
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  constexpr size_t kCount = sizeof kRecords / sizeof kRecords[0];
  kRecords[data[0] % kCount](std::string_view(reinterpret_cast<const char*>(data) + 1, size - 1));
  return 0;
}
