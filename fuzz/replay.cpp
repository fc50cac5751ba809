// Replay scripts: every error names its line, every step parsed holds numbers within the script's
// bounds, and a script written back from the parsed steps, one canonical line each, parses to the
// same steps.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>

#include "FuzzCheck.h"
#include "engine/replay/ReplayScript.h"

namespace {

using Engine::ReplayStep;
using Kind = ReplayStep::Kind;

// Nine significant digits give back the same float.
std::string Number(float v) {
  // The longest result, such as -1.17549435e-38, takes 15 characters and a terminator, so it is
  // never cut. 0.1f is written as 0.100000001.
  char text[32];
  std::snprintf(text, sizeof text, "%.9g", static_cast<double>(v));
  return text;
}

// Gives the keyword that starts a step's line. Tap and drag have variants chosen from the step's
// fields, and the test for several points is the one Line uses to write a point list.
std::string Word(const ReplayStep& step) {
  switch (step.kind) {
    case Kind::Tap: return step.anySize ? "tap-small" : "tap";
    case Kind::Drag: return step.anySize ? "drag-small" : step.points.size() > 1 ? "drag-path" : "drag";
    case Kind::TapAt: return "tap-at";
    case Kind::Type: return "type";
    case Kind::Key: return "key";
    case Kind::Wait: return "wait";
    case Kind::Frames: return "frames";
    case Kind::ExpectText: return "expect-text";
    case Kind::ExpectValue: return "expect-value";
    case Kind::ExpectActive: return "expect-active";
    case Kind::ExpectInactive: return "expect-inactive";
    case Kind::ExpectVisible: return "expect-visible";
    case Kind::ExpectHidden: return "expect-hidden";
    case Kind::ExpectScene: return "expect-scene";
    case Kind::ExpectSound: return "expect-sound";
    case Kind::ExpectNoSound: return "expect-no-sound";
    case Kind::Screenshot: return "screenshot";
  }
  // The switch has no default, so a kind added without a word ends up here and stops the run
  // instead of writing a bad line.
  Fuzz::Fail("a step of no known kind");
}

// The operand order must be the one the parser reads. A drag along points puts the seconds before
// the points, a plain drag puts them last: path A, 2 seconds and points (1,2) and (3,4) give
// "drag-path A 2 1 2 3 4", while a plain drag by 5, 6 gives "drag A 5 6 2".
std::string Line(const ReplayStep& step) {
  std::string line = Word(step) + " ";
  switch (step.kind) {
    case Kind::TapAt: return line + Number(step.x) + " " + Number(step.y);
    case Kind::Drag:
      if (step.points.size() > 1) {
        line += step.path + " " + Number(step.seconds);
        for (const Engine::Vec2& p : step.points) line += " " + Number(p.x) + " " + Number(p.y);
        return line;
      }
      return line + step.path + " " + Number(step.x) + " " + Number(step.y) + " " + Number(step.seconds);
    case Kind::Type: return line + step.text;
    case Kind::Wait: return line + Number(step.seconds);
    case Kind::Frames: return line + std::to_string(step.frames);
    case Kind::ExpectText: return line + step.path + " " + step.text;
    case Kind::ExpectValue: return line + step.path + " " + Number(step.x);
    // The remaining kinds carry their single operand in the path field, the key and screenshot
    // steps included.
    default: return line + step.path;
  }
}

// Both ends count as inside; NaN and the infinities fail whatever the bounds.
bool Within(float v, float low, float high) { return std::isfinite(v) && v >= low && v <= high; }

// These four fields are checked for every kind, so one that a step does not use must hold an
// in-range value too.
void CheckNumbers(const ReplayStep& step) {
  using namespace Engine;
  Fuzz::Check(Within(step.x, -MaxReplayDistance, MaxReplayDistance), "a step's x is out of bounds");
  Fuzz::Check(Within(step.y, -MaxReplayDistance, MaxReplayDistance), "a step's y is out of bounds");
  Fuzz::Check(Within(step.seconds, 0, MaxReplaySeconds), "a step's seconds are out of bounds");
  Fuzz::Check(step.frames >= 0 && step.frames <= MaxReplayFrames, "a step's frames are out of bounds");
}

bool SameStep(const ReplayStep& a, const ReplayStep& b) {
  return a.kind == b.kind && a.path == b.path && a.text == b.text && a.x == b.x && a.y == b.y && a.seconds == b.seconds &&
         a.frames == b.frames && a.anySize == b.anySize && a.points == b.points;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  const Engine::ReplayParseResult parsed = Engine::ParseReplay(text);
  for (const std::string& error : parsed.errors) Fuzz::Check(error.starts_with("line "), "an error names no line: " + error);
  std::string written;
  int previousLine = 0;
  for (const ReplayStep& step : parsed.steps) {
    // Starting from 0 makes the first line at least 1, and the strict comparison means two steps
    // cannot share a line.
    Fuzz::Check(step.line > previousLine, "steps are not in the order of their lines");
    previousLine = step.line;
    CheckNumbers(step);
    // Steps are written back even when other lines of the input had errors, so a partly bad script
    // still tests its good lines.
    written += Line(step) + "\n";
  }
  const Engine::ReplayParseResult again = Engine::ParseReplay(written);
  if (!again.errors.empty()) Fuzz::Fail("a written step does not parse: " + again.errors.front());
  // The counts must match before the loop, which indexes both lists by the length of one.
  Fuzz::Check(again.steps.size() == parsed.steps.size(), "written steps parse as another number of steps");
  for (size_t i = 0; i < again.steps.size(); ++i)
    if (!SameStep(again.steps[i], parsed.steps[i])) Fuzz::Fail("a written step parses as another: " + Line(parsed.steps[i]));
  return 0;
}
