// The model of the handset maker's edition: the privileged sign-in for players who start from its game centre, the
// edition's own resource bundle, and the move of its players to another package with a one-time award.
//
// The registry has no getter of its own for it; a screen reaches it as gMgr->getManager<CustomizedManager>(). Its
// messages go over the game server's socket (GameServerLink), which this build never opens.
//
//     auto& edition = gMgr->getManager<CustomizedManager>();
//     regMsg(this, [this](const Answer<CustomizedSignData>&) { reload(); }, EVENT_RESPONSE_CUSTOMIZED_SIGN_INFO);
//     if (const SendResult sent = edition.requestCustomizedSignInfo(uid); !sent) addToast(std::string(sent.message));
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/models/ManagerBase.h"
#include "app/models/ServerCall.h"
#include "app/models/customized/CustomizedData.h"
#include "app/models/customized/GameServerLink.h"
#include "app/models/item/AwardData.h"
#include "base/Json.h"
#include "common/GameState.h"
#include "launch/models/bundle/BundleUpdater.h"

namespace lumora {

/// The reply to the migration info, as it came.
struct QianyiInfoReply {
  bool match = false;
  bool didAward = false;
  std::optional<CustomizedQianyiInfoData> award;
};

/// How a finished, failed or needless update of the edition's bundle ended.
struct CustomizedResourceUpdate {
  launch::BundleCode code{};
};

inline constexpr Event<CustomizedResourceUpdate> EVENT_DID_UPDATE_CUSTOMIZED_RESOURCE{"kDidUpdateCustomizedResource"};
inline constexpr Event<Answer<CustomizedSignData>> EVENT_RESPONSE_CUSTOMIZED_SIGN_INFO{"responseCustomizedSignInfo"};
/// The award is there whatever the code, when the reply held items.
inline constexpr Event<Answer<std::optional<AwardData>>> EVENT_RESPONSE_CUSTOMIZED_SIGN_AWARD{
    "responseCustomizedSignAward"};
inline constexpr Event<Answer<QianyiInfoReply>> EVENT_RESPONSE_QIANYI_INFO{"responseQianyiInfo"};
/// The award only with code 200.
inline constexpr Event<Answer<std::optional<AwardData>>> EVENT_RESPONSE_QIANYI_GET_AWARD{"responseQianyiGetAward"};

/// Which migration dialog is due. Which dialog shows for each is the screens' choice.
enum class QianyiAlert {
  kNone = 0,
  /// This edition, before the award.
  kOldEdition = 1,
  /// This edition, after the award.
  kOldEditionAwarded = 2,
  /// The new package, before the award.
  kNewPackage = 3,
};

struct QianyiAlertNeed {
  bool show = false;
  QianyiAlert kind = QianyiAlert::kNone;

  bool operator==(const QianyiAlertNeed&) const = default;
};

inline constexpr std::string_view kQianyiConfigFileName = "lm_qy1001.data";
inline constexpr std::string_view kCustomizedManifestName = "manifest/customized_project.manifest";
inline constexpr std::string_view kCustomizedUpdateFolder = "customized_update/";
inline constexpr std::string_view kCustomizedConfigName = "customized/CustomizedSignAwardConfig.json";
/// The server's code for an award that was received before.
inline constexpr int kCustomizedAwardTakenCode = 6001;

/// A value of a statistics label; nothing is written "nil".
using StValue = std::optional<std::string>;
std::string stText(const StValue& value);

class CustomizedManager : public ManagerBase {
 public:
  CustomizedManager();
  ~CustomizedManager() override;

  void init() override;
  void didChangeDay() override;
  void didDisconnectedSocket() override;
  void didDisconnectedHttp() override;

  /// Where the messages go; the link must outlive the manager. Until then each is refused, as by a socket that is not
  /// connected.
  void setGameServer(GameServerLink& link) { gameServer_ = &link; }

  bool getNeedAutoShow() const { return needAutoShow_; }
  void setNeedAutoShow(bool need) { needAutoShow_ = need; }
  const std::optional<CustomizedSignData>& getCustomizedSignData() const { return customizedSignData_; }
  void setCustomizedSignData(std::optional<CustomizedSignData> data) { customizedSignData_ = std::move(data); }
  bool getDidGetQianyi() const { return didGetQianyi_; }
  void setDidGetQianyi(bool known) { didGetQianyi_ = known; }
  bool getDidShowQianyi() const { return didShowQianyi_; }
  void setDidShowQianyi(bool shown) { didShowQianyi_ = shown; }
  const std::optional<CustomizedQianyiInfoData>& getQianyiInfoData() const { return qianyiInfoData_; }
  void setQianyiInfoData(std::optional<CustomizedQianyiInfoData> data) { qianyiInfoData_ = std::move(data); }
  bool getQianyiMatch() const { return qianyiMatch_; }
  void setQianyiMatch(bool match) { qianyiMatch_ = match; }
  bool getQianyiDidAward() const { return qianyiDidAward_; }
  void setQianyiDidAward(bool awarded) { qianyiDidAward_ = awarded; }
  bool getIsRequestingQianyiAward() const { return isRequestingQianyiAward_; }
  void setIsRequestingQianyiAward(bool requesting) { isRequestingQianyiAward_ = requesting; }
  bool isRequestingCustomizedInfo() const { return requestingCustomizedInfo_; }

  /// Read when first asked for, and again after the bundle has brought a new one.
  const CustomizedSignAwardConfig& getConfig();
  /// The version of the bundle in use.
  const std::string& getResVer() { return getConfig().resVer; }
  bool isTeQuanOpen() const;
  bool isQianyiOpen() const;
  /// Whether this run was started from the game centre.
  bool getIsLaunchFromCenter() const;
  /// The same, asked once and then kept.
  bool getIsOpenFromCenter();

  // The offer's fields; nothing while there is no offer.
  std::optional<std::string> getQianyiUrl() const;
  std::optional<std::string> getQianyiPackage() const;
  std::optional<int64_t> getQianyiChannel() const;
  std::optional<std::string> getQianyiName() const;
  std::optional<std::string> getQianyiTipUpdateMsg() const;
  std::optional<std::string> getQianyiForceUpdateMsg() const;
  std::optional<std::string> getQianyiGetAwardMsg() const;
  std::optional<bool> getQianyiIsForce() const;
  bool isDidInstallQianyiPackage() const;
  QianyiAlertNeed getNeedShowAlert() const;
  /// Sends the player to the new package's page, or, once that is installed or its award taken, tells them to play
  /// there.
  void gotoDownloadPage() const;

  /// Starts an update when the server's bundle is another than the one in use.
  bool checkUpdate();
  void updateResource();
  bool isUpdating() const { return updating_; }
  /// Takes a bundle into use only when it arrived whole.
  void updateFinished(launch::BundleUpdater& updater, launch::BundleCode code);

  SendResult requestCustomizedSignInfo(std::optional<int64_t> uid);
  SendResult requestCustomizedSignAward(std::optional<int64_t> uid);
  SendResult requestQianyiInfo(std::optional<int64_t> uid);
  SendResult requestQianyiGetAward(std::optional<int64_t> uid);
  void responseCustomizedSignInfo(int code, const Json& data);
  void responseCustomizedSignAward(int code, const Json& data);
  void responseQianyiInfo(int code, const Json& data);
  void responseQianyiGetAward(int code, const Json& data);

  void addEvent(int id, std::string label) const;
  void stClickedCustomizedButton(const StValue& first, const StValue& second) const;
  void stShowedCustomizedSignAlert(bool taken, const StValue& reason);
  /// The button's name as the dialog shows it.
  void stClickedButtonAtCustomizedSignAlert(const StValue& name) const;
  void stAwardCustomizedSign(int code) const;
  void stQianyiTipUpdateAlertShow() const;
  void stQianyiTipUpdateAlertClicked(const StValue& value) const;
  void stQianyiForceUpdateAlertShow() const;
  void stQianyiForceUpdateAlertClicked(const StValue& value) const;

 private:
  /// The storage folder of the edition's bundle.
  static std::filesystem::path bundleFolder();
  void initGameState();
  void saveGameState();
  /// Puts the installed bundle in front of the other resources, and forgets what was read from the old one.
  void reloadFiles();

  SendResult send(const std::string& message, Json params, void (CustomizedManager::*response)(int, const Json&));

  UnconnectedGameServer unconnected_;
  GameServerLink* gameServer_ = &unconnected_;

  std::optional<CustomizedSignAwardConfig> config_;
  bool needAutoShow_ = true;
  std::optional<CustomizedSignData> customizedSignData_;
  bool requestingCustomizedInfo_ = false;

  bool updating_ = false;
  std::unique_ptr<launch::BundleUpdater> updater_;
  /// Updaters that have ended, kept until their last calls have returned.
  std::vector<std::unique_ptr<launch::BundleUpdater>> finishedUpdaters_;

  bool didGetQianyi_ = false;
  bool didShowQianyi_ = false;
  std::optional<CustomizedQianyiInfoData> qianyiInfoData_;
  bool qianyiMatch_ = false;
  bool qianyiDidAward_ = false;
  bool isRequestingQianyiAward_ = false;
  /// {pid, info}, as stored.
  Json qianyiCache_;
  std::optional<GameState> qianyiState_;

  std::optional<bool> isOpenFromCenter_;
};

}  // namespace lumora
