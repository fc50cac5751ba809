// puzzlelab: plays a puzzle type's rules from JSON, and proves the game's placed puzzles solvable.
#include <iostream>
#include <string>
#include <vector>

#include "apps/puzzlelab/PuzzleLab.h"

int main(int argc, char** argv) {
  return PuzzleLab::Run(std::vector<std::string>(argv + 1, argv + argc), std::cout, std::cerr);
}
