/*
 * Collects a message for the operators and offers two contacts for copying. Sending and closing
 * are passed to the current controller if it implements FeedbackAlertProtocal, and otherwise just
 * hide the dialog. The sending_ flag links the two ends of a message: the controller's return
 * value sets it, and the feedback response clears it. Clicks on Submit and on the copy buttons are
 * reported to the statistics before anything else happens.
 */
#include "app/views/alert/account/FeedbackAlertLayer.h"

#include "app/models/pet/social/Mailbox.h"
#include "app/models/st/STManager.h"
#include "app/uikit/Application.h"
#include "app/uikit/EditBoxHelper.h"
#include "app/uikit/NodeEx.h"
#include "app/uikit/ViewRegistry.h"
#include "app/uikit/controller/ControllerBase.h"
#include "app/uikit/controller/FeedbackAlertProtocal.h"
#include "app/uikit/dialog/AlertRootLayer.h"
#include "app/uikit/root/ToastRootLayer.h"
#include "app/utils/AppMiddleManager.h"
#include "app/utils/MsgManager.h"
#include "app/utils/OnlineParamManager.h"
#include "base/Runtime.h"
#include "engine/render/Sprite.h"
#include "engine/text/Label.h"
#include "engine/widget/EditBox.h"

namespace lumora {
namespace {

/// Given up with the contacts when the red-diamond features are off.
constexpr float kContactsHeight = 200;

// Pairs the settings key that holds a contact's text with the label reported when its copy button
// is clicked.
struct Contact {
  std::string_view setting;
  std::string_view statLabel;
};
// The order is tied to the layout: the first entry belongs to btnCopy1 and labNumber1, the second
// to btnCopy2 and labNumber2.
constexpr Contact kContacts[] = {{"serviceQQ", "复制客服QQ"}, {"serviceWeChat", "复制客服微信"}};

// Contacts count from 1, so contact 2 reads kContacts[1]; 0 or 3 would index outside the array.
std::string contactText(int contact) { return runtime().settings.text(kContacts[contact - 1].setting); }

// Null when the current controller does not implement the protocol. It is looked up at each use
// and not stored, so a click reaches the controller that is current at that moment.
FeedbackAlertProtocal* feedbackHandlers() { return dynamic_cast<FeedbackAlertProtocal*>(&currentController()); }

}  // namespace

void FeedbackAlertLayer::init() {
  setLayout("ccs/app/alert/layer_feedback");
  setCloseButton();
  setClickHandler(*this, "btnSubmit", [this] { sendOnClicked(); });
  for (const int contact : {1, 2}) {
    const std::string suffix = std::to_string(contact);
    setClickHandler(*this, "btnCopy" + suffix, [this, contact] { copyOnClicked(contact); });
    view<Label>(*this, "labNumber" + suffix).setText(contactText(contact));
  }
  initInput();

  if (!gParamsManager->isRdOpen()) {
    Node& main = view(*this, "pnlMain");
    // The panel gives up the height of the contacts and keeps its width. The contact labels and
    // buttons were set up above, while pnlBottom was still in the tree.
    main.setContentSize({main.contentSize().width, main.contentSize().height - kContactsHeight});
    view(main, "pnlBottom").removeFromParent();
  }
}

void FeedbackAlertLayer::initInput() {
  Node& panel = view(*this, "pnlInput");
  auto* background = panel.add<Sprite>("#alert_panel.png", panel.contentSize());
  background->setAnchorPoint({0, 0});
  constexpr uint8_t kHintAlpha = 89;
  editbox_ = EditBoxHelper::addField(panel, "editFeedback",
                                     {.textColor = Color::rgb(0x401800),
                                      .fontSize = 28,
                                      .placeHolder = "请输入您的宝贵意见",
                                      .placeHolderColor = Color{208, 179, 121, kHintAlpha},
                                      .placeHolderFontSize = 30,
                                      .maxLength = kMaxLength,
                                      .multiLine = true});
}

void FeedbackAlertLayer::onEnterTransitionFinish() {
  AlertLayerBase::onEnterTransitionFinish();
  // Any answer frees the Submit button, whatever its code, so a failed message can be sent again.
  regMsg(
      this, [this](const Answer<>&) { sending_ = false; }, EVENT_RESPONSE_FEEDBACK);
}

// The text is read from the settings again, and the toast follows the result that the device
// reports for the copy.
void FeedbackAlertLayer::copyOnClicked(int contact) {
  gZySTMgr->stLEFeedbackAlertClicked(kContacts[contact - 1].statLabel);
  showToast(gAppMiddleMgr->device_copyString(contactText(contact)) ? ToastId::kCopySuccess : ToastId::kCopyFail);
}

// The click is counted first, so presses made while a message is under way, or with an empty
// field, are in the statistics too.
void FeedbackAlertLayer::sendOnClicked() {
  gZySTMgr->stLEFeedbackAlertClicked("提交");
  if (sending_) return;
  // Sent as typed: only an empty text is refused.
  const std::string text = editbox_->text();
  if (text.empty()) {
    showToast(ToastId::kInputFeedback);
    return;
  }
  if (auto* handlers = feedbackHandlers()) {
    // The controller decides whether a message is now on its way. If it returns false, no answer
    // is awaited and Submit keeps working.
    sending_ = handlers->feedbackAlertDidClickedSend(*this, text);
    return;
  }
  hide();
}

void FeedbackAlertLayer::callServiceOnClicked() {
  if (auto* handlers = feedbackHandlers()) return handlers->feedbackAlertDidClickedCallService(*this);
  hide();
}

// With a feedback controller the dialog does not hide itself here; whether and when it goes is
// left to that handler.
void FeedbackAlertLayer::close() {
  if (auto* handlers = feedbackHandlers()) return handlers->feedbackAlertDidClickedClose(*this);
  hide();
}

Weak<FeedbackAlertLayer> showFeedbackAlert() { return showAlert<FeedbackAlertLayer>(); }

void registerFeedbackViews(ViewRegistry& views) { views.add<FeedbackAlertLayer>("FeedbackAlertLayer"); }

}  // namespace lumora
