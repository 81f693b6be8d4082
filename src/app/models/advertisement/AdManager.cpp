/*
 * Builds and hands out the parts of the advertising model, and keeps the server's count of watched
 * videos. The parts reach one another by references set at construction, or through the manager's
 * accessors. The count arrives by two ways, the answer to a reported video and setAdTotal();
 * videoCounted_ marks the first, so that an older record can't overwrite it. The rest are lookups
 * in the launch settings and the configuration tables.
 */
#include "app/models/advertisement/AdManager.h"

#include <algorithm>

#include "app/configs/Tables.h"
#include "app/configs/rows/GoldRows.h"
#include "app/configs/rows/QuizRows.h"
#include "app/models/Managers.h"
#include "app/models/ServerCall.h"
#include "app/models/advertisement/AdGroup.h"
#include "app/models/advertisement/AdLotteries.h"
#include "app/models/advertisement/AdNetworks.h"
#include "app/models/advertisement/AdPositions.h"
#include "app/models/advertisement/AdTasks.h"
#include "app/models/advertisement/DiamondStoreGoods.h"
#include "app/models/advertisement/OnlineReward.h"
#include "app/models/advertisement/PositionRewards.h"
#include "app/models/advertisement/RewardedVideo.h"
#include "app/models/advertisement/ViewAds.h"
#include "app/models/login/LoginManager.h"
#include "app/models/pet/PetManager.h"
#include "app/models/pet/farm/Roster.h"
#include "app/utils/MsgManager.h"
#include "app/utils/OnlineParamManager.h"
#include "base/Runtime.h"
#include "common/LaunchState.h"

namespace lumora {
namespace {

struct OpenAdReply {
  // Stays empty when the reply has no such field, and then the count held so far is kept.
  std::optional<int64_t> total;

  static void fields(auto& self, auto&& field) { field("adTl", self.total); }
};

}  // namespace

// Members are built in the order of their declaration, and several take a reference to an earlier
// one: positions must stay ahead of rewards, online, lotteries and store, and both group and
// rewards ahead of views. The manager's parts_ is set only after this whole struct is built, so no
// part's constructor may call the manager's accessors.
struct AdManager::Parts {
  explicit Parts(AdManager& ads) : positions(ads), video(ads) {}

  AdPositions positions;
  AdNetworks networks;
  RewardedVideo video;
  PositionRewards rewards{positions};
  OnlineReward online{positions};
  AdTasks tasks;
  AdLotteries lotteries{positions};
  DiamondStoreGoods store{positions};
  AdGroup group;
  ViewAds views{group, rewards};
};

AdManager& Managers::getAdManager() { return getManager<AdManager>(); }

AdManager::AdManager() : parts_(std::make_unique<Parts>(*this)) {}
// Defined here because the header only declares Parts, and unique_ptr needs the complete type to
// delete it.
AdManager::~AdManager() = default;

AdPositions& AdManager::positions() const { return parts_->positions; }
AdNetworks& AdManager::networks() const { return parts_->networks; }
RewardedVideo& AdManager::video() const { return parts_->video; }
PositionRewards& AdManager::rewards() const { return parts_->rewards; }
OnlineReward& AdManager::online() const { return parts_->online; }
AdTasks& AdManager::tasks() const { return parts_->tasks; }
AdLotteries& AdManager::lotteries() const { return parts_->lotteries; }
DiamondStoreGoods& AdManager::store() const { return parts_->store; }
AdGroup& AdManager::group() const { return parts_->group; }
ViewAds& AdManager::views() const { return parts_->views; }

bool AdManager::isAdOpen() const {
  // Both switches must be on; either one alone closes the ads.
  return gParamsManager->isAdOpen() && gParamsManager->getBoolValueWithVersionCode(kConfigAdOpen);
}

void AdManager::requestAdPlayEnd(AdPosition position) {
  callServer<OpenAdReply>(*this, "openAd", Json::Object{{"aid", position}}, [this](const Answer<OpenAdReply>& answer) {
    // The count of a video that went for an earlier player is theirs.
    if (answer.ok() && !answersAnEarlierPlayer()) {
      if (answer.data.total) {
        // Marks the moment of this answer together with the new total; setAdTotal() consults the
        // mark to drop a record that was asked for earlier.
        videoCounted_.answered();
        adTotal_ = answer.data.total;
      }
      sendMsg(EVENT_REFRESH_REDPOINT);
    }
    // Also sent after a failed call, so that a listener waiting for the report to end isn't left
    // waiting.
    sendMsg(EVENT_UPDATE_ADTOTAL);
  });
}

std::optional<std::vector<QrGameConfig>> AdManager::getAdAppConfig() const {
  const int day = gMgr->getLoginManager().getRegisterDay();
  const int level = gMgr->getPetManager().roster().getTopPetLevel();
  const auto isMet = [&](const QrGameCondition& condition) {
    // A missing bound is replaced by the player's own value and so is met. With petLevel 10 and no
    // regDay, a player at level 12 passes on any day. One met condition is enough, but an empty
    // list of conditions promotes nothing.
    return condition.petLevel.value_or(level) <= level && condition.regDay.value_or(day) <= day;
  };
  const QrGameConfigs& promoted = gLaunch->LaunchQrGameConfigs;
  if (std::ranges::none_of(promoted.conditions, isMet)) return std::nullopt;

  // This is a copy, so dropping the inactive apps leaves the launch settings whole. The result may
  // be an empty list, which differs from no result at all.
  auto apps = promoted.adappConfigs;
  std::erase_if(apps, [](const QrGameConfig& app) { return app.active != 1; });
  return apps;
}

const NewsRow& AdManager::getLiaoshiNews() const { return runtime().random.pick(gTables->news().rows()); }

const QuizRow& AdManager::getLiaoshiQuiz() const { return runtime().random.pick(gTables->quiz().rows()); }

const QuizRewardRow* AdManager::getQARwConfig(int level) const { return gTables->quizRewards().find(level); }

}  // namespace lumora
