// A replay script: plain text, one step a line, "#" starts a comment. Steps:
//   tap PATH                  tap the object at PATH (names from the scene root, "/") as a finger
//                             would: it must be drawn (active, no group at alpha 0, no zero scale),
//                             the on-screen part of its hit area (its own rectangle and those of the
//                             objects below it that take taps) at least a fingertip (96×96 canvas
//                             units) and not covered there; the tap lands at that part's centre
//   tap-small PATH            the same for something deliberately smaller than a fingertip
//   tap-at X Y                tap a canvas point (canvas units from the lower-left corner)
//   drag PATH DX DY [SECONDS] press the object where a tap would land, move by (DX, DY) canvas
//                             units, release; drag-small for something smaller than a fingertip
//   drag-path PATH SECONDS DX DY [DX DY]...
//                             press the object where a tap would land, move through each point
//                             in turn (canvas units from the press point; each leg takes its share
//                             of SECONDS by its length), release: a finger tracing a line
//   type TEXT                 type the rest of the line into the focused field
//   key NAME                  press a key (backspace, enter, escape, left, right, up, down, delete,
//                             home, end, tab)
//   wait SECONDS              let that much game time pass
//   frames N                  run N frames
//   expect-text PATH TEXT     the label at PATH (or below it) shows exactly TEXT
//   expect-value PATH VALUE   the slider at PATH (or below it) holds VALUE, within 0.01
//   expect-active PATH        the object at PATH exists and is active in the hierarchy
//   expect-inactive PATH      the object at PATH exists and is not active in the hierarchy
//   expect-visible PATH       the object at PATH is drawn, more than half of its rectangle on the
//                             screen, and no opaque picture drawn over it hides more than half of that
//   expect-hidden PATH        the object at PATH exists and is not visible in that sense
//   expect-scene NAME         the active engine scene is NAME
//   expect-sound CLIP         a sound source is playing the clip CLIP, named by its content path or
//                             its file name without extension (what a player would hear)
//   expect-no-sound CLIP      no source is playing the clip CLIP
//   screenshot FILE           draw the current frame into FILE (PNG)
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace Engine {

// The farthest a replay's numbers reach. Beyond them a number is a slip (a frame count of days, a
// point far off any canvas), and a frame count past int's range would not convert at all.
inline constexpr int MaxReplayFrames = 10'000'000;
inline constexpr float MaxReplaySeconds = 100'000.0f;
inline constexpr float MaxReplayDistance = 1'000'000.0f;

struct ReplayStep {
  enum class Kind { Tap, TapAt, Drag, Type, Key, Wait, Frames, ExpectText, ExpectValue, ExpectActive, ExpectInactive, ExpectVisible, ExpectHidden, ExpectScene, ExpectSound, ExpectNoSound, Screenshot };
  Kind kind = Kind::Frames;
  int line = 0;
  std::string path;  // object path, key name, scene name or file, by kind
  std::string text;  // for type and expect-text
  float x = 0, y = 0, seconds = 0;  // a drag's x, y: where it ends, from the press point
  std::vector<Vec2> points;          // a drag's points in turn, from the press point (the last is x, y)
  int frames = 0;
  bool anySize = false;  // tap-small, drag-small: no fingertip size asked of the hit area
};

struct ReplayParseResult {
  std::vector<ReplayStep> steps;
  std::vector<std::string> errors;  // "line N: problem"
};

ReplayParseResult ParseReplay(const std::string& text);

}  // namespace Engine
