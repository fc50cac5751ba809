// What puzzleables and components see of their puzzle entity: its record, whether it is busy, and
// its messenger, through which every puzzle event of the entity is broadcast.
#pragma once

#include "orvane/core/CMessenger.h"
#include "orvane/core/IObserver.h"
#include "orvane/puzzle/PuzzleEntityData.h"

namespace Orvane::Puzzle {

class IPuzzleEntity {
 public:
  virtual ~IPuzzleEntity() = default;

  // The entity's record (the one held by the scene's saved data while the entity lives).
  virtual PuzzleEntityData& PuzEntityData() = 0;
  // True while any of the entity's puzzleables is busy.
  virtual bool IsBusy() const = 0;
  // Registers an observer with the entity's messenger.
  virtual void AddPuzzleEntityObserver(Core::IObserver<>* observer) = 0;

  // Broadcasts ev to every observer of the entity that takes a T, after giving the entity the chance
  // to notice that it has become solved (so OnSolvedPuzzleEntityEv goes out before the event that
  // caused it). Delivery is synchronous.
  template <class T>
  void BroadcastPuzzleEntityEvent(const T& ev) {
    BeforePuzzleEntityBroadcast();
    PuzzleEntityMessenger().BroadcastMessage<T>(ev);
  }

 protected:
  // The solved check that precedes every broadcast.
  virtual void BeforePuzzleEntityBroadcast() = 0;
  virtual Core::CMessenger& PuzzleEntityMessenger() = 0;
};

}  // namespace Orvane::Puzzle
