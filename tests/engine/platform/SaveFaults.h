// The ways one save can fail, a case each, for tests that show a failed save keeps the old file:
// at opening the temporary file, half-way through the bytes, at the rename, and a full disk.
#pragma once

#include <system_error>
#include <vector>

#include "engine/platform/FileSystem.h"

struct SaveFault {
  const char* name;
  Engine::FaultyFileSystem::Fault fault;
};

inline const std::vector<SaveFault>& SaveFaults() {
  using Step = Engine::FaultyFileSystem::Step;
  static const std::vector<SaveFault> faults{
      {"fail at open", {Step::Create}},
      {"fail after half the bytes", {Step::Write, std::errc::io_error, 1, 20}},
      {"fail at the rename", {Step::Rename}},
      {"disk full", {Step::Write, std::errc::no_space_on_device, 1, 0, true}},
  };
  return faults;
}
