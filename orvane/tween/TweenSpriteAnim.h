// A frame-by-frame picture animation played like any tween: one step per frame, each shown for its
// duration, repeated as its loop says. The component is its own tween target: writing the values
// shows the frame of the step being played on the target object's picture.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/ui/Picture.h"
#include "orvane/tween/CTween.h"
#include "orvane/tween/ITween.h"
#include "orvane/tween/ITweenTarget.h"
#include "orvane/tween/ITweenTargetData.h"
#include "orvane/tween/Loop.h"
#include "orvane/tween/SpriteAnimData.h"
#include "orvane/tween/TweenCommonData.h"

namespace Orvane::Tween {

class TweenSpriteAnim final : public Engine::Component, public ITween, public ITweenTarget<TweenAnimData> {
 public:
  TweenCommonData m_tweenData;
  std::vector<SpriteAnimData> m_clips;
  // The anchored position for each frame; frames past its end keep the position they find.
  std::vector<Engine::Vec2> m_clipPositions;
  LoopData m_loopData;

  template <class F>
  static void Describe(F& f) {
    f.Field("m_tweenData", &TweenSpriteAnim::m_tweenData);
    f.Field("m_clips", &TweenSpriteAnim::m_clips);
    f.Field("m_clipPositions", &TweenSpriteAnim::m_clipPositions);
    f.Field("m_loopData", &TweenSpriteAnim::m_loopData);
  }

  const std::string& TweenId() const override { return m_tweenData.m_id; }
  bool IsPlaying() const override { return m_tween && m_tween->IsPlaying(); }
  // Takes the target object's picture and builds a new, idle tween over this component.
  void Setup() override;
  // One linear step from 0 to 1 per frame, over the frame's duration, played with m_loopData. With
  // no frames there is nothing to show: nothing happens. Sets the component up if it never was.
  void Play() override;
  void Stop() override;
  // Shows the last frame of the playing order and ends.
  void FastForward() override;
  bool UpdateTween(float dt) override;
  // Stop, then Play.
  void Replay();

  // The channel holds one value, always 0; the frame shown is the step index.
  TweenAnimData& GetTargetData(TweenAnimData& data) override;
  // Shows frame data.CurIdx (an index outside the frames shows nothing new).
  void SetTargetData(const TweenAnimData& data) override;

  // The picture it changes (null before Setup, or when the target has none or it is gone).
  Engine::Picture* GetImage() const { return m_image.Get(); }
  const CTween<TweenAnimData>* GetTween() const { return m_tween ? &*m_tween : nullptr; }

 private:
  void ShowFrame(int index);

  std::optional<CTween<TweenAnimData>> m_tween;
  Engine::Ref<Engine::Picture> m_image;
};

}  // namespace Orvane::Tween
