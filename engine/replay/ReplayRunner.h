// Plays a replay script against a running application: synthetic taps, drags, typing and waits
// over the real hit tests, and checks of what the game shows.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/replay/ReplayScript.h"

namespace Engine {

class Application;
class SceneObject;

class ReplayRunner {
 public:
  // Screenshot steps with relative names write into screenshotDir.
  ReplayRunner(Application& app, std::string screenshotDir);

  // Runs every step; returns the number of failed checks. Each failure is logged with its line
  // number, what was expected and what was found.
  int Run(const std::vector<ReplayStep>& steps);
  const std::vector<std::string>& Failures() const { return m_failures; }

 private:
  void RunStep(const ReplayStep& step);
  void Fail(const ReplayStep& step, const std::string& expected, const std::string& found);
  // The object at a path, or null after logging a failure.
  SceneObject* Require(const ReplayStep& step);
  // Canvas units (of the object's canvas, or the first canvas) to screen pixels.
  float CanvasScale(const SceneObject* object) const;
  // Where a finger presses to reach the object (the centre of the on-screen part of its hit area),
  // or nothing after failing the step with the reason no finger could: not drawn, off the screen,
  // smaller than a fingertip (unless the step allows any size), or covered there.
  std::optional<Vec2> PressPoint(const ReplayStep& step, const SceneObject& object);
  // Whether a player sees the object; when not, `why` says what hides it.
  bool IsVisible(const SceneObject& object, std::string& why) const;
  void Tap(Vec2 screen);
  // Presses at `from`, moves through each point (screen pixels from `from`) and releases there;
  // the frames of `seconds` are shared among the legs by their lengths, each leg at least one.
  void Drag(Vec2 from, const std::vector<Vec2>& points, float seconds);
  void RunSeconds(float seconds);

  Application& m_app;
  std::string m_screenshotDir;
  std::vector<std::string> m_failures;
};

}  // namespace Engine
