#include "app/views/plunder/PlunderRootLayer.h"

#include "app/models/Managers.h"
#include "app/models/pet/PetManager.h"
#include "app/utils/MsgManager.h"
#include "app/views/home/HomeFrameLayer.h"
#include "app/views/plunder/PlunderMainLayer.h"
#include "app/views/plunder/PlunderSearchingLayer.h"

namespace lumora {
namespace {

/// With this code the farm is shown as it came, but the search counts as failed.
constexpr int kCodeLookOnly = 123;

}  // namespace

void PlunderRootLayer::init() {
  farm_ = add<PlunderMainLayer>(params_);
  frame_ = add<HomeFrameLayer>(FarmOwner::kRival);
  clouds_ = add<PlunderSearchingLayer>();
}

void PlunderRootLayer::onEnterTransitionFinish() {
  SceneRootLayer::onEnterTransitionFinish();
  regMsg(
      this, [this](const Answer<OfflineUserData>& answer) { handleResponseMatchPlunderData(answer); },
      EVENT_RESPONSE_MATCH_PLUNDER_DATA);
  // No answer follows a request that could not be sent.
  if (!gMgr->getPetManager().plunder().requestMatchPlunderData(params_.pid)) clouds_->didSearch(false);
}

void PlunderRootLayer::handleResponseMatchPlunderData(const Answer<OfflineUserData>& answer) {
  if (answer.ok() || answer.code == kCodeLookOnly) {
    frame_->setUserData(answer.data);
    farm_->showRival(answer.data);
  }
  if (clouds_) clouds_->didSearch(answer.ok());
}

}  // namespace lumora
