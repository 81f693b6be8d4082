#include "app/views/test/layers/labs/LabViews.h"

#include <stdexcept>

#include "app/uikit/ViewRegistry.h"
#include "app/views/test/layers/labs/KitPanels.h"
#include "app/views/test/layers/labs/LabPanels.h"
#include "base/Runtime.h"

namespace lumora {
namespace {

template <class Panel>
void addPanel(ViewRegistry& views, std::string name) {
  views.add(std::move(name), [](const Json& params) -> std::unique_ptr<Node> {
    if (runtime().kIsRelease) throw std::logic_error("the developer panels exist only with the release flag off");
    return create<Panel>(params.isObject() ? params : Json(Json::Object{}));
  });
}

}  // namespace

void registerLabViews(ViewRegistry& views) {
  addPanel<TestAlertLayer>(views, "TestAlertLayer");
  addPanel<TestToastLayer>(views, "TestToastLayer");
  addPanel<TestButtonLayer>(views, "TestButtonLayer");
  addPanel<TestGridLayer>(views, "TestGridLayer");
  addPanel<TestBezierLayer>(views, "TestBezierLayer");
  addPanel<TestQuanzhongLayer>(views, "TestQuanzhongLayer");
  addPanel<TestGoldDropAnimateNode>(views, "TestGoldDropAnimateNode");
  addPanel<TestAddressLayer>(views, "TestAddressLayer");
  addPanel<TestNetImageLayer>(views, "TestNetImageLayer");
}

}  // namespace lumora
