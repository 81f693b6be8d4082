/*
 * Supplies the advertising panels with test placements and requests whose ids come from the
 * "testBridge" settings. Three panels turn an id table into JSON records and hand the whole list
 * to initWithPlacements. The fourth lays out its own buttons and sends an AdRequest straight to
 * the native bridge. An id that the settings lack becomes an empty string, and its row or request
 * is still made.
 */
#include "app/views/test/middle/TestAdNetworks.h"

#include <fmt/format.h>

#include "app/uikit/button/ButtonHelper.h"
#include "app/utils/AppMiddleManager.h"
#include "base/Runtime.h"

namespace lumora {
namespace {

const Json& setting(std::string_view name) { return runtime().settings["testBridge"][name]; }

// A value that is not text also reads as empty.
std::string settingText(std::string_view name) { return setting(name).string().value_or(""); }

/// The i-th placement id of a network's test table, empty where the settings hold none.
std::string placementId(std::string_view table, size_t index) {
  // Both the kind and the length are checked before the element is read, so a short table gives
  // empty ids for its tail.
  const Json& ids = setting(table);
  return ids.isArray() && index < ids.elements().size() ? ids.at(index).string().value_or("") : "";
}

Json placement(std::string id, std::string name, AdType type, std::optional<Size> size = {},
               std::optional<bool> needClose = {}) {
  // The size and needClose are written only when given. A record without needClose is therefore
  // distinct from one that says false.
  Json::Object record{{"id", std::move(id)}, {"name", std::move(name)}, {"type", static_cast<int>(type)}};
  if (size) {
    record.emplace("defaultWidth", size->width);
    record.emplace("defaultHeight", size->height);
  }
  if (needClose) record.emplace("needClose", *needClose);
  return Json(std::move(record));
}

}  // namespace

std::vector<Json> TestGdtAdLayer::table() {
  // The three arrays are parallel and must stay equally long. Index 4, for example, is "双图双文", 539
  // high and with needClose true.
  constexpr const char* kTemplates[] = {"上图下文", "上文下图", "左图右文",      "左文右图",      "双图双文",
                                        "纯图片",   "三小图",   "浮层-上文下图", "浮层-上图下文", "浮层-纯图"};
  constexpr float kHeights[] = {452, 452, 135, 135, 539, 337, 307, 394, 401, 357};
  constexpr bool kCloses[] = {false, false, false, false, true, true, false, false, false, true};
  constexpr float kTemplateWidth = 600;
  std::vector<Json> rows;
  // The index also picks the id, so templates use places 0 to 9 of gdtIds and the rows below
  // continue from 10. Another template would need those fixed numbers moved up.
  for (size_t i = 0; i < std::size(kTemplates); ++i) {
    rows.push_back(placement(placementId("gdtIds", i), std::string("广点通-测试模板-") + kTemplates[i],
                             AdType::kNativeExpress, Size{kTemplateWidth, kHeights[i]}, kCloses[i]));
  }
  rows.push_back(placement(placementId("gdtIds", 10), "广点通-测试插屏", AdType::kInterstitial));
  rows.push_back(placement(placementId("gdtIds", 11), "广点通-测试横幅", AdType::kBanner));
  // With no tag in the settings, the four names below begin with the hyphen.
  const std::string partner = settingText("gdtPartnerTag");
  const Size strip{kTemplateWidth, 135};
  rows.push_back(
      placement(placementId("gdtIds", 12), partner + "-测试模板-左图右文", AdType::kNativeExpress, strip, false));
  rows.push_back(
      placement(placementId("gdtIds", 13), partner + "-测试模板-左图右文2", AdType::kNativeExpress, strip, false));
  rows.push_back(placement(placementId("gdtIds", 14), partner + "-测试插屏", AdType::kInterstitial));
  rows.push_back(placement(placementId("gdtIds", 15), partner + "-测试插屏2", AdType::kInterstitial));
  return rows;
}

void TestGdtAdLayer::init() { initWithPlacements(table()); }

std::vector<Json> TestPemoAdLayer::table() {
  constexpr Size kNativeSize{540, 90};
  std::vector<Json> rows;
  // Ids 0 to 3 are shown as numbers 1 to 4; the interstitial and the video take the next two ids.
  for (size_t i = 0; i < 4; ++i) {
    rows.push_back(
        placement(placementId("pemoIds", i), fmt::format("pemo原生-{}号", i + 1), AdType::kNative, kNativeSize));
  }
  rows.push_back(placement(placementId("pemoIds", 4), "pemo插屏-1号", AdType::kInterstitial));
  rows.push_back(placement(placementId("pemoIds", 5), "pemo视频广告-1号", AdType::kVideo));
  return rows;
}

void TestPemoAdLayer::init() { initWithPlacements(table()); }

std::vector<Json> TestLombAdLayer::table() {
  return {placement(placementId("lombIds", 0), "lomb原生-1号（）", AdType::kNative),
          placement(placementId("lombIds", 1), "lomb原生-2号", AdType::kNative),
          placement(placementId("lombIds", 2), "lomb横幅-1号", AdType::kBanner),
          placement(placementId("lombIds", 3), "lomb插屏-1号", AdType::kInterstitial),
          // The network's splash is driven as a native template.
          placement(placementId("lombIds", 4), "lomb开屏-1号", AdType::kNativeExpress)};
}

void TestLombAdLayer::init() { initWithPlacements(table()); }

namespace {

// In button order, which requestAd's cases follow. A name beyond kButtonCount would not compile,
// but a larger count with no new name would leave a null pointer in the array.
constexpr const char* kNormalNames[TestNormalAdLayer::kButtonCount] = {"加载显示", "加载广告", "显示广告", "开屏广告"};
constexpr float kNormalButtonWidth = 170;
constexpr int kNormalColumns = 4;
constexpr int kNormalSdk = 2;
constexpr int kNormalTask = 2;

}  // namespace

AdRequest TestNormalAdLayer::request(int index) {
  // The last button asks for the splash id and sets no next id. The other buttons use the video id
  // both as the current and as the next advertisement.
  if (index == kButtonCount) {
    return {.adType = AdType::kVideo,
            .positionId = 1,
            .taskId = kNormalTask,
            .sdkId = kNormalSdk,
            .adId = settingText("splashAdId")};
  }
  const std::string video = settingText("videoAdId");
  return {.adType = AdType::kVideo,
          .positionId = 1,
          .taskId = kNormalTask,
          .sdkId = kNormalSdk,
          .adId = video,
          .nxtAdId = video};
}

void TestNormalAdLayer::requestAd(int index) {
  // Indices start at 1, as the buttons pass them. An index outside 1 to 4 still builds a request,
  // but nothing is sent.
  const AdRequest ad = request(index);
  switch (index) {
    case 1:
      return gAppMiddleMgr->ad_loadAndShowVideo(ad);
    case 2:
      return gAppMiddleMgr->ad_loadVideo(ad);
    case 3:
      return gAppMiddleMgr->ad_showVideo(ad);
    case 4:
      return gAppMiddleMgr->ad_loadAndShowSplash(ad);
    default:
      return;
  }
}

void TestNormalAdLayer::init() {
  TestMiddleAdLayer::init();
  addDarkerBackdrop();
  const Size screen = contentSize();
  for (int i = 1; i <= kButtonCount; ++i) {
    std::unique_ptr<ZyButton> made =
        ButtonHelper::createButtonWithType(kNewYellowButton, kNormalNames[i - 1], kNormalButtonWidth);
    if (!made) continue;
    ZyButton* button = addChild(std::move(made), 1);
    // The button number is brought down to start from 0: button 1 stands at an eighth of the
    // width, button 4 at seven eighths, both at height 100. A fifth would open a second row at
    // 200. The fractions below assume four columns, so they must change together with
    // kNormalColumns.
    const int column = (i - 1) % kNormalColumns;
    const int row = (i - 1) / kNormalColumns;
    button->setPosition(
        {screen.width / 8 + static_cast<float>(column) * screen.width / 4, 100 + static_cast<float>(row) * 100});
    button->setName(fmt::format("btnAd{}", i));
    button->onButtonClicked([this, i] { requestAd(i); });
  }
}

}  // namespace lumora
