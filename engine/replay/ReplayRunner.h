// Plays a replay script against a running application: synthetic taps, drags, typing and waits
// over the real hit tests, and checks of what the game shows.
#pragma once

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
  float CanvasScale(SceneObject* object) const;
  Vec2 CentreOnScreen(SceneObject* object) const;
  void Tap(Vec2 screen);
  void RunSeconds(float seconds);

  Application& m_app;
  std::string m_screenshotDir;
  std::vector<std::string> m_failures;
};

}  // namespace Engine
