// The interface of one kind of saved record: a component on the GamePersisters object or below it,
// owning its record; others change the record in place through its accessors and ask for a save.
#pragma once

namespace Orvane::Serialization {

class IDataSerializer;
class GamePersisters;

class IPersister {
 public:
  virtual ~IPersister() = default;

  // Writes the record to its file.
  virtual void Save(IDataSerializer& serializer) = 0;
  // Replaces the record with its starting values (a new game) and, as a rule, writes it; a record
  // that must outlive a new game leaves this empty.
  virtual void Reset(IDataSerializer& serializer) = 0;
  // Loads the record; when there is no file (or no usable one) builds the starting record and, as a
  // rule, writes it at once. The serializer outlives the persister and may be kept for later saves.
  virtual void Init(IDataSerializer& serializer) = 0;
  // Called once every persister is initialised: the place to look up another persister's record.
  virtual void StartPersister(GamePersisters& persisters) = 0;
};

}  // namespace Orvane::Serialization
