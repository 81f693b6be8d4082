// The developer panels by name: the menu opens a row's panel through the view registry, as the driver's `open` does.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "app/views/test/TestLayerBase.h"

namespace lumora {

class ViewRegistry;

/// Adds every panel under its class name. Their makers refuse with the release flag on.
void registerTestViews(ViewRegistry& views);

/// Throws with the release flag on, where the developer panels do not exist.
void refuseInRelease();

/// Adds a maker under a class name that refuses with the release flag on and hands `make` the parameters as a record;
/// a record without a `name` takes `title`, when one is given.
void addTestPanelMaker(ViewRegistry& views, std::string className, std::string title,
                       std::function<std::unique_ptr<Node>(Json params)> make);

/// A panel, or any node, made from its parameters.
template <class Panel>
void addTestPanel(ViewRegistry& views, std::string className, std::string title = {}) {
  addTestPanelMaker(views, std::move(className), std::move(title),
                    [](Json params) -> std::unique_ptr<Node> { return create<Panel>(std::move(params)); });
}

/// "TestDataLayer" for "app.views.test.layers.TestDataLayer".
std::string_view panelClassName(std::string_view viewName);

/// Makes the panel of a menu row and pushes it onto the dialog stack. A name without a panel is only reported.
Weak<TestLayerBase> openTestPanel(std::string_view viewName, const Json& params);

}  // namespace lumora
