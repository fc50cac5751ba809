// A tween over one channel of one element: it plays a chain of steps on its target and writes the
// values to the element on every update, until the chain ends. Its owner advances it by hand.
#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/SceneObject.h"
#include "orvane/tween/ITweenTarget.h"
#include "orvane/tween/ITweenTargetData.h"
#include "orvane/tween/Loop.h"
#include "orvane/tween/TargetType.h"
#include "orvane/tween/TweenLerpData.h"
#include "orvane/tween/TweenLerper.h"
#include "orvane/tween/TweenTargetFactory.h"
#include "orvane/tween/TweenValues.h"

namespace Orvane::Tween {

// T is the channel kind (TweenMoveData, TweenFadeData, ...).
template <class T>
class CTween {
 public:
  // The adapter for `type` over `go` (none when that type does not drive channel T).
  CTween(TargetType type, Engine::SceneObject* go, std::string id)
      : CTween(TweenTargetFactory<T>::Create(type, go), std::move(id)) {}
  // An adapter the tween owns.
  CTween(std::unique_ptr<ITweenTarget<T>> target, std::string id)
      : m_target(target.get()), m_cold(std::make_unique<Cold>(std::move(id), std::move(target))) {}
  // A target the tween does not own (for example a component that is its own target, or one the
  // caller keeps); it must outlive the tween.
  CTween(ITweenTarget<T>* target, std::string id)
      : m_target(target), m_cold(std::make_unique<Cold>(std::move(id), nullptr)) {}
  // These start playing at once, on a target the tween does not own.
  CTween(ITweenTarget<T>* target, std::vector<TweenLerpData> lerpData, const LoopData& loopData)
      : CTween(target, std::string()) {
    Play(std::move(lerpData), loopData);
  }
  CTween(ITweenTarget<T>* target, std::vector<TweenLerpData> lerpData) : CTween(target, std::move(lerpData), LoopData()) {}
  CTween(ITweenTarget<T>* target, TweenLerpData lerpData) : CTween(target, std::string()) {
    Play(std::move(lerpData), LoopData());
  }

  // Drops any chain in progress (without finishing it) and starts a chain of these steps. With no
  // steps there is nothing to play: the tween is left idle.
  void Play(std::vector<TweenLerpData> lerpData, const LoopData& loopData) {
    m_lerper.Play(m_values, GetCold().chain, std::move(lerpData), loopData);
  }
  void Play(TweenLerpData lerpData, const LoopData& loopData) {
    m_lerper.Play(m_values, GetCold().chain, std::move(lerpData), loopData);
  }

  // A paused tween makes no progress but still counts as playing.
  void Pause() { m_isPaused = true; }
  void Resume() { m_isPaused = false; }
  bool IsPaused() const { return m_isPaused; }

  // Drops the chain; the element keeps its current values.
  void Stop() {
    if (IsPlaying()) m_lerper.Clear(m_cold->chain);
  }

  // Jumps to the end of the chain's last step, writes it and drops the chain.
  void FastForward() {
    if (!IsPlaying()) return;
    m_lerper.FastForward(m_values, m_cold->chain);
    Write();
    m_lerper.Clear(m_cold->chain);
  }

  // Advances the chain by dt and writes the values to the element (also while a step waits, holding
  // its start). Returns false once the chain has ended, after writing the exact final values, and on
  // every call while idle.
  bool UpdateTween(float dt) {
    if (m_isPaused) return true;
    if (!IsPlaying()) return false;
    // Only a reference: the chain itself is read when a step starts to move or finishes.
    TweenLerper::Chain& chain = m_cold->chain;
    if (m_lerper.Lerping(m_values, chain, dt)) {
      Write();
      return true;
    }
    End();
    return false;
  }

  // The channel's current values, read from the element.
  TweenValues GetValues() {
    if (m_target) m_target->GetTargetData(m_values);
    return m_values.TargetData;
  }
  // Stores the values and applies them to the element at once.
  void SetValues(const TweenValues& values) {
    m_values.TargetData = values;
    Write();
  }

  // True while a chain exists, also while paused.
  bool IsPlaying() const { return m_lerper.IsPlaying(); }
  const std::string& Id() const {
    static const std::string kNone;
    return m_cold ? m_cold->id : kNone;
  }
  void SetId(std::string id) { GetCold().id = std::move(id); }
  bool HasTarget() const { return m_target != nullptr; }
  ITweenTarget<T>* GetTarget() const { return m_target; }
  // The values object exchanged with the target (its CurIdx is the step being played).
  const T& GetTargetValues() const { return m_values; }
  // The loop of the chain while playing, else null.
  const TweenLerper::Chain* GetChain() const { return IsPlaying() ? &m_cold->chain : nullptr; }

 private:
  void Write() {
    if (m_target) m_target->SetTargetData(m_values);
  }
  // The chain has ended: writes the exact final values and drops it. Once per chain, so kept out of
  // the update, which owners call for every tween on every frame.
  [[gnu::noinline]] void End() {
    TweenLerper::Chain& chain = m_cold->chain;
    m_lerper.SetDone(m_values, chain);
    Write();
    m_lerper.Clear(chain);
  }

  // What an update does not read, kept apart so that a tween in an owner's array is small. Every
  // constructor makes it; only a moved-from tween has none.
  struct Cold {
    Cold() = default;
    Cold(std::string id_, std::unique_ptr<ITweenTarget<T>> owned_) : id(std::move(id_)), owned(std::move(owned_)) {}
    TweenLerper::Chain chain;
    std::string id;
    std::unique_ptr<ITweenTarget<T>> owned;  // set when the tween owns its adapter
  };
  Cold& GetCold() {
    if (!m_cold) m_cold = std::make_unique<Cold>();
    return *m_cold;
  }

  // Only what an update reads, so that a playing tween touches as little memory as it can: with
  // its first step it fits in 96 bytes.
  ITweenTarget<T>* m_target = nullptr;
  std::unique_ptr<Cold> m_cold;
  T m_values;
  bool m_isPaused = false;
  // Holds a step exactly while the tween plays (its chain is in m_cold).
  TweenLerper m_lerper;
};

}  // namespace Orvane::Tween
