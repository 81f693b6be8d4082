// Paints <shape>, <flat> and <ink> in the game's look: warm outline, two tones and a rim of light.
#pragma once

#include <string>

#include <cairo.h>

#include "assets/Element.h"

namespace lumora::assets {

/// Whether `tag` is one that `paint` turns into plain SVG.
bool isBrushTag(const std::string& tag);

/// Plain SVG for `element`. `placement` is where it stands in the picture: outlines keep their width and the light
/// its direction however a part is turned or scaled. `id` is unique in the picture; `ink` is the outline's colour.
Element paint(Element element, const cairo_matrix_t& placement, const std::string& id, const std::string& ink);

}  // namespace lumora::assets
