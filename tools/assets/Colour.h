// Lighter and darker tones of a palette colour.
#pragma once

#include <string>
#include <string_view>

namespace lumora::assets {

/// Whether `text` is "#rgb" or "#rrggbb".
bool isColour(std::string_view text);
/// One step into the shade: darker and richer, never greyer.
std::string darker(std::string_view colour);
/// One step towards warm daylight.
std::string lighter(std::string_view colour);

}  // namespace lumora::assets
