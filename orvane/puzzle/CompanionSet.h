// An insertion-ordered set of companions (components found by interface) that skips members whose
// component the engine has destroyed, so an owner never calls into a freed companion.
#pragma once

#include <cstddef>
#include <memory>
#include <type_traits>
#include <vector>

#include "engine/core/Component.h"

namespace Orvane::Puzzle {

template <class T>
class CompanionSet {
 public:
  // Adds `member` unless it is in the set already; false when it was.
  bool Add(T* member) {
    if (!member || Contains(member)) return false;
    Entry entry{member, {}, false};
    if (auto* component = dynamic_cast<Engine::Component*>(member)) {
      entry.life = component->LifeToken();
      entry.isComponent = true;
    }
    m_entries.push_back(std::move(entry));
    return true;
  }
  bool Contains(const T* member) const {
    for (const auto& e : m_entries)
      if (e.member == member) return true;
    return false;
  }
  // Calls fn(member) on every live member in order; stops when fn returns false (for a bool fn).
  // Returns false when stopped.
  template <class F>
  bool ForEach(F&& fn) const {
    // By index: a member's call may add to the set (a later Init), which is then reached too.
    for (size_t i = 0; i < m_entries.size(); ++i) {
      if (!IsAlive(m_entries[i])) continue;
      T* member = m_entries[i].member;
      if constexpr (std::is_same_v<decltype(fn(member)), bool>) {
        if (!fn(member)) return false;
      } else {
        fn(member);
      }
    }
    return true;
  }
  // The live members, in order.
  std::vector<T*> Members() const {
    std::vector<T*> out;
    for (const auto& e : m_entries)
      if (IsAlive(e)) out.push_back(e.member);
    return out;
  }
  size_t Size() const { return Members().size(); }
  bool Empty() const { return Size() == 0; }

 private:
  struct Entry {
    T* member;
    std::weak_ptr<bool> life;
    bool isComponent;
  };
  static bool IsAlive(const Entry& e) {
    if (!e.isComponent) return true;
    auto token = e.life.lock();
    return token && *token;
  }
  std::vector<Entry> m_entries;
};

}  // namespace Orvane::Puzzle
