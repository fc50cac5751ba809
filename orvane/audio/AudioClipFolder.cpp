// The folder walk shared by the music and effect managers.
#include "orvane/audio/AudioClipFolder.h"

#include <optional>

#include "engine/audio/AudioDevice.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/resources/Resources.h"

namespace Orvane::Audio {

// Builds a map from clip name to content path by listing one folder and having the audio device
// load what it lacks. Without a world, resources or a device it logs an error and returns an empty
// map.
std::map<std::string, std::string> LoadClipFolder(Engine::World* world, const std::string& folder,
                                                  const std::string& owner) {
  std::map<std::string, std::string> clips;
  Engine::Resources* resources = world ? world->GetServices().resources : nullptr;
  Engine::AudioDevice* device = world ? world->GetServices().audio : nullptr;
  if (!resources || !device) {
    Engine::Log::Error(owner + ": no resources or sound device to load '" + folder + "' with");
    return clips;
  }
  for (const std::string& file : resources->ListFiles(folder, {".wav", ".ogg"})) {
    const std::string name = file.substr(0, file.find_last_of('.'));
    const std::string path = folder + "/" + file;
    // Checked before loading, so with hit.ogg listed ahead of hit.wav the second file is never
    // loaded here.
    if (clips.count(name)) {
      Engine::Log::Error(owner + ": the clip name '" + name + "' is used twice in '" + folder + "'; " + path +
                         " is skipped");
      continue;
    }
    if (!device->HasClip(path)) {
      const std::optional<std::string> full = resources->FullPath(path);
      // A file that fails here gets no entry, which leaves its name free for a later file with
      // another extension.
      if (!full || !device->LoadClip(path, *full)) continue;
    }
    clips.emplace(name, path);
  }
  return clips;
}

}  // namespace Orvane::Audio
