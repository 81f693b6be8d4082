// The views that can be made by their class name, each from a JSON record of its parameters. The dialogs and panels
// that no road of the game opens are reached this way: by the debug menu, by tests and by the driver's `open`.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "base/Json.h"
#include "engine/scene/Node.h"

namespace lumora {

using ViewMaker = std::function<std::unique_ptr<Node>(const Json& params)>;

/// Filled once with every view that has a name (`registerViews`, in the views layer); a view is constructed and set up
/// by its maker, exactly as its own opener would.
///
///     views.add<GainAwardAlertLayer>("GainAwardAlertLayer");       // constructed from the record, or from nothing
///     views.add("RedPointNode", [](const Json& p) { return create<RedPointNode>(p["content"].integer().value_or(0));
///     });
class ViewRegistry {
 public:
  /// A second maker under one name is a programming error.
  void add(std::string name, ViewMaker make);
  template <class View>
  void add(std::string name) {
    if constexpr (std::is_constructible_v<View, const Json&>) {
      add(std::move(name), [](const Json& params) -> std::unique_ptr<Node> { return create<View>(params); });
    } else {
      add(std::move(name), [](const Json&) -> std::unique_ptr<Node> { return create<View>(); });
    }
  }

  bool empty() const { return makers_.empty(); }
  bool contains(std::string_view name) const { return makers_.contains(name); }
  /// Throws for a name that nothing registered, so the mistake reaches the error hook.
  std::unique_ptr<Node> createView(std::string_view name, const Json& params = {}) const;
  /// In alphabetical order.
  std::vector<std::string> names() const;

 private:
  std::map<std::string, ViewMaker, std::less<>> makers_;
};

/// The one registry. Its contents are code, not state, so it outlives a run of the game.
ViewRegistry& viewRegistry();

/// Makes a view by name and shows it on the running scene: a dialog is pushed onto the dialog stack and shown, any
/// other view goes on top of the scene's own layer.
Weak<Node> showView(std::string_view name, const Json& params = {});

}  // namespace lumora
