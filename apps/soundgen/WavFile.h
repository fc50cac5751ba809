// Writing mono 16-bit PCM WAV files.
#pragma once

#include <string>
#include <vector>

namespace Soundgen {

// Writes the samples (-1..1, clipped outside) as a mono 16-bit PCM WAV. The file is written under a
// temporary name and then moved into place, so that a reader (or a second build writing the same
// file) never sees half a file. False, with the reason in `error`, when it cannot be written.
bool WriteWav(const std::string& path, const std::vector<float>& samples, int sampleRate, std::string& error);

}  // namespace Soundgen
