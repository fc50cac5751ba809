// The interface through which chainers, players and components drive any tween.
#pragma once

#include <string>

namespace Orvane::Tween {

class ITween {
 public:
  virtual ~ITween() = default;
  // The id that chainers match (empty matches nothing).
  virtual const std::string& TweenId() const = 0;
  // True while the tween has a chain to play (also while paused).
  virtual bool IsPlaying() const = 0;
  // Prepares the tween for its target; a tween component builds its inner tween here.
  virtual void Setup() = 0;
  // Starts the tween from the element's current values, dropping any chain in progress.
  virtual void Play() = 0;
  // Drops the chain; the element stays where it is. No completion callback.
  virtual void Stop() = 0;
  // Jumps to the end of the chain and drops it. No completion callback.
  virtual void FastForward() = 0;
  // Advances by dt; false once the tween is not playing.
  virtual bool UpdateTween(float dt) = 0;
};

}  // namespace Orvane::Tween
