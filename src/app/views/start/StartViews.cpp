#include "app/views/start/StartViews.h"

#include "app/uikit/ViewRegistry.h"
#include "app/views/fight/FightEffects.h"
#include "app/views/start/StartMainLayer.h"

namespace lumora {

void registerStartViews(ViewRegistry& views) {
  // Plays the cartoon on the running scene, and goes on into the tutorial fight.
  views.add<StartMainLayer>("StartMainLayer");
  // {"win": true}
  views.add("FightEndGuideLayer", [](const Json& params) -> std::unique_ptr<Node> {
    return create<FightEndGuideLayer>(params["win"].boolean().value_or(false));
  });
}

}  // namespace lumora
