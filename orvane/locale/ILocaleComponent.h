// The mark of a scene component that takes part in localization; a scene's locale manager collects
// every one below its root.
#pragma once

namespace Orvane::Locale {

class ILocaleComponent {
 public:
  virtual ~ILocaleComponent() = default;
};

}  // namespace Orvane::Locale
