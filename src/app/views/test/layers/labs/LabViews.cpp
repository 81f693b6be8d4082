/*
 * Ties ten panel classes to the names under which the view registry makes them, with one
 * addTestPanel call for each.
 */
#include "app/views/test/layers/labs/LabViews.h"

#include "app/uikit/ViewRegistry.h"
#include "app/views/test/TestViews.h"
#include "app/views/test/layers/labs/KitPanels.h"
#include "app/views/test/layers/labs/LabPanels.h"
#include "app/views/test/layers/labs/TestTTFShowLayer.h"

namespace lumora {

// A name and its class must change together: the name is a plain string, so the compiler does not
// notice a pair that no longer matches.
void registerLabViews(ViewRegistry& views) {
  addTestPanel<TestAlertLayer>(views, "TestAlertLayer");
  addTestPanel<TestToastLayer>(views, "TestToastLayer");
  addTestPanel<TestButtonLayer>(views, "TestButtonLayer");
  addTestPanel<TestGridLayer>(views, "TestGridLayer");
  addTestPanel<TestBezierLayer>(views, "TestBezierLayer");
  addTestPanel<TestQuanzhongLayer>(views, "TestQuanzhongLayer");
  addTestPanel<TestGoldDropAnimateNode>(views, "TestGoldDropAnimateNode");
  addTestPanel<TestAddressLayer>(views, "TestAddressLayer");
  addTestPanel<TestNetImageLayer>(views, "TestNetImageLayer");
  addTestPanel<TestTTFShowLayer>(views, "TestTTFShowLayer", "字体样式");
}

}  // namespace lumora
