// The records of the handset maker's edition: its sign-in state, the offer to move to another package, and the
// edition's own configuration.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "app/configs/Item.h"
#include "app/models/item/ItemData.h"
#include "base/Color.h"

namespace lumora {

class Json;

/// The privileged sign-in as the server sees it.
class CustomizedSignData {
 public:
  /// The items become ItemData records at once.
  static CustomizedSignData create(const Json& data);

  /// The version of the edition's bundle on the server; nothing when it named none.
  const std::optional<std::string>& getResVer() const { return resVer_; }
  void setResVer(std::optional<std::string> resVer) { resVer_ = std::move(resVer); }
  /// Whether the privileged award can still be received.
  bool getEnableAward() const { return enableAward_; }
  void setEnableAward(bool enable) { enableAward_ = enable; }
  const std::vector<Item>& getItems() const { return items_; }
  void setItems(std::vector<Item> items) { items_ = std::move(items); }
  /// Nothing when the award holds no item.
  const std::optional<std::vector<ItemData>>& getItemDataArr() const { return itemDataArr_; }
  void setItemDataArr(std::optional<std::vector<ItemData>> items) { itemDataArr_ = std::move(items); }

  /// Says nothing of the award in the log.
  static Json toTable();
  static std::string tostring() { return "<CustomizedSignData>"; }

  static void fields(auto& self, auto&& field) {
    field("resVer", self.resVer_);
    field("enableAward", self.enableAward_);
    field("items", self.items_);
  }

 private:
  std::optional<std::string> resVer_;
  bool enableAward_ = false;
  std::vector<Item> items_;
  std::optional<std::vector<ItemData>> itemDataArr_;
};

/// The offer to move to the new package, with the texts of its three dialogs.
class CustomizedQianyiInfoData {
 public:
  /// Nothing when the data is not a table.
  static std::optional<CustomizedQianyiInfoData> create(const Json& data);

  const std::vector<Item>& getItems() const { return items_; }
  void setItems(std::vector<Item> items) { items_ = std::move(items); }
  /// The dialog that asks the player to move.
  const std::optional<std::string>& getTipUpdateMsg() const { return tipUpdateMsg_; }
  void setTipUpdateMsg(std::optional<std::string> text) { tipUpdateMsg_ = std::move(text); }
  /// The dialog that turns a login to this edition away.
  const std::optional<std::string>& getForceUpdateMsg() const { return forceUpdateMsg_; }
  void setForceUpdateMsg(std::optional<std::string> text) { forceUpdateMsg_ = std::move(text); }
  const std::optional<std::string>& getQianyiGetAwardMsg() const { return qianyiGetAwardMsg_; }
  void setQianyiGetAwardMsg(std::optional<std::string> text) { qianyiGetAwardMsg_ = std::move(text); }
  /// The web page of the new package.
  const std::optional<std::string>& getQianyiUrl() const { return qianyiUrl_; }
  void setQianyiUrl(std::optional<std::string> url) { qianyiUrl_ = std::move(url); }
  const std::optional<std::string>& getQianyiPackage() const { return qianyiPackage_; }
  void setQianyiPackage(std::optional<std::string> name) { qianyiPackage_ = std::move(name); }
  const std::optional<int64_t>& getQianyiChannel() const { return qianyiChannel_; }
  void setQianyiChannel(std::optional<int64_t> channel) { qianyiChannel_ = channel; }
  /// The new package's game name.
  const std::optional<std::string>& getQianyiName() const { return qianyiName_; }
  void setQianyiName(std::optional<std::string> name) { qianyiName_ = std::move(name); }
  bool getForce() const { return force_; }
  void setForce(bool force) { force_ = force; }

  static void fields(auto& self, auto&& field) {
    field("items", self.items_);
    field("tipUpdateMsg", self.tipUpdateMsg_);
    field("forceUpdateMsg", self.forceUpdateMsg_);
    field("qianyiGetAwardMsg", self.qianyiGetAwardMsg_);
    field("qianyiUrl", self.qianyiUrl_);
    field("qianyiPackage", self.qianyiPackage_);
    field("qianyiChannel", self.qianyiChannel_);
    field("qianyiName", self.qianyiName_);
    field("force", self.force_);
  }

 private:
  std::vector<Item> items_;
  std::optional<std::string> tipUpdateMsg_;
  std::optional<std::string> forceUpdateMsg_;
  std::optional<std::string> qianyiGetAwardMsg_;
  std::optional<std::string> qianyiUrl_;
  std::optional<std::string> qianyiPackage_;
  std::optional<int64_t> qianyiChannel_;
  std::optional<std::string> qianyiName_;
  bool force_ = false;
};

/// The edition's configuration, "customized/CustomizedSignAwardConfig.json". The edition's bundle may bring a newer
/// one, with its own resource version.
struct CustomizedSignAwardConfig {
  /// The version of the bundle that this configuration came with.
  std::string resVer;
  /// "#rrggbb": the colour of the dialog's highlighted words.
  std::string colorStr;
  /// The game server's messages of the sign-in state and of its award.
  std::string infoProtoName;
  std::string awardProtoName;

  // The sign-in dialog's texts: above the rewards, the tip and the state of the award; the two buttons' titles; the
  // rules, in rich text.
  std::string tips;
  std::string didLaunchFromCenterTips;
  std::string getAwardTips;
  std::string didGetAwardTips;
  std::string disableGetAwardTips;
  std::string confirmBtnName;
  std::string gotoCenterBtnName;
  /// Empty: the dialog has no rules.
  std::string ruleTitle;
  std::string ruleDetail;

  /// Worked out from colorStr when the configuration is read; nothing when that is no colour.
  std::optional<Color> color;

  static void fields(auto& self, auto&& field) {
    field("resVer", self.resVer);
    field("colorStr", self.colorStr);
    field("infoProtoName", self.infoProtoName);
    field("awardProtoName", self.awardProtoName);
    field("tips", self.tips);
    field("didLaunchFromCenterTips", self.didLaunchFromCenterTips);
    field("getAwardTips", self.getAwardTips);
    field("didGetAwardTips", self.didGetAwardTips);
    field("disableGetAwardTips", self.disableGetAwardTips);
    field("confirmBtnName", self.confirmBtnName);
    field("gotoCenterBtnName", self.gotoCenterBtnName);
    field("ruleTitle", self.ruleTitle);
    field("ruleDetail", self.ruleDetail);
  }
};

}  // namespace lumora
