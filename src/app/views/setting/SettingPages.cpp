/*
 * Fills the three pages of the settings screen, each on the panel picture that PageBase::init lays
 * down first. The switches page reads its stored values, lays out labelled switches, and sends
 * each change to a handler that stores it at once. The questions page stacks the table's texts
 * downwards in a scroll view, and the about page picks its buttons by platform and online
 * parameters and passes clicks to its target.
 */
#include "app/views/setting/SettingPages.h"

#include <fmt/format.h>

#include "app/configs/ButtonId.h"
#include "app/configs/OnlineParams.h"
#include "app/configs/TableReader.h"
#include "app/configs/Tables.h"
#include "app/configs/rows/SettingRows.h"
#include "app/models/Managers.h"
#include "app/models/login/LoginManager.h"
#include "app/uikit/Application.h"
#include "app/uikit/NodeEx.h"
#include "app/uikit/button/ButtonHelper.h"
#include "app/uikit/button/ZySwitchButton.h"
#include "app/uikit/controller/ControllerBase.h"
#include "app/uikit/richlabel/RichLabel.h"
#include "app/utils/AppMiddleManager.h"
#include "app/utils/AudioManager.h"
#include "app/utils/GameParams.h"
#include "app/utils/OnlineParamManager.h"
#include "app/utils/UserDefaultManager.h"
#include "common/LaunchState.h"
#include "engine/render/Sprite.h"
#include "engine/text/Label.h"
#include "engine/widget/ScrollView.h"

namespace lumora::setting {
namespace {

constexpr Color kTextColor = Color::rgb(0x713815);
constexpr float kTextSize = 24;
constexpr std::string_view kCopyrightSign = "\u00A9";

Label& addText(Node& parent, std::string text, Vec2 at, Vec2 anchor = kAnchorCenter) {
  auto* label = parent.add<Label>(std::move(text), TextStyle{.size = kTextSize, .color = kTextColor});
  label->setAnchorPoint(anchor);
  label->setPosition(at);
  return *label;
}

}  // namespace

void PageBase::init() {
  setContentSize(size_);
  auto* ground = add<Sprite>("#alert_panel.png", size_);
  ground->setName("imgBg");
  // A zero anchor puts the picture's lower left corner on the page's origin, so that it covers the
  // page exactly.
  ground->setAnchorPoint({});
}

// Switches

bool SettingLayer::showsRecommendRow() {
  // Both conditions must hold. A day count of 1 still hides the row, and 2 shows it.
  return gParamsManager->getBoolValueWithVersionCode(kConfigRecommendDiscardOpen) &&
         gMgr->getLoginManager().getDaysOfRegisterAfter() > 1;
}

void SettingLayer::init() {
  PageBase::init();
  // Read before the rows are built, because addRow takes these fields as the switches' first
  // positions.
  bgMusicState_ = getValue(kBgMusicState);
  soundState_ = getValue(kSoundState);
  chatState_ = getValue(kChatState);
  clickDiscard_ = getValue(kClickDiscard);

  const float height = pageSize().height;
  // Rows are spread evenly about the middle. At a height of 476, three rows lie at about 371, 238
  // and 105, and two at about 300 and 176.
  const bool threeRows = showsRecommendRow();
  const float first = threeRows ? height * 0.78f : height * 0.63f;
  const float second = threeRows ? height / 2 : height * 0.37f;
  addRow(first, "背景音乐", bgMusicState_, &SettingLayer::onBackgroundMusicState, "游戏音效", soundState_,
         &SettingLayer::onSoundState);
  addRow(second, "牌局聊天", chatState_, &SettingLayer::onChatState, "单击出牌", clickDiscard_,
         &SettingLayer::onDiscardModelState);
  // The third row has one switch, in the left column. It counts as on when nothing is stored, and
  // its state is kept in no field.
  if (threeRows) {
    addSwitch({pageSize().width / 4, height * 0.22f}, "推荐出牌", getValue(kRecommendDiscardState, true),
              &SettingLayer::onRecommendDiscardState, "switchRecommend");
  }
}

void SettingLayer::addRow(float y, std::string_view leftText, bool leftOn, void (SettingLayer::*left)(bool),
                          std::string_view rightText, bool rightOn, void (SettingLayer::*right)(bool)) {
  // The column lines are at one and three quarters of the width: 172.5 and 517.5 on a page 690
  // wide.
  const float quarter = pageSize().width / 4;
  addSwitch({quarter, y}, leftText, leftOn, left, fmt::format("switch{}", leftText));
  addSwitch({3 * quarter, y}, rightText, rightOn, right, fmt::format("switch{}", rightText));
}

void SettingLayer::addSwitch(Vec2 at, std::string_view text, bool on, void (SettingLayer::*changed)(bool),
                             std::string name) {
  constexpr float kGap = 16;
  auto button = ButtonHelper::createSwitchButton();
  const float width = button->contentSize().width;
  // The label and its switch are centred together on the column's line: the switch alone to the right of the line
  // would run over the page's right edge.
  Label& label = addText(*this, std::string(text), at, {0, 0.5f});
  // The label is made first because its width decides where the pair begins. For a label 96 wide
  // and a switch 80 wide at x = 172.5, the pair takes 192 and starts at 76.5; the switch's centre
  // is at 228.5 and its right edge at 268.5.
  const float left = at.x - (label.contentSize().width + kGap + width) / 2;
  label.setPositionX(left);
  button->setName(std::move(name));
  button->setOn(on);
  button->setPosition({left + label.contentSize().width + kGap + width / 2, at.y});
  // Attached after setOn, so that the first position cannot run the handler and write to the
  // store. The button is a child of this page, which is why the bare this will do.
  button->setChangeValueListener([this, changed](bool value) { (this->*changed)(value); });
  addChild(std::move(button));
}

void SettingLayer::onBackgroundMusicState(bool on) {
  setValue(kBgMusicState, on);
  if (on) {
    gAudioMgr->resumeBackgroundMusic();
  } else {
    // Paused, not stopped, so that the branch above can resume it.
    gAudioMgr->pauseBackgroundMusic();
  }
  bgMusicState_ = on;
}

// Turning effects on is answered with a click, asked for after the new value is stored. Turning
// them off also cuts the effects still playing.
void SettingLayer::onSoundState(bool on) {
  setValue(kSoundState, on);
  if (on) {
    playEffect("click");
  } else {
    gAudioMgr->stopAllEffect();
  }
  soundState_ = on;
}

void SettingLayer::onChatState(bool on) {
  setValue(kChatState, on);
  chatState_ = on;
}

void SettingLayer::onDiscardModelState(bool on) {
  setValue(kClickDiscard, on);
  clickDiscard_ = on;
}

void SettingLayer::onRecommendDiscardState(bool on) {
  setValue(kRecommendDiscardState, on);
  // The flag reads as true until it is written, so the first change, on or off, clears it and
  // later ones leave it alone.
  if (getValue(kFirstSetRecommendDiscardState, true)) setValue(kFirstSetRecommendDiscardState, false);
}

// Questions

void ProblemsLayer::init() {
  PageBase::init();
  currentController().addPlist("texture/profile.plist");
  const Size view{pageSize().width - 30, 450};
  const auto rows = gTables->table<QaaRow>("QaaConfig").rows().size();
  // The height allows 120 for each row and 90 besides: 5 rows give 690, which scrolls in the
  // window of 450. With 2 rows it is 330; the inner size is then raised to 450 and the content
  // moved up by 120.
  const float height = 90 + 120 * static_cast<float>(rows);

  auto* scroll = add<ScrollView>(view);
  scroll->setName("scrollProblems");
  scroll->setBounceEnabled(true);
  scroll->setPosition({15, (pageSize().height - view.height) / 2});
  scroll->setInnerSize({view.width, std::max(height, view.height)});
  auto content = getContentNode(view.width, height);
  // A content shorter than the window starts at its top.
  content->setPositionY(std::max(0.f, view.height - height));
  scroll->container().addChild(std::move(content));
  scroll->jumpToStart();
}

std::unique_ptr<Node> ProblemsLayer::getContentNode(float width, float height) {
  constexpr float kIndent = 10;
  constexpr float kGap = 25;
  constexpr float kAnswerWidth = 620;
  constexpr float kQaSize = 20;
  auto content = create<Node>();
  content->setName("nodeProblems");
  content->setContentSize({width, height});
  // The y axis points up, so the texts start at the full height and work down, each hung from its
  // top edge. From 210, a question 24 high puts its answer at 210 - 24 - 25 = 161.
  float top = height;
  for (const QaaRow& row : gTables->table<QaaRow>("QaaConfig").rows()) {
    // After the loop this holds the number of the last row that has one.
    if (row.no) no_ = row.no;
    auto* question = content->add<Label>(row.question, TextStyle{.size = kQaSize, .color = kTextColor});
    question->setAnchorPoint({0, 1});
    question->setPosition({kIndent, top});
    top -= question->contentSize().height + kGap;
    auto* answer = content->add<Label>(
        row.answer, TextStyle{.size = kQaSize, .color = kTextColor, .dimensions = {kAnswerWidth, 0}});
    answer->setAnchorPoint({0, 1});
    answer->setPosition({kIndent, top});
    top -= answer->contentSize().height + kGap;
  }
  return content;
}

// About

std::string AboutLayer::copyRightRichText(std::string_view notice) {
  // Text between signs is wrapped piece by piece, with a picture for each sign. For "A©B" the
  // first pass wraps "A" and adds the picture, and the second finds no sign, wraps "B" and stops.
  // A notice without a sign, even an empty one, gives a single wrapped piece.
  std::string rich;
  size_t start = 0;
  while (true) {
    const size_t sign = notice.find(kCopyrightSign, start);
    rich += fmt::format("<div1>{}</div1>", notice.substr(start, sign - start));
    if (sign == std::string_view::npos) break;
    rich += "<img src=\"#public_icon_banquan.png\"/>";
    // The sign takes two bytes in UTF-8, so its size is added, not 1. After a sign at the very
    // end, start equals the length, which substr accepts.
    start = sign + kCopyrightSign.size();
  }
  return rich;
}

void AboutLayer::init() {
  PageBase::init();
  auto* content = add<Node>();
  content->setName("nodeAbout");
  content->setPosition(pageSize().center());

  constexpr float kButtonX = 190;
  constexpr float kButtonApart = 130;
  constexpr float kLogoScale = 0.45f;
  float buttonY = 110;
  bool hasButton = false;
  // Each call takes the next free place from the top: the first button is at 110, the second at
  // 110 - 130 = -20. The agreement moves up to 110 when there is no update button.
  const auto addButton = [&](const char* title, std::string name, void (AboutLayer::*clicked)()) {
    auto button = ButtonHelper::createButtonWithType(ButtonId::kNewGreenButton, title);
    button->setName(std::move(name));
    button->setPosition({kButtonX, buttonY});
    button->onButtonClicked([this, clicked] { (this->*clicked)(); });
    content->addChild(std::move(button));
    buttonY -= kButtonApart;
    hasButton = true;
  };
  if (!gAppMiddleMgr->app_isAppStore()) addButton("检查更新", "btnCheckUpdate", &AboutLayer::onCheckVersionClicked);
  if (!getParamValue("showkEula").empty()) {
    addButton("服务协议", "btnServiceProtocol", &AboutLayer::onServiceProtocolClicked);
  }

  // Must follow the addButton calls, which set hasButton. Without a button the logo and version
  // move to the middle; the company and the rights notice are centred either way.
  const float x = hasButton ? -100 : 0;
  auto* logo = content->add<Sprite>("image/logo/logo_1.png");
  logo->setName("imgLogo");
  logo->setScale(kLogoScale);
  logo->setPosition({x, 95});
  addText(*content, fmt::format("版本号: {}    资源号: {}", gAppMiddleMgr->device_getVersion(), gLaunch->kResVersion),
          {x, -15})
      .setName("labVersion");
  addText(*content, getParamValue("companyName"), {0, -110}).setName("labCompany");

  auto* rights = content->add<RichLabel>(RichLabel::Params{.fontSize = kTextSize, .fontColor = kTextColor});
  rights->setName("labCopyRight");
  rights->setString(copyRightRichText(getParamValue("copyRight")));
  rights->setAnchorPoint(kAnchorCenter);
  rights->setPosition({0, -155});
}

void AboutLayer::onCheckVersionClicked() {
  // The page does no update work itself; without a target the click does nothing.
  if (getTarget()) getTarget()->onAboutCheckUpdateClicked();
}

void AboutLayer::onServiceProtocolClicked() {
  if (getTarget()) getTarget()->onAboutServiceProtocolClicked();
}

}  // namespace lumora::setting
