// A laser board built from text in a world with a host and a real effect manager on the simulated
// sound device, driven by hand: a stand-in puzzleable that can be made unplayable, taps on the
// cells' event triggers, and frames that tick the puzzle and the host.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/content/BuiltinComponents.h"
#include "engine/content/ComponentRegistry.h"
#include "engine/content/Document.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/input/EventTrigger.h"
#include "engine/ui/Picture.h"
#include "engine/ui/RectTransform.h"
#include "orvane/audio/AudioComponents.h"
#include "orvane/audio/SfxManager.h"
#include "orvane/core/CoreComponents.h"
#include "orvane/core/ISceneStarter.h"
#include "orvane/core/OrvaneEngine.h"
#include "orvane/puzzle/IPuzzleableCore.h"
#include "orvane/puzzle/types/laser/LaserComponents.h"
#include "orvane/puzzle/types/laser/LaserPathGrid.h"
#include "orvane/puzzle/types/laser/LaserPathMover.h"
#include "orvane/puzzle/types/laser/PuzzleLaserPath.h"
#include "orvane/tween/TweenComponents.h"
#include "tests/orvane/audio/SfxHostKit.h"

namespace LaserTest {

using Engine::Json;
using Orvane::Puzzle::Direction;

constexpr float kFrame = 0.05f;
constexpr float kMoveTime = 0.2f;  // per cell
constexpr float kTurnTime = 0.3f;  // the movers' turn tweens
constexpr float kHalf = 50.0f;     // a half-beam picture's length (its width)

inline void RegisterTypes() {
  static const bool done = [] {
    Engine::ComponentRegistry& registry = Engine::ComponentRegistry::Default();
    // One by one: other test files register some of these themselves.
    if (!registry.Find("Picture")) Engine::RegisterBuiltinComponents(registry);
    if (!registry.Find("AudioSource")) registry.Register<Engine::AudioSource>("AudioSource");
    if (!registry.Find("OrvaneEngine")) Orvane::Core::RegisterCoreComponents(registry);
    if (!registry.Find("TweenFade")) Orvane::Tween::RegisterTweenComponents(registry);
    if (!registry.Find("AudioSystem")) Orvane::Audio::RegisterAudioComponents(registry);
    Orvane::Puzzle::RegisterLaserComponents(registry);
    return true;
  }();
  (void)done;
}

// Stands in for the puzzleable: only CanPlay matters to the puzzle.
class FakePuzzleable : public Orvane::Puzzle::IPuzzleableCore {
 public:
  bool canPlay = true;
  Orvane::Puzzle::IPuzzleEntity* PuzzleEntity() const override { return nullptr; }
  Orvane::Puzzle::PuzzleableData& PuzzleData() override { return m_data; }
  const Orvane::Puzzle::PuzzleableData& PuzzleData() const override { return m_data; }
  void SetPuzzleData(Orvane::Puzzle::PuzzleableData&) override {}
  bool CanPlay() const override { return canPlay; }
  bool IsBusy() const override { return m_busy; }
  void SetIsBusy(bool busy) override { m_busy = busy; }
  void BroadcastUnsolved() override {}

 private:
  Orvane::Puzzle::PuzzleableData m_data;
  bool m_busy = false;
};

class FakeStarter : public Orvane::Core::ISceneStarter {
 public:
  Orvane::Core::OrvaneEngine* host = nullptr;
  Orvane::Core::OrvaneEngine* Engine() const override { return host; }

 protected:
  size_t ControllerCount() const override { return 0; }
  Orvane::Core::ISceneController* ControllerAt(size_t) const override { return nullptr; }
};

inline const char* SideName(Direction d) {
  switch (d) {
    case Direction::Up: return "Up";
    case Direction::Right: return "Right";
    case Direction::Down: return "Down";
    case Direction::Left: return "Left";
  }
  return "?";
}

inline Json Timed(float duration) {
  return {{"m_tweenType", 0},
          {"m_easeType", 0},
          {"m_timeData", {{"m_duration", {{"m_min", duration}, {"m_max", duration}}}}}};
}
inline Json Fade(const std::string& id, float alpha) {
  return {{"type", "TweenFade"}, {"m_tweenData", {{"m_id", id}}}, {"m_type", 0},
          {"m_fadeData", Json::array({{{"m_alpha", alpha}, {"m_tween", Timed(0.1f)}}})}};
}
inline Json Turn(const std::string& id, float angle) {
  return {{"type", "TweenRotation"}, {"m_tweenData", {{"m_id", id}}}, {"m_type", 2},
          {"m_rotationData", Json::array({{{"m_rotation", angle}, {"m_tween", Timed(kTurnTime)}}})}};
}
inline Json Entries(const std::vector<std::pair<Direction, Direction>>& entries) {
  Json out = Json::array();
  for (auto [from, to] : entries) out.push_back({{"m_from", static_cast<int>(from)}, {"m_to", static_cast<int>(to)}});
  return out;
}

constexpr Direction U = Direction::Up, R = Direction::Right, D = Direction::Down, L = Direction::Left;
inline const std::vector<std::pair<Direction, Direction>> kSlash = {{L, U}, {U, L}, {D, R}, {R, D}};
inline const std::vector<std::pair<Direction, Direction>> kBackslash = {{L, D}, {D, L}, {U, R}, {R, U}};
inline const std::vector<std::pair<Direction, Direction>> kVertical = {{U, D}, {D, U}};

struct BeamSpec {
  std::string start;  // "rcFT": start cell, entering and leaving sides
  std::string target; // "rc"
};

inline Direction SideOf(char c) { return c == 'U' ? U : c == 'R' ? R : c == 'D' ? D : L; }

// The board document. Cell tokens, separated by spaces:
//   .  plain      /  \  fixed mirrors (no turn tween)      |  passes vertical beams only
//   m  a mirror turning "/" -> "\" -> "/" with turn tweens "turn0" / "turn1"
//   M  the same without any turn tween
// and, after any of them, "#" with the sides the cell blocks. Cells are "C<row><col>", each with a
// glow object playing "laseron" / "laseroff", and per beam "B<i>" with the four half-beams.
inline Json BoardDocument(const std::vector<std::string>& rows, const std::vector<BeamSpec>& beams) {
  Json cells = Json::array();
  size_t cols = 0;
  for (size_t r = 0; r < rows.size(); ++r) {
    std::istringstream in(rows[r]);
    size_t c = 0;
    for (std::string t; in >> t; ++c) {
      const std::string name = "C" + std::to_string(r) + std::to_string(c);
      Json lasers = Json::array();
      Json children = Json::array();
      children.push_back({{"name", "Glow"},
                          {"components", Json::array({{{"type", "Picture"}, {"color", {1, 1, 1, 0}}},
                                                      Fade("laseron", 1.0f), Fade("laseroff", 0.0f)})}});
      for (size_t b = 0; b < beams.size(); ++b) {
        Json sides = Json::array();
        Json grid = Json::object();
        for (Direction d : {U, R, D, L}) {
          sides.push_back({{"name", SideName(d)},
                           {"rect", {{"size", {kHalf, 10}}, {"pivot", {0, 0.5}}}},
                           {"components", Json::array({{{"type", "Picture"}, {"color", {1, 0.8, 0.4, 0}}}})}});
          grid[std::string("m_laser") + SideName(d)] = name + "/B" + std::to_string(b) + "/" + SideName(d);
        }
        children.push_back({{"name", "B" + std::to_string(b)}, {"children", sides}});
        lasers.push_back(grid);
      }
      Json grid = {{"type", "LaserPathGrid"}, {"m_gridLasers", lasers}, {"m_tweenObjs", {name + "/Glow"}}};
      if (const size_t hash = t.find('#'); hash != std::string::npos) {
        Json blocker = Json::array();
        for (char side : t.substr(hash + 1)) blocker.push_back(static_cast<int>(SideOf(side)));
        grid["m_blocker"] = blocker;
      }
      const auto mover = [&](std::vector<std::vector<std::pair<Direction, Direction>>> states, bool tweens) {
        Json data = Json::array();
        Json components = Json::array();
        for (size_t s = 0; s < states.size(); ++s) {
          data.push_back({{"m_tweenName", "turn" + std::to_string(s)}, {"m_directionFromTo", Entries(states[s])}});
          if (tweens) components.push_back(Turn("turn" + std::to_string(s), s == 0 ? 0.0f : 90.0f));
        }
        components.insert(components.begin(), Json{{"type", "LaserPathMover"}, {"m_moveData", data}});
        children.push_back({{"name", "Mover"}, {"components", components}});
      };
      switch (t[0]) {
        case '/': mover({kSlash}, false); break;
        case '\\': mover({kBackslash}, false); break;
        case '|': mover({kVertical}, false); break;
        case 'm': mover({kSlash, kBackslash}, true); break;
        case 'M': mover({kSlash, kBackslash}, false); break;
        default: break;
      }
      cells.push_back({{"name", name},
                       {"rect", {{"position", {static_cast<float>(c) * 100, -static_cast<float>(r) * 100}}}},
                       {"components", Json::array({{{"type", "Picture"}}, grid})},
                       {"children", children}});
    }
    cols = std::max(cols, c);
  }
  Json starters = Json::array();
  for (const BeamSpec& b : beams) {
    starters.push_back({{"m_gridStarter", "C" + b.start.substr(0, 2)},
                        {"m_gridTarget", "C" + b.target},
                        {"m_startDirection", {{"m_from", static_cast<int>(SideOf(b.start[2]))},
                                              {"m_to", static_cast<int>(SideOf(b.start[3]))}}}});
  }
  return {{"name", "Board"},
          {"components", Json::array({{{"type", "PuzzleLaserPath"},
                                       {"m_laserMoveTime", kMoveTime},
                                       {"m_totalCol", static_cast<int>(cols)},
                                       {"m_totalRow", static_cast<int>(rows.size())},
                                       {"m_moverTapSfx", "tap"},
                                       {"m_hitTargetSfx", "hit"},
                                       {"m_gridStarterData", starters}}})},
          {"children", cells}};
}

class LaserPuzzle : public ::testing::Test {
 protected:
  LaserPuzzle() {
    RegisterTypes();
    Orvane::Core::OrvaneEngine::ResetInstanceForTests();
    sound.Serve(world, {"tap", "hit"}, 30.0f);
    // Eight slots, so that every effect played in a test is still heard at its end.
    starter.host = sound.StartHost(world, 8);
  }
  ~LaserPuzzle() override {
    world.Clear();
    Orvane::Core::OrvaneEngine::ResetInstanceForTests();
  }

  // Builds the board; `edit` may change the document first. Does not start the puzzle.
  template <class Edit>
  void Build(const std::vector<std::string>& rows, const std::vector<BeamSpec>& beams, Edit edit) {
    Json doc = BoardDocument(rows, beams);
    edit(doc);
    root = Engine::DocumentLoader(world).InstantiateJson(doc, "templates/TestLaser");
    ASSERT_NE(root, nullptr);
    puzzle = root->GetComponent<Orvane::Puzzle::PuzzleLaserPath>();
    ASSERT_NE(puzzle, nullptr);
  }
  void Build(const std::vector<std::string>& rows, const std::vector<BeamSpec>& beams) {
    Build(rows, beams, [](Json&) {});
  }
  void Start() { puzzle->StartVariant(starter, puzzleable); }
  void StartBoard(const std::vector<std::string>& rows, const std::vector<BeamSpec>& beams) {
    Build(rows, beams);
    Start();
  }

  // Destroys the board (the host stays) and silences every effect, for the next case.
  void DropBoard() {
    root->Destroy();
    world.EndFrame();
    root = nullptr;
    puzzle = nullptr;
    if (sound.sfx) sound.sfx->StopAllAudio();
    Frame();
  }

  void Frame(float dt = kFrame) {
    if (puzzle) puzzle->UpdateVariant(dt);
    world.Update(dt);
    world.EndFrame();
  }
  void Frames(float seconds) {
    for (float t = 0.0f; t < seconds - 1e-4f; t += kFrame) Frame();
  }
  // Runs frames until the puzzle takes taps again (or is solved); false if it never does.
  bool Settle() {
    for (int i = 0; i < 400 && puzzle->IsLocked() && !puzzle->HasSolved(); ++i) Frame();
    return !puzzle->IsLocked() || puzzle->HasSolved();
  }
  void Tap(int row, int col) {
    ASSERT_NE(Cell(row, col)->GetComponent<Engine::EventTrigger>(), nullptr)
        << "cell " << row << col << " is not tappable";
    TryTap(row, col);
  }
  // A tap as the engine delivers it: a click on the cell's event trigger, if it has one.
  void TryTap(int row, int col) {
    if (auto* trigger = Cell(row, col)->GetComponent<Engine::EventTrigger>())
      trigger->OnPointerClick(Engine::PointerEventData{});
  }

  Engine::SceneObject* Cell(int row, int col) const {
    return root->Find("C" + std::to_string(row) + std::to_string(col));
  }
  Orvane::Puzzle::LaserPathGrid* Grid(int row, int col) const {
    return Cell(row, col)->GetComponent<Orvane::Puzzle::LaserPathGrid>();
  }
  Orvane::Puzzle::LaserPathMover* Mover(int row, int col) const {
    return Cell(row, col)->GetComponentInChildren<Orvane::Puzzle::LaserPathMover>();
  }
  Engine::SceneObject* Half(int row, int col, int beam, Direction side) const {
    return Cell(row, col)->Find("B" + std::to_string(beam) + "/" + SideName(side));
  }
  float Alpha(int row, int col, int beam, Direction side) const {
    return Half(row, col, beam, side)->GetComponent<Engine::Picture>()->GetAlpha();
  }
  Engine::Vec2 Position(int row, int col, int beam, Direction side) const {
    return Half(row, col, beam, side)->GetRect()->GetAnchoredPosition();
  }
  // Which of the beam's half-beams show in the cell, as side letters in U R D L order.
  std::string Shown(int row, int col, int beam = 0) const {
    std::string out;
    for (Direction d : {U, R, D, L})
      if (Alpha(row, col, beam, d) > 0.5f) out += SideName(d)[0];
    return out;
  }
  float GlowAlpha(int row, int col) const {
    return Cell(row, col)->Find("Glow")->GetComponent<Engine::Picture>()->GetAlpha();
  }
  // How many effects with the name play now (the clips are long, so every play since the last
  // StopAllAudio is counted).
  int Playing(const std::string& clip) const { return sound.Playing(clip); }

  Engine::LogCapture log;
  AudioTest::SfxHostKit sound{"orvane-laser"};  // declared before the world, which it outlives
  Engine::World world;
  FakePuzzleable puzzleable;
  FakeStarter starter;
  Engine::SceneObject* root = nullptr;
  Orvane::Puzzle::PuzzleLaserPath* puzzle = nullptr;
};

}  // namespace LaserTest
