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
  // For a puzzle that deals a shuffled start, the starts it deals from the seeds 0 .. kDealtSeeds-1
  // (in place of the authored one, which is then its solved order); each is proved like a start.
  std::vector<Orvane::Puzzle::RulesJson> dealt;
};

// How many seeds the check deals a shuffling puzzle from.
constexpr int kDealtSeeds = 1000;

// Every puzzle in the templates under `assetsDir`/templates/{puzzles,places,workshop}, built with
// the game's loader, in file order.
std::vector<PlacedPuzzle> FindPlacedPuzzles(const std::string& assetsDir);

// Runs the lab with the arguments after the program name; prints to `out`, one error line to `err`.
int Run(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

}  // namespace PuzzleLab
