// The engine's component types by document name, and the engine methods that bindings may call;
// one line per type or method.
#include "engine/content/BuiltinComponents.h"

#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/content/MethodRegistry.h"
#include "engine/input/EventTrigger.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/GridLayout.h"
#include "engine/ui/Label.h"
#include "engine/ui/Picture.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScaleToFit.h"
#include "engine/ui/Slider.h"
#include "engine/ui/TextInputField.h"

namespace Engine {

// The strings are the names that documents use, so changing one breaks the documents that hold the
// old name. Clone also looks types up in a ComponentRegistry and leaves out those it does not
// find, so a new component type needs a line here to be copied as well.
void RegisterBuiltinComponents(ComponentRegistry& registry) {
  registry.Register<Canvas>("Canvas");
  registry.Register<CanvasGroup>("CanvasGroup");
  registry.Register<Picture>("Picture");
  registry.Register<Label>("Label");
  registry.Register<Button>("Button");
  registry.Register<Slider>("Slider");
  registry.Register<GridLayout>("GridLayout");
  registry.Register<ScaleToFit>("ScaleToFit");
  registry.Register<TextInputField>("TextInputField");
  registry.Register<EventTrigger>("EventTrigger");
  registry.Register<Animator>("Animator");
  registry.Register<AudioSource>("AudioSource");
}

// With these in the default registry, a binding such as {"target": "Panel/Volume:Slider",
// "method": "SetValue", "float": 0.5} ends in SetValue(0.5) on that slider.
void RegisterBuiltinMethods(MethodRegistry& methods) {
  methods.Register<Label>("Label", "SetText", &Label::SetText);
  methods.Register<Label>("Label", "AppendText", &Label::AppendText);
  methods.Register<Slider>("Slider", "SetValue", &Slider::SetValue);
}

}  // namespace Engine
