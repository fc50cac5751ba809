// The text of an id in the current language, for the game's components that set texts from code.
#pragma once

#include <string>

namespace Quenby::Brackmere {

// The id itself when the host has no localization system (a scene run on its own, say).
std::string LocalizedText(const std::string& textId);

}  // namespace Quenby::Brackmere
