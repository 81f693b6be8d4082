/*
 * Registers makers for the developer panels under their bare class names, and opens a panel from a
 * dotted name. registerTestViews() only stores the makers; a panel is made when the registry is
 * asked for it. The makers written here call refuseInRelease() first, so registering them does not
 * throw with the release flag on, but making a panel does. openTestPanel() looks the name up in
 * the registry, so registration has to come before it.
 */
#include "app/views/test/TestViews.h"

#include <stdexcept>

#include "app/uikit/ViewRegistry.h"
#include "app/uikit/dialog/AlertRootLayer.h"
#include "app/uikit/root/ToastRootLayer.h"
#include "app/utils/Logging.h"
#include "app/views/test/TestGameStateLayerBase.h"
#include "app/views/test/TestMenu.h"
#include "app/views/test/layers/TestAddItemsLayer.h"
#include "app/views/test/layers/TestBindRobotInfoLayer.h"
#include "app/views/test/layers/TestChangeServerLayer.h"
#include "app/views/test/layers/TestChangeSpeedLayer.h"
#include "app/views/test/layers/TestChangeTimeLayer.h"
#include "app/views/test/layers/TestConnectLayer.h"
#include "app/views/test/layers/TestDataLayer.h"
#include "app/views/test/layers/TestDeleteFileLayer.h"
#include "base/Runtime.h"

namespace lumora {

void refuseInRelease() {
  if (runtime().kIsRelease) throw std::logic_error("the developer panels exist only with the release flag off");
}

void addTestPanelMaker(ViewRegistry& views, std::string className, std::string title,
                       std::function<std::unique_ptr<Node>(Json params)> make) {
  views.add(std::move(className), [title = std::move(title), make = std::move(make)](const Json& params) {
    refuseInRelease();
    // Parameters that are not an object are replaced by an empty one, so that a name can be set. A
    // name the caller passed is kept: a panel opened from the menu is titled by its row, and the
    // title given here is only the fallback.
    Json named = params.isObject() ? params : Json(Json::Object{});
    if (!title.empty() && !named.contains("name")) named.set("name", title);
    return make(std::move(named));
  });
}

namespace {

ValueKind kindNamed(std::string_view name) {
  static constexpr std::pair<std::string_view, ValueKind> kKinds[] = {
      {"bool", ValueKind::kBool}, {"number", ValueKind::kNumber}, {"date", ValueKind::kDate},
      {"json", ValueKind::kJson}, {"static", ValueKind::kStatic},
  };
  for (const auto& [known, kind] : kKinds) {
    if (known == name) return kind;
  }
  // An unlisted name ends here, and so does the empty one of a key without a `kind`.
  return ValueKind::kText;
}

/// For the driver and for looking at the editor: {"name": "...", "keys": [{"key", "title", "kind", "default",
/// "editable", "picker": [records]}], "values": {...}}, over a table that lives as long as the panel.
std::unique_ptr<Node> makeSampleEditor(const Json& params) {
  refuseInRelease();
  std::vector<ConfigKey> keys;
  for (const Json& key : params["keys"].elements()) {
    const std::optional<int64_t> column = key["column"].integer();
    keys.push_back({.key = key["key"].string().value_or(""),
                    .title = key["title"].string().value_or(""),
                    .kind = kindNamed(key["kind"].string().value_or("")),
                    .defaultValue = key["default"],
                    .isEditable = key["editable"].boolean().value_or(true),
                    .pickerDataSource = key["picker"].elements(),
                    .pickerColumn = column ? std::optional<int>(static_cast<int>(*column)) : std::nullopt});
  }
  // A copy, so edits do not reach `params`. Both functions of the store share it, and it lives as
  // long as either of them is held.
  auto values = std::make_shared<Json>(params["values"].isObject() ? params["values"] : Json(Json::Object{}));
  TestStoreEditorLayer::Store store{
      .get = [values](const std::string& key,
                      const Json& fallback) { return values->contains(key) ? (*values)[key] : fallback; },
      .set =
          [values](const std::string& key, const Json& value) {
            // Null means back to the default: with a fallback of 100, setting 5 makes get return
            // 5, and setting null removes the key, so get returns 100 again.
            if (value.isNull()) {
              values->erase(key);
            } else {
              values->set(key, value);
            }
          }};
  return create<TestStoreEditorLayer>(params, std::move(keys), std::move(store));
}

}  // namespace

void registerTestViews(ViewRegistry& views) {
  addTestPanel<TestHomeLayer>(views, "TestHomeLayer");
  addTestPanel<TestAddItemsLayer>(views, "TestAddItemsLayer");
  addTestPanel<TestChangeServerLayer>(views, "TestChangeServerLayer");
  addTestPanel<TestChangeTimeLayer>(views, "TestChangeTimeLayer");
  addTestPanel<TestChangeSpeedLayer>(views, "TestChangeSpeedLayer");
  addTestPanel<TestDataLayer>(views, "TestDataLayer");
  addTestPanel<TestConnectLayer>(views, "TestConnectLayer");
  addTestPanel<TestDeleteFileLayer>(views, "TestDeleteFileLayer");
  views.add("TestBindRobotInfoLayer", [](const Json& params) -> std::unique_ptr<Node> {
    refuseInRelease();
    Json named = params.isObject() ? params : Json(Json::Object{});
    if (!named.contains("name")) named.set("name", "机器人绑定信息");
    return create<TestBindRobotInfoLayer>(named);
  });
  views.add("TestGameStateLayerBase", &makeSampleEditor);
  // {"selectedId": 3, "dataSource": [{"id": 3, "name": "猫"}], "column": 4}
  views.add("TestPickerLayer", [](const Json& params) -> std::unique_ptr<Node> {
    refuseInRelease();
    // The picker takes its own Params instead of the Json, so a missing column count or height is
    // filled in here, with 4 and 90.
    return create<TestPickerLayer>(
        TestPickerLayer::Params{.selectedId = params["selectedId"],
                                .dataSource = params["dataSource"].elements(),
                                .column = static_cast<int>(params["column"].integer().value_or(4)),
                                .height = static_cast<float>(params["height"].number().value_or(90))});
  });
}

// "app.views.test.layers.TestDataLayer" gives "TestDataLayer", and a name without a dot comes back
// whole. The result is a view into the argument and must not outlive its text.
std::string_view panelClassName(std::string_view viewName) {
  const size_t dot = viewName.rfind('.');
  return dot == std::string_view::npos ? viewName : viewName.substr(dot + 1);
}

// Null tells the caller that nothing was opened, so the result has to be checked before use. An
// unknown name is caught before createView() and shown as a toast; a view of another type is
// discarded without one.
Weak<TestLayerBase> openTestPanel(std::string_view viewName, const Json& params) {
  const std::string_view name = panelClassName(viewName);
  if (!viewRegistry().contains(name)) {
    printInfo("Warning: no panel named {}", viewName);
    showToast("没有这个面板：" + std::string(name));
    return nullptr;
  }
  std::unique_ptr<Node> view = viewRegistry().createView(name, params);
  if (!dynamic_cast<TestLayerBase*>(view.get())) {
    discardNode(std::move(view));
    return nullptr;
  }
  // Hands the ownership over to a pointer of the panel's type, which the dialog stack is given.
  // The static_cast relies on the dynamic_cast above having proved the type.
  std::unique_ptr<TestLayerBase> panel(static_cast<TestLayerBase*>(view.release()));
  return alertRoot().pushAlertLayer(std::move(panel));
}

}  // namespace lumora
