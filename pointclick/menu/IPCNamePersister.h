// The saved name of the player's character as the title screen sees it: a name means a game exists.
// The game's own name persister implements it.
#pragma once

#include <string>

namespace Orvane::PointClick {

class IPCNamePersister {
 public:
  virtual ~IPCNamePersister() = default;
  virtual const std::string& CurrentName() const = 0;
  virtual void SetCurrentName(std::string name) = 0;
};

}  // namespace Orvane::PointClick
