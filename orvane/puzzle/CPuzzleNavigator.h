// The guard of every tap that leads away from the current view: a way blocked by an unsolved
// puzzleable makes that puzzleable show its unsolved feedback; otherwise the navigation event is
// sent through the entity, unless the entity is busy.
#pragma once

#include <memory>
#include <utility>

#include "engine/core/Component.h"
#include "orvane/puzzle/IPuzzleEntity.h"
#include "orvane/puzzle/IPuzzleableCore.h"

namespace Orvane::Puzzle {

template <class T>
class CPuzzleNavigator {
 public:
  CPuzzleNavigator(T ev, IPuzzleEntity& puzzleEntity) : m_event(std::move(ev)), m_puzzleEntity(&puzzleEntity) {}

  // The puzzleable that must be solved first; null for none.
  IPuzzleableCore* Puzzleable() const {
    if (m_puzzleableIsComponent) {
      auto token = m_puzzleableLife.lock();
      if (!token || !*token) return nullptr;
    }
    return m_puzzleable;
  }
  void SetPuzzleable(IPuzzleableCore* puzzleable) {
    m_puzzleable = puzzleable;
    auto* component = dynamic_cast<Engine::Component*>(puzzleable);
    m_puzzleableIsComponent = component != nullptr;
    m_puzzleableLife = component ? std::weak_ptr<bool>(component->LifeToken()) : std::weak_ptr<bool>();
  }

  const T& Event() const { return m_event; }
  IPuzzleEntity& PuzzleEntity() const { return *m_puzzleEntity; }

  // Whether the event was sent.
  bool Navigate() {
    if (IPuzzleableCore* guard = Puzzleable(); guard && !guard->PuzzleData().m_hasSolved) {
      guard->BroadcastUnsolved();
      return false;
    }
    if (m_puzzleEntity->IsBusy()) return false;
    m_puzzleEntity->BroadcastPuzzleEntityEvent(m_event);
    return true;
  }

 private:
  IPuzzleableCore* m_puzzleable = nullptr;
  std::weak_ptr<bool> m_puzzleableLife;
  bool m_puzzleableIsComponent = false;
  T m_event;
  IPuzzleEntity* m_puzzleEntity;
};

}  // namespace Orvane::Puzzle
