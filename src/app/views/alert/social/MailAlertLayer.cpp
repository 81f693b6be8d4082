/*
 * Lists the mailbox as one column of rows, plunder reports and ordinary mails together, and acts
 * on the one that is tapped. Each reload takes the model's list into `mails_`, and the grid then
 * asks gridCellAtIndex() for rows made from it. A tap marks the mail as read through the mailbox,
 * then leads to the plunder scene or to the detail dialog. Closing the dialog and leaving the
 * scene both mark the plunder reports as read.
 */
#include "app/views/alert/social/MailAlertLayer.h"

#include "app/models/Managers.h"
#include "app/models/advertisement/AdManager.h"
#include "app/models/pet/FarmSync.h"
#include "app/models/pet/PetManager.h"
#include "app/models/pet/battle/Plunder.h"
#include "app/models/pet/social/Mailbox.h"
#include "app/models/st/STManager.h"
#include "app/uikit/NodeEx.h"
#include "app/uikit/button/ButtonHelper.h"
#include "app/uikit/dialog/AlertRootLayer.h"
#include "app/uikit/root/ToastRootLayer.h"
#include "app/utils/MsgManager.h"
#include "app/utils/NumberText.h"
#include "app/utils/ResourceNames.h"
#include "app/utils/ZyTime.h"
#include "app/views/alert/social/MailDetailAlertLayer.h"
#include "app/views/alert/social/SocialTexts.h"
#include "app/views/public/GotItemNode.h"
#include "app/views/public/GridViewLayer.h"
#include "app/views/public/PlunderSceneParams.h"
#include "engine/render/Sprite.h"
#include "engine/text/Label.h"

namespace lumora {
namespace {

constexpr float kRowHeight = 141;
constexpr float kRowGap = 8;
constexpr float kPressedScale = 0.99f;
constexpr Color kServiceBlue = Color::rgb(0x0068DA);
constexpr Color kNoticeRed = Color::rgb(0xFE0000);

Mailbox& mailbox() { return gMgr->getPetManager().mailbox(); }

Plunder& plunder() { return gMgr->getPetManager().plunder(); }

/// A stamp takes the place of the row's button once that has done its work.
void showAction(const Node& row, std::string_view button, bool done, std::string_view stamp) {
  view(row, button).setVisible(!done);
  auto& state = view<Sprite>(row, "imgState");
  state.setImage(stamp);
  state.setVisible(done);
}

void showReport(const Node& row, const MailData& report) {
  view<Sprite>(row, "imgIcon").setImage("#public_icon_user_boy.png");
  view<Label>(row, "labTitle").setText(withoutLineBreaks(report.name));
  const std::string passed = getPassTime(report.tp, ZyTime::GetCurrentTime());
  // An empty text from getPassTime() leaves the label blank, not with a lone 前.
  view<Label>(row, "labTime").setText(passed.empty() ? "" : passed + "前");
  view<Label>(row, "labDetail").setText("偷走了您" + getNumberStr(report.gold) + "金币");
  view<Label>(row, "labLevel").setText("等级:" + std::to_string(report.level));
  view(row, "imgLevelBg").setVisible(true);
  // The stamp goes by the report's own id, not by the other player's pid; takeRevenge() makes the
  // same test.
  showAction(row, "btnRevenge", plunder().isTodayPlunded(report.id), "#public_icon_yfc.png");
}

std::string iconOf(const MailData& mail) {
  // The first attachment stands for the whole mail, and showMail() prints the count of that same
  // item: a mail with three kinds of items shows one icon and one count.
  if (!mail.attachment.empty()) return "#" + getItemIcon(mail.attachment.front().id);
  return mail.status == MailStatus::kUnread ? "#public_icon_email_close.png" : "#public_icon_email_open.png";
}

void showMail(const Node& row, const MailData& mail) {
  view<Sprite>(row, "imgIcon").setImage(iconOf(mail));
  if (!mail.attachment.empty()) view<Label>(row, "labCount").setText(itemCountText(mail.attachment.front()));
  auto& title = view<Label>(row, "labTitle");
  title.setText(mailTitle(mail.title));
  title.setTextColor(mail.t == MailKind::kNotice ? kNoticeRed : kServiceBlue);
  view<Label>(row, "labTime").setText(ZyTime::GetTimeString("%Y-%m-%d %H:%M", mail.tp));
  view<Label>(row, "labDetail").setText(mailPreview(mail.content));
  // A mail that was read but not taken keeps its button.
  showAction(row, "btnOpen", mail.status == MailStatus::kTaken, "#public_icon_ylq.png");
}

void takeRevenge(const MailData& report) {
  // Tested before the count, so a report already avenged is named as such even when no plunders
  // are left.
  if (plunder().isTodayPlunded(report.id)) return showToast(ToastId::kMailIdPlunded);
  if (plunder().getPlunderCount() <= 0) return showToast(ToastId::kPlunderCountOver);
  app->enterScene(PlunderSceneParams{.pid = report.pid, .mailId = report.id});
}

}  // namespace

void MailAlertLayer::init() {
  setLayout("ccs/app/alert/layer_mail_alert");
  setCloseButton();
  Node& panel = view(*this, "pnlScroll");
  const GridViewLayer::Layout rows{
      .column = 1, .cellSize = {panel.contentSize().width, kRowHeight}, .cellPaddingSize = {0, kRowGap}};
  grid_ = panel.add<GridViewLayer>(panel.contentSize(), rows, [this](size_t index) { return gridCellAtIndex(index); });
  reloadView();
}

void MailAlertLayer::onEnterTransitionFinish() {
  const auto reload = [this] { reloadView(); };
  regMsg(this, reload, EVENT_RESPONSE_PULL_DATA);
  regMsg(this, reload, EVENT_RESPONSE_PULL_MAILS);
  regMsg(this, reload, EVENT_RESPONSE_RC_MAIL_ATTACHMENT);
}

void MailAlertLayer::onExitTransitionStart() {
  AlertLayerBase::onExitTransitionStart();
  // A change of scene takes the mailbox away without closing it.
  mailbox().setPlunderMailsReaded();
}

void MailAlertLayer::close() {
  // Marked before the message goes out, so that a red point counted anew no longer finds these
  // reports unread.
  mailbox().setPlunderMailsReaded();
  sendMsg(EVENT_REFRESH_REDPOINT);
  hide();
}

void MailAlertLayer::reloadView() {
  // No list at all means the mails are still being fetched, an empty list that there are none.
  // Both leave `mails_` empty and show nodeEmpty; the text tells them apart.
  auto mails = mailbox().getMailDatas();
  mails_ = mails ? std::move(*mails) : std::vector<MailData>{};
  view(*this, "nodeEmpty").setVisible(mails_.empty());
  // The list has been moved out of `mails`, which still tells whether there was one.
  view<Label>(*this, "labEmpty").setText(mails ? "收件箱空空如也~" : "邮件获取中，请稍候……");
  grid_->setCellNumber(mails_.size());
  grid_->reloadView();
}

std::unique_ptr<Node> MailAlertLayer::gridCellAtIndex(size_t index) {
  const MailData& mail = mails_.at(index);
  auto row = getCcsViewByName("ccs/app/alert/node_mail_cell");
  view(*row, "pnlMark").setVisible(mail.status != MailStatus::kUnread);
  if (mail.t == MailKind::kPlunderReport) {
    showReport(*row, mail);
  } else {
    showMail(*row, mail);
  }
  // The row now belongs to the button, so whatever fills it has to come before this line.
  auto button = ButtonHelper::createScaleButton(std::move(row), kPressedScale, std::nullopt, false);
  button->setName("mail" + std::to_string(index + 1));
  // A copy: the list is made anew by the reload that follows the click.
  button->onButtonClicked([this, mail] { cellOnClicked(mail); });
  return button;
}

void MailAlertLayer::cellOnClicked(const MailData& mail) {
  gZySTMgr->stLEMailClicked(mail.t, mail.status, mail.items());
  mailbox().setMailsReaded(mail);
  if (mail.t == MailKind::kPlunderReport) return takeRevenge(mail);
  showMailDetail(mail);
  // Comes last, because `mail` lives in the click handler of a row that the reload replaces.
  reloadView();
}

Weak<MailAlertLayer> showMailAlert() { return pushAlert<MailAlertLayer>(); }

}  // namespace lumora
