// The common base of the tween kinds (move, fade, scale, ...): an inner CTween over channel T, the
// loop it plays with and the callback called when it ends. Each kind supplies Play, which builds the
// steps from its records and the element's values at that moment.
#pragma once

#include <algorithm>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/platform/Random.h"
#include "orvane/tween/CTween.h"
#include "orvane/tween/ITween.h"
#include "orvane/tween/Loop.h"
#include "orvane/tween/OnCompleteCallback.h"
#include "orvane/tween/TargetType.h"
#include "orvane/tween/TweenData.h"
#include "orvane/tween/TweenLerpData.h"
#include "orvane/tween/TweenType.h"
#include "orvane/tween/TweenValues.h"

namespace Orvane::Tween {

template <class T>
class CTweenBase : public ITween {
 public:
  const std::string& TweenId() const override { return m_tween.Id(); }
  bool IsPlaying() const override { return m_tween.IsPlaying(); }
  void Setup() override {}
  // Neither calls the completion callback.
  void Stop() override { m_tween.Stop(); }
  void FastForward() override { m_tween.FastForward(); }
  // Advances the inner tween; once it is not playing, calls the completion callback and returns
  // false. That holds on the update on which the chain ends and on every later call while the tween
  // stays idle (finished, stopped or fast-forwarded), so owners stop advancing a tween once this has
  // returned false. The callback may destroy or replay this tween: nothing here touches it after.
  bool UpdateTween(float dt) override {
    if (m_tween.UpdateTween(dt)) return true;
    if (m_callback && *m_callback) {
      // A copy, so that a callback that destroys this tween does not destroy itself while it runs.
      const OnCompleteCallback callback = *m_callback;
      callback();
    }
    return false;
  }
  void Play() override = 0;

  // The loop applies from the next Play, the callback from the next end. Each returns the tween,
  // for chained calls.
  CTweenBase& SetLoop(const LoopData& data) {
    m_loop = data;
    return *this;
  }
  CTweenBase& SetLoop(int count, Loop loop) { return SetLoop(LoopData(count, loop)); }
  CTweenBase& SetCompleteCallback(OnCompleteCallback callback) {
    // Held apart from the tween, so that tweens without one stay small in an owner's array.
    m_callback = callback ? std::make_unique<OnCompleteCallback>(std::move(callback)) : nullptr;
    return *this;
  }
  // Plays and returns the tween.
  CTweenBase& Start() {
    Play();
    return *this;
  }

  const LoopData& GetLoop() const { return m_loop; }
  CTween<T>& GetTween() { return m_tween; }
  const CTween<T>& GetTween() const { return m_tween; }

 protected:
  CTweenBase(std::string id, TargetType type, Engine::SceneObject* go)
      : m_tween(type, go, std::move(id)), m_world(go ? go->GetWorld() : nullptr) {}
  CTweenBase(std::string id, TargetType type, Engine::SceneObject* go, const LoopData& loop)
      : m_tween(type, go, std::move(id)), m_loop(loop), m_world(go ? go->GetWorld() : nullptr) {}
  // A kind over a target of its own (not an element found through a TargetType).
  CTweenBase(std::string id, std::unique_ptr<ITweenTarget<T>> target, const LoopData& loop = LoopData())
      : m_tween(std::move(target), std::move(id)), m_loop(loop) {}
  // The same over a target the kind does not own; it must outlive the kind.
  CTweenBase(std::string id, ITweenTarget<T>* target, const LoopData& loop = LoopData())
      : m_tween(target, std::move(id)), m_loop(loop) {}

  // The world's generator for drawing durations and delays (null: the tween engine's own).
  Engine::Random* GetRandom() const { return m_world ? m_world->GetServices().random : nullptr; }

  // Builds one step per record from `first` (the element's values when Play runs) and starts the
  // inner tween with them and m_loop. A record's end is its value for To, or the previous end plus
  // its value for By; its start is the previous end, passed through startOf (the rotation kind
  // reduces start angles there). valueOf gives a record's value; its m_tween
  // gives the step's type, easing and timing.
  template <class Record, class ValueOf, class StartOf>
  void PlayRecords(const TweenValues& first, const std::vector<Record>& records, ValueOf valueOf,
                   StartOf startOf) {
    std::vector<TweenLerpData> steps;
    steps.reserve(records.size());
    Engine::Random* random = GetRandom();
    TweenValues previousEnd = first;
    for (const Record& record : records) {
      const TweenValues value = valueOf(record);
      TweenValues end = value;
      if (record.m_tween.m_tweenType == TweenType::By) {
        end.resize(std::max(previousEnd.size(), value.size()));
        for (size_t i = 0; i < end.size(); ++i) end[i] = previousEnd.At(i) + value.At(i);
      }
      steps.emplace_back(startOf(previousEnd), end, record.m_tween, random);
      previousEnd = end;
    }
    m_tween.Play(std::move(steps), m_loop);
  }
  template <class Record, class ValueOf>
  void PlayRecords(const TweenValues& first, const std::vector<Record>& records, ValueOf valueOf) {
    PlayRecords(first, records, valueOf, [](const TweenValues& start) { return start; });
  }

  // The id a constructor without one uses: the object's name.
  static std::string NameOf(const Engine::SceneObject* go) { return go ? go->GetName() : std::string(); }

  CTween<T> m_tween;
  LoopData m_loop;
  std::unique_ptr<OnCompleteCallback> m_callback;

 private:
  Engine::World* m_world = nullptr;
};

}  // namespace Orvane::Tween
