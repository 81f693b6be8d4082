// An announcement: texts, pictures and gaps in a scroll view, and a button that may lead somewhere in the game.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "app/uikit/controller/ActionProtocal.h"
#include "app/uikit/dialog/AlertLayerBase.h"
#include "engine/text/TextStyle.h"

namespace lumora {

class Json;
class ScrollView;

struct NoticeText {
  std::string text;
  float size = 24;
  Color color{64, 24, 0};
  TextAlign align = TextAlign::kLeft;
};
struct NoticeImage {
  /// A picture name or an address.
  std::string image;
  Size size;
};
struct NoticeSpace {
  float height = 0;
};
using NoticeItem = std::variant<NoticeText, NoticeImage, NoticeSpace>;

struct NoticeData {
  std::vector<NoticeItem> content;
  /// No button without a title.
  std::optional<std::string> btnTitle;
  struct Action {
    int64_t id = 0;
    ActionProtocal::Params params;
  };
  std::optional<Action> actionInfo;

  const std::vector<NoticeItem>& getContentTable() const { return content; }
  const std::optional<std::string>& getBtnTitle() const { return btnTitle; }
  const std::optional<Action>& getActionInfoTable() const { return actionInfo; }

  /// {"content": [{"text", "size", "color": "#rrggbb", "align": "居中"} | {"image", "width", "height"} | {"space"}],
  /// "btnTitle", "action": {"id", "params": {"link", "tabId", "subTabId"}}}. Items of no known kind are left out.
  static NoticeData fromJson(const Json& json);
};

/// Adds one item a frame. Back-key closing is off.
class NoticeAlertLayer : public AlertLayerBase {
 public:
  explicit NoticeAlertLayer(NoticeData notice) : AlertLayerBase(AlertId::kNotice), notice_(std::move(notice)) {}
  explicit NoticeAlertLayer(const Json& params) : NoticeAlertLayer(NoticeData::fromJson(params)) {}

  void gotoOnClicked();
  void frameNodeDidClickedClose();
  /// The delegate decides, and without one the dialog hides.
  void close() override { askTargetToClose(); }

  /// The items shown so far.
  size_t shownItems() const { return next_; }

 protected:
  void init() override;

 private:
  void addNextItem();
  bool hasAction() const;

  NoticeData notice_;
  Weak<ScrollView> scroll_;
  Weak<Node> items_;
  size_t next_ = 0;
};

/// Opens a notice on the current scene's dialog stack.
Weak<NoticeAlertLayer> showNotice(NoticeData notice);

}  // namespace lumora
