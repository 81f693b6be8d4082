/*
 * Maps names to functions that build views, and puts a built view on the screen. showView() asks
 * the registry for the node, then hands dialogs to the alert root and adds other views to the
 * current scene's root layer.
 */
#include "app/uikit/ViewRegistry.h"

#include <algorithm>
#include <stdexcept>

#include <fmt/format.h>

#include "app/uikit/controller/ControllerBase.h"
#include "app/uikit/dialog/AlertRootLayer.h"

namespace lumora {

void ViewRegistry::add(std::string name, ViewMaker make) {
  const auto [where, added] = makers_.emplace(std::move(name), std::move(make));
  // A second view of the same name leaves the first in place and throws. The message reads the
  // stored key, since `name` has been moved from.
  if (!added) throw std::logic_error(fmt::format("two views are named {}", where->first));
}

std::unique_ptr<Node> ViewRegistry::createView(std::string_view name, const Json& params) const {
  const auto found = makers_.find(name);
  if (found == makers_.end()) throw std::invalid_argument(fmt::format("there is no view named {}", name));
  return found->second(params);
}

std::vector<std::string> ViewRegistry::names() const {
  std::vector<std::string> names;
  names.reserve(makers_.size());
  for (const auto& [name, make] : makers_) names.push_back(name);
  return names;
}

ViewRegistry& viewRegistry() {
  // Made on first use, so views can be registered even during static initialisation.
  static ViewRegistry registry;
  return registry;
}

Weak<Node> showView(std::string_view name, const Json& params) {
  std::unique_ptr<Node> view = viewRegistry().createView(name, params);
  if (dynamic_cast<AlertLayerBase*>(view.get())) {
    // Ownership is released only once the type is known. The result is empty when the alert root
    // returns nothing.
    std::unique_ptr<AlertLayerBase> dialog(static_cast<AlertLayerBase*>(view.release()));
    Weak<AlertLayerBase> shown = alertRoot().pushAlertLayer(std::move(dialog));
    if (shown) shown->show();
    return Weak<Node>(shown.get());
  }
  // Above whatever the scene's own screen has raised.
  Node& layer = currentController().getSceneRootLayer();
  // Counting from 0, depths of -5 and 3 put the view at 4, and an empty layer puts it at 1.
  int top = 0;
  for (const auto& child : layer.children()) top = std::max(top, child->zOrder());
  return Weak<Node>(layer.addChild(std::move(view), top + 1));
}

}  // namespace lumora
