/*
 * Builds one composite action from place, move, scale and fade steps and hands it back without
 * running it. The node in the parameters is only checked for null, so the caller still has to run
 * the result on it.
 */
#include "app/views/legacy/GameEffect.h"

#include <vector>

#include "app/utils/Logging.h"
#include "engine/action/Actions.h"

namespace lumora::GameEffect {

ActionPtr getMoveToScaleToFadeToActionWithNode(std::optional<MoveScaleFadeParams> params) {
  if (!params) {
    print_app("GameEffect.getMoveToScaleToFadeToActionWithNode() - invalid params ");
    return nullptr;
  }
  if (!params->effectNode) {
    print_app("GameEffect.getMoveToScaleToFadeToActionWithNode() - invalid params.effectNode ");
    return nullptr;
  }
  const auto putAtStart = [&params] {
    return act::sequence(act::place(params->startPos), act::fadeTo(0, params->startOpacity),
                         act::scaleTo(0, params->startScale));
  };
  std::vector<ActionPtr> steps;
  if (params->beforeAction) steps.push_back(std::move(params->beforeAction));
  steps.push_back(putAtStart());
  steps.push_back(act::parallel(act::moveTo(params->actionTime, params->endPos),
                                act::scaleTo(params->actionTime, params->endScale),
                                act::fadeTo(params->actionTime, params->endOpacity)));
  if (params->endAction) steps.push_back(std::move(params->endAction));
  if (!params->isForever) return act::sequence(std::move(steps));
  // The loop repeats the whole sequence, beforeAction and endAction included. This second reset
  // puts the node back at its start values before the next pass begins with beforeAction, which
  // would otherwise play at the end values.
  steps.push_back(putAtStart());
  return act::forever(act::sequence(std::move(steps)));
}

}  // namespace lumora::GameEffect
