/*
 * Turns the text of a replay script into a list of typed steps, without running any of them.
 * ParseReplay takes the text line by line, cuts off the comment, looks the first word up in a
 * table to get the step's kind, then reads the arguments in the way that kind needs. A line that
 * does not fit adds a message to the errors and no step, and parsing goes on, so one pass reports
 * the problems of the whole script. The number readers share one range check and differ only in
 * their limits.
 */
#include "engine/replay/ReplayScript.h"

#include <charconv>
#include <cmath>
#include <map>
#include <sstream>

namespace Engine {
namespace {

std::string Trim(const std::string& s) {
  const size_t b = s.find_first_not_of(" \t\r");
  if (b == std::string::npos) return "";
  const size_t e = s.find_last_not_of(" \t\r");
  return s.substr(b, e - b + 1);
}

// A number within [low, high]; "inf" and "nan" are refused like any other out-of-range value.
bool ParseNumber(const std::string& s, float& out, float low, float high) {
  const char* end = s.data() + s.size();
  float value = 0;
  auto r = std::from_chars(s.data(), end, value);
  // The conversion must end exactly at the end of the word, so "1.5s" fails, as do "+2" and an
  // empty word, which from_chars does not accept. The range test is a negated "inside" because
  // comparisons with a NaN are false. On failure out keeps its old value.
  if (r.ec != std::errc() || r.ptr != end || !(value >= low && value <= high)) return false;
  out = value;
  return true;
}

bool ParseDistance(const std::string& s, float& out) { return ParseNumber(s, out, -MaxReplayDistance, MaxReplayDistance); }
bool ParseSeconds(const std::string& s, float& out) { return ParseNumber(s, out, 0, MaxReplaySeconds); }

// Splits off the first word; the rest keeps its inner spaces.
std::pair<std::string, std::string> SplitWord(const std::string& s) {
  const size_t space = s.find_first_of(" \t");
  if (space == std::string::npos) return {s, ""};
  return {s.substr(0, space), Trim(s.substr(space + 1))};
}

std::vector<std::string> Words(const std::string& s) {
  std::istringstream in(s);
  std::vector<std::string> out;
  for (std::string w; in >> w;) out.push_back(w);
  return out;
}

}  // namespace

ReplayParseResult ParseReplay(const std::string& text) {
  using Kind = ReplayStep::Kind;
  static const std::map<std::string, Kind> kinds = {
      {"tap", Kind::Tap},
      {"tap-small", Kind::Tap},
      {"tap-at", Kind::TapAt},
      {"drag", Kind::Drag},
      {"drag-small", Kind::Drag},
      {"drag-path", Kind::Drag},
      {"type", Kind::Type},
      {"key", Kind::Key},
      {"wait", Kind::Wait},
      {"frames", Kind::Frames},
      {"expect-text", Kind::ExpectText},
      {"expect-value", Kind::ExpectValue},
      {"expect-active", Kind::ExpectActive},
      {"expect-inactive", Kind::ExpectInactive},
      {"expect-visible", Kind::ExpectVisible},
      {"expect-hidden", Kind::ExpectHidden},
      {"expect-scene", Kind::ExpectScene},
      {"expect-sound", Kind::ExpectSound},
      {"expect-no-sound", Kind::ExpectNoSound},
      {"screenshot", Kind::Screenshot},
  };
  ReplayParseResult result;
  std::istringstream in(text);
  int lineNumber = 0;
  for (std::string raw; std::getline(in, raw);) {
    // Counted before blank and comment lines are skipped, so errors and steps carry the line
    // number of the script as written.
    ++lineNumber;
    // "#" starts a comment only at the start of a line or after white space (the blanks Trim takes,
    // so no text or path can start with "#"), so texts may hold "#".
    std::string line = raw;
    // Only the first "#" that qualifies cuts the line: "tap A#1 # note" keeps the "#" after "A"
    // and becomes "tap A#1" once trimmed.
    for (size_t i = 0; i < line.size(); ++i)
      if (line[i] == '#' && (i == 0 || line[i - 1] == ' ' || line[i - 1] == '\t' || line[i - 1] == '\r')) {
        line.resize(i);
        break;
      }
    line = Trim(line);
    if (line.empty()) continue;
    auto [word, rest] = SplitWord(line);
    auto fail = [&](const std::string& problem) {
      result.errors.push_back("line " + std::to_string(lineNumber) + ": " + problem);
    };
    auto it = kinds.find(word);
    if (it == kinds.end()) {
      fail("unknown step '" + word + "'");
      continue;
    }
    ReplayStep step;
    step.kind = it->second;
    step.line = lineNumber;
    // The plain and small words map to the same kind, so the suffix must be noted here or the
    // difference is lost.
    step.anySize = word.ends_with("-small");
    const std::vector<std::string> args = Words(rest);
    bool ok = true;
    switch (step.kind) {
      case Kind::Tap:
      case Kind::ExpectActive:
      case Kind::ExpectInactive:
      case Kind::ExpectVisible:
      case Kind::ExpectHidden:
      case Kind::ExpectScene:
      case Kind::ExpectSound:
      case Kind::ExpectNoSound:
      case Kind::Screenshot:
      case Kind::Key:
        ok = args.size() == 1;
        if (ok) step.path = args[0];
        else fail(word + " takes one argument");
        break;
      case Kind::TapAt:
        ok = args.size() == 2 && ParseDistance(args[0], step.x) && ParseDistance(args[1], step.y);
        if (!ok) fail("tap-at takes two numbers: X Y");
        break;
      case Kind::Drag:
        if (word == "drag-path") {
          // An even count of at least four means a path, a time and whole pairs. "P 2 10 0 10 5"
          // gives the points (10, 0) and (10, 5), and x, y become 10, 5, the last point.
          ok = args.size() >= 4 && args.size() % 2 == 0 && ParseSeconds(args[1], step.seconds);
          for (size_t i = 2; ok && i + 1 < args.size(); i += 2) {
            Vec2 point;
            ok = ParseDistance(args[i], point.x) && ParseDistance(args[i + 1], point.y);
            step.points.push_back(point);
          }
          if (ok) {
            step.path = args[0];
            step.x = step.points.back().x;
            step.y = step.points.back().y;
          } else {
            fail("drag-path takes PATH SECONDS DX DY [DX DY]...");
          }
          break;
        }
        // Set before parsing, so it stays when the fourth argument is left out.
        step.seconds = 0.25f;
        ok = (args.size() == 3 || args.size() == 4) && ParseDistance(args[1], step.x) && ParseDistance(args[2], step.y) &&
             (args.size() == 3 || ParseSeconds(args[3], step.seconds));
        if (ok) {
          step.path = args[0];
          step.points = {Vec2{step.x, step.y}};
        } else {
          fail(word + " takes PATH DX DY [SECONDS]");
        }
        break;
      case Kind::Type:
        // Taken from the rest of the line and not from the split words, so "type a  b" keeps both
        // inner spaces.
        step.text = rest;
        ok = !rest.empty();
        if (!ok) fail("type needs a text");
        break;
      case Kind::Wait:
        ok = args.size() == 1 && ParseSeconds(args[0], step.seconds);
        if (!ok) fail("wait takes a number of seconds up to " + std::to_string(static_cast<int>(MaxReplaySeconds)));
        break;
      case Kind::Frames: {
        // Bounded before the conversion, which is undefined for a float beyond int's range.
        float n = 0;
        // Whole numbers up to 10,000,000 are exact in a float (they are up to 16,777,216), so the
        // floor test refuses 1.5 without misjudging a large count.
        ok = args.size() == 1 && ParseNumber(args[0], n, 0, static_cast<float>(MaxReplayFrames)) && n == std::floor(n);
        if (ok) step.frames = static_cast<int>(n);
        else fail("frames takes a whole number up to " + std::to_string(MaxReplayFrames));
        break;
      }
      case Kind::ExpectValue:
        // PATH VALUE: the slider's value, within 0.01.
        ok = args.size() == 2 && ParseDistance(args[1], step.x);
        if (ok) step.path = args[0];
        else fail("expect-value takes PATH VALUE");
        break;
      case Kind::ExpectText: {
        auto [path, expected] = SplitWord(rest);
        step.path = path;
        step.text = expected;
        ok = !path.empty();
        if (!ok) fail("expect-text takes PATH TEXT");
        break;
      }
    }
    if (ok) result.steps.push_back(step);
  }
  return result;
}

}  // namespace Engine
