// Loading a folder of sound clips into the world's audio device, for the audio managers.
#pragma once

#include <map>
#include <string>

namespace Engine {
class World;
}

namespace Orvane::Audio {

// Loads every sound file (".wav", ".ogg") directly in the content folder into the device, each
// once, and returns the clips by name (the file name without extension) with the device's name for
// each (its content path). Of two files with the same name the first in file-name order is kept and
// the other is logged. `owner` names the manager in log lines.
std::map<std::string, std::string> LoadClipFolder(Engine::World* world, const std::string& folder,
                                                  const std::string& owner);

}  // namespace Orvane::Audio
