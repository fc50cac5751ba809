// A request to show the entity with this id in the same container; authored on navigating components.
#pragma once

#include <string>
#include <utility>

namespace Orvane::Puzzle {

struct SwitchPuzzleEntityEv {
  std::string m_id;

  SwitchPuzzleEntityEv() = default;
  explicit SwitchPuzzleEntityEv(std::string v) : m_id(std::move(v)) {}

  template <class F>
  static void Describe(F& f) {
    f.Field("m_id", &SwitchPuzzleEntityEv::m_id);
  }
};

}  // namespace Orvane::Puzzle
