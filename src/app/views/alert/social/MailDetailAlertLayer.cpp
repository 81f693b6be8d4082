/*
 * Shows one mail from the copy taken when it was opened, and lets its attachments be claimed.
 * init() builds the frame, the text and the row of items once from `mail_`; after that only the
 * claim state changes. reloadCollectState() works that state out anew from the mailbox, right
 * after a claim is requested and whenever a claim's answer or a new list of mails is announced.
 */
#include "app/views/alert/social/MailDetailAlertLayer.h"

#include "app/models/Managers.h"
#include "app/models/pet/PetManager.h"
#include "app/models/pet/social/Mailbox.h"
#include "app/uikit/NodeEx.h"
#include "app/uikit/TextViews.h"
#include "app/uikit/dialog/AlertRootLayer.h"
#include "app/uikit/richlabel/RichLabel.h"
#include "app/utils/AppMiddleManager.h"
#include "app/utils/MsgManager.h"
#include "app/utils/ResourceNames.h"
#include "app/views/public/GotItemNode.h"
#include "app/views/public/GridViewLayer.h"
#include "engine/render/Sprite.h"
#include "engine/widget/Button.h"

namespace lumora {
namespace {

constexpr float kHeightWithAttachments = 750;
constexpr float kPlainHeight = 644;
constexpr float kItemWidth = 100;
constexpr float kItemGap = 35;

Mailbox& mailbox() { return gMgr->getPetManager().mailbox(); }

std::unique_ptr<Node> createItemCell(const Item& item) {
  auto cell = getCcsViewByName("ccs/app/alert/node_mail_item");
  view<Sprite>(*cell, "imgIcon").setImage("#" + getItemIcon(item.id));
  view<Label>(*cell, "labCount").setText(itemCountText(item));
  return cell;
}

}  // namespace

void MailDetailAlertLayer::init() {
  setLayout("ccs/app/alert/layer_mail_detail");
  setCloseButton();
  setCloseButton("btnClose2");
  setClickHandler(*this, "btnGet", [this] { getAwardOnClicked(); });
  setClickHandler(*this, "btnFeedback", [this] { feedbackOnClicked(); });
  initFrame(mail_);
  initContent(mail_);
  initAttachments(mail_);
  reloadCollectState();
}

void MailDetailAlertLayer::onEnterTransitionFinish() {
  // The answer may be for another mail, so the model is asked about this one. A pull may show it taken by a claim
  // whose reply was lost.
  const auto reload = [this] { reloadCollectState(); };
  regMsg(this, reload, EVENT_RESPONSE_RC_MAIL_ATTACHMENT);
  regMsg(this, reload, EVENT_RESPONSE_PULL_MAILS);
}

void MailDetailAlertLayer::initFrame(const MailData& mail) {
  const bool hasAttachments = !mail.attachment.empty();
  Node& panel = view(*this, "pnlMain");
  const float width = panel.contentSize().width;
  // Without attachments the panel is 106 units lower (750 - 644), as pnlMid is hidden, and
  // btnClose2 stands in for btnClose and btnGet.
  panel.setContentSize({width, hasAttachments ? kHeightWithAttachments : kPlainHeight});
  for (const char* name : {"btnClose", "btnGet", "pnlMid"}) view(*this, name).setVisible(hasAttachments);
  view(*this, "btnClose2").setVisible(!hasAttachments);

  if (mail.t != MailKind::kNotice) return;
  view<Sprite>(*this, "imgTitle").setImage("#alert_title_xtgg.png");
  view(*this, "btnFeedback").setVisible(false);
  // With the feedback button hidden, the middle is free. Just one of these two is visible,
  // depending on the attachments; in a panel 600 wide it goes to 300.
  for (const char* name : {"btnClose2", "btnGet"}) view(*this, name).setPositionX(width / 2);
}

void MailDetailAlertLayer::initContent(const MailData& mail) {
  Node& panel = view(*this, "pnlScrollTxt");
  // Lines break at the panel's own width, so a long text grows in height and is scrolled.
  auto text = create<RichLabel>(RichLabel::Params{.fontSize = 25,
                                                  .fontColor = Color::rgb(0x8B6220),
                                                  .maxWidth = panel.contentSize().width,
                                                  .lineSpace = 5,
                                                  .maxNodes = RichElementBuilder::kMaxScrolledNodes});
  text->setName("labContent");
  text->setString(mail.content);
  panel.addChild(createScrollText(panel.contentSize(), std::move(text)));
}

void MailDetailAlertLayer::initAttachments(const MailData& mail) {
  Node& panel = view(*this, "pnlAward");
  const GridViewLayer::Layout row{.row = 1,
                                  .cellSize = {kItemWidth, panel.contentSize().height},
                                  .cellPaddingSize = {kItemGap, 0},
                                  .viewPadding = {.left = 2, .right = 2},
                                  .isFillLeftRight = true};
  // The grid counts by mail.attachment.size() but its cells read from a copy of mail.items(), so
  // the two have to be of equal length.
  auto* grid = panel.add<GridViewLayer>(panel.contentSize(), row,
                                        [items = mail.items()](size_t index) { return createItemCell(items[index]); });
  grid->setCellNumber(mail.attachment.size());
  grid->reloadView();
}

void MailDetailAlertLayer::reloadCollectState() {
  // A pull may have replaced the record meanwhile, or dropped it.
  const MailData* listed = mailbox().findMail(mail_);
  // If the mailbox no longer lists the mail, the status from its opening decides.
  const bool collected = (listed ? listed->status : mail_.status) == MailStatus::kTaken;
  view(*this, "imgState").setVisible(collected);
  // A claim under way turns the button off without showing the stamp. Once it is over and the mail
  // is still not taken, the next reload turns the button on again.
  view<Button>(*this, "btnGet").setEnabled(!collected && !mailbox().isCollecting(mail_.id));
}

void MailDetailAlertLayer::getAwardOnClicked() {
  mailbox().requestRCMailAttachment(mail_);
  // Turns the button off at once if the mailbox has begun the claim, without waiting for the
  // answer.
  reloadCollectState();
}

void MailDetailAlertLayer::feedbackOnClicked() {
  close();
  // Nothing after close() touches the dialog's members.
  gAppMiddleMgr->device_callService(0, "");
}

Weak<MailDetailAlertLayer> showMailDetail(const MailData& mail) { return pushAlert<MailDetailAlertLayer>(mail); }

}  // namespace lumora
