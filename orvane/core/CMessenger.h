// The synchronous typed message bus: observers register once and receive every message type T for
// which they implement IObserver<T>, inside the broadcasting call, in the set's order.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "orvane/core/IObserver.h"

namespace Orvane::Core {

// Order: observers are delivered to in registration order while none has been removed. A place
// freed by RemoveObserver is taken by the next observer added (the most recently freed place
// first); once the set is empty, places are handed out from the start again.
//
// Ownership: the messenger does not own its observers. An observer must be removed before it is
// freed; an engine component that observes removes itself in its OnDestroyed (the engine destroys
// at the end of the frame, so this always happens before the memory goes). As a safety net, an
// observer that is an engine component is skipped once the engine has destroyed it, even if it was
// never removed; it keeps its place until it is removed.
//
// Changing the set during a broadcast on the same messenger is not something callers do; if it
// happens, a removal takes effect at once (a removed observer not yet reached is skipped) and an
// addition from the next broadcast on. Nested broadcasts from inside a handler are fine.
//
// A broadcast allocates nothing once the observer set is unchanged since the last broadcast of the
// same message type: the observers interested in each type are found once and remembered.
class CMessenger {
 public:
  CMessenger() = default;
  ~CMessenger();
  CMessenger(const CMessenger&) = delete;
  CMessenger& operator=(const CMessenger&) = delete;
  CMessenger(CMessenger&&) noexcept = default;
  CMessenger& operator=(CMessenger&&) noexcept = default;

  // Adds the observer unless it is registered already; null is ignored.
  void AddObserver(IObserver<>* observer);
  // Removes the observer if it is registered; otherwise nothing happens.
  void RemoveObserver(IObserver<>* observer);
  void Clear();

  // Calls ReceiveMessage(msg) on every registered observer that implements IObserver<T> for exactly
  // this T, in order. Each handler gets its own copy of msg, as ReceiveMessage takes it by value.
  template <class T>
  void BroadcastMessage(const T& msg);

  bool Contains(const IObserver<>* observer) const;
  // The number of registered observers (destroyed components that were never removed included).
  size_t Count() const { return m_index.size(); }

 private:
  struct Place {
    IObserver<>* observer = nullptr;  // null: a freed place
    // Set for engine components: lets a broadcast skip one that the engine has destroyed.
    std::weak_ptr<bool> life;
    const bool* alive = nullptr;
  };
  // One interested observer of a message type, at its place in the set.
  struct Target {
    void* typed;         // the observer as IObserver<T>*
    IObserver<>* base;   // to tell whether the place still holds the same observer
    uint32_t place;
  };
  struct TypeCache {
    const void* key;
    void* (*cast)(IObserver<>*);  // the IObserver<T> of an observer, or null
    uint64_t version = 0;         // the set's version the targets were found for
    int inUse = 0;                // broadcasts of this type running now
    std::vector<Target> targets;
  };
  template <class T>
  struct TypeKey {
    static constexpr char id = 0;
  };
  struct InUse {
    explicit InUse(TypeCache& cache) : m_cache(cache) { ++m_cache.inUse; }
    ~InUse() { --m_cache.inUse; }
    InUse(const InUse&) = delete;
    InUse& operator=(const InUse&) = delete;
    TypeCache& m_cache;
  };

  TypeCache& CacheFor(const void* key, void* (*cast)(IObserver<>*));
  void Rebuild(TypeCache& cache) const;
  // Whether a target is still registered at its place and alive.
  bool IsDeliverable(const Target& target) const {
    if (target.place >= m_observers.size()) return false;
    const Place& place = m_observers[target.place];
    return place.observer == target.base && !IsGone(place);
  }
  // A component observer that the engine has destroyed.
  static bool IsGone(const Place& place) { return place.alive && (place.life.expired() || !*place.alive); }
  void FreePlace(size_t place);

  std::vector<Place> m_observers;  // the set, in delivery order; see the order rule above
  std::vector<size_t> m_freePlaces;                      // most recently freed last
  std::unordered_map<const IObserver<>*, size_t> m_index;  // observer -> its place
  uint64_t m_version = 1;
  std::vector<std::unique_ptr<TypeCache>> m_caches;      // stable addresses: broadcasts nest
};

template <class T>
void CMessenger::BroadcastMessage(const T& msg) {
  TypeCache& cache = CacheFor(&TypeKey<T>::id, [](IObserver<>* o) -> void* {
    return static_cast<void*>(dynamic_cast<IObserver<T>*>(o));
  });
  if (cache.version != m_version && cache.inUse == 0) Rebuild(cache);
  InUse guard(cache);
  // By index: a nested broadcast never resizes a list that is in use, but may add other caches.
  for (size_t i = 0; i < cache.targets.size(); ++i) {
    const Target& target = cache.targets[i];
    if (IsDeliverable(target)) static_cast<IObserver<T>*>(target.typed)->ReceiveMessage(msg);
  }
}

}  // namespace Orvane::Core
