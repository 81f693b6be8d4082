// Fits a game that is drawn for upright phones into a window of any shape: centred, between black bars.
#pragma once

#include "base/Geometry.h"

namespace lumora {

/// The largest part of a window, in pixels, that is shaped like a phone's screen.
Size phoneFrame(Size window);

/// A whole display of so many pixels, in the points of the stage that is centred on it.
Rect displayAround(Size stage, Size pixels);

}  // namespace lumora
