// The puzzle lab's readers: any JSON given as a state or a move to every type's rules core. A state
// is either refused with a reason or read; a read state writes back to JSON that reads again to the
// same JSON, and every move it calls legal is applied without a crash (refused with a reason or
// giving a state that reads back the same way).
#include <cstddef>
#include <cstdint>
#include <string>

#include "FuzzCheck.h"
#include "orvane/puzzle/RulesCore.h"

namespace {

using Orvane::Puzzle::RulesCore;
using Orvane::Puzzle::RulesJson;
using Orvane::Puzzle::RulesRegistry;

// A read state's own JSON reads again, to the same JSON.
void CheckReadsBack(const RulesCore& core, const RulesJson& state) {
  const auto again = core.ReadState(state);
  Fuzz::Check(again.value.has_value(), core.TypeName() + ": a state it wrote does not read again: " + again.error);
  Fuzz::Check(*again.value == state, core.TypeName() + ": a state it wrote reads to another state");
}

void CheckState(const RulesCore& core, const RulesJson& json) {
  const auto read = core.ReadState(json);
  if (!read.value) {
    Fuzz::Check(!read.error.empty(), core.TypeName() + ": a state is refused without a reason");
    return;
  }
  CheckReadsBack(core, *read.value);
  core.IsSolved(*read.value);
  int tried = 0;
  for (const RulesJson& move : core.LegalMoves(*read.value)) {
    if (++tried > 16) break;
    const auto outcome = core.Apply(*read.value, move);
    if (!outcome.next) {
      Fuzz::Check(!outcome.refusal.empty(), core.TypeName() + ": a move is refused without a reason");
      continue;
    }
    CheckReadsBack(core, *outcome.next);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  Fuzz::QuietLog();
  // Boards grow their work with their size; a designer's state is small.
  if (size > 4096) return 0;
  const RulesJson json = RulesJson::parse(reinterpret_cast<const char*>(data), reinterpret_cast<const char*>(data) + size,
                                          nullptr, false);
  if (json.is_discarded()) return 0;
  const RulesRegistry& registry = RulesRegistry::Game();
  for (const std::string& name : registry.Names()) {
    const RulesCore& core = *registry.Find(name);
    CheckState(core, json);
    // The input as a move of each type, read alone.
    const auto move = core.ReadMove(json);
    Fuzz::Check(move.value.has_value() || !move.error.empty(), name + ": a move is refused without a reason");
  }
  return 0;
}
