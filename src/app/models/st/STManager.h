// Statistics: one method for each kind of happening that the log server is told about.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "app/configs/AdPosition.h"
#include "app/configs/Item.h"
#include "app/configs/StatEventId.h"
#include "app/models/ManagerBase.h"
#include "app/models/pet/PetData.h"
#include "app/models/st/EventQueue.h"
#include "app/models/st/StField.h"
#include "base/Service.h"

namespace lumora {

enum class FightMode;

/// The steps from the offer of a video to its reward.
enum class FuncStep {
  kOffered = 1,
  kRequested = 2,
  kClosed = 3,
  kRewarded = 4,
  kPaidWithDiamonds = 5,
  kFailed = 6,
  kShown = 8,
  kPlayedToEnd = 9,
  kNotReady = 10,
  kClicked = 11,
};

/// "9_2": a position, and the index by which its dialogs tell their offers apart.
std::string adStatId(AdPosition position, int index = 0);

enum class GuideState { kStarted = 1, kDone = 2 };
enum class DataChange { kClock = 1, kCurrency = 2 };
enum class SignRewardKind { kDiamondWheel = 1, kCumulative = 2, kRedDiamondWheel = 3 };

/// What the view ads' events say about their ad.
struct StAdInfo {
  StField id;
  StField positionId;
  StField adType;
  StField adNo;
  StField name;
  StField limit;
  StField awardGold;
};

/// A line of the log that the developer menu shows about the advertising networks.
struct SdkMessage {
  std::string adId;
  std::string data;
};

/// How this run came about, for the events that want to tell.
struct RunContext {
  std::optional<bool> hasUpdate;
  std::optional<int> updateType;
  std::optional<std::string> updateEntry;
  std::optional<int64_t> startGameId;
};

class STManager : public ManagerBase, public Service<STManager> {
 public:
  STManager() = default;

  EventQueue& queue() { return queue_; }
  void addEvent(int id = 0, std::string label = {}) { queue_.addEvent(id, std::move(label)); }
  void startSendEventScheduler() { queue_.startSendEventScheduler(); }

  /// Replaces by "*" whatever would break a label's field.
  static std::string changeString(std::string text);
  /// The class name of the running scene, or "UNKNOWN".
  std::string getSceneName() const;

  // What else an event may tell about the player and the device.
  double getGold() const;
  double getTrial() const;
  int64_t getDiamond() const;
  std::string getApnTypeName() const;
  std::string getOperatorName() const;
  std::string getDeviceInfo() const;
  bool getWifi() const;
  bool getDidLogin() const;
  RunContext& context() { return context_; }

  /// Kept only while the release flag is off.
  void setSDKMsg(std::string_view stage, const StField& code, const StField& statId, const StField& sdkId);
  const std::vector<SdkMessage>& getSDKMsg() const { return sdkMsg_; }

  // The run.
  void stLELoadingTime(const StField& seconds);
  void stLENetworkError(const StField& message);
  void stLEClientError(std::string_view error);
  void stLEDataChanged(DataChange kind, int64_t count);
  void stLEAuthorizeBegan(const StField& value);
  void stLEAuthorizeFinished(const StField& value);
  void stLESceneDuration(const StField& scene, const StField& seconds);
  void stAlertDuration(const StField& dialog, const StField& seconds);

  // The tutorial.
  void stLEGuideShowed(const StField& value);
  void stLEGuideFinished(const StField& step, const StField& value);
  void stLEStartGameGuide(int piece, bool skipped = false);
  void stLEFightingGuide(int step, int turn, const PetData* mine, const PetData* rival);
  void stLEFightEndGuide(int step, bool win);
  /// `extra` is written for the step of collecting only.
  void stLEGameGuide(int guideId, GuideState state, const std::optional<std::string>& extra = std::nullopt);

  // The farm and its fights. `rival` is the tower's floor or the other player's id.
  void stLETopPetLevelUp(double gold, int topLevel, int feederLevel, int stockmanLevel, int hatcheryLevel);
  void stLECollectPet(int topLevel, int petLevel, double price, double gold);
  void stLEGotDiamond();
  void stLEChgDiamond(const StField& first, const StField& second, const StField& third);
  void stLEFightStart(FightMode mode, const StField& rival, std::span<const PetPtr> mine,
                      std::span<const PetPtr> theirs);
  /// Call it after the rewards have been added.
  void stLEFightEnd(FightMode mode, const StField& rival, bool win, const StField& rwGold, const StField& rwTrial);
  void stLEFightRetAlertClicked(const StField& first, const StField& second, const StField& third);

  // Rewards and red diamonds.
  void stLEMailClicked(const StField& type, const StField& status, std::span<const Item> attachments);
  void stLEGetSignRewardSuccess(SignRewardKind kind, std::optional<int> day = std::nullopt);
  void stLERmbFuncActived(const StField& statId, FuncStep step, const StField& message = {}, const StField& sdkId = {});
  void stLEHongzuanTxAlertClicked(const StField& name, bool flag);
  void stLENewPetHongzuanRecv(const StField& button, int level, std::optional<bool> adChosen = std::nullopt);
  void stLEWxCashoutAlertClicked(const StField& button);
  void stLEAliCashoutAlertClicked(const StField& button);
  void stLEHongzuanInvenstAlertClicked(const StField& button, const StField& reward = {});
  void stLEHongzuanDrawAlertClicked(const StField& first, const StField& second = {}, const StField& third = {},
                                    const StField& fourth = {});
  void stLEHongzuanRichAlertClicked(const StField& first, const StField& second = {}, const StField& third = {},
                                    const StField& fourth = {});
  void stLEShareGameAlertClicked(int topLevel);
  void stLLjbAlertClicked(const StField& button);

  // View ads. `message` is the bridge's, with its parts joined by "##".
  void stLEAdShow(const StAdInfo& ad, std::string_view message);
  void stLEAdClicked(const StAdInfo& ad, std::string_view message, const StField& value);
  void stLEHomeMenuAdShowed(const StAdInfo& ad);
  void stLEAdVideoBtnShowed(const StAdInfo& ad);
  void stLEAdVideoBtnClicked(const StAdInfo& ad, const StField& button);
  void stLEAdVidePlayEnd(const StAdInfo& ad);
  void stLEAdLoadFail(const StField& first, const StField& second);

  // The log server does not collect these at present. They are still reported where they happen, with any fields.
  void stLEHomeButtonClicked(const auto&...) {}
  void stLEChangeNickName(const auto&...) {}
  void stLESettingAlertClose(const auto&...) {}
  void stLEHelpAlertClicked(const auto&...) {}
  void stLEFeedbackAlertClicked(const auto&...) {}
  void stLENoticeClicked(const auto&...) {}
  void stLEEggStoreAlertClicked(const auto&...) {}
  void stLESkillCellClicked(const auto&...) {}
  void stLEBuidingLevelUp(const auto&...) {}
  void stLEGotPetEgg(const auto&...) {}
  void stLEGotPet(const auto&...) {}
  void stLETrialSceneClicked(const auto&...) {}
  void stLETrialStoreAlertClicked(const auto&...) {}
  void stLETrialBuffAlertClicked(const auto&...) {}
  void stLEPlunderSceneClicked(const auto&...) {}
  void stLESearchCompleted(const auto&...) {}
  void stLEDistAlertClicked(const auto&...) {}
  void stLEFighting(const auto&...) {}
  void stLEFightSceneClicked(const auto&...) {}
  void stLESetPetGoWork(const auto&...) {}
  void stLEHongzuanAlertClicked(const auto&...) {}

 private:
  /// Queues an event whose label is the fields joined by ";".
  void report(StatEventId id, std::initializer_list<StField> fields);

  EventQueue queue_;
  RunContext context_;
  std::vector<SdkMessage> sdkMsg_;
};

inline constexpr Global<STManager> gZySTMgr;

}  // namespace lumora
