// The puzzle lab: plays a puzzle type's rules from JSON at the command line, and proves every
// puzzle placed in the game's templates solvable from its authored start.
#pragma once

#include <ostream>
#include <string>
#include <vector>

#include "orvane/puzzle/RulesCore.h"

namespace PuzzleLab {

constexpr int kOk = 0, kUnsolvable = 1, kBadInput = 2;

// One puzzle found in the templates, with its authored start as its rules core reads it.
struct PlacedPuzzle {
  std::string where;  // "templates/places/E3Laser.json: E3Laser/Board"
  std::string type;
  Orvane::Puzzle::RulesJson start;
  std::string error;  // why no start could be read; the start is then null
};

// Every puzzle in the templates under `assetsDir`/templates/{puzzles,places,workshop}, built with
// the game's loader, in file order.
std::vector<PlacedPuzzle> FindPlacedPuzzles(const std::string& assetsDir);

// Runs the lab with the arguments after the program name; prints to `out`, one error line to `err`.
int Run(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

}  // namespace PuzzleLab
