/*
 * Lays out a grid of buttons over a list of named actions and runs the matching action on a click.
 * The list is made first, and a button keeps only its index into it, so the list must keep its
 * order while the panel lives. An action is a closure holding its sample values; the dialog itself
 * is made at the click, so one entry can be opened again and again. Bare animations are wrapped in
 * a TestVfxAlertLayer, which gives them a backdrop and a close button.
 */
#include "app/views/test/layers/vfx/TestVfxLayer.h"

#include <fmt/format.h>

#include "app/configs/AlertId.h"
#include "app/models/Managers.h"
#include "app/models/advertisement/AdManager.h"
#include "app/models/advertisement/AdNetworks.h"
#include "app/models/pet/PetManager.h"
#include "app/models/pet/PetTables.h"
#include "app/models/pet/farm/Production.h"
#include "app/uikit/button/ButtonHelper.h"
#include "app/uikit/dialog/AlertRootLayer.h"
#include "app/uikit/root/ToastRootLayer.h"
#include "app/views/advertisement/SelfADAlertLayer.h"
#include "app/views/alert/battle/AddPlunderCountAlertLayer.h"
#include "app/views/alert/battle/FightResultAlertLayer.h"
#include "app/views/alert/event/FlyTreasureAlertLayer.h"
#include "app/views/alert/event/FrogRewardAlertLayer.h"
#include "app/views/alert/event/HehuaNufangAlertLayer.h"
#include "app/views/alert/event/RandomEvent.h"
#include "app/views/alert/event/TuboshuAlertLayer.h"
#include "app/views/alert/facility/AdminAlertLayer.h"
#include "app/views/alert/gold/GoldNotEnoughAlertLayer.h"
#include "app/views/alert/gold/GoldRelieveAlertLayer.h"
#include "app/views/alert/gold/GotItemAlertLayer.h"
#include "app/views/alert/gold/OfflineAlertLayer.h"
#include "app/views/alert/pet/FreePetEggsAlertLayer.h"
#include "app/views/alert/pet/GotNewPetAlertLayer.h"
#include "app/views/alert/pet/SuperLvupAlertLayer.h"
#include "app/views/alert/reddiamond/RegisterHongzuanAlertLayer.h"
#include "app/views/fight/FightEffects.h"
#include "app/views/home/seats/MergePetNode.h"
#include "app/views/test/layers/vfx/HatchPetNode.h"
#include "app/views/test/layers/vfx/TestVfxAlertLayer.h"

namespace lumora {
namespace {

constexpr float kButtonWidth = 170;
/// The lowest row stands this far above the bottom of the screen.
constexpr float kBottomRow = 80;
constexpr int64_t kOfflineSampleSeconds = 3600;
constexpr int kSuperLevelStep = 2;

// The in-house advertisement as a channel's row 9 would ask for it.
constexpr const char* kSelfAdId = "1111";
constexpr int kSelfAdPosition = 1;

// Every call makes a new record, so a change to one sample does not reach another.
PetPtr samplePet(int level, int picId) {
  return std::make_shared<PetData>(PetData{.type = 2, .level = level, .picId = picId, .property = Trait::kHammer});
}

// Dialog is named by the caller and Args are deduced. The arguments are taken by value and copied
// into the closure, because it runs long after makeEntries has returned and its locals are gone. A
// shared pointer passed here would still lead to one record for all clicks.
template <class Dialog, class... Args>
std::function<void()> pushes(Args... args) {
  return [=] { pushAlert<Dialog>(args...); };
}

// Takes a maker rather than a node, because a node can be handed over only once while the button
// can be clicked many times. The closure keeps its maker and gives the dialog a copy at each
// click.
std::function<void()> hosts(TestVfxAlertLayer::NodeMaker makeNode) {
  return [makeNode = std::move(makeNode)] { pushAlert<TestVfxAlertLayer>(makeNode); };
}

void openSelfAd() {
  AdNetworks& networks = gMgr->getAdManager().networks();
  const SdkConfig* row = networks.getSDKConfig(kSelfPromotionSdkId);
  // The advertisement is taken anew at each click. Without a configuration row, or when the row
  // yields no advertisement, the result is empty and a toast appears in place of the dialog.
  const std::optional<SelfAd> ad = row ? networks.takeSelfAd(*row) : std::nullopt;
  if (!ad) return showToast("当前渠道无自家广告配置");
  showSelfAdAlertLayer({.adType = AdType::kVideo,
                        .positionId = kSelfAdPosition,
                        .taskId = kSelfPromotionSdkId,
                        .sdkId = kSelfPromotionSdkId,
                        .adId = kSelfAdId},
                       *ad);
}

void openSuperEvolution(const PetPtr& pet) {
  // Written again at every click, so that two clicks open two dialogs alike.
  pet->superLevel = pet->level + kSuperLevelStep;
  pet->superType = pet->type;
  pet->superPicId = gMgr->getPetManager().tables().getPetPicId(*pet->superLevel);
  pushAlert<SuperLvupAlertLayer>(pet);
}

}  // namespace

void TestVfxLayer::init() {
  TestLayerBase::init();
  // Must come before the loop, which reads the names from entries_ and makes one button per entry.
  entries_ = makeEntries();
  const Size screen = contentSize();
  const float columnWidth = screen.width / kColumns;
  for (size_t index = 0; index < entries_.size(); ++index) {
    std::unique_ptr<ZyButton> made =
        ButtonHelper::createButtonWithType(kNewYellowButton, entries_[index].name, kButtonWidth);
    // The index still counts on, so a button that could not be made leaves its cell empty and the
    // others keep their places.
    if (!made) continue;
    ZyButton* button = addChild(std::move(made), 1);
    const size_t row = index / kColumns;
    const auto column = static_cast<float>(index % kColumns);
    // Rows fill from the bottom upwards and buttons stand in the middle of their columns. Index 5
    // is row 1, column 1: x is 1.5 column widths and y is 80 + 100 = 180. The 25 entries take
    // seven rows, the last at y 680.
    button->setPosition({columnWidth * (column + 0.5f), kBottomRow + static_cast<float>(row) * kRowSpacing});
    // Numbered by place from 1, not by the entry's id: id 11 occurs twice, so the entry with id 12
    // is btnVfx13.
    button->setName(fmt::format("btnVfx{}", index + 1));
    button->onButtonClicked([this, index] { entryOnClicked(index); });
  }
}

void TestVfxLayer::entryOnClicked(size_t index) {
  // An index past the end or an entry without an action does nothing; calling an empty
  // std::function would throw.
  if (index < entries_.size() && entries_[index].open) entries_[index].open();
}

std::vector<TestVfxLayer::Entry> TestVfxLayer::makeEntries() const {
  PetManager& pets = gMgr->getPetManager();
  const FightRewards winRewards{.rwGold = 999999999, .rwTrial = 120};
  const FightRewards loseRewards{.rwGold = 12000, .rwTrial = 120};
  const OfflineData offline = pets.production().calOfflineData(kOfflineSampleSeconds, false);
  // One record shared by all clicks on its entry, unlike the new-pet entry, which makes a fresh
  // sample each time. That is why openSuperEvolution sets the super fields again before it pushes
  // the dialog.
  const PetPtr superPet = samplePet(22, 2);
  return {
      {1, "胜利特效",
       pushes<FightResultAlertLayer>(FightResult{.win = true, .rewards = winRewards, .fightMode = FightMode::kPlunder},
                                     Weak<FightResultDelegate>())},
      {2, "失败特效",
       pushes<FightResultAlertLayer>(
           FightResult{.win = false, .rewards = loseRewards, .fightMode = FightMode::kPlunder},
           Weak<FightResultDelegate>())},
      {3, "获得宠物", [] { pushAlert<GotNewPetAlertLayer>(samplePet(11, 11)); }},
      {4, "技能特效", pushes<AdminAlertLayer>(Weak<FarmDelegate>())},
      {5, "获得金币", pushes<GotItemAlertLayer>(Items{{ItemId::kGold, 1009988}}, std::optional<AlertId>(), 0)},
      {6, "获得钻石",
       pushes<GotItemAlertLayer>(Items{{ItemId::kDiamond, 4098}}, std::optional<AlertId>(AlertId::kDailySign), 0)},
      {7, "开始战斗", hosts([] { return create<FightVSNode>(); })},
      {8, "合成宠物", hosts([] { return create<MergePetNode>(MergePetNode::Params{}); })},
      {9, "孵化宠物", hosts([] { return create<HatchPetNode>(); })},
      {10, "超级进化", [superPet] { openSuperEvolution(superPet); }},
      {11, "免费壹蛋", pushes<FreePetEggsAlertLayer>(10, 1)},
      {11, "免费肆蛋", pushes<FreePetEggsAlertLayer>(25, 4)},
      {12, "离线收益", pushes<OfflineAlertLayer>(offline)},
      {13, "空中宝箱", pushes<FlyTreasureAlertLayer>(Item{ItemId::kDiamond, 3})},
      {14, "青蛙招财", pushes<FrogRewardAlertLayer>()},
      {15, "荷花怒放", pushes<HehuaNufangAlertLayer>(std::function<void()>())},
      {16, "敲土拨鼠", pushes<TuboshuAlertLayer>()},
      {17, "有奖问答", [] { showLiaoshiAlert(LiaoshiKind::kQuiz); }},
      {18, "突发事件", [] { showLiaoshiAlert(LiaoshiKind::kStory); }},
      {19, "挑战次数", pushes<AddPlunderCountAlertLayer>(true)},
      {20, "金币不足", pushes<GoldNotEnoughAlertLayer>()},
      {21, "每日救济", pushes<GoldRelieveAlertLayer>()},
      {22, "自家广告", &openSelfAd},
      {23, "新人红包", pushes<RegisterHongzuanAlertLayer>()},
      {99, "网络异常", [] { alertRoot().showNetworkError("调试网络错误"); }},
  };
}

}  // namespace lumora
