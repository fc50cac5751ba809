// Sent by an entity once it has been built and initialised; carries the entity's id.
#pragma once

#include <string>
#include <utility>

namespace Orvane::Puzzle {

struct StartPuzzleEntityEv {
  std::string m_id;

  StartPuzzleEntityEv() = default;
  explicit StartPuzzleEntityEv(std::string v) : m_id(std::move(v)) {}

  template <class F>
  static void Describe(F& f) {
    f.Field("m_id", &StartPuzzleEntityEv::m_id);
  }
};

}  // namespace Orvane::Puzzle
