// The save journal's text, and a start-up that finds it: a journal that decodes encodes back to the
// same bytes and writes exactly its files; one that does not is set aside and changes nothing.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "FuzzCheck.h"
#include "engine/platform/RelativePath.h"
#include "engine/platform/SaveJournal.h"
#include "engine/platform/Storage.h"
#include "tests/engine/platform/TempFolder.h"

using Engine::SaveJournal;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  Fuzz::QuietLog();
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const std::optional<SaveJournal::Files> files = SaveJournal::Decode(text);
  if (files) Fuzz::Check(SaveJournal::Encode(*files) == text, "a journal that decodes encodes to other bytes");

  TempFolder temp;
  const std::string kept = "{\"m_currentScene\":\"e2\"}";
  temp.Write("data/progressdata.txt", kept);
  temp.Write("data/savejournal.txt", std::string(text));
  Engine::Storage storage(temp / "data");
  const int written = storage.FinishInterruptedSave();
  storage.Flush();

  bool usable = files.has_value();
  if (files)
    for (const auto& [name, bytes] : *files)
      usable = usable && Engine::RelativePathProblem(name).empty() && name != "savejournal.txt";
  if (!usable) {
    Fuzz::Check(written == 0, "a journal that does not decode wrote files");
    Fuzz::Check(!temp.Has("data/savejournal.txt"), "a damaged journal is still in place");
    Fuzz::Check(temp.Read("data/savejournal.bad") == text, "a damaged journal was not kept whole");
    Fuzz::Check(temp.Read("data/progressdata.txt") == kept, "a damaged journal changed a record");
    return 0;
  }
  // The disk refused a write (a name that is a folder, say): the journal stays for the next start.
  if (written == 0) return 0;
  Fuzz::Check(!temp.Has("data/savejournal.txt"), "a finished journal is still in place");
  // The last copy of a name is what lands on disk.
  for (const auto& [name, bytes] : *files) {
    std::string last = bytes;
    for (const auto& [other, otherBytes] : *files)
      if (other == name) last = otherBytes;
    Fuzz::Check(temp.Read("data/" + name) == last, "a journal's file was written with other bytes");
  }
  return 0;
}
