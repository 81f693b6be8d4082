// The panels that try single pieces of the UI kit and the toolkit, made by class name: nothing in the menu opens them.
#pragma once

namespace lumora {

class ViewRegistry;

/// Their makers refuse with the release flag on.
void registerLabViews(ViewRegistry& views);

}  // namespace lumora
