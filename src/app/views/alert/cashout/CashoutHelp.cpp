/*
 * Opens two help pages: one builds its rules as rich text in a scroll area, the other shows only
 * what its layout holds.
 */
#include "app/views/alert/cashout/CashoutHelp.h"

#include "app/uikit/NodeEx.h"
#include "app/uikit/TextViews.h"
#include "app/uikit/dialog/AlertRootLayer.h"
#include "app/uikit/richlabel/RichLabel.h"

namespace lumora {
namespace {

// The div tags colour and enlarge single phrases (26 against the label's 24), so the text must go
// to a RichLabel.
constexpr std::string_view kRules =
    "1、突破新等级\n"
    "玩家每次获得新宠物时，即<div fontcolor=#ff0000 fontsize=26>突破新等级</div>的时候都能获得一定数量的红包，"
    "等级越高，获得红包的数量也会更多，只要你敢升级，我们就敢赠送红包，赶紧去升级吧！\n"
    "2、宠物合成\n"
    "玩家每次合成宠物都能<div fontcolor=#ff0000 fontsize=26>随机获得一定数量的红钻</div>，"
    "红钻的<div fontcolor=#ff0000 fontsize=26>最大数量</div>跟合成宠物等级相等，"
    "不断的合成宠物，并且不断的升级，才是获取红钻最大化的高效方法！"
    "（<div fontcolor=#ff0000 fontsize=26>合成的宠物等级跟自己的最高等级差不能超过10级哦</div>）";

}  // namespace

void HongzuanRuleAlertLayer::init() {
  setLayout("ccs/app/alert/layer_hongzuan_rule_alert");
  setCloseButton();
  Node& panel = view(*this, "pnlScroll");
  // The width is the panel's, so that lines wrap and the text only has to scroll up and down.
  auto text = create<RichLabel>(RichLabel::Params{
      .fontSize = 24, .fontColor = {139, 91, 17}, .maxWidth = panel.contentSize().width, .lineSpace = 4});
  text->setName("labRules");
  text->setString(kRules);
  panel.addChild(createScrollText(panel.contentSize(), std::move(text)));
}

void WXCashoutHelpAlertLayer::init() {
  setLayout("ccs/app/alert/layer_wx_cashout_help_alert");
  setCloseButton();
}

void showHongzuanRuleAlert() { pushAlert<HongzuanRuleAlertLayer>(); }
void showWxCashoutHelpAlert() { pushAlert<WXCashoutHelpAlertLayer>(); }

}  // namespace lumora
