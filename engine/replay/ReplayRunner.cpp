/*
 * Steps run one at a time on the caller's thread: each lays out the world, then either feeds
 * synthetic input to the application and advances its frames, or compares the current state with
 * what the step expects. Taps and drags on a named object first look it up, then check that a
 * finger could reach it, and send no input if either fails. A failed step does not stop the
 * replay; its message goes to the log and to a shared list whose length is the final result.
 * Script distances are in canvas units and are multiplied by a canvas scale to become screen
 * pixels before they reach the pointer queue.
 */
#include "engine/replay/ReplayRunner.h"

#include <algorithm>

#include <cmath>
#include <filesystem>
#include <map>

#include "engine/audio/AudioDevice.h"
#include "engine/backend/Application.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/replay/ScreenPresence.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiLayout.h"

namespace Engine {

ReplayRunner::ReplayRunner(Application& app, std::string screenshotDir)
    : m_app(app), m_screenshotDir(std::move(screenshotDir)) {}

int ReplayRunner::Run(const std::vector<ReplayStep>& steps) {
  // The reports are shared by all labels and outlive a run, so only those added after this point
  // are charged to this replay.
  const size_t misfitsBefore = Label::MisfitReports().size();
  for (const ReplayStep& step : steps) RunStep(step);
  // A label drawn with text that did not fit fails the replay at its end (the label logged why).
  for (size_t i = misfitsBefore; i < Label::MisfitReports().size(); ++i) {
    m_failures.push_back("replay end: " + Label::MisfitReports()[i]);
    Log::Error(m_failures.back());
  }
  // The list is not cleared when a run starts, so a second run on the same runner counts the
  // earlier failures as well.
  return static_cast<int>(m_failures.size());
}

// Records the failure and returns normally, so the calling step must itself break off when it
// cannot go on.
void ReplayRunner::Fail(const ReplayStep& step, const std::string& expected, const std::string& found) {
  const std::string line = "replay line " + std::to_string(step.line) + ": expected " + expected + ", found " + found;
  Log::Error(line);
  m_failures.push_back(line);
}

SceneObject* ReplayRunner::Require(const ReplayStep& step) {
  SceneObject* object = m_app.GetWorld().Find(step.path);
  if (!object) Fail(step, "an object at '" + step.path + "'", "nothing");
  return object;
}

// A null object means no particular canvas and goes straight to the first one in draw order. With
// no canvas at all the scale is 1, so units equal pixels.
float ReplayRunner::CanvasScale(const SceneObject* object) const {
  const Canvas* canvas = object ? RootCanvasOf(*object) : nullptr;
  if (!canvas) {
    auto canvases = CanvasesInDrawOrder(m_app.GetWorld());
    canvas = canvases.empty() ? nullptr : canvases.front();
  }
  return canvas ? canvas->ScaleFactorFor(m_app.ScreenSize()) : 1.0f;
}

namespace {

std::string Pixels(float v) { return std::to_string(static_cast<int>(std::lround(v))); }
std::string Size(const Rect& r) { return Pixels(r.width) + "×" + Pixels(r.height) + " px"; }

// A frame count from a step's seconds: a script's numbers are bounded, but a step built in code may
// hold anything, and a float beyond int's range (or NaN) does not convert.
int WholeFrames(float frames) {
  // Written as a negation so that NaN, which compares false with everything, gives 0 along with
  // zero and negative counts.
  if (!(frames > 0)) return 0;
  // The limit is compared while the value is still a float; converting first would be undefined
  // for values beyond int's range.
  return frames >= static_cast<float>(MaxReplayFrames) ? MaxReplayFrames : static_cast<int>(frames);
}

}  // namespace

// The checks go from the most basic obstacle to the most specific, and the first one met is the
// reason reported. No input is sent here, so a failure leaves the application as it was.
std::optional<Vec2> ReplayRunner::PressPoint(const ReplayStep& step, const SceneObject& object) {
  const std::string expected = "a finger's tap on '" + step.path + "'";
  if (const std::string reason = NotDrawnReason(object); !reason.empty()) {
    Fail(step, expected, "not drawn: " + reason);
    return std::nullopt;
  }
  const std::vector<Rect> areas = EventSystem::TapAreas(object);
  if (areas.empty()) {
    Fail(step, expected, "nothing there that takes taps");
    return std::nullopt;
  }
  const Rect part = LargestOnScreen(areas, m_app.ScreenSize());
  if (Area(part) <= 0.0f) {
    Fail(step, expected, "its hit area off the screen");
    return std::nullopt;
  }
  // The minimum scales with the object's canvas. If it comes to 60 pixels, a part 59.6 wide passes
  // and one 59.4 wide fails, and the height is held to the same limit.
  const float finger = kFingertipUnits * CanvasScale(&object);
  // Half a pixel of slack, for rectangles laid out exactly a fingertip wide.
  if (!step.anySize && (part.width < finger - 0.5f || part.height < finger - 0.5f)) {
    Fail(step, expected, "hit area on screen " + Size(part) + ", a fingertip is " + Size({0, 0, finger, finger}) + " here");
    return std::nullopt;
  }
  const Vec2 centre = part.Center();
  const SceneObject* hit = m_app.GetEvents().HitTest(centre);
  // A hit on something inside the object counts as reaching it, such as a picture within a button.
  if (!hit || !hit->IsChildOf(&object)) {
    Fail(step, expected,
         "covered: the pointer at (" + Pixels(centre.x) + ", " + Pixels(centre.y) + ") is caught by " +
             (hit ? "'" + hit->GetPath() + "'" : std::string("nothing")));
    return std::nullopt;
  }
  return centre;
}

// The reason is filled in on success too, because a step expecting a hidden object reports it as
// what was found.
bool ReplayRunner::IsVisible(const SceneObject& object, std::string& why) const {
  if (const std::string reason = NotDrawnReason(object); !reason.empty()) {
    why = "not drawn: " + reason;
    return false;
  }
  const Rect bounds = CachedScreenBounds(object);
  const Vec2 screen = m_app.ScreenSize();
  const Rect part = Intersection(bounds, {0.0f, 0.0f, screen.x, screen.y});
  // More than half of the area must be on the screen: of an object 100 x 40, a strip 50 wide is
  // exactly half and fails, while 51 passes.
  if (Area(bounds) <= 0.0f || Area(part) <= 0.5f * Area(bounds)) {
    why = "on the screen " + Size(part) + " of " + Size(bounds);
    return false;
  }
  // Only the part on the screen is tested for covers, since the rest could not be seen anyway.
  if (const SceneObject* cover = OpaqueCoverOver(m_app.GetWorld(), object, part)) {
    why = "covered by '" + cover->GetPath() + "'";
    return false;
  }
  why = "visible";
  return true;
}

// Press and release go into separate frames, so the application sees the pointer held down for a
// frame in between.
void ReplayRunner::Tap(Vec2 screen) {
  m_app.QueuePointer({PointerInput::Phase::Down, 0, screen});
  m_app.RunFrames(1);
  m_app.QueuePointer({PointerInput::Phase::Up, 0, screen});
  m_app.RunFrames(1);
}

// Each point is an offset from the press position, not from the point before it. The press and the
// release take a frame each on top of the frames spent moving.
void ReplayRunner::Drag(Vec2 from, const std::vector<Vec2>& points, float seconds) {
  const int frames = std::max(2, WholeFrames(std::ceil(seconds / m_app.Options().fixedFrameTime)));
  float total = 0.0f;
  Vec2 previous;
  for (const Vec2& p : points) {
    total += (p - previous).Length();
    previous = p;
  }
  m_app.QueuePointer({PointerInput::Phase::Down, 0, from});
  m_app.RunFrames(1);
  Vec2 at;
  for (const Vec2& p : points) {
    // One leg takes every frame; more share them by length (equally when nothing moves).
    const float share = total > 0.0f ? (p - at).Length() / total : 1.0f / static_cast<float>(points.size());
    // With 8 frames and points (30, 0) then (30, 10), the legs are 30 and 10 long out of 40 and
    // get 6 and 2 frames. Rounding each leg separately can make the sum differ slightly from the
    // total.
    const int legFrames = points.size() == 1 ? frames : std::max(1, WholeFrames(std::round(frames * share)));
    for (int i = 1; i <= legFrames; ++i) {
      // Counting from 1 to the leg's frame count skips the start, where the pointer already is,
      // and puts the last move exactly on the leg's end.
      m_app.QueuePointer({PointerInput::Phase::Move, 0, from + at + (p - at) * (static_cast<float>(i) / legFrames)});
      m_app.RunFrames(1);
    }
    at = p;
  }
  m_app.QueuePointer({PointerInput::Phase::Up, 0, from + at});
  m_app.RunFrames(1);
}

void ReplayRunner::RunSeconds(float seconds) {
  const float frame = m_app.Options().fixedFrameTime;
  // The small subtraction absorbs float error before rounding up: a quotient of 30.00001 gives 30
  // frames instead of 31, while 30.5 still gives 31.
  m_app.RunFrames(WholeFrames(std::ceil(seconds / frame - 1e-4f)));
}

namespace {

// Names match exactly, in lower case. An unknown name returns false and leaves the key untouched.
bool KeyByName(const std::string& name, Key& key) {
  static const std::map<std::string, Key> keys = {
      {"backspace", Key::Backspace}, {"enter", Key::Enter}, {"escape", Key::Escape}, {"left", Key::Left},
      {"right", Key::Right},         {"up", Key::Up},       {"down", Key::Down},     {"delete", Key::Delete},
      {"home", Key::Home},           {"end", Key::End},     {"tab", Key::Tab},
  };
  auto it = keys.find(name);
  if (it == keys.end()) return false;
  key = it->second;
  return true;
}

}  // namespace

void ReplayRunner::RunStep(const ReplayStep& step) {
  using Kind = ReplayStep::Kind;
  // Hit tests and centres read the layout of the frame as it stands.
  LayoutWorld(m_app.GetWorld(), m_app.ScreenSize());
  switch (step.kind) {
    case Kind::Tap:
      if (SceneObject* o = Require(step))
        if (const auto at = PressPoint(step, *o)) Tap(*at);
      break;
    case Kind::TapAt:
      // There is no target object here, so no reachability check is made: the tap goes to whatever
      // lies at that point.
      Tap(Vec2{step.x, step.y} * CanvasScale(nullptr));
      break;
    case Kind::Drag:
      if (SceneObject* o = Require(step))
        if (const auto from = PressPoint(step, *o)) {
          std::vector<Vec2> points;
          for (const Vec2& p : step.points) points.push_back(p * CanvasScale(o));
          // A step built in code may give only its end.
          if (points.empty()) points.push_back(Vec2{step.x, step.y} * CanvasScale(o));
          Drag(*from, points, step.seconds);
        }
      break;
    case Kind::Type:
      m_app.QueueText(step.text);
      m_app.RunFrames(1);
      break;
    case Kind::Key: {
      Key key = Key::Other;
      if (!KeyByName(step.path, key)) {
        // This list repeats the names in the key table and has to change together with it.
        Fail(step, "a key name (backspace, enter, escape, left, right, up, down, delete, home, end, tab)",
             "'" + step.path + "'");
        break;
      }
      m_app.QueueKey(key);
      m_app.RunFrames(1);
      break;
    }
    case Kind::Wait:
      RunSeconds(step.seconds);
      break;
    case Kind::Frames:
      m_app.RunFrames(step.frames);
      break;
    case Kind::ExpectText: {
      SceneObject* o = Require(step);
      if (!o) break;
      const Label* label = o->GetComponentInChildren<Label>();
      if (!label) Fail(step, "a label at '" + step.path + "'", "an object without one");
      else if (label->GetText() != step.text) Fail(step, "text \"" + step.text + "\"", "\"" + label->GetText() + "\"");
      break;
    }
    case Kind::ExpectValue: {
      SceneObject* o = Require(step);
      if (!o) break;
      const Slider* slider = o->GetComponentInChildren<Slider>();
      if (!slider) Fail(step, "a slider at '" + step.path + "'", "an object without one");
      else if (std::fabs(slider->GetValue() - step.x) > 0.01f)
        Fail(step, "value " + std::to_string(step.x), std::to_string(slider->GetValue()));
      break;
    }
    case Kind::ExpectActive:
    case Kind::ExpectInactive: {
      // The object must exist for either expectation: a missing one fails the inactive check too.
      SceneObject* o = Require(step);
      if (!o) break;
      const bool wanted = step.kind == Kind::ExpectActive;
      if (o->IsActiveInHierarchy() != wanted)
        Fail(step, "'" + step.path + "' " + (wanted ? "active" : "inactive"), wanted ? "inactive" : "active");
      break;
    }
    case Kind::ExpectVisible:
    case Kind::ExpectHidden: {
      SceneObject* o = Require(step);
      if (!o) break;
      const bool wanted = step.kind == Kind::ExpectVisible;
      std::string why;
      if (IsVisible(*o, why) != wanted) Fail(step, "'" + step.path + "' " + (wanted ? "visible" : "hidden"), why);
      break;
    }
    case Kind::ExpectScene: {
      const SceneInfo* scene = m_app.GetWorld().ActiveScene();
      // Without an active scene the name is empty, so a step naming any scene fails.
      const std::string found = scene ? scene->name : "";
      if (found != step.path) Fail(step, "scene \"" + step.path + "\"", "\"" + found + "\"");
      break;
    }
    case Kind::ExpectSound:
    case Kind::ExpectNoSound: {
      // The cast gives null both for another kind of device and for no device, and either fails
      // the step, even one expecting silence.
      const auto* device = dynamic_cast<const SimulatedAudioDevice*>(m_app.GetWorld().GetServices().audio);
      if (!device) {
        Fail(step, "the headless sound device", "another device");
        break;
      }
      // A clip "sfx/click.ogg" is matched by that full path or by "click", but not by "click.ogg",
      // because the stem drops the extension.
      const std::vector<std::string> clips = device->PlayingClips();
      // Clips are known by their content path; scripts may name them by file name alone.
      const bool playing = std::any_of(clips.begin(), clips.end(), [&](const std::string& c) {
        return c == step.path || std::filesystem::path(c).stem() == step.path;
      });
      const bool wanted = step.kind == Kind::ExpectSound;
      if (playing != wanted) {
        std::string found;
        for (const std::string& c : clips) found += (found.empty() ? "" : ", ") + c;
        Fail(step, std::string(wanted ? "" : "no ") + "sound \"" + step.path + "\" playing",
             found.empty() ? "silence" : "playing: " + found);
      }
      break;
    }
    case Kind::Screenshot: {
      std::filesystem::path file(step.path);
      // Absolute paths, and all paths when no folder was given, are used unchanged.
      if (file.is_relative() && !m_screenshotDir.empty()) file = std::filesystem::path(m_screenshotDir) / file;
      if (!m_app.SaveScreenshot(file.string())) Fail(step, "a screenshot written to " + file.string(), "an error");
      break;
    }
  }
}

}  // namespace Engine
