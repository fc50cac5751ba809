// One piece of a composite puzzle: it owns the item components on its object and below it.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/SceneObject.h"
#include "orvane/puzzle/types/composite/PuzzleContainer.h"

namespace Orvane::Puzzle {

class PuzzleItem : public Engine::Component {
 public:
  // Finds the components on this object and below (inactive ones too) and sets each up.
  void SetupPuzItem(PuzzleContainer& container);
  void StartPuzItem();
  void UpdatePuzItem(float dt);
  // Every component is solved (true with none).
  bool HasSolved() const;

  // The DataSource of every component that provides a T, in component order.
  template <class T>
  std::vector<T> GetDataProvider() const {
    std::vector<T> values;
    for (PuzzleContainer::IItemComponent* c : m_components)
      if (auto* provider = dynamic_cast<const PuzzleContainer::IDataProvider<T>*>(c)) values.push_back(provider->DataSource());
    return values;
  }
  // The component of type T on this item's own object, or null.
  template <class T>
  T* GetItemComponent() const {
    return GetSceneObject()->GetComponent<T>();
  }
  // The item components below, found without setting them up (for reading the authored puzzle).
  std::vector<PuzzleContainer::IItemComponent*> FindComponents() const;
  const std::vector<PuzzleContainer::IItemComponent*>& Components() const { return m_components; }

 private:
  std::vector<PuzzleContainer::IItemComponent*> m_components;
};

}  // namespace Orvane::Puzzle
