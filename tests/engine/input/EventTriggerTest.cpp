// Event triggers: one entry per kind, kinds without an entry bubble on, and authored entries.
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/input/EventTrigger.h"
#include "tests/engine/input/InputFixture.h"

using namespace Engine;
using namespace InputTesting;
using Strings = std::vector<std::string>;

namespace {

using EventTriggers = InputWorld;
using PET = PointerEventType;

// Checks EventTrigger entries made in three ways: registered through AddEntry, pushed straight
// into m_entries, and read from JSON. Most gestures go through the InputWorld fixture, and the
// order of lines in its log is what gets compared. The callback made here holds the log by pointer
// and its line by value, so it can outlive this call but not the log. The reading cases instead
// check which entries are kept and where a complaint ends up: in the ReadContext or in the engine
// log.
EventTrigger::Callback Logs(Strings* log, std::string line) {
  return [log, line](const PointerEventData&) { log->push_back(line); };
}

}  // namespace

TEST_F(EventTriggers, ASecondRegistrationForAKindGetsNothing) {
  SceneObject* box = Box(canvas, "box", {0, 0});
  auto* trigger = box->AddComponent<EventTrigger>();
  Layout();

  EXPECT_TRUE(trigger->AddEntry(PET::Click, Logs(&log, "first click")));
  // The refused callback is dropped rather than appended to the existing entry, which is why the
  // tap below logs one click only.
  EXPECT_FALSE(trigger->AddEntry(PET::Click, Logs(&log, "second click")));
  EXPECT_TRUE(trigger->AddEntry(PET::Down, Logs(&log, "down")));
  Tap({0, 0});
  EXPECT_EQ(log, (Strings{"down", "first click"}));
  EXPECT_EQ(trigger->m_entries.size(), 2u);
}

TEST_F(EventTriggers, AnAuthoredEntryBlocksALaterRegistration) {
  auto* trigger = Box(canvas, "box", {0, 0})->AddComponent<EventTrigger>();
  EventTrigger::Entry authored;
  authored.m_kind = PET::Up;
  // This entry has no callbacks, yet it still claims its kind: the registration is refused and the
  // tap logs nothing.
  trigger->m_entries.push_back(authored);
  EXPECT_FALSE(trigger->AddEntry(PET::Up, Logs(&log, "up")));
  Layout();
  Tap({0, 0});
  EXPECT_TRUE(log.empty());
}

TEST_F(EventTriggers, KindsWithoutAnEntryBubbleToAncestors) {
  SceneObject* list = Box(canvas, "list", {0, 0}, {400, 400});
  SceneObject* item = Box(list, "item", {0, 0});
  Record(list);
  // The item holds an entry for Click alone, so Down and Up climb to the list. The list records
  // Click too but does not get it, because the item is nearer.
  item->AddComponent<EventTrigger>()->AddEntry(PET::Click, Logs(&log, "item.Click"));
  Layout();

  Tap({0, 0});
  EXPECT_EQ(log, (Strings{"list.Down", "list.Up", "item.Click"}));

  log.clear();
  Down({0, 0});
  // The release at 40 is still inside the item, which reaches 50 from its centre, so it is the
  // drag that suppresses item.Click.
  MoveTo({0, 40});
  Up({0, 40});
  EXPECT_EQ(log, (Strings{"list.Down", "list.BeginDrag", "list.Drag", "list.Up", "list.EndDrag"}));
}

TEST_F(EventTriggers, ACallbackMayAddEntriesWhileItRuns) {
  auto* trigger = Box(canvas, "box", {0, 0})->AddComponent<EventTrigger>();
  // The callback grows m_entries from one entry to six while the trigger is dispatching from it.
  // On the second tap those AddEntry calls are refused, so nothing is logged twice.
  trigger->AddEntry(PET::Click, [&](const PointerEventData&) {
    log.push_back("click");
    for (PET kind : {PET::Down, PET::Up, PET::BeginDrag, PET::Drag, PET::EndDrag})
      trigger->AddEntry(kind, Logs(&log, PointerEventTypeName(kind)));
  });
  // Added to the same entry, this callback must still run after the first one has grown the list
  // under it.
  trigger->FindEntry(PET::Click)->m_callbacks.push_back(Logs(&log, "second callback"));
  Layout();

  Tap({0, 0});
  events.Tick(0.016f);
  Tap({0, 0});
  // Down and Up are missing from the first tap, as their entries did not exist until its click;
  // they appear in the second.
  EXPECT_EQ(log, (Strings{"click", "second callback", "Down", "Up", "click", "second callback"}));
}

// Authored entries read from a document, then settled when the document is complete.
struct ReadCase {
  const char* name;
  const char* json;
  std::vector<PET> kinds;  // the entries kept, in order
  const char* problem;     // a part of the one reported problem, or empty
  const char* logged;      // a part of a logged error, or empty
};

class AuthoredEntries : public InputWorld, public ::testing::WithParamInterface<ReadCase> {};

TEST_P(AuthoredEntries, AreReadByNumberOrNameAndKeepOnePerKind) {
  const ReadCase& c = GetParam();
  LogCapture capture;
  ReadContext ctx;
  // The read happens inside a construction block, and EndConstruction must come before the checks
  // because the entries are settled there.
  world.BeginConstruction();
  auto* trigger = Box(canvas, "box", {0, 0})->AddComponent<EventTrigger>();
  ReadRecord(Json::parse(c.json), *trigger, ctx, true);
  world.EndConstruction();

  std::vector<PET> kinds;
  // The kind is dereferenced without a test, so an entry kept without a kind would break this
  // loop; the MissingKind case expects such an entry to be dropped.
  for (const auto& entry : trigger->m_entries) kinds.push_back(*entry.m_kind);
  EXPECT_EQ(kinds, c.kinds);
  if (*c.problem) {
    ASSERT_EQ(ctx.Problems().size(), 1u);
    EXPECT_NE(ctx.Problems()[0].find(c.problem), std::string::npos) << ctx.Problems()[0];
  } else {
    // The streamed text is evaluated only if the check fails, and then there is at least one
    // problem to index.
    EXPECT_TRUE(ctx.Problems().empty()) << ctx.Problems()[0];
  }
  if (*c.logged) EXPECT_TRUE(capture.Contains(LogLevel::Error, c.logged));
  else EXPECT_EQ(capture.Count(LogLevel::Error), 0);
}

// Numbers follow the order of the kinds: 0 is Down, 1 is Click, 2 is Up, and 6 is the first past
// the end. Names match in any letter case. A kind that cannot be read drops its entry, while an
// unknown extra field is reported and the entry stays. A repeated kind, as with "Up" followed by
// 2, goes to the error log and not to the context's problems.
INSTANTIATE_TEST_SUITE_P(
    EventTriggers, AuthoredEntries,
    ::testing::Values(
        ReadCase{"NumbersAndNames",
                 R"({"entries": [{"kind": 0, "bindings": []}, {"kind": "Click"}, {"kind": "beginDrag"},
                                 {"kind": "ENDDRAG"}]})",
                 {PET::Down, PET::Click, PET::BeginDrag, PET::EndDrag}, "", ""},
        ReadCase{"DuplicateKindKeepsTheFirst", R"({"entries": [{"kind": "Up"}, {"kind": 2}, {"kind": 1}]})",
                 {PET::Up, PET::Click}, "", "second entry for Up"},
        ReadCase{"NumberOutOfRange", R"({"entries": [{"kind": 6}, {"kind": "Drag"}]})", {PET::Drag},
                 "entries[0].kind': event kind 6 is out of range", ""},
        ReadCase{"UnknownName", R"({"entries": [{"kind": "Hover"}]})", {}, "unknown event kind \"Hover\"", ""},
        ReadCase{"WrongKindType", R"({"entries": [{"kind": 1.5}]})", {}, "expected an event kind", ""},
        ReadCase{"MissingKind", R"({"entries": [{"bindings": []}]})", {}, "needs a \"kind\"", ""},
        ReadCase{"EntryNotAnObject", R"({"entries": [3]})", {}, "expected an event trigger entry", ""},
        ReadCase{"UnknownField", R"({"entries": [{"kind": "Up", "when": 1}]})", {PET::Up}, "unknown field 'when'",
                 ""}),
    [](const ::testing::TestParamInfo<ReadCase>& info) { return std::string(info.param.name); });

TEST_F(EventTriggers, WrittenEntriesReadBackTheSame) {
  auto* trigger = Box(canvas, "box", {0, 0})->AddComponent<EventTrigger>();
  // An entry may be registered with a null callback; it is written with its kind as a name and an
  // empty list of bindings.
  trigger->AddEntry(PET::EndDrag, nullptr);
  trigger->AddEntry(PET::Down, nullptr);
  const Json written = WriteRecord(*trigger);
  EXPECT_EQ(written, Json::parse(R"({"entries": [{"kind": "EndDrag", "bindings": []},
                                                 {"kind": "Down", "bindings": []}]})"));

  ReadContext ctx;
  auto* copy = Box(canvas, "copy", {0, 0})->AddComponent<EventTrigger>();
  ReadRecord(written, *copy, ctx, true);
  // The order written is the order read back, and the size is asserted first because the next
  // lines index the entries.
  ASSERT_EQ(copy->m_entries.size(), 2u);
  EXPECT_EQ(copy->m_entries[0].m_kind, PET::EndDrag);
  EXPECT_EQ(copy->m_entries[1].m_kind, PET::Down);
  EXPECT_TRUE(ctx.Problems().empty());
}
