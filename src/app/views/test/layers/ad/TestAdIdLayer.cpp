/*
 * Draws the ad units that the ad group holds at the moment the panel is built, one row of five
 * texts for each, in a scroll view. The request goes out after the layout, and its answer does not
 * redraw the rows.
 */
#include "app/views/test/layers/ad/TestAdIdLayer.h"

#include <algorithm>

#include <fmt/format.h>

#include "app/models/Managers.h"
#include "app/models/advertisement/AdGroup.h"
#include "app/models/advertisement/AdManager.h"
#include "engine/widget/ScrollView.h"

namespace lumora {
namespace {

constexpr float kTitleSize = 30;
constexpr float kTextSize = 20;
constexpr float kTitleTop = 70;
constexpr float kListBottom = 400;
constexpr float kMargin = 20;

}  // namespace

void TestAdIdLayer::init() {
  TestLayerBase::init();
  initLayout();
  // Only the position panel hears the answer.
  gMgr->getAdManager().group().requestGetUDSInfo();
}

void TestAdIdLayer::initLayout() {
  const Size screen = contentSize();
  auto title = testui::newZyLabel("广告位信息", kTitleSize, kWhiteColor);
  title->setName("labAdTitle");
  testui::placeAt(addChild(std::move(title), 1), {0.5, 1}, {screen.width / 2, screen.height - kTitleTop});

  const std::optional<AdsInfo>& info = gMgr->getAdManager().group().getAdsInfo();
  // Without ads information the panel keeps just its title.
  if (!info) return;
  const std::vector<AdUnit>& units = info->adInfoList;
  // The content is at least as high as the view: up to nine units give 540, ten give 600 and so
  // scroll.
  const float contentHeight = std::max(kListHeight, kLineHeight * static_cast<float>(units.size()));
  auto scroll = create<ScrollView>(Size{screen.width, kListHeight});
  scroll->setPosition({0, kListBottom});
  scroll->setBounceEnabled(true);
  scroll->setInnerSize({screen.width, contentHeight});
  scroll->setName("scrollAdIds");
  Node& content = scroll->container();
  const float column = (screen.width - 2 * kMargin) / 5;
  for (size_t index = 0; index < units.size(); ++index) {
    const AdUnit& unit = units[index];
    // Rows count down from the top of the content: at a height of 540, index 0 is centred at 510
    // and index 8 at 30.
    const float y = contentHeight - kLineHeight * (static_cast<float>(index) + 0.5f);
    // The ad group keeps no preloaded ads, so no placement has data.
    const std::string texts[] = {
        fmt::format("adNo = {}", unit.adNo),
        fmt::format("广告类型 = {}", static_cast<int>(unit.adType)),
        "广告位 = " + (unit.adId.empty() ? std::string("0") : unit.adId),
        "没数据",
        std::string("是否预加载 = ") + (unit.isPreLoad.value_or(false) ? "预加载" : "不预加载"),
    };
    for (size_t part = 0; part < std::size(texts); ++part) {
      const bool last = part + 1 == std::size(texts);
      Label* label = content.addChild(testui::newZyLabel(texts[part], kTextSize, kWhiteColor));
      label->setName(fmt::format("labAdId{}_{}", index + 1, part + 1));
      // On a width of 1280 a column is 248: the first four texts start at 20, 268, 516 and 764,
      // while the last ends at 1260.
      testui::placeAt(label, {last ? 1.f : 0.f, 0.5f},
                      {last ? screen.width - kMargin : kMargin + column * static_cast<float>(part), y});
    }
  }
  addChild(std::move(scroll), 1);
}

}  // namespace lumora
