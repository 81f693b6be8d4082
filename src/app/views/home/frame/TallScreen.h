// What hangs from the top of a tall screen hangs lower, clear of the notch.
#pragma once

#include "app/uikit/NodeEx.h"

namespace lumora {

inline float notchHeight() { return isKuanPing() ? kNotchHeight : 0; }

inline void avoidNotch(Node& node) { node.setPositionY(node.position().y - notchHeight()); }

}  // namespace lumora
