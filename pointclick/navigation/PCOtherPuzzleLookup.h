// Whether puzzles named by place and id are solved, read from the live place records, so it sees
// what was solved here and in places left earlier.
#pragma once

#include <vector>

#include "pointclick/navigation/PCLookupData.h"

namespace Orvane::Core {
class ISceneStarter;
}

namespace Orvane::PointClick {

class PCScenePersister;

class PCOtherPuzzleLookup {
 public:
  // Takes the place records from the host's persisters (logged when there are none).
  PCOtherPuzzleLookup(Core::ISceneStarter& sceneStarter, std::vector<PCLookupData> lookups);
  PCOtherPuzzleLookup(PCScenePersister* scenePersister, std::vector<PCLookupData> lookups);

  // Every named entity and puzzleable exists and is solved (true for an empty list); a name that
  // exists nowhere, or no records at all, keeps it false.
  bool DoLookup() const;

 private:
  PCScenePersister* m_scenePersister = nullptr;
  std::vector<PCLookupData> m_lookups;
};

}  // namespace Orvane::PointClick
