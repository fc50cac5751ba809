// The interface components that documents may name, and the methods their bindings may call.
#include "orvane/ui/UiComponents.h"

#include "engine/content/ComponentRegistry.h"
#include "engine/content/MethodRegistry.h"
#include "engine/ui/Picture.h"
#include "engine/ui/RectTransform.h"
#include "orvane/ui/AlertButton.h"
#include "orvane/ui/AlertManager.h"
#include "orvane/ui/AlertWindow.h"
#include "orvane/ui/ButtonPressMenu.h"
#include "orvane/ui/CScreen.h"
#include "orvane/ui/CScreenManager.h"
#include "orvane/ui/ClipLooper.h"
#include "orvane/ui/ScreenNavigator.h"
#include "orvane/ui/UIScrollable.h"
#include "orvane/ui/UrlButton.h"

namespace Orvane::UI {

// Each component is registered under a string equal to its class name. Documents refer to
// components by these strings, so a class may be renamed in the code while its string stays, but a
// changed string no longer matches documents that use the old one.
void RegisterUiComponents(Engine::ComponentRegistry& registry, Engine::MethodRegistry& methods) {
  registry.Register<CScreenManager>("CScreenManager");
  registry.Register<CScreen>("CScreen");
  registry.Register<ScreenNavigator>("ScreenNavigator");
  registry.Register<AlertManager>("AlertManager");
  registry.Register<AlertWindow>("AlertWindow");
  registry.Register<AlertButton>("AlertButton");
  registry.Register<UIScrollable>("UIScrollable");
  registry.Register<UrlButton>("UrlButton");
  registry.Register<ButtonPressMenu>("ButtonPressMenu");
  registry.Register<ClipLooper>("ClipLooper");

  // A binding finds its method by the pair of strings, so the first one has to stay equal to the
  // name the component is registered under above.
  methods.Register<AlertButton>("AlertButton", "OnClick", &AlertButton::OnClick);
}

}  // namespace Orvane::UI
