// The panels that try the native side's operations by hand, by class name. Only the advertising one has a menu row.
#pragma once

namespace lumora {

class ViewRegistry;

/// Their makers refuse with the release flag on.
void registerMiddleViews(ViewRegistry& views);

}  // namespace lumora
