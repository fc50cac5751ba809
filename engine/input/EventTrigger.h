// A component that dispatches the pointer events of its object to authored bindings and to code
// callbacks, keeping at most one entry per event kind.
#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "engine/content/Binding.h"
#include "engine/core/Component.h"
#include "engine/input/PointerEvents.h"

namespace Engine {

class EventTrigger : public Component,
                     public IPointerDownHandler,
                     public IPointerUpHandler,
                     public IPointerClickHandler,
                     public IBeginDragHandler,
                     public IDragHandler,
                     public IEndDragHandler {
 public:
  using Callback = std::function<void(const PointerEventData&)>;

  struct Entry {
    // Empty only for an authored entry whose kind could not be read; such an entry is dropped.
    std::optional<PointerEventType> m_kind;
    std::vector<Binding> m_bindings;   // authored
    std::vector<Callback> m_callbacks;  // attached from code, never written
  };

  // Authored as a list of {"kind": 2 or "Click", "bindings": [...]}.
  std::vector<Entry> m_entries;

  template <class F>
  static void Describe(F& f) {
    f.Field("entries", &EventTrigger::m_entries);
  }

  // Adds an entry for the kind with this callback. When the kind already has an entry (authored or
  // added earlier) nothing is added and false is returned: a second registration gets nothing.
  bool AddEntry(PointerEventType kind, Callback callback);
  Entry* FindEntry(PointerEventType kind);
  const Entry* FindEntry(PointerEventType kind) const;

  // Only kinds with an entry are taken; the others bubble on to the ancestors.
  bool WantsPointerEvent(PointerEventType kind) const override { return FindEntry(kind) != nullptr; }

  // Drops unreadable authored entries, and later ones for a kind already listed (as a second
  // registration would be).
  void OnCreated() override;

  void OnPointerDown(const PointerEventData& e) override { Dispatch(PointerEventType::Down, e); }
  void OnPointerUp(const PointerEventData& e) override { Dispatch(PointerEventType::Up, e); }
  void OnPointerClick(const PointerEventData& e) override { Dispatch(PointerEventType::Click, e); }
  void OnBeginDrag(const PointerEventData& e) override { Dispatch(PointerEventType::BeginDrag, e); }
  void OnDrag(const PointerEventData& e) override { Dispatch(PointerEventType::Drag, e); }
  void OnEndDrag(const PointerEventData& e) override { Dispatch(PointerEventType::EndDrag, e); }

 private:
  void Dispatch(PointerEventType kind, const PointerEventData& e);
};

// The name of an event kind as authored ("Down", "Up", "Click", "BeginDrag", "Drag", "EndDrag").
const char* PointerEventTypeName(PointerEventType kind);

template <>
struct FieldCodec<EventTrigger::Entry> {
  static bool Read(const Json& j, EventTrigger::Entry& v, ReadContext& ctx);
  static Json Write(const EventTrigger::Entry& v, WriteContext& ctx);
};

}  // namespace Engine
