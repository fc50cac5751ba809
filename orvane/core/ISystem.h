// The interface of an engine-wide system: built by the host from a template, it lives for the whole
// run and survives scene loads.
#pragma once

namespace Orvane::Core {

class OrvaneEngine;

// Calls come in this order: every system's InitSystem (each right after its own object was
// created, so only earlier systems can be looked up), then every system's StartSystem (all systems
// exist), then UpdateSystem every frame and OnChangeScene on every scene load.
class ISystem {
 public:
  virtual ~ISystem() = default;

  virtual void InitSystem(OrvaneEngine& gameEngine) = 0;
  virtual void StartSystem(OrvaneEngine& gameEngine) = 0;
  virtual void UpdateSystem(float dt) = 0;
  // index is the loaded scene's build index (its position in the build's scene list).
  virtual void OnChangeScene(int index) = 0;
};

}  // namespace Orvane::Core
