// Event trigger entries: one per kind, authored bindings first, then code callbacks.
#include "engine/input/EventTrigger.h"

#include <algorithm>
#include <array>
#include <cctype>

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"

namespace Engine {
namespace {

// Keeps a list of entries, one per event kind once OnCreated has run, and calls the entry that
// matches an arriving event. Entries come from authored JSON through the codec at the end, or from
// code through AddEntry. Dispatch finds its entry with the same FindEntry that WantsPointerEvent
// asks, so a kind without an entry is declined and does nothing here. The order of this array
// gives authored numbers their meaning: 2 is Click.
constexpr std::array<PointerEventType, 6> kKinds{PointerEventType::Down,      PointerEventType::Up,
                                                 PointerEventType::Click,     PointerEventType::BeginDrag,
                                                 PointerEventType::Drag,      PointerEventType::EndDrag};

bool SameNameIgnoringCase(const std::string& a, const char* b) {
  const std::string_view other(b);
  // The sizes must match before std::equal runs, because it reads as many characters from the
  // second range as the first one has.
  return a.size() == other.size() && std::equal(a.begin(), a.end(), other.begin(), [](char x, char y) {
           return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
         });
}

// On failure the problem is reported and the kind is left untouched, so a fresh entry stays
// without a kind and OnCreated drops it.
bool ReadKind(const Json& j, std::optional<PointerEventType>& kind, ReadContext& ctx) {
  if (j.is_number_integer()) {
    const auto raw = j.get<long long>();
    // Checked while still signed, so that -1 is refused instead of becoming a huge index; 5 is
    // EndDrag and 6 is refused.
    if (raw >= 0 && raw < static_cast<long long>(kKinds.size())) {
      kind = kKinds[static_cast<size_t>(raw)];
      return true;
    }
    ctx.Problem("event kind " + std::to_string(raw) + " is out of range (0 to 5)");
    return false;
  }
  if (j.is_string()) {
    const std::string name = j.get<std::string>();
    for (PointerEventType k : kKinds)
      if (SameNameIgnoringCase(name, PointerEventTypeName(k))) {
        kind = k;
        return true;
      }
    ctx.Problem("unknown event kind \"" + name + "\" (Down, Up, Click, BeginDrag, Drag or EndDrag)");
    return false;
  }
  ctx.Problem(std::string("expected an event kind (a number or a name), found ") + JsonKindName(j));
  return false;
}

}  // namespace

const char* PointerEventTypeName(PointerEventType kind) {
  switch (kind) {
    case PointerEventType::Down: return "Down";
    case PointerEventType::Up: return "Up";
    case PointerEventType::Click: return "Click";
    case PointerEventType::BeginDrag: return "BeginDrag";
    case PointerEventType::Drag: return "Drag";
    case PointerEventType::EndDrag: return "EndDrag";
  }
  // Reached only by a value that is none of the named kinds, such as a cast integer.
  return "?";
}

bool EventTrigger::AddEntry(PointerEventType kind, Callback callback) {
  if (FindEntry(kind)) return false;
  Entry entry;
  entry.m_kind = kind;
  // An empty callback is left out, as calling it in Dispatch would throw. The entry is still
  // added, so the kind is taken from then on.
  if (callback) entry.m_callbacks.push_back(std::move(callback));
  m_entries.push_back(std::move(entry));
  return true;
}

// The pointer leads into m_entries, so adding an entry or running OnCreated can leave it dangling.
// An entry without a kind never matches.
EventTrigger::Entry* EventTrigger::FindEntry(PointerEventType kind) {
  for (Entry& entry : m_entries)
    if (entry.m_kind == kind) return &entry;
  return nullptr;
}

const EventTrigger::Entry* EventTrigger::FindEntry(PointerEventType kind) const {
  for (const Entry& entry : m_entries)
    if (entry.m_kind == kind) return &entry;
  return nullptr;
}

void EventTrigger::OnCreated() {
  std::vector<Entry> kept;
  for (Entry& entry : m_entries) {
    if (!entry.m_kind) continue;  // its problem was reported when it was read
    // The first entry of a kind wins and the order is kept: Click, Drag, Click leaves the first
    // Click and Drag.
    const bool seen = std::any_of(kept.begin(), kept.end(), [&](const Entry& k) { return k.m_kind == entry.m_kind; });
    if (!seen) {
      kept.push_back(std::move(entry));
      continue;
    }
    const SceneObject* object = GetSceneObject();
    Log::Error(std::string("EventTrigger on ") + (object ? object->GetPath() : std::string("?")) +
               ": a second entry for " + PointerEventTypeName(*entry.m_kind) + " is ignored");
  }
  m_entries = std::move(kept);
}

void EventTrigger::Dispatch(PointerEventType kind, const PointerEventData& e) {
  const Entry* entry = FindEntry(kind);
  if (!entry) return;
  // Copies, because a callback may add entries and so move the list.
  const std::vector<Binding> bindings = entry->m_bindings;
  // A callback attached during this dispatch first runs at the next event of the kind.
  const std::vector<Callback> callbacks = entry->m_callbacks;
  InvokeAll(bindings);
  for (const Callback& callback : callbacks) callback(e);
}

// Reading goes on after a problem, so one pass reports all that is wrong with the entry; the value
// may be partly filled when this returns false.
bool FieldCodec<EventTrigger::Entry>::Read(const Json& j, EventTrigger::Entry& v, ReadContext& ctx) {
  if (!j.is_object()) {
    ctx.Problem(std::string("expected an event trigger entry (an object), found ") + JsonKindName(j));
    return false;
  }
  bool ok = true;
  for (const auto& [key, value] : j.items()) {
    if (key != "kind" && key != "bindings") {
      ctx.Problem("unknown field '" + key + "'");
      ok = false;
    }
  }
  ctx.PushField("kind");
  if (!j.contains("kind")) {
    ctx.Problem("an event trigger entry needs a \"kind\"");
    ok = false;
  } else {
    // The read stands to the left of && so that it still runs when an unknown field has already
    // made ok false.
    ok = ReadKind(j["kind"], v.m_kind, ctx) && ok;
  }
  ctx.PopField();
  if (j.contains("bindings")) {
    ctx.PushField("bindings");
    ok = FieldCodec<std::vector<Binding>>::Read(j["bindings"], v.m_bindings, ctx) && ok;
    ctx.PopField();
  }
  return ok;
}

Json FieldCodec<EventTrigger::Entry>::Write(const EventTrigger::Entry& v, WriteContext& ctx) {
  Json out = Json::object();
  // A kind is written by name even if it was authored as a number, so 2 comes back as "Click". An
  // entry without a kind writes null, which ReadKind refuses.
  out["kind"] = v.m_kind ? Json(PointerEventTypeName(*v.m_kind)) : Json(nullptr);
  out["bindings"] = FieldCodec<std::vector<Binding>>::Write(v.m_bindings, ctx);
  return out;
}

}  // namespace Engine
