/*
 * Reads a notice from JSON into a list of texts, pictures and gaps, and shows them in a scrolling
 * dialog. init() builds the frame, the scroll view and the optional button, then schedules a
 * loader that turns one entry into a node at each run until next_ reaches the end of the list.
 * Each addition lays the whole stack out again and keeps the reader's place. The button runs the
 * notice's action if the current controller knows it, and otherwise just closes the dialog.
 */
#include "app/views/public/NoticeAlertLayer.h"

#include <algorithm>

#include "app/configs/ButtonId.h"
#include "app/models/st/STManager.h"
#include "app/uikit/Application.h"
#include "app/uikit/NetImage.h"
#include "app/uikit/NodeEx.h"
#include "app/uikit/button/ButtonHelper.h"
#include "app/uikit/controller/ControllerBase.h"
#include "app/uikit/dialog/AlertRootLayer.h"
#include "app/utils/ResourceNames.h"
#include "app/views/public/SubAlertFrameNode.h"
#include "base/JsonFields.h"
#include "engine/action/Action.h"
#include "engine/text/Label.h"
#include "engine/widget/ScrollView.h"

namespace lumora {
namespace {

constexpr Size kFrameSize{975, 592};
constexpr float kTextAreaWidth = kFrameSize.width - 27;
constexpr float kTextAreaX = 13.5f;
constexpr float kTextWidth = kTextAreaWidth - 50;
constexpr float kButtonFromBottom = 30;
constexpr std::string_view kNoActionTitle = "确   定";

struct TextArea {
  float y;
  float height;
};
constexpr TextArea kWithButton{129, 396};
constexpr TextArea kWithoutButton{20, 496};

TextAlign alignOf(std::string_view align) {
  if (align == "居中") return TextAlign::kCenter;
  if (align == "右对齐") return TextAlign::kRight;
  // An absent or unknown alignment falls back to left.
  return TextAlign::kLeft;
}

// The first key found decides the kind, in the order text, image, space: an entry with both a text
// and an image becomes a text. An entry with none of them gives nothing and is skipped by the
// caller.
std::optional<NoticeItem> itemOf(const Json& json) {
  if (const auto text = fromJson<std::string>(json["text"])) {
    NoticeText item{.text = *text};
    readJson(json["size"], item.size);
    // A colour that cannot be parsed leaves the default in place.
    if (const auto color = fromJson<std::string>(json["color"])) item.color = Color::parse(*color).value_or(item.color);
    item.align = alignOf(fromJsonOr<std::string>(json["align"]));
    return item;
  }
  if (const auto image = fromJson<std::string>(json["image"])) {
    return NoticeImage{.image = *image, .size = {fromJsonOr<float>(json["width"]), fromJsonOr<float>(json["height"])}};
  }
  if (const auto space = fromJson<float>(json["space"])) return NoticeSpace{.height = *space};
  return std::nullopt;
}

std::unique_ptr<Node> nodeOf(const NoticeItem& item) {
  if (const auto* text = std::get_if<NoticeText>(&item)) {
    return create<Label>(
        text->text,
        TextStyle{.size = text->size, .color = text->color, .align = text->align, .dimensions = {kTextWidth, 0}});
  }
  if (const auto* image = std::get_if<NoticeImage>(&item)) {
    return create<NetImage>(NetImageUrl(image->image), kLoadingPicture, image->size);
  }
  auto gap = create<Node>();
  // The other two kinds have been handled above, so the variant must hold a gap here.
  gap->setContentSize({kTextWidth, std::get<NoticeSpace>(item).height});
  return gap;
}

}  // namespace

NoticeData NoticeData::fromJson(const Json& json) {
  NoticeData notice;
  for (const Json& entry : json["content"].elements()) {
    if (auto item = itemOf(entry)) notice.content.push_back(std::move(*item));
  }
  notice.btnTitle = lumora::fromJson<std::string>(json["btnTitle"]);
  // Without an id there is no action, and the parameters are not read.
  if (const auto id = lumora::fromJson<int64_t>(json["action"]["id"])) {
    const Json& params = json["action"]["params"];
    notice.actionInfo = Action{.id = *id,
                               .params = {.link = lumora::fromJson<std::string>(params["link"]),
                                          .tabId = lumora::fromJson<int64_t>(params["tabId"]),
                                          .subTabId = lumora::fromJson<int64_t>(params["subTabId"])}};
  }
  return notice;
}

void NoticeAlertLayer::init() {
  setEnableBackKeyToClose(false);
  addBlockLayer();

  Node& content = setRootNode(createFramedPanel(
      contentSize(),
      {.size = kFrameSize, .title = "公  告", .frameNodeDidClickedClose = [this] { frameNodeDidClickedClose(); }}));

  const bool hasButton = notice_.btnTitle.has_value();
  // Without a button the window reaches further down and is 496 high, not 396.
  const TextArea area = hasButton ? kWithButton : kWithoutButton;
  scroll_ = content.add<ScrollView>(Size{kTextAreaWidth, area.height});
  scroll_->setName("scrollNotice");
  scroll_->setBounceEnabled(true);
  scroll_->setPosition({kTextAreaX, area.y});
  items_ = scroll_->container().add<Node>();

  if (hasButton) {
    // The title is the server's: a long one is shrunk to the width of the notice's text.
    auto button = ButtonHelper::createButtonWithType(ButtonId::kNewYellowButton,
                                                     hasAction() ? *notice_.btnTitle : std::string(kNoActionTitle), {},
                                                     true, kTextWidth);
    button->setName("btnGoto");
    button->setPosition({kFrameSize.width / 2, kButtonFromBottom + button->contentSize().height / 2});
    button->onButtonClicked([this] { gotoOnClicked(); });
    content.addChild(std::move(button));
  }

  // The callback has to stop its own action, whose handle exists only once schedule() has
  // returned. The shared holder is filled in then and read on later runs.
  auto loader = std::make_shared<Weak<Action>>();
  *loader = items_->schedule(
      [this, loader] {
        // Tested before adding, so an empty notice stops at the first run and three items stop at
        // the fourth.
        if (next_ >= notice_.content.size()) return stopAction(*loader);
        addNextItem();
      },
      0);
}

// Asked both when the button is built and when it is clicked. An action that the controller does
// not know makes the button a plain confirmation.
bool NoticeAlertLayer::hasAction() const {
  return notice_.actionInfo && currentController().actions().isExistActionById(notice_.actionInfo->id);
}

void NoticeAlertLayer::addNextItem() {
  auto node = nodeOf(notice_.content[next_++]);
  // Anchored at the middle of its top edge, so the y given below is where the item's top lies.
  node->setAnchorPoint({0.5f, 1});
  items_->addChild(std::move(node));

  float height = 0;
  // Positions count up from the bottom, so a taller stack moves every item. In a window 396 high,
  // a first item of 100 sits at 396; after a second of 400 the stack is 500 high and they sit at
  // 500 and 400.
  for (const auto& item : items_->children()) height += item->contentSize().height;
  const float view = scroll_->contentSize().height;
  const float inner = std::max(height, view);
  items_->setContentSize({kTextAreaWidth, inner});
  // Stacked from the top; a short notice stays at the top of the window.
  float top = inner;
  for (const auto& item : items_->children()) {
    item->setPosition({kTextAreaWidth / 2, top});
    top -= item->contentSize().height;
  }
  // The height of the content's top edge in the window, taken before the inner size changes. At
  // offset 0 and inner height 396 it is 396; growing to 500 sets the offset to -104, and what is
  // being read does not jump.
  const float fromTop = scroll_->contentOffset().y + scroll_->innerSize().height;
  scroll_->setInnerSize({kTextAreaWidth, inner});
  scroll_->setContentOffset({0, fromTop - inner});
}

void NoticeAlertLayer::gotoOnClicked() {
  gZySTMgr->stLENoticeClicked("点击前往");
  // With nowhere to go, closing takes the same way as the frame's close button; only the
  // statistics differ.
  if (!hasAction()) return close();
  // Hides directly and does not ask the delegate as close() would. notice_ is still read
  // afterwards, so the layer has to outlive this call.
  hide();
  currentController().actions().doEventAction(notice_.actionInfo->id, notice_.actionInfo->params);
}

void NoticeAlertLayer::frameNodeDidClickedClose() {
  gZySTMgr->stLENoticeClicked("关闭");
  close();
}

Weak<NoticeAlertLayer> showNotice(NoticeData notice) { return pushAlert<NoticeAlertLayer>(std::move(notice)); }

}  // namespace lumora
