// The developer panels by name: the menu opens a row's panel through the view registry, as the driver's `open` does.
#pragma once

#include <string_view>

#include "app/views/test/TestLayerBase.h"

namespace lumora {

class ViewRegistry;

/// Adds every panel under its class name. Their makers refuse with the release flag on.
void registerTestViews(ViewRegistry& views);

/// "TestDataLayer" for "app.views.test.layers.TestDataLayer".
std::string_view panelClassName(std::string_view viewName);

/// Makes the panel of a menu row and pushes it onto the dialog stack. A name without a panel is only reported.
Weak<TestLayerBase> openTestPanel(std::string_view viewName, const Json& params);

}  // namespace lumora
