/*
 * Shows a long text in a framed, scrolling dialog without laying it all out at once. init() builds
 * the frame, the scroll view and an empty column, then reads the file into a LineFeeder.
 * doLoadLabel() moves lines from the feeder to the column, first directly and then from a
 * scheduled action that ends itself when the feeder is done.
 */
#include "app/views/public/ServiceProtocolAlertLayer.h"

#include "app/uikit/NodeEx.h"
#include "app/uikit/dialog/AlertRootLayer.h"
#include "app/views/public/SubAlertFrameNode.h"
#include "base/Runtime.h"
#include "engine/action/Action.h"
#include "engine/text/Label.h"
#include "engine/widget/ScrollView.h"

namespace lumora {
namespace {

constexpr Size kFrameSize{802, 535};
constexpr Size kTextArea{802, 450};
constexpr float kSideMargin = 30;
constexpr float kBottomMargin = 16;
constexpr Color kTextColor{113, 56, 21};

}  // namespace

void ServiceProtocolAlertLayer::init() {
  setEnableOutside(true);
  addBlockLayer(kAlertBgColor);

  Node& content = setRootNode(createFramedPanel(
      contentSize(),
      {.size = kFrameSize, .title = "使用条款和隐私政策", .frameNodeDidClickedClose = [this] { hide(); }}));

  // The margin is taken off both sides: 802 less 60 leaves 742 for the lines.
  const float width = kTextArea.width - 2 * kSideMargin;
  scroll_ = content.add<ScrollView>(Size{width, kTextArea.height});
  scroll_->setName("scrollText");
  scroll_->setBounceEnabled(true);
  scroll_->setPosition({kSideMargin, kBottomMargin});
  column_ = scroll_->container().add<TextColumn>();
  column_->setName("columnText");
  // Only the width counts at first; pushLine() adds the height of each line.
  column_->setContentSize({width, 0});

  // The text after the last line break is the last line: a file need not end with one.
  lines_.emplace(runtime().files.read(kFile).value_or(""), LineFeeder::Tail::kLastLine);
  const bool done = doLoadLabel();
  scroll_->jumpToStart();
  if (!done) {
    auto skipFirst = std::make_shared<bool>(true);
    // The action's handle exists only once schedule() has returned, so the callback reaches it
    // through this shared slot.
    auto loader = std::make_shared<Weak<Action>>();
    *loader = column_->schedule(
        [this, skipFirst, loader] {
          // The first call only clears the flag, as a batch has just been laid out above.
          if (std::exchange(*skipFirst, false)) return;
          if (doLoadLabel()) stopAction(*loader);
        },
        0);
  }
  show();
}

bool ServiceProtocolAlertLayer::doLoadLabel() {
  const float width = column_->contentSize().width;
  for (int i = 0; i < kLinesAtOnce; ++i) {
    const auto line = lines_->next();
    if (!line) break;
    column_->pushLine(create<Label>(*line, TextStyle{.size = 20,
                                                     .color = kTextColor,
                                                     .align = TextAlign::kLeft,
                                                     .valign = TextVAlign::kTop,
                                                     .dimensions = {width, 0}}));
  }
  // Once per batch is enough, because fitColumn() works from the column's total height.
  fitColumn(*scroll_, *column_);
  return lines_->done();
}

Weak<ServiceProtocolAlertLayer> showServiceProtocolAlertLayer() { return showAlert<ServiceProtocolAlertLayer>(); }

}  // namespace lumora
