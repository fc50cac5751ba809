#include "content/ContentComponents.h"

#include "content/ResetPrompt.h"
#include "content/StatusLine.h"
#include "engine/content/ComponentRegistry.h"
#include "engine/content/MethodRegistry.h"
#include "engine/ui/Label.h"

namespace Quenby::Brackmere {

void RegisterContentComponents(Engine::ComponentRegistry& components, Engine::MethodRegistry& methods) {
  components.Register<StatusLine>("StatusLine");
  components.Register<ResetPrompt>("ResetPrompt");
  methods.Register<StatusLine>("StatusLine", "Show", &StatusLine::Show);
  methods.Register<ResetPrompt>("ResetPrompt", "Ask", &ResetPrompt::Ask);
}

}  // namespace Quenby::Brackmere
