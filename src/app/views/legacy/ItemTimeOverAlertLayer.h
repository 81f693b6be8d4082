// The card game's notice of equipment about to expire: the items in a sideways row, with up to two buttons.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "app/configs/ButtonId.h"
#include "app/models/item/ItemData.h"
#include "app/uikit/dialog/NormalAlertLayer.h"

namespace lumora {

class ZyButton;

/// The dialog's fields as an alert row would give them.
struct ItemTimeOverInfo {
  int id = 0;
  std::string title = "温馨提示";
  std::string msg = "报告主人，以下装备剩余的天数不多了。";
  bool needCloseBtn = false;
  bool enableBack = false;
  bool enableOutside = false;
  float alertHeight = 420;
  std::optional<ButtonId> leftBtnType;
  std::string leftBtnTitle;
  std::optional<ButtonId> rightBtnType;
  std::string rightBtnTitle;

  static void fields(auto& self, auto&& field) {
    field("id", self.id);
    field("title", self.title);
    field("msg", self.msg);
    field("needCloseBtn", self.needCloseBtn);
    field("enableBack", self.enableBack);
    field("enableOutside", self.enableOutside);
    field("alertHeight", self.alertHeight);
    field("leftBtnType", self.leftBtnType);
    field("leftBtnTitle", self.leftBtnTitle);
    field("rightBtnType", self.rightBtnType);
    field("rightBtnTitle", self.rightBtnTitle);
  }
};

/// The colour of an item's quality; white without one.
Color getQualityColor(int quality);

class ItemTimeOverAlertLayer : public NormalAlertLayer {
 public:
  /// {"data": {"items": [...]}, "info": {...}}
  explicit ItemTimeOverAlertLayer(const Json& params);
  ItemTimeOverAlertLayer(std::vector<ItemData> items, ItemTimeOverInfo info);

  /// Higher sequence numbers first.
  const std::vector<ItemData>& getItems() const { return items_; }

 protected:
  void init() override;

 private:
  void initButtons(Node& frame);
  void initItems(Node& frame);

  std::vector<ItemData> items_;
  ItemTimeOverInfo info_;
};

}  // namespace lumora
