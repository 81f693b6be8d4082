/*
 * Collects titled rows of text about the device, the configured advertising networks and their
 * messages, and shows them in a scrolling list. init takes the rows once and builds one list item
 * for each, so what is on screen and what getRows returns are the same snapshot.
 */
#include "app/views/test/layers/TestDataLayer.h"

#include <fmt/format.h>

#include "app/models/Managers.h"
#include "app/models/advertisement/AdManager.h"
#include "app/models/advertisement/AdNetworks.h"
#include "app/models/st/STManager.h"
#include "app/utils/AppMiddleManager.h"
#include "app/utils/NumberText.h"
#include "app/utils/TodayManager.h"
#include "app/utils/UserDefaultManager.h"
#include "app/utils/ZyTime.h"
#include "common/LaunchState.h"
#include "engine/widget/ListView.h"

namespace lumora {
namespace {

constexpr Size kListSize{700, 1200};
constexpr float kItemWidth = 500;
constexpr float kItemHeight = 50;
constexpr float kItemGap = 5;
constexpr float kTextSize = 28;

/// What is left of a cool-down; one that has ended shows 00:00.
std::string remaining(int64_t endTime) { return getRemainTime(endTime); }

}  // namespace

std::vector<TestDataLayer::Row> TestDataLayer::collectRows() {
  std::vector<Row> rows{
      {"------------------ 设备数据 ------------------", ""},
      {"渠道号", std::to_string(gAppMiddleMgr->device_getChannelId())},
      {"设备信息", gAppMiddleMgr->device_getDeviceInfo()},
      {"UDID", gAppMiddleMgr->device_getUDID()},
      {"IDFA", gAppMiddleMgr->device_getIDFA()},
      {"UUID", getValue(kUuid)},
      {"------------------ SDK配置 ------------------", ""},
  };
  const std::vector<SdkPlayRecord> today = getTodayValue(kSDKDatas);
  const AdNetworks& networks = gMgr->getAdManager().networks();
  for (const SdkConfig& config : gLaunch->LaunchSDKConfigs) {
    // Stays zeroed when the network has no record today, so it shows 0 plays and an ended
    // cool-down. Should two records share an id, the later one counts.
    SdkPlayRecord played{};
    for (const SdkPlayRecord& record : today) {
      if (record.id == config.id) played = record;
    }
    // Two cool-downs with different keys meet in one row: SRT belongs to the network, found by
    // sdkId, and TRT to today's record, found by the configuration's own id. A network that is not
    // found counts as having no cool-down.
    const SupportedSdk* supported = networks.getSurportSdkData(config.sdkId);
    // The brackets hold today's plays and the limit: 3 plays of 10 read (3/10), and without a
    // limit (3/nil).
    rows.push_back({fmt::format("Id= {}", config.id),
                    fmt::format("sdkId= {} SRT= {} TRT={} ({}/{})", config.sdkId,
                                remaining(supported ? supported->coolEndTime : 0), remaining(played.coolEndTime),
                                played.playend, config.limit ? std::to_string(*config.limit) : "nil")});
  }
  rows.push_back({"------------------ SDK消息 ------------------", ""});
  for (const SdkMessage& message : gZySTMgr->getSDKMsg()) rows.push_back({message.adId, message.data, true});
  return rows;
}

void TestDataLayer::init() {
  TestLayerBase::init();
  rows_ = collectRows();
  auto list = create<ListView>(kListSize);
  list->setAnchorPoint(kAnchorCenter);
  list->setPosition(contentSize().center());
  list->setBounceEnabled(true);
  list->setItemSpacing(kItemGap);
  list->setName("listRows");
  for (const Row& row : rows_) {
    auto label = testui::newZyLabel(fmt::format("({}) {}", row.title, row.value), kTextSize, kWhiteColor);
    // Fixes the width and leaves the height to the text. This has to happen before the height is
    // read below, or a long message would get an item of one line's height.
    if (row.wraps) label->setDimensions({kItemWidth, 0});
    const float height = row.wraps ? label->contentSize().height : kItemHeight;
    auto item = create<Node>();
    item->setContentSize({kItemWidth, height});
    // The label is anchored at its left middle, so half the item's height centres it in one-line
    // and wrapped rows alike.
    testui::placeAt(label.get(), {0, 0.5}, {0, height / 2});
    item->addChild(std::move(label));
    list->pushBackItem(std::move(item));
  }
  addChild(std::move(list), 1);
}

}  // namespace lumora
