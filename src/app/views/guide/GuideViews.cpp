#include "app/views/guide/GuideViews.h"

#include "app/uikit/ViewRegistry.h"
#include "app/views/guide/GuideNode.h"
#include "app/views/guide/GuideRootLayer.h"

namespace lumora {

void registerGuideViews(ViewRegistry& views) {
  // A guide host of its own above the scene, showing one of the older steps: {"step": 1} to {"step": 6}.
  views.add("GuideRootLayer", [](const Json& params) -> std::unique_ptr<Node> {
    auto root = create<GuideRootLayer>();
    root->executeGuideStep(static_cast<int>(params["step"].integer().value_or(1)));
    return root;
  });
  // The older steps' text box, centred on the screen: {"guideId": 14}.
  views.add("GuideNode", [](const Json& params) -> std::unique_ptr<Node> {
    auto box = create<GuideNode>();
    box->setGuideId(static_cast<int>(params["guideId"].integer().value_or(0)));
    box->setPosition(screenSize().center());
    return box;
  });
}

}  // namespace lumora
