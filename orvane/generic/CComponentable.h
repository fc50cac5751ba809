// A list of components (pointers, raw or shared) with look-ups by type, optionally refusing the
// same component twice.
#pragma once

#include <algorithm>
#include <initializer_list>
#include <memory>
#include <type_traits>
#include <vector>

namespace Orvane::Generic {

template <class T>
class CComponentable {
  static_assert(std::is_pointer_v<T> || requires(const T& t) { t.get(); },
                "CComponentable holds pointers to components");

 public:
  bool m_allowDuplicate = false;
  std::vector<T> Components;

  CComponentable() = default;
  explicit CComponentable(bool allowDuplicate) : m_allowDuplicate(allowDuplicate) {}

  // False (and nothing added) when duplicates are refused and comp is already in the list.
  bool AddComponent(T comp) {
    if (!m_allowDuplicate && Contains(comp)) return false;
    Components.push_back(std::move(comp));
    return true;
  }
  template <class Range>
  void AddComponents(const Range& comps) {
    for (const auto& comp : comps) AddComponent(comp);
  }
  void AddComponents(std::initializer_list<T> comps) {
    for (const T& comp : comps) AddComponent(comp);
  }
  // Removes the first occurrence; false when comp is not in the list.
  bool RemoveComponent(const T& comp) {
    const auto it = std::find(Components.begin(), Components.end(), comp);
    if (it == Components.end()) return false;
    Components.erase(it);
    return true;
  }
  bool Contains(const T& comp) const {
    return std::find(Components.begin(), Components.end(), comp) != Components.end();
  }

  // The first component that is a U, or null.
  template <class U>
  U* GetComponent() const {
    for (const T& comp : Components)
      if (U* u = dynamic_cast<U*>(Raw(comp))) return u;
    return nullptr;
  }
  // Every component that is a U, each once, in list order.
  template <class U>
  std::vector<U*> GetComponents() const {
    std::vector<U*> out;
    for (const T& comp : Components) {
      U* u = dynamic_cast<U*>(Raw(comp));
      if (u && std::find(out.begin(), out.end(), u) == out.end()) out.push_back(u);
    }
    return out;
  }

 private:
  static auto* Raw(const T& comp) {
    if constexpr (std::is_pointer_v<T>)
      return comp;
    else
      return comp.get();
  }
};

}  // namespace Orvane::Generic
