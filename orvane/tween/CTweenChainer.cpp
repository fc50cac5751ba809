// The chainer: collecting tweens and playing groups of them.
#include "orvane/tween/CTweenChainer.h"

#include <algorithm>
#include <utility>

#include "orvane/core/StringExt.h"

namespace Orvane::Tween {

namespace {

// Keeps a list of tween handles and turns selections from it into chunks that one player runs. The
// overloads that collect tweens drop dead handles from the list, then pass each tween through a
// single path that sets it up and stores it once. The play methods wrap a selection and its
// callback in a chunk and hand it to m_tweener, which makes progress through Update. Look-ups by
// id read the collected list, so a tween played without being collected does not show up there.
bool Matches(const ITween& tween, const std::string& id) { return Core::StringExt::IsEqual(tween.TweenId(), id); }

}  // namespace

CTweenChainer::CTweenChainer() : CTweenChainer(TweenerType::Simultaneous) {}

CTweenChainer::CTweenChainer(TweenerType type) : m_tweener(type) {}

void CTweenChainer::Prune() {
  // The look-ups test each handle for null themselves, so this only keeps dead entries from piling
  // up in the list.
  std::erase_if(m_tweens, [](const TweenHandle& handle) { return handle.Get() == nullptr; });
}

void CTweenChainer::AddOne(const TweenHandle& handle) {
  ITween* tween = handle.Get();
  if (!tween) return;
  // Setup runs before the duplicate check, so collecting a tween again sets it up again. If it is
  // already listed, the stored handle stays and the new one is dropped: a raw pointer added first
  // is not replaced by a shared one added later.
  tween->Setup();
  const bool known = std::any_of(m_tweens.begin(), m_tweens.end(), [tween](const TweenHandle& h) { return h.Is(tween); });
  if (!known) m_tweens.push_back(handle);
}

CTweenChainer& CTweenChainer::Add(ITween* node) {
  Prune();
  AddOne(TweenHandle(node));
  return *this;
}

CTweenChainer& CTweenChainer::AddShared(std::shared_ptr<ITween> node) {
  Prune();
  AddOne(TweenHandle(std::move(node)));
  return *this;
}

CTweenChainer& CTweenChainer::Add(const std::vector<ITween*>& nodes) {
  Prune();
  for (ITween* node : nodes) AddOne(TweenHandle(node));
  return *this;
}

CTweenChainer& CTweenChainer::Add(Engine::SceneObject* obj, bool includeChildren) {
  if (!obj) return *this;
  Prune();
  for (ITween* tween : obj->GetComponents<ITween>(includeChildren ? Engine::Search::All : Engine::Search::OwnOnly))
    AddOne(TweenHandle(tween));
  return *this;
}

CTweenChainer& CTweenChainer::Add(const std::vector<Engine::SceneObject*>& objs) {
  Prune();
  for (Engine::SceneObject* obj : objs)
    if (obj)
      for (ITween* tween : obj->GetComponents<ITween>(Engine::Search::OwnOnly)) AddOne(TweenHandle(tween));
  return *this;
}

bool CTweenChainer::PlayExistingTween(const std::vector<std::string>& tweenIds, OnCompleteCallback callback) {
  if (tweenIds.empty()) return false;
  std::vector<TweenHandle> found;
  for (const std::string& id : tweenIds) {
    for (const TweenHandle& handle : m_tweens) {
      ITween* tween = handle.Get();
      // Tweens already running are left to the group they play in. The ids form the outer loop, so
      // with ids "in" and "IN" one idle tween named "in" is pushed twice.
      if (tween && Matches(*tween, id) && !tween->IsPlaying()) found.push_back(handle);
    }
  }
  if (found.empty()) return false;
  // The chunk keeps each tween once, also one that matched several ids.
  m_tweener.Add(TweenChunk(found, std::move(callback)));
  return true;
}

void CTweenChainer::PlayExistingAll(OnCompleteCallback callback) {
  // Unlike PlayExistingTween, this neither filters out running tweens nor returns early on an
  // empty list; a chunk is added either way.
  m_tweener.Add(TweenChunk(m_tweens, std::move(callback)));
}

void CTweenChainer::PlayOnly(const std::vector<ITween*>& tweens, OnCompleteCallback callback) {
  std::vector<TweenHandle> handles;
  handles.reserve(tweens.size());
  for (ITween* tween : tweens)
    if (tween) handles.emplace_back(tween);
  PlayHandles(handles, std::move(callback));
}

void CTweenChainer::PlayHandles(const std::vector<TweenHandle>& handles, OnCompleteCallback callback) {
  m_tweener.Add(TweenChunk(handles, std::move(callback)));
}

bool CTweenChainer::Update(float dt) { return m_tweener.UpdateContainer(dt); }

bool CTweenChainer::IsTweenPlaying(const std::string& id) const {
  return std::any_of(m_tweens.begin(), m_tweens.end(), [&id](const TweenHandle& handle) {
    const ITween* tween = handle.Get();
    return tween && Matches(*tween, id) && tween->IsPlaying();
  });
}

bool CTweenChainer::IsTweensPlaying(const std::vector<std::string>& ids) const {
  return std::any_of(ids.begin(), ids.end(), [this](const std::string& id) { return IsTweenPlaying(id); });
}

ITween* CTweenChainer::GetExistingTween(const std::string& id) const {
  for (const TweenHandle& handle : m_tweens)
    if (ITween* tween = handle.Get(); tween && Matches(*tween, id)) return tween;
  return nullptr;
}

std::vector<ITween*> CTweenChainer::GetExistingTweens(const std::string& id) const {
  std::vector<ITween*> out;
  for (const TweenHandle& handle : m_tweens)
    if (ITween* tween = handle.Get(); tween && Matches(*tween, id)) out.push_back(tween);
  return out;
}

}  // namespace Orvane::Tween
