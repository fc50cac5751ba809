// The tween components that documents may name.
#include "orvane/tween/TweenComponents.h"

#include "engine/content/ComponentRegistry.h"
#include "orvane/tween/TweenChainer.h"
#include "orvane/tween/TweenColor.h"
#include "orvane/tween/TweenFade.h"
#include "orvane/tween/TweenMove.h"
#include "orvane/tween/TweenNumber.h"
#include "orvane/tween/TweenRotation.h"
#include "orvane/tween/TweenScale.h"
#include "orvane/tween/TweenSpriteAnim.h"

namespace Orvane::Tween {

// Binds the name a document uses for a tween component to the C++ type built for it. The two are
// tied together only by these lines, so a class can be renamed freely while its string stays, but
// changing a string breaks the documents that use it.
void RegisterTweenComponents(Engine::ComponentRegistry& registry) {
  registry.Register<TweenMove>("TweenMove");
  registry.Register<TweenFade>("TweenFade");
  registry.Register<TweenScale>("TweenScale");
  registry.Register<TweenRotation>("TweenRotation");
  registry.Register<TweenColor>("TweenColor");
  registry.Register<TweenNumber>("TweenNumber");
  registry.Register<TweenSpriteAnim>("TweenSpriteAnim");
  registry.Register<TweenChainer>("TweenChainer");
}

}  // namespace Orvane::Tween
