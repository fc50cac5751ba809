// Tween target over a text label: the number it shows, its colour and its opacity.
#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Label.h"
#include "orvane/tween/ITweenTarget.h"
#include "orvane/tween/ITweenTargetData.h"

namespace Orvane::Tween {

class TargetText : public ITweenTarget<TweenNumberData>,
                   public ITweenTarget<TweenColorData>,
                   public ITweenTarget<TweenFadeData> {
 public:
  // Logs an error when the object has no label; the tween then changes nothing.
  explicit TargetText(Engine::SceneObject* go);

  // A label's text is not read back as a number: the data stays as it is.
  TweenNumberData& GetTargetData(TweenNumberData& data) override;
  // Shows the value rounded to a whole number, halves away from zero (7.5 shows "8").
  void SetTargetData(const TweenNumberData& data) override;
  TweenColorData& GetTargetData(TweenColorData& data) override;
  void SetTargetData(const TweenColorData& data) override;
  TweenFadeData& GetTargetData(TweenFadeData& data) override;
  void SetTargetData(const TweenFadeData& data) override;

  Engine::Label* GetLabel() const { return m_label.Get(); }

  // The number format "0": rounded half away from zero, without a sign on zero.
  static std::string FormatNumber(float value);

 private:
  Engine::Ref<Engine::Label> m_label;
};

}  // namespace Orvane::Tween
