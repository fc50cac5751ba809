// Colours as hexadecimal text ("RRGGBBAA") and as float arrays.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

namespace Orvane::Core::ColorExt {

// Eight upper-case hexadecimal digits, two per 8-bit channel (each clamped into 0..1 and rounded to
// the nearest step), in the order red, green, blue, alpha.
std::string ColorToHex(Engine::Color color);
// Removes "0x" and "#", then reads two digits each for red, green and blue and, when eight digits
// remain, alpha (otherwise alpha 255), each divided by 255. Text that is not a colour is logged and
// its unreadable channels read as 0.
Engine::Color HexToColor(std::string_view hex);
// The hex form of the colour with a new alpha (0..1).
std::string ColorWithNewAlpha(std::string_view hex, float alpha);

// red, green, blue, alpha.
std::vector<float> ToFloats(Engine::Color c);
// `base` with as many components replaced as the array holds, in the order red, green, blue, alpha.
Engine::Color WithComponents(Engine::Color base, std::span<const float> rgba);

}  // namespace Orvane::Core::ColorExt
