// Turns the short geometry attributes of a source (oval, blob, taper ...) into SVG path data.
#pragma once

#include <string>

#include "assets/Element.h"

namespace lumora::assets {

/// Removes every geometry attribute from `element` and returns one path of them all.
/// The generated contours all run the same way round, so that filling gives their union.
std::string takeContours(Element& element);

}  // namespace lumora::assets
