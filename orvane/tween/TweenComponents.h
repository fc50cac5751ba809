// Registration of the authored tween components with the engine's component registry.
#pragma once

namespace Engine {
class ComponentRegistry;
}

namespace Orvane::Tween {

// Registers "TweenMove", "TweenFade", "TweenScale", "TweenRotation", "TweenColor", "TweenNumber",
// "TweenSpriteAnim" and "TweenChainer".
void RegisterTweenComponents(Engine::ComponentRegistry& registry);

}  // namespace Orvane::Tween
