/*
 * Opens the settings dialog in a running game and checks which page a tab shows, that switches
 * reach storage, and how the pages are laid out. Tests call begin() before openScreen(), then find
 * the pages by paths below SettingAlertLayer. The rights notice is checked as plain text without a
 * game, and the last test puts a rules page straight into the scene, without the dialog.
 */
#include "app/configs/rows/SettingRows.h"
#include "app/uikit/button/ZySwitchButton.h"
#include "app/utils/UserDefaultManager.h"
#include "app/views/alert/MenuTest.h"
#include "app/views/setting/RulesLayer.h"
#include "app/views/setting/SettingAlertLayer.h"
#include "base/Runtime.h"
#include "engine/render/Sprite.h"
#include "engine/text/Label.h"
#include "support/TempDirectory.h"

namespace lumora {
namespace {

using setting::SettingAlertLayer;

class SettingScreenTest : public MenuTest {
 protected:
  // Without a tab the dialog opens on the one shown last; naming a tab makes a test independent of
  // that memory. The reference must not be used once the dialog has closed.
  SettingAlertLayer& openScreen(std::optional<int64_t> tab = std::nullopt) {
    auto dialog = pushAlert<SettingAlertLayer>(SettingAlertLayer::kDefaultSize, tab);
    driver().wait(0.5);  // the menu builds a cell a frame
    return *dialog;
  }
  bool pageShown(std::string_view page) { return driver().shows("SettingAlertLayer/" + std::string(page)); }
};

TEST_F(SettingScreenTest, TabsSwitchPagesAndTheNextScreenOpensOnTheLastOne) {
  begin();
  SettingAlertLayer& first = openScreen();
  EXPECT_TRUE(pageShown("pageSetting"));
  press("cellTab3");
  EXPECT_TRUE(pageShown("pageProblems"));
  EXPECT_FALSE(pageShown("pageSetting"));

  // The rules have no page here: the page shown goes, and none takes its place.
  first.showView(setting::kRules);
  EXPECT_EQ(first.getShownPage(), nullptr);
  EXPECT_FALSE(pageShown("pageProblems"));

  press("cellTab4");
  EXPECT_TRUE(pageShown("pageAbout"));
  first.close();
  driver().wait(0.3);

  SettingAlertLayer& second = openScreen();
  EXPECT_EQ(second.getSelectedTabId(), setting::kAbout);
  EXPECT_TRUE(pageShown("pageAbout"));
  // The menu's marked cell is checked apart from the dialog's own id, so that the two can't drift
  // apart unnoticed.
  EXPECT_EQ(second.getTabMenuNode()->getSelectedCell()->getData()->getTId(), setting::kAbout);
}

TEST_F(SettingScreenTest, SwitchesAreStoredAtOnce) {
  begin();
  openScreen(setting::kSetting);
  auto& page = driver().node<setting::SettingLayer>("SettingAlertLayer/pageSetting");
  // Going from false to true and back shows that both values are stored, whatever was there
  // before.
  for (const bool on : {false, true, false}) {
    page.onChatState(on);
    EXPECT_EQ(getValue(kChatState), on);
  }

  // True is passed as the value for a key that is not set, so each false read below has to come
  // from storage and not from the fallback.
  EXPECT_TRUE(getValue(kFirstSetRecommendDiscardState, true));
  page.onRecommendDiscardState(false);
  EXPECT_FALSE(getValue(kRecommendDiscardState, true));
  EXPECT_FALSE(getValue(kFirstSetRecommendDiscardState, true));
}

TEST_F(SettingScreenTest, TheRecommendRowWaitsForTheSecondDay) {
  for (const auto& [daysAgo, shown] : {std::pair{0, false}, {1, true}}) {
    // Each pass starts its own game, with the registration moved back by daysAgo * 86400 seconds:
    // by nothing for 0, by one full day for 1.
    begin({.account = [daysAgo](devserver::Account& account) { account.registerTime -= daysAgo * 24 * 3600; }});
    openScreen(setting::kSetting);
    EXPECT_EQ(driver().shows("SettingAlertLayer/switchRecommend"), shown) << daysAgo;
  }
}

TEST_F(SettingScreenTest, SwitchesStayInsideThePageClearOfTheLabels) {
  // The recommend row is absent on day 0 and present on day 1, so both layouts are measured, with
  // four switches and with five.
  for (const int daysAgo : {0, 1}) {
    begin({.account = [daysAgo](devserver::Account& account) { account.registerTime -= daysAgo * 24 * 3600; }});
    openScreen(setting::kSetting);
    const auto& page = driver().node<setting::SettingLayer>("SettingAlertLayer/pageSetting");
    const Rect ground = driver().node("SettingAlertLayer/pageSetting/imgBg").worldBox();
    std::vector<Rect> switches, labels;
    for (const auto& child : page.children()) {
      // Just the page's direct children are looked at; a switch moved into a container would be
      // missing from the count asserted below.
      if (dynamic_cast<const ZySwitchButton*>(child.get())) switches.push_back(child->worldBox());
      if (dynamic_cast<const Label*>(child.get())) labels.push_back(child->worldBox());
    }
    ASSERT_EQ(switches.size(), daysAgo == 0 ? 4u : 5u);
    for (const Rect& box : switches) {
      // The origin and the opposite corner both lie in the background, and so the whole box does.
      EXPECT_TRUE(ground.contains(box.origin()) && ground.contains({box.right(), box.top()}))
          << daysAgo << ": a switch ends at " << box.right() << ", the page at " << ground.right();
      for (const Rect& label : labels) EXPECT_FALSE(box.intersects(label)) << daysAgo << ": over a label";
    }
  }
}

TEST_F(SettingScreenTest, TheAboutPageDrawsTheLogoThatAnUpdateBrings) {
  begin();
  // An update puts its files in front of the packaged ones; this one brings a logo of another size.
  const TempDirectory update;
  const std::string replacement = "image/icon_default/icon_default_cj.png";
  std::filesystem::create_directories(update / "image/logo");
  // Dereferencing find() requires that the packaged icon exists; it is borrowed here as the new
  // logo.
  std::filesystem::copy_file(*runtime().files.find(replacement), update / "image/logo/logo_1.png");
  runtime().files.addFront(update.path());
  openScreen(setting::kAbout);
  const Size drawn = driver().node("SettingAlertLayer/pageAbout/imgLogo").contentSize();
  // The drawn size is already copied. The path now leaves the search list, so that the sprites
  // below are measured from the packaged files and nothing later searches this test's directory.
  runtime().files.remove(update.path());
  EXPECT_EQ(drawn, create<Sprite>(replacement)->contentSize());
  // The packaged logo has to differ in size, or the equality above would not tell the two apart.
  EXPECT_NE(drawn, create<Sprite>("image/logo.png")->contentSize());
}

TEST_F(SettingScreenTest, TheRightsNoticeDrawsTheSignAsAPicture) {
  // The notice is cut at each sign, and an empty piece keeps its pair of tags. So "a©b©" gives a,
  // picture, b, picture and an empty piece.
  const std::pair<std::string_view, std::string_view> cases[] = {
      {"Lumora", "<div1>Lumora</div1>"},
      {"© 2026 Lumora", "<div1></div1><img src=\"#public_icon_banquan.png\"/><div1> 2026 Lumora</div1>"},
      {"a©b©",
       "<div1>a</div1><img src=\"#public_icon_banquan.png\"/><div1>b</div1>"
       "<img src=\"#public_icon_banquan.png\"/><div1></div1>"},
  };
  for (const auto& [notice, rich] : cases) EXPECT_EQ(setting::AboutLayer::copyRightRichText(notice), rich) << notice;
}

TEST_F(SettingScreenTest, RuleLinesTakeTheStyleOfTheirTag) {
  begin();
  struct Case {
    std::string_view line;
    std::string_view style;
    std::string_view shown;
  };
  // A known tag is cut out wherever it stands in the line and sets the style. An unknown one stays
  // in the text, and the line gets the style "text".
  const Case cases[] = {{"<title>合成规则", "title", "合成规则"},
                        {"前<note>后<note>", "note", "前后"},
                        {"<unknown>照旧", "text", "<unknown>照旧"},
                        {"普通一行", "text", "普通一行"}};
  for (const Case& test : cases) {
    const auto [format, shown] = setting::RulesLayer::getStringFormat(test.line);
    // This has to stop the test on null, as the next check reads through the pointer.
    ASSERT_NE(format, nullptr) << test.line;
    EXPECT_EQ(format->contents, test.style) << test.line;
    EXPECT_EQ(shown, test.shown) << test.line;
  }
}

TEST_F(SettingScreenTest, ARuleFileFillsInFiveLinesAFrame) {
  auto& game = begin();
  auto page = create<setting::RulesLayer>(Size{690, 476}, 1);
  // The scene takes ownership of the page; the reference is good for as long as the page stays
  // there.
  setting::RulesLayer& rules = *currentController().getSceneRootLayer().addChild(std::move(page));
  rules.showPanel();
  // The first file has eight lines, one of them empty.
  const auto& column = game.node<TextColumn>("scrollRule1/columnRule");
  // No frame is run after showPanel(), so the call itself has laid the first five of the eight
  // lines. The other three follow during the wait.
  EXPECT_EQ(column.labels().size(), 5u);
  game.wait(0.2);
  ASSERT_EQ(column.labels().size(), 8u);
  // y grows upwards, so the earlier label has the larger value, and the difference is the step
  // down across the empty line.
  EXPECT_NEAR(column.labels()[2]->position().y - column.labels()[3]->position().y, TextColumn::kEmptyLineHeight, 0.5);
  EXPECT_EQ(column.labels()[0]->text(), "合成规则");

  // A sub-tab without a row stays marked, and the text shown stays.
  rules.showView(99);
  EXPECT_TRUE(game.shows("scrollRule1"));
}

}  // namespace
}  // namespace lumora
