// The puzzle lab's commands and its reading of the puzzles placed in the game's templates.
#include "apps/puzzlelab/PuzzleLab.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <map>
#include <sstream>

#include "apps/brackmere/Game.h"
#include "engine/content/AssetLoaders.h"
#include "engine/content/Document.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/resources/Resources.h"
#include "engine/ui/RectTransform.h"
#include "orvane/puzzle/types/hanoi/HanoiRules.h"
#include "orvane/puzzle/types/hanoi/HanoiUnit.h"
#include "orvane/puzzle/types/hanoi/PuzzleHanoi.h"
#include "orvane/puzzle/types/composite/CompositeRules.h"
#include "orvane/puzzle/types/composite/PuzzleContainer.h"
#include "orvane/puzzle/types/arrange/ArrangeRules.h"
#include "orvane/puzzle/types/arrange/PuzzleArrange.h"
#include "orvane/puzzle/types/chaincircle/ChainRules.h"
#include "orvane/puzzle/types/chaincircle/PuzzleChainCircle.h"
#include "orvane/puzzle/types/dragdrop/DragDropRules.h"
#include "orvane/puzzle/types/dragdrop/PuzzleDragDrop.h"
#include "orvane/puzzle/types/collide/CollideRules.h"
#include "orvane/puzzle/types/collide/PuzzleDragCollider.h"
#include "orvane/puzzle/types/dial/ComboRotationRules.h"
#include "orvane/puzzle/types/dial/DialRules.h"
#include "orvane/puzzle/types/dial/PuzzleComboRotation.h"
#include "orvane/puzzle/types/dial/PuzzleDial.h"
#include "orvane/puzzle/types/gridrolling/GridRollingRules.h"
#include "orvane/puzzle/types/gridrolling/PuzzleGridRolling.h"
#include "orvane/puzzle/types/gridboard/GridBoardRules.h"
#include "orvane/puzzle/types/gridboard/PuzzleGridBoard.h"
#include "orvane/puzzle/types/laser/LaserPathGrid.h"
#include "orvane/puzzle/types/laser/LaserPathMover.h"
#include "orvane/puzzle/types/laser/LaserRules.h"
#include "orvane/puzzle/types/laser/PuzzleLaserPath.h"
#include "orvane/puzzle/types/peg/PegRules.h"
#include "orvane/puzzle/types/peg/PuzzlePeg.h"
#include "orvane/puzzle/types/rotatingcircle/PuzzleRotatingCircle.h"
#include "orvane/puzzle/types/rotatingcircle/RotatingCircleRules.h"
#include "orvane/puzzle/types/stacktokens/PuzzleStackTokens.h"
#include "orvane/puzzle/types/stacktokens/StackTokensRules.h"
#include "orvane/puzzle/types/letters/LetterRules.h"
#include "orvane/puzzle/types/letters/PuzzleScrabble.h"
#include "orvane/puzzle/types/slider/PuzzleSlider.h"
#include "orvane/puzzle/types/clock/PuzzleRotateClock.h"
#include "orvane/puzzle/types/clock/RotateClockRules.h"
#include "orvane/puzzle/types/slider/SliderRules.h"
#include "orvane/puzzle/types/safe/PuzzleSafe.h"
#include "orvane/puzzle/types/safe/SafeRules.h"
#include "orvane/puzzle/types/swap/PuzzleSwapOrder.h"
#include "orvane/puzzle/types/swap/PuzzleSwapping.h"
#include "orvane/puzzle/types/swap/SwapRules.h"
#include "orvane/puzzle/types/swiping/PuzzleSwiping.h"
#include "orvane/puzzle/types/swiping/SwipingRules.h"
#include "orvane/puzzle/types/slidegrid/SlideGridBase.h"
#include "orvane/puzzle/types/tictactoe/PuzzleTicTacToe.h"
#include "orvane/puzzle/types/tictactoe/TicTacToeRules.h"
#include "orvane/puzzle/types/tokenshift/LinearMoveRules.h"
#include "orvane/puzzle/types/tokenshift/PuzzleObjectLinearMove.h"
#include "orvane/puzzle/types/cargear/CarGearPuzzle.h"
#include "orvane/puzzle/types/cargear/CarGearRules.h"
#include "orvane/puzzle/types/twoways/PuzzleTwoWaysRotation.h"
#include "orvane/puzzle/types/wiretracking/PuzzleWireTracking.h"
#include "orvane/puzzle/types/wiretracking/WireRules.h"

namespace PuzzleLab {

using Orvane::Puzzle::RulesCore;
using Orvane::Puzzle::RulesJson;
using Orvane::Puzzle::RulesRegistry;

namespace {

constexpr const char* kTemplateFolders[] = {"templates/puzzles", "templates/places", "templates/workshop"};

// The laser board as PuzzleLaserPath builds it at its start: its active cells row by row, each
// cell's blocked sides and mover, and the beams between cells.
RulesJson LaserStart(const Orvane::Puzzle::PuzzleLaserPath& puzzle, std::string& error) {
  using Orvane::Puzzle::LaserPathGrid;
  Engine::SceneObject* root = puzzle.GetSceneObject();
  std::vector<const LaserPathGrid*> grids;
  for (LaserPathGrid* grid : root->GetComponents<LaserPathGrid>(Engine::Search::All)) {
    bool active = true;
    for (Engine::SceneObject* o = grid->GetSceneObject(); o && o != root; o = o->GetParent())
      active = active && o->IsActiveSelf();
    if (active) grids.push_back(grid);
  }
  const int32_t rows = puzzle.m_totalRow, cols = puzzle.m_totalCol;
  if (rows < 1 || cols < 1 || grids.size() != static_cast<size_t>(rows) * static_cast<size_t>(cols)) {
    error = std::to_string(grids.size()) + " cells for a board of " + std::to_string(rows) + " x " + std::to_string(cols);
    return nullptr;
  }
  Orvane::Puzzle::LaserBoard board(rows, cols);
  for (size_t k = 0; k < grids.size(); ++k) {
    Orvane::Puzzle::LaserBoard::Cell& cell = *board.CellAt(static_cast<int32_t>(k) / cols, static_cast<int32_t>(k) % cols);
    cell.m_blocker = grids[k]->m_blocker;
    if (auto* mover = grids[k]->GetSceneObject()->GetComponentInChildren<Orvane::Puzzle::LaserPathMover>())
      cell.m_mover = mover->ToBoardMover();
  }
  const auto indexOf = [&](const LaserPathGrid* grid) {
    return static_cast<int32_t>(std::find(grids.begin(), grids.end(), grid) - grids.begin());
  };
  for (const auto& beam : puzzle.m_gridStarterData) {
    const int32_t start = indexOf(beam.m_gridStarter), target = indexOf(beam.m_gridTarget);
    if (start >= static_cast<int32_t>(grids.size()) || target >= static_cast<int32_t>(grids.size())) {
      error = "a beam without a start or target among the board's cells";
      return nullptr;
    }
    board.AddBeam({start / cols, start % cols, beam.m_startDirection, target / cols, target % cols});
  }
  return Orvane::Puzzle::LaserRules().StateToJson(board);
}

// The drag-and-collide board as the puzzle builds it from its pieces.
RulesJson CollideStart(const Orvane::Puzzle::PuzzleDragCollider& puzzle, std::string& error) {
  const Orvane::Puzzle::CollideBoard board = puzzle.BuildBoard(error);
  if (!error.empty()) return nullptr;
  return Orvane::Puzzle::CollideRules(board.ItemIndex().has_value()).StateToJson(board);
}

// The tic-tac-toe puzzle always starts on an empty board, the player to move.
RulesJson TicTacToeStart(const Orvane::Puzzle::PuzzleTicTacToe& puzzle, std::string& error) {
  constexpr int32_t width = Orvane::Puzzle::PuzzleTicTacToe::kWidth;
  if (puzzle.m_units.size() != static_cast<size_t>(width * width)) {
    error = std::to_string(puzzle.m_units.size()) + " cells authored for a board of " + std::to_string(width * width);
    return nullptr;
  }
  return Orvane::Puzzle::TicTacToeRules().StateToJson(Orvane::Puzzle::TicTacToeBoard(width));
}

// The weights as PuzzleHanoi stacks them at its start: every disk on the first peg in its authored
// order, a disk heavier than the one before it refused (and so never on the target).
RulesJson HanoiStart(const Orvane::Puzzle::PuzzleHanoi& puzzle, std::string& error) {
  const auto missing = [](const auto& list) { return std::find(list.begin(), list.end(), nullptr) != list.end(); };
  if (puzzle.m_units.empty() || puzzle.m_stacks.size() < 2 || missing(puzzle.m_units) || missing(puzzle.m_stacks)) {
    error = "m_units and m_stacks must name one disk and two pegs or more";
    return nullptr;
  }
  const auto target = std::find(puzzle.m_stacks.begin(), puzzle.m_stacks.end(), puzzle.m_targetStack);
  if (!puzzle.m_targetStack || target == puzzle.m_stacks.end()) {
    error = "m_targetStack is not one of m_stacks";
    return nullptr;
  }
  std::vector<int32_t> weights;
  for (const Orvane::Puzzle::HanoiUnit* unit : puzzle.m_units) weights.push_back(unit->m_weight);
  const Orvane::Puzzle::HanoiBoard board(std::move(weights), static_cast<int32_t>(puzzle.m_stacks.size()),
                                         static_cast<int32_t>(target - puzzle.m_stacks.begin()));
  return Orvane::Puzzle::HanoiRules().StateToJson(board);
}

// The wire as PuzzleWireTracking takes it: its points in child order, the ring on the first.
RulesJson WireStart(const Orvane::Puzzle::PuzzleWireTracking& puzzle, std::string& error) {
  if (!puzzle.m_target) {
    error = "m_target names no ring";
    return nullptr;
  }
  std::vector<Engine::Vec2> points = puzzle.AuthoredPoints();
  if (points.empty()) {
    error = "m_groupPoint holds no points";
    return nullptr;
  }
  return Orvane::Puzzle::WireRules().StateToJson(Orvane::Puzzle::WireTrack(std::move(points), puzzle.m_tolerance));
}

// A composite puzzle as its items and validators author it.
RulesJson CompositeStart(const Orvane::Puzzle::PuzzleContainer& puzzle, std::string& error) {
  const std::optional<Orvane::Puzzle::CompositeBoard> board = Orvane::Puzzle::PuzzleContainer::ReadBoard(puzzle, error);
  return board ? Orvane::Puzzle::CompositeRules().StateToJson(*board) : RulesJson();
}

// A drag-and-drop puzzle as its pieces author it, none placed yet.
RulesJson DragDropStart(const Orvane::Puzzle::PuzzleDragDrop& puzzle, std::string& error) {
  const std::optional<Orvane::Puzzle::DragDropBoard> board = Orvane::Puzzle::PuzzleDragDrop::ReadBoard(puzzle, error);
  return board ? Orvane::Puzzle::DragDropRules().StateToJson(*board) : RulesJson();
}

// An arrange row as its tiles author it, standing in their authored order.
RulesJson ArrangeStart(const Orvane::Puzzle::PuzzleArrange& puzzle, std::string& error) {
  const std::optional<Orvane::Puzzle::ArrangeRow> row = Orvane::Puzzle::PuzzleArrange::ReadRow(puzzle, error);
  return row ? Orvane::Puzzle::ArrangeRules().StateToJson(*row) : RulesJson();
}

// The stacks and tokens as PuzzleStackTokens builds its board at its start.
RulesJson StackTokensStart(const Orvane::Puzzle::PuzzleStackTokens& puzzle, std::string& error) {
  return puzzle.AuthoredStart(error);
}

// Letter placing starts with every tile at its start, as the puzzle builds its board (both variants).
RulesJson LettersStart(const Orvane::Puzzle::PuzzleScrabbleBase& puzzle, std::string& error) {
  const std::optional<Orvane::Puzzle::LetterBoard> board = puzzle.AuthoredBoard(error);
  return board ? Orvane::Puzzle::LetterRules().StateToJson(*board) : RulesJson(nullptr);
}

// The slider's handles where they are authored; units without a handle or travel do not play.
RulesJson SliderStart(const Orvane::Puzzle::PuzzleSlider& puzzle, std::string& error) {
  Orvane::Puzzle::SliderBoard board;
  for (const Orvane::Puzzle::SliderUnit* unit :
       puzzle.GetSceneObject()->GetComponents<Orvane::Puzzle::SliderUnit>(Engine::Search::All)) {
    if (!unit->m_target) {
      error = unit->GetSceneObject()->GetPath() + ": m_target names no handle";
      return nullptr;
    }
    board.m_sliders.push_back(unit->AsRule());
  }
  if (board.m_sliders.empty()) {
    error = "no SliderUnit below";
    return nullptr;
  }
  return Orvane::Puzzle::SliderRules().StateToJson(board);
}

// The floor and stages as PuzzleGridRolling plays them. Any authoring fault it finds (even one it
// plays round, leaving an obstacle out) makes the start unreadable, so that the check fails on it.
RulesJson GridRollingStart(const Orvane::Puzzle::PuzzleGridRolling& puzzle, std::string& error) {
  std::vector<std::string> errors;
  const std::optional<Orvane::Puzzle::GridRollingBoard> board = puzzle.BuildBoard(errors);
  for (const std::string& e : errors) error += (error.empty() ? "" : "; ") + e;
  if (!board || !errors.empty()) return nullptr;
  return Orvane::Puzzle::GridRollingRules().StateToJson(*board);
}

// The peg board as PuzzlePeg builds it at its start: the holes' starting pegs and the win count.
RulesJson PegStart(const Orvane::Puzzle::PuzzlePeg& puzzle, std::string& error) {
  const std::optional<Orvane::Puzzle::PegBoard> board = puzzle.AuthoredBoard(error);
  return board ? Orvane::Puzzle::PegRules().StateToJson(*board) : RulesJson(nullptr);
}

// The rings and their slots as PuzzleRotatingCircle reads them at its start.
RulesJson RotatingCircleStart(const Orvane::Puzzle::PuzzleRotatingCircle& puzzle, std::string& error) {
  const std::optional<Orvane::Puzzle::RotatingCircleBoard> board = puzzle.AuthoredBoard(error);
  return board ? Orvane::Puzzle::RotatingCircleRules().StateToJson(*board) : RulesJson(nullptr);
}

// The star chart's cells and pieces as PuzzleGridBoard builds its board, each piece on its start cell.
RulesJson GridBoardStart(const Orvane::Puzzle::PuzzleGridBoard& puzzle, std::string& error) {
  const std::optional<Orvane::Puzzle::GridPathBoard> board = puzzle.AuthoredBoard(error);
  return board ? Orvane::Puzzle::GridBoardRules().StateToJson(*board) : RulesJson(nullptr);
}

// The places and tokens as PuzzleObjectLinearMove reads them at its start; any fault of the
// layout (a connection the game would leave out included) is an unreadable start.
RulesJson LinearMoveStart(const Orvane::Puzzle::PuzzleObjectLinearMove& puzzle, std::string& error) {
  return puzzle.AuthoredStart(error);
}

// The swap puzzles as their pieces author them, each on its own place.
RulesJson SwapStart(const Orvane::Puzzle::PuzzleSwapBase& puzzle, std::string& error) {
  const std::optional<Orvane::Puzzle::SwapBoard> board = puzzle.AuthoredBoard(error);
  return board ? Orvane::Puzzle::SwapRules(board->m_goal).StateToJson(*board) : RulesJson();
}

// The clock's hands where they are authored and the time it wants; a missing hand or arrow is an
// unreadable start.
RulesJson RotateClockStart(const Orvane::Puzzle::PuzzleRotateClock& puzzle, std::string& error) {
  const std::optional<Orvane::Puzzle::ClockBoard> board = puzzle.AuthoredBoard(error);
  return board ? Orvane::Puzzle::RotateClockRules().StateToJson(*board) : RulesJson(nullptr);
}

// The mailbox's knobs as authored, each unhit and standing at its authored angle; a knob the game
// would leave inert (no combination, no leeway) is an unreadable start.
RulesJson ComboRotationStart(const Orvane::Puzzle::PuzzleComboRotation& puzzle, std::string& error) {
  Orvane::Puzzle::ComboRotationBoard board;
  for (const Orvane::Puzzle::ComboRotationUnit* unit :
       puzzle.GetSceneObject()->GetComponents<Orvane::Puzzle::ComboRotationUnit>(Engine::Search::All)) {
    Orvane::Puzzle::ComboKnob knob;
    for (float angle : unit->m_correctRotations) knob.m_combination.push_back(angle);
    knob.m_leeway = unit->m_leeway;
    const Engine::RectTransform* rect = unit->GetSceneObject()->GetRect();
    knob.m_angle = rect ? rect->GetLocalRotation() : 0.0f;
    board.m_knobs.push_back(std::move(knob));
  }
  if (board.m_knobs.empty()) {
    error = "no ComboRotationUnit below";
    return nullptr;
  }
  // Read back through the rules, so that a fault of the authoring is the reader's error.
  const Orvane::Puzzle::ComboRotationRules rules;
  Orvane::Puzzle::RulesRead<RulesJson> read = rules.ReadState(rules.StateToJson(board));
  if (!read.value) error = read.error;
  return read.value ? *read.value : RulesJson(nullptr);
}

// The telephone's number and its finger holes, nothing dialled.
RulesJson DialStart(const Orvane::Puzzle::PuzzleDial& puzzle, std::string& error) {
  const Orvane::Puzzle::DialRules rules;
  Orvane::Puzzle::DialNumber dial;
  dial.m_number = puzzle.m_correctDigits;
  for (const Orvane::Puzzle::DialUnit* unit :
       puzzle.GetSceneObject()->GetComponents<Orvane::Puzzle::DialUnit>(Engine::Search::All))
    dial.m_holes.push_back(unit->m_digit);
  Orvane::Puzzle::RulesRead<RulesJson> read = rules.ReadState(rules.StateToJson(dial));
  if (!read.value) error = read.error;
  return read.value ? *read.value : RulesJson(nullptr);
}

// The safe lock as its dials author it, each on the notch nearest its angle.
RulesJson SafeStart(const Orvane::Puzzle::PuzzleSafe& puzzle, std::string& error) {
  const std::optional<Orvane::Puzzle::SafeBoard> board = puzzle.AuthoredBoard(error);
  return board ? Orvane::Puzzle::SafeRules().StateToJson(*board) : RulesJson();
}

// The gear puzzles' gates and stages as they stand at their start, the knob in neutral; the
// search proves each stage playable along the gate (a gear asked for twice running is not).
void CollectCarGears(Engine::SceneObject* root, const std::string& file, std::vector<PlacedPuzzle>& found) {
  for (Orvane::Puzzle::CarGearPuzzle* puzzle : root->GetComponents<Orvane::Puzzle::CarGearPuzzle>(Engine::Search::All)) {
    std::string error;
    const std::optional<Orvane::Puzzle::CarGearBoard> board = puzzle->AuthoredBoard(error);
    const Orvane::Puzzle::CarGearRules rules(board && board->m_hasTrigger);
    PlacedPuzzle placed{file + ": " + puzzle->GetSceneObject()->GetPath(), rules.TypeName(), nullptr, error, {}};
    if (board) placed.start = rules.StateToJson(*board);
    found.push_back(std::move(placed));
  }
}

// The chain circles as their circles author them.
RulesJson ChainCircleStart(const Orvane::Puzzle::PuzzleChainCircle& puzzle, std::string& error) {
  const std::optional<Orvane::Puzzle::ChainBoard> board = puzzle.AuthoredBoard(error);
  return board ? Orvane::Puzzle::ChainRules().StateToJson(*board) : RulesJson();
}

// The swiping puzzle's units where they are authored. The rules refuse a mark its unit cannot
// reach (a dial's outside its limits, a gauge's outside 0..1, a handle's beyond its travel), so the
// check fails on one.
RulesJson SwipingStart(const Orvane::Puzzle::PuzzleSwiping& puzzle, std::string& error) {
  const std::optional<Orvane::Puzzle::SwipeBoard> board = puzzle.AuthoredBoard(error);
  return board ? Orvane::Puzzle::SwipingRules().StateToJson(*board) : RulesJson(nullptr);
}

// The wheels, areas and targets as PuzzleTwoWaysRotation reads them at its start, each wheel at the
// angle its element stands at.
RulesJson TwoWaysStart(const Orvane::Puzzle::PuzzleTwoWaysRotation& puzzle, std::string& error) {
  const std::optional<Orvane::Puzzle::TwoWaysBoard> board = puzzle.AuthoredBoard(error);
  return board ? Orvane::Puzzle::TwoWaysRotationRules().StateToJson(*board) : RulesJson(nullptr);
}

// Both kinds of slide grid deal their start: their authored order, the solved one, stands as the
// start, and the starts proved are those the puzzle deals from the seeds, by its own deal.
void CollectSlideGrids(Engine::SceneObject* root, const std::string& file, std::vector<PlacedPuzzle>& found) {
  for (Orvane::Puzzle::SlideGridBase* grid : root->GetComponents<Orvane::Puzzle::SlideGridBase>(Engine::Search::All)) {
    const Orvane::Puzzle::SlideGridRules& rules = grid->Rules();
    PlacedPuzzle placed{file + ": " + grid->GetSceneObject()->GetPath(), rules.TypeName(), nullptr, {}, {}};
    const Orvane::Puzzle::SlideGridBoard authored = grid->AuthoredBoard(placed.error);
    if (placed.error.empty()) {
      placed.start = rules.StateToJson(authored);
      for (int seed = 0; seed < kDealtSeeds; ++seed) {
        Engine::Random random(static_cast<uint64_t>(seed));
        placed.dealt.push_back(rules.StateToJson(rules.Deal(authored, random)));
      }
    }
    found.push_back(std::move(placed));
  }
}

template <class Puzzle, class Start>
void Collect(Engine::SceneObject* root, const std::string& file, const char* type, Start start,
             std::vector<PlacedPuzzle>& found) {
  for (Puzzle* puzzle : root->GetComponents<Puzzle>(Engine::Search::All)) {
    PlacedPuzzle placed{file + ": " + puzzle->GetSceneObject()->GetPath(), type, nullptr, {}, {}};
    placed.start = start(*puzzle, placed.error);
    found.push_back(std::move(placed));
  }
}

// A state given as a file's text, or standard input for "-".
bool ReadStateText(const std::string& source, std::string& text) {
  if (source == "-") {
    text.assign(std::istreambuf_iterator<char>(std::cin), std::istreambuf_iterator<char>());
    return true;
  }
  std::ifstream file(source);
  if (!file) return false;
  text.assign(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
  return true;
}

std::string Moves(const std::vector<RulesJson>& moves) {
  std::string text;
  for (const RulesJson& move : moves) text += (text.empty() ? "" : " ") + move.dump();
  return text.empty() ? "(none)" : text;
}

void PrintHelp(std::ostream& out) {
  out << "usage: puzzlelab TYPE --state FILE|- [--move JSON]... [--solve]\n"
         "       puzzlelab list\n"
         "       puzzlelab check [ASSETS_FOLDER]\n"
         "Plays a puzzle type's rules: reads a state (JSON, from a file or '-' for standard input), applies\n"
         "each move in turn and prints the state, its legal moves, whether it is solved and, with --solve,\n"
         "a shortest solution. 'list' names the types; 'check' proves every puzzle placed in the game's\n"
         "templates solvable from its authored start (default folder: " BRACKMERE_ASSETS_DIR ").\n"
         "Exit status: 0 done, 1 a puzzle without a solution, 2 a bad state, move, type or argument.\n";
}

// Proves every start a shuffling puzzle deals; prints the first that fails, or how many were dealt
// and the longest shortest solution among them.
int CheckDealt(const RulesCore& core, const PlacedPuzzle& puzzle, std::string& verdict) {
  size_t longest = 0;
  for (size_t seed = 0; seed < puzzle.dealt.size(); ++seed) {
    const Orvane::Puzzle::RulesRead<RulesJson> start = core.ReadState(puzzle.dealt[seed]);
    const Orvane::Puzzle::RulesSolution solution =
        start.value ? core.Solve(*start.value) : Orvane::Puzzle::RulesSolution{false, {}, 0, start.error};
    if (!solution.found) {
      verdict = "NOT SOLVABLE: the start dealt from seed " + std::to_string(seed) + ": " + solution.why;
      return kUnsolvable;
    }
    longest = std::max(longest, solution.moves.size());
  }
  verdict = "every start dealt from " + std::to_string(puzzle.dealt.size()) + " seeds solvable, in " +
            std::to_string(longest) + " moves at most";
  return kOk;
}

// Proves one placed puzzle from its read start: the status and the line's text after its type.
int Prove(const RulesCore& core, const PlacedPuzzle& puzzle, const RulesJson& start, std::string& verdict) {
  if (!puzzle.dealt.empty()) return CheckDealt(core, puzzle, verdict);
  const Orvane::Puzzle::RulesSolution solution = core.Solve(start);
  if (!solution.found) {
    verdict = "NOT SOLVABLE: " + solution.why;
    return kUnsolvable;
  }
  if (core.HasChance() && !core.IsNeverStuck(start)) {
    verdict = "NOT SOLVABLE: a solution is reachable, but some pick of the game leaves the player without one";
    return kUnsolvable;
  }
  verdict = "solvable in " + std::to_string(solution.moves.size()) + " moves" +
            (core.HasChance() ? ", and still reachable whatever the game picks" : "") + ": " + Moves(solution.moves);
  return kOk;
}

int Check(const std::string& assetsDir, std::ostream& out, std::ostream& err) {
  if (!std::filesystem::is_directory(assetsDir)) {
    err << "puzzlelab: no assets folder " << assetsDir << "\n";
    return kBadInput;
  }
  const std::vector<PlacedPuzzle> puzzles = FindPlacedPuzzles(assetsDir);
  int status = kOk;
  // A puzzle is most often placed more than once (its template, the workshop's close-up, the place's
  // close-up): one of a type with the same start and the same dealt starts is proved once.
  std::map<std::string, std::pair<int, std::string>> proved;
  for (const PlacedPuzzle& puzzle : puzzles) {
    const RulesCore* core = RulesRegistry::Game().Find(puzzle.type);
    Orvane::Puzzle::RulesRead<RulesJson> start =
        puzzle.start.is_null() ? Orvane::Puzzle::RulesRead<RulesJson>{std::nullopt, puzzle.error} : core->ReadState(puzzle.start);
    if (!start.value) {
      out << puzzle.where << ": " << puzzle.type << ": NOT SOLVABLE: its start cannot be read: " << start.error << "\n";
      status = kUnsolvable;
      continue;
    }
    std::string key = puzzle.type + "\n" + start.value->dump();
    for (const RulesJson& dealt : puzzle.dealt) key += "\n" + dealt.dump();
    auto found = proved.find(key);
    if (found == proved.end()) {
      std::string verdict;
      const int outcome = Prove(*core, puzzle, *start.value, verdict);
      found = proved.emplace(std::move(key), std::make_pair(outcome, std::move(verdict))).first;
    }
    status = std::max(status, found->second.first);
    out << puzzle.where << ": " << puzzle.type << ": " << found->second.second << "\n";
  }
  if (puzzles.empty()) {
    err << "puzzlelab: no puzzles found in " << assetsDir << "/templates\n";
    return kBadInput;
  }
  return status;
}

int Play(const RulesCore& core, const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  std::string stateSource;
  std::vector<std::string> moves;
  bool solve = false;
  for (size_t i = 1; i < args.size(); ++i) {
    if (args[i] == "--state" && i + 1 < args.size()) stateSource = args[++i];
    else if (args[i] == "--move" && i + 1 < args.size()) moves.push_back(args[++i]);
    else if (args[i] == "--solve") solve = true;
    else {
      err << "puzzlelab: unexpected argument '" << args[i] << "' (see --help)\n";
      return kBadInput;
    }
  }
  std::string text;
  if (stateSource.empty()) {
    err << "puzzlelab: " << core.TypeName() << " needs --state FILE or --state -\n";
    return kBadInput;
  }
  if (!ReadStateText(stateSource, text)) {
    err << "puzzlelab: cannot read the state file " << stateSource << "\n";
    return kBadInput;
  }
  const RulesJson parsed = RulesJson::parse(text, nullptr, false);
  if (parsed.is_discarded()) {
    err << "puzzlelab: the state in " << stateSource << " is not valid JSON\n";
    return kBadInput;
  }
  Orvane::Puzzle::RulesRead<RulesJson> state = core.ReadState(parsed);
  if (!state.value) {
    err << "puzzlelab: bad " << core.TypeName() << " state: " << state.error << "\n";
    return kBadInput;
  }
  for (const std::string& moveText : moves) {
    const RulesJson moveJson = RulesJson::parse(moveText, nullptr, false);
    Orvane::Puzzle::RulesRead<RulesJson> move =
        moveJson.is_discarded() ? Orvane::Puzzle::RulesRead<RulesJson>{std::nullopt, "not valid JSON"} : core.ReadMove(moveJson);
    if (!move.value) {
      err << "puzzlelab: bad move " << moveText << ": " << move.error << "\n";
      return kBadInput;
    }
    Orvane::Puzzle::RulesOutcome<RulesJson> next = core.Apply(*state.value, *move.value);
    if (!next.next) {
      err << "puzzlelab: move " << move.value->dump() << " refused: " << next.refusal << "\n";
      return kBadInput;
    }
    out << "move: " << move.value->dump() << "\n";
    state.value = std::move(next.next);
  }
  out << "state: " << state.value->dump() << "\n";
  out << "legal moves: " << Moves(core.LegalMoves(*state.value)) << "\n";
  out << "solved: " << (core.IsSolved(*state.value) ? "yes" : "no") << "\n";
  if (solve) {
    const Orvane::Puzzle::RulesSolution solution = core.Solve(*state.value);
    if (!solution.found) {
      out << "solution: none (" << solution.why << ")\n";
      return kUnsolvable;
    }
    out << "solution: " << solution.moves.size() << " moves: " << Moves(solution.moves) << "\n";
  }
  return kOk;
}

}  // namespace

std::vector<PlacedPuzzle> FindPlacedPuzzles(const std::string& assetsDir) {
  Quenby::Brackmere::RegisterGameTypes();
  Engine::Resources resources(assetsDir);
  Engine::RegisterAssetLoaders(resources);
  Engine::World world;
  world.GetServices().resources = &resources;
  Engine::SceneObject* holder = world.CreateObject("PuzzleLab");
  Engine::DocumentLoader loader(world);
  std::vector<PlacedPuzzle> found;
  for (const char* folder : kTemplateFolders) {
    std::vector<std::filesystem::path> files;
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(std::filesystem::path(assetsDir) / folder, ec))
      if (entry.path().extension() == ".json") files.push_back(entry.path());
    std::sort(files.begin(), files.end());
    for (const std::filesystem::path& file : files) {
      const std::string path = std::string(folder) + "/" + file.stem().string();
      Engine::SceneObject* root = loader.Instantiate(path, holder);
      if (!root) continue;
      const std::string shown = path + ".json";
      Collect<Orvane::Puzzle::PuzzleLaserPath>(root, shown, Orvane::Puzzle::LaserRules::kTypeName, LaserStart, found);
      Collect<Orvane::Puzzle::PuzzleDragPosition>(root, shown, Orvane::Puzzle::CollideRules::kDragPositionName,
                                                  CollideStart, found);
      Collect<Orvane::Puzzle::PuzzleTetris>(root, shown, Orvane::Puzzle::CollideRules::kTetrisName, CollideStart, found);
      Collect<Orvane::Puzzle::PuzzleTicTacToe>(root, shown, Orvane::Puzzle::TicTacToeRules::kTypeName, TicTacToeStart,
                                               found);
      Collect<Orvane::Puzzle::PuzzleHanoi>(root, shown, Orvane::Puzzle::HanoiRules::kTypeName, HanoiStart, found);
      Collect<Orvane::Puzzle::PuzzleWireTracking>(root, shown, Orvane::Puzzle::WireRules::kTypeName, WireStart, found);
      Collect<Orvane::Puzzle::PuzzleContainer>(root, shown, Orvane::Puzzle::CompositeRules::kTypeName, CompositeStart,
                                               found);
      Collect<Orvane::Puzzle::PuzzleDragDrop>(root, shown, Orvane::Puzzle::DragDropRules::kTypeName, DragDropStart, found);
      Collect<Orvane::Puzzle::PuzzleArrange>(root, shown, Orvane::Puzzle::ArrangeRules::kTypeName, ArrangeStart, found);
      Collect<Orvane::Puzzle::PuzzleStackTokens>(root, shown, Orvane::Puzzle::StackTokensRules::kTypeName,
                                                 StackTokensStart, found);
      Collect<Orvane::Puzzle::PuzzleScrabbleBase>(root, shown, Orvane::Puzzle::LetterRules::kTypeName, LettersStart, found);
      Collect<Orvane::Puzzle::PuzzleSlider>(root, shown, Orvane::Puzzle::SliderRules::kTypeName, SliderStart, found);
      Collect<Orvane::Puzzle::PuzzleGridRolling>(root, shown, Orvane::Puzzle::GridRollingRules::kTypeName,
                                                 GridRollingStart, found);
      Collect<Orvane::Puzzle::PuzzlePeg>(root, shown, Orvane::Puzzle::PegRules::kTypeName, PegStart, found);
      Collect<Orvane::Puzzle::PuzzleGridBoard>(root, shown, Orvane::Puzzle::GridBoardRules::kTypeName, GridBoardStart,
                                               found);
      Collect<Orvane::Puzzle::PuzzleObjectLinearMove>(root, shown, Orvane::Puzzle::LinearMoveRules::kTypeName,
                                                      LinearMoveStart, found);
      Collect<Orvane::Puzzle::PuzzleSwapOrder>(root, shown, Orvane::Puzzle::SwapRules::kSwapOrderName, SwapStart, found);
      Collect<Orvane::Puzzle::PuzzleRotateClock>(root, shown, Orvane::Puzzle::RotateClockRules::kTypeName,
                                                 RotateClockStart, found);
      Collect<Orvane::Puzzle::PuzzleComboRotation>(root, shown, Orvane::Puzzle::ComboRotationRules::kTypeName,
                                                   ComboRotationStart, found);
      Collect<Orvane::Puzzle::PuzzleDial>(root, shown, Orvane::Puzzle::DialRules::kTypeName, DialStart, found);
      Collect<Orvane::Puzzle::PuzzleSwiping>(root, shown, Orvane::Puzzle::SwipingRules::kTypeName, SwipingStart, found);
      Collect<Orvane::Puzzle::PuzzleTwoWaysRotation>(root, shown, Orvane::Puzzle::TwoWaysRotationRules::kTypeName,
                                                     TwoWaysStart, found);
      Collect<Orvane::Puzzle::PuzzleRotatingCircle>(root, shown, Orvane::Puzzle::RotatingCircleRules::kTypeName,
                                                    RotatingCircleStart, found);
      // A shuffled swapping puzzle is proved from every start it deals, dealt as the puzzle deals it.
      for (Orvane::Puzzle::PuzzleSwapping* puzzle :
           root->GetComponents<Orvane::Puzzle::PuzzleSwapping>(Engine::Search::All)) {
        PlacedPuzzle placed{shown + ": " + puzzle->GetSceneObject()->GetPath(), Orvane::Puzzle::SwapRules::kSwappingName,
                            nullptr, {}, {}};
        placed.start = SwapStart(*puzzle, placed.error);
        const Orvane::Puzzle::SwapRules rules(Orvane::Puzzle::SwapBoard::Goal::Places);
        if (const std::optional<Orvane::Puzzle::SwapBoard> board = rules.StateFromJson(placed.start).value;
            board && puzzle->m_randomizeAtStart)
          for (int seed = 0; seed < kDealtSeeds; ++seed) {
            Engine::Random random(static_cast<uint64_t>(seed));
            placed.dealt.push_back(rules.StateToJson(Orvane::Puzzle::PuzzleSwapping::DealStart(*board, random)));
          }
        found.push_back(std::move(placed));
      }
      CollectSlideGrids(root, shown, found);
      Collect<Orvane::Puzzle::PuzzleSafe>(root, shown, Orvane::Puzzle::SafeRules::kTypeName, SafeStart, found);
      CollectCarGears(root, shown, found);
      Collect<Orvane::Puzzle::PuzzleChainCircle>(root, shown, Orvane::Puzzle::ChainRules::kTypeName, ChainCircleStart,
                                                 found);
    }
  }
  world.Clear();
  return found;
}

int Run(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  if (args.empty() || args[0] == "--help" || args[0] == "-h") {
    PrintHelp(args.empty() ? err : out);
    return args.empty() ? kBadInput : kOk;
  }
  if (args[0] == "list") {
    for (const std::string& name : RulesRegistry::Game().Names()) out << name << "\n";
    return kOk;
  }
  if (args[0] == "check") {
    if (args.size() > 2) {
      err << "puzzlelab: check takes one assets folder at most\n";
      return kBadInput;
    }
    return Check(args.size() == 2 ? args[1] : BRACKMERE_ASSETS_DIR, out, err);
  }
  const RulesCore* core = RulesRegistry::Game().Find(args[0]);
  if (!core) {
    err << "puzzlelab: no puzzle type '" << args[0] << "' (puzzlelab list names them)\n";
    return kBadInput;
  }
  return Play(*core, args, out, err);
}

}  // namespace PuzzleLab
