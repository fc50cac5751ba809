// The observer set of CMessenger with its freed-place rule, and the per-type lists of interested
// observers that broadcasts walk.
#include "orvane/core/CMessenger.h"

#include "engine/core/Component.h"

namespace Orvane::Core {

CMessenger::~CMessenger() = default;

void CMessenger::AddObserver(IObserver<>* observer) {
  if (!observer) return;
  if (auto found = m_index.find(observer); found != m_index.end()) {
    if (!IsGone(m_observers[found->second])) return;
    // A destroyed component that was never removed, and a new object now at its address.
    FreePlace(found->second);
    m_index.erase(found);
  }
  if (m_index.empty()) {
    // Places are handed out from the start again once the set is empty.
    m_observers.clear();
    m_freePlaces.clear();
  }
  size_t at;
  if (m_freePlaces.empty()) {
    at = m_observers.size();
    m_observers.emplace_back();
  } else {
    at = m_freePlaces.back();
    m_freePlaces.pop_back();
  }
  Place& place = m_observers[at];
  place.observer = observer;
  if (auto* component = dynamic_cast<Engine::Component*>(observer)) {
    place.life = component->LifeToken();
    place.alive = component->LifeToken().get();
  }
  m_index.emplace(observer, at);
  ++m_version;
}

void CMessenger::RemoveObserver(IObserver<>* observer) {
  auto found = m_index.find(observer);
  if (found == m_index.end()) return;
  FreePlace(found->second);
  m_index.erase(found);
  if (m_index.empty()) {
    m_observers.clear();
    m_freePlaces.clear();
  }
  ++m_version;
}

void CMessenger::Clear() {
  m_observers.clear();
  m_freePlaces.clear();
  m_index.clear();
  ++m_version;
}

bool CMessenger::Contains(const IObserver<>* observer) const { return m_index.count(observer) != 0; }

void CMessenger::FreePlace(size_t place) {
  m_observers[place] = Place{};
  m_freePlaces.push_back(place);
}

CMessenger::TypeCache& CMessenger::CacheFor(const void* key, void* (*cast)(IObserver<>*)) {
  for (const auto& cache : m_caches)
    if (cache->key == key) return *cache;
  auto cache = std::make_unique<TypeCache>();
  cache->key = key;
  cache->cast = cast;
  cache->version = 0;  // never current, so the first broadcast finds its observers
  m_caches.push_back(std::move(cache));
  return *m_caches.back();
}

void CMessenger::Rebuild(TypeCache& cache) const {
  cache.targets.clear();
  for (size_t i = 0; i < m_observers.size(); ++i) {
    const Place& place = m_observers[i];
    IObserver<>* observer = place.observer;
    // A destroyed component must not even be cast: its memory is gone.
    if (!observer || IsGone(place)) continue;
    if (void* typed = cache.cast(observer)) cache.targets.push_back({typed, observer, static_cast<uint32_t>(i)});
  }
  cache.version = m_version;
}

}  // namespace Orvane::Core
