// Collects tweens (usually the tween components on an object and below it) and plays groups of them
// by tween id, by hand or all at once, with one callback per group. Its owner advances it.
#pragma once

#include <concepts>
#include <initializer_list>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/SceneObject.h"
#include "orvane/tween/ITween.h"
#include "orvane/tween/OnCompleteCallback.h"
#include "orvane/tween/TweenHandle.h"
#include "orvane/tween/TweenPlayer.h"
#include "orvane/tween/TweenerType.h"

namespace Orvane::Tween {

// Ids match as tween ids do everywhere: both non-empty, the same length, equal ignoring case.
//
// Tweens that are components may be destroyed while the chainer holds them: they are then left out
// of every look-up, and a group counts them as ended. A tween that is not a component must outlive
// the chainer, unless it is handed over as a shared pointer.
class CTweenChainer {
 public:
  CTweenChainer();
  explicit CTweenChainer(TweenerType type);

  // Sets the tween up (a tween component builds its inner tween for its target here), then collects
  // it; a tween collected before is set up again but kept once. Each returns the chainer.
  CTweenChainer& Add(ITween* node);
  // A tween built in code that the chainer keeps alive for as long as it holds it.
  template <std::derived_from<ITween> T>
  CTweenChainer& Add(std::shared_ptr<T> node) {
    return AddShared(std::move(node));
  }
  CTweenChainer& Add(const std::vector<ITween*>& nodes);
  CTweenChainer& Add(std::initializer_list<ITween*> nodes) { return Add(std::vector<ITween*>(nodes)); }
  // The tweens on the object; with includeChildren also every one below it, inactive objects
  // included, in hierarchy order.
  CTweenChainer& Add(Engine::SceneObject* obj, bool includeChildren);
  // The tweens on each object itself (none of their children).
  CTweenChainer& Add(const std::vector<Engine::SceneObject*>& objs);
  CTweenChainer& Add(std::initializer_list<Engine::SceneObject*> objs) {
    return Add(std::vector<Engine::SceneObject*>(objs));
  }

  // Plays, as one group with the callback, every collected tween that matches one of the ids and is
  // not playing. False when there is none: nothing is played and the callback is never called, so a
  // caller that waits for it must go on by itself.
  bool PlayExistingTween(const std::vector<std::string>& tweenIds, OnCompleteCallback callback = {});
  // One group of every collected tween.
  void PlayExistingAll(OnCompleteCallback callback = {});
  // One group of the given tweens, collected or not. With none, the group completes (calls back) on
  // the next update.
  void PlayOnly(const std::vector<ITween*>& tweens, OnCompleteCallback callback = {});
  void PlayOnly(std::initializer_list<ITween*> tweens, OnCompleteCallback callback = {}) {
    PlayOnly(std::vector<ITween*>(tweens), std::move(callback));
  }
  template <std::derived_from<ITween> T>
  void PlayOnly(const std::vector<std::shared_ptr<T>>& tweens, OnCompleteCallback callback = {}) {
    std::vector<TweenHandle> handles;
    handles.reserve(tweens.size());
    for (const auto& tween : tweens)
      if (tween) handles.emplace_back(std::shared_ptr<ITween>(tween));
    PlayHandles(handles, std::move(callback));
  }

  // Advances the groups; true while any remains. A group callback may drop this chainer.
  bool Update(float dt);
  bool IsPlaying() const { return m_tweener.Count() > 0; }

  // These end every group without its callback: every tween jumps to its end, stops where it is, or
  // (Clear) is left frozen as it is.
  void FastForward() { m_tweener.FastForward(); }
  void Stop() { m_tweener.Stop(); }
  void Clear() { m_tweener.Clear(); }
  // Stops the matching tweens and takes them out of their groups; the groups stay, and one left
  // without running tweens completes, with its callback, on its next update.
  void StopTween(const std::string& id) { m_tweener.Remove(id); }

  // Whether a collected tween with a matching id is playing (for any of the ids).
  bool IsTweenPlaying(const std::string& id) const;
  bool IsTweensPlaying(const std::vector<std::string>& ids) const;
  // The first collected tween with a matching id, or null; every one of them.
  ITween* GetExistingTween(const std::string& id) const;
  std::vector<ITween*> GetExistingTweens(const std::string& id) const;

  const TweenPlayer& GetPlayer() const { return m_tweener; }

 private:
  CTweenChainer& AddShared(std::shared_ptr<ITween> node);
  void AddOne(const TweenHandle& handle);
  void PlayHandles(const std::vector<TweenHandle>& handles, OnCompleteCallback callback);
  // Forgets collected components that are gone.
  void Prune();

  TweenPlayer m_tweener;
  std::vector<TweenHandle> m_tweens;  // in the order collected, each once
};

}  // namespace Orvane::Tween
