/*
 * Drives a test bench that turns a picked placement record into native ad calls and their results
 * into toasts. A pick stores the id and kind, fills in the size fields and draws the frame; the
 * action buttons then read the fields afresh, pass through checkChosen, and switch on the kind to
 * choose a gAppMiddleMgr call. Views that have a size go out as a ViewAd in fractions of the
 * design size, at the place where the frame is drawn. Controls are found by name at the time of
 * use, so the names given in initLayout must match the later lookups. Results arrive as events,
 * listened for only between the end of the enter transition and the start of the exit transition.
 */
#include "app/views/test/middle/TestMiddleAdLayer.h"

#include <cmath>
#include <limits>

#include "app/uikit/button/ButtonHelper.h"
#include "app/uikit/root/ToastRootLayer.h"
#include "app/utils/AppMiddleManager.h"
#include "base/Runtime.h"
#include "base/Text.h"
#include "engine/render/ColorLayer.h"
#include "engine/scene/Stage.h"

namespace lumora {
namespace {

// Captions of the action and switch buttons; initLayout takes each button's measured width to
// place the next, so a larger size moves the rest of the row right.
constexpr float kCaptionSize = 32;
// Result toasts pass this duration; the refusal toasts of checkChosen and viewAd go without one
// and take showToast's own.
constexpr double kResultSeconds = 5;
constexpr float kLeft = 30;
constexpr float kGap = 8;
constexpr float kPositionFieldWidth = 76;
// An upper limit only: initLayout takes the smaller of this and the room left on the screen.
constexpr float kPickerFieldWidth = 600;
constexpr int kPickerColumns = 2;
constexpr float kPickerTitleSize = 38;
/// The gaps and the picker's "选择" button.
constexpr float kPickerButtonRoom = 100;
/// The frame: its anchor stands this high above the bottom edge; its lines overshoot the rectangle at both ends.
constexpr float kBoxBottom = 50;
constexpr float kLineWidth = 2;
constexpr float kOvershoot = 50;
constexpr Color kLineColor{255, 255, 255, 255};
constexpr float kIdLabelSize = 18;
constexpr float kBoxLabelSize = 24;
// Above the controls, which are added at 1, so the frame stays visible where the two overlap.
constexpr int kFrameZ = 5;

// Sizes are limited by, and sent as fractions of, this size, while the controls are laid out on
// contentSize().
constexpr Size kDesign = Stage::kDesignSize;

// Used by loadShowAd and closeAd; onlyLoadAd and onlyShowAd pass their own wording to checkChosen.
const char* const kNoPlacement = "没有选择广告位ID";
const char* const kNoPosition = "没有设置广告位置ID";

// The range is checked before the cast, so a record with type 0 or 6, or with no integer there,
// gives nothing instead of an enum value outside the known kinds. checkChosen later refuses such a
// record.
std::optional<AdType> typeOf(const Json& record) {
  const std::optional<int64_t> type = record["type"].integer();
  if (!type || *type < 1 || *type > 5) return std::nullopt;
  return static_cast<AdType>(*type);
}

// These kinds need a size and can be hidden and shown again. An empty optional equals none of
// them, so an unknown kind counts as having no view.
bool hasView(std::optional<AdType> type) {
  return type == AdType::kNative || type == AdType::kBanner || type == AdType::kNativeExpress;
}

void resultToast(const std::string& text) { showToast(text, kResultSeconds); }

std::string codeText(const AdEvent& event) { return std::to_string(event.code); }

}  // namespace

// A kind outside the listed ones still gets the plain word for an ad, so a toast built from an
// event is never without a subject.
std::string TestMiddleAdLayer::typeName(AdType type) {
  switch (type) {
    case AdType::kNative:
      return "原生广告";
    case AdType::kInterstitial:
      return "插屏广告";
    case AdType::kBanner:
      return "横幅广告";
    case AdType::kNativeExpress:
      return "原生模板";
    case AdType::kVideo:
      return "视频广告";
    default:
      return "广告";
  }
}

// The qualified init() call bypasses virtual dispatch, so an override of init() that calls this is
// not entered again. adIds_ must be filled before initLayout, which hands it to the picker.
void TestMiddleAdLayer::initWithPlacements(std::vector<Json> placements) {
  TestMiddleAdLayer::init();
  adIds_ = std::move(placements);
  initLayout();
}

// Lays the rows out from the top: y steps down per row and x runs right within one, each control
// advancing x by its own width plus the gap. Must run once the layer has its size and adIds_ is
// filled.
void TestMiddleAdLayer::initLayout() {
  addDarkerBackdrop();
  const Size screen = contentSize();
  float y = screen.height - 200;

  // The field is as wide as the screen leaves beside its title and the picker's button.
  const float titleWidth = newLabel("广告位ID", kPickerTitleSize)->contentSize().width;
  // With a 640-wide screen and a title 160 wide this is 640 - 60 - 160 - 100 = 320, and the field
  // takes 320 rather than its 600 limit.
  const float room = screen.width - 2 * kLeft - titleWidth - kPickerButtonRoom;
  auto picker = create<TestPickerNode>(TestPickerNode::Params{.title = "广告位ID",
                                                              .inputWidth = std::min(kPickerFieldWidth, room),
                                                              .target = Weak<Node>(this),
                                                              .dataSource = adIds_,
                                                              .column = kPickerColumns});
  picker->setName("pickerAdId");
  testui::placeAt(addChild(std::move(picker), 1), {0, 0.5}, {kLeft, y});

  y -= 110;
  // Starts at position 1, so a placement can be loaded right after it is picked.
  testui::TestInputNode* position = addChild(newInput("广告位置", kPositionFieldWidth, {.text = "1"}), 1);
  position->setName("inputPos");
  testui::placeAt(position, {0, 0.5}, {kLeft, y});
  float x = kLeft + position->contentSize().width + kGap;
  // x and y are captured by reference so that each call continues the row where the last ended;
  // the lambda must therefore not outlive this function. The actions passed in capture only the
  // layer.
  const auto addButton = [this, &x, &y](const char* caption, const char* name, std::function<void()> action) {
    ZyButton* button = addChild(newButton(caption, kCaptionSize), 1);
    button->setName(name);
    testui::placeAt(button, {0, 0.5}, {x, y});
    x += button->contentSize().width + kGap;
    button->onButtonClicked(std::move(action));
    return button;
  };
  addButton("[加载展示]", "btnLoadShow", [this] { loadShowAd(); });
  addButton("[清除]", "btnClear", [this] { closeAd(); });
  // Hidden until a placement with a view is picked. A hidden button still advances x, so the row
  // does not shift when it appears.
  addButton("[隐藏]", "btnHide", [this] { setAdVisible(false); })->setVisible(false);
  addButton("[显示]", "btnShow", [this] { setAdVisible(true); })->setVisible(false);

  y -= 100;
  // The edited text is ignored because the handler reads both fields again; either field can then
  // redraw the whole frame.
  const auto sizeChanged = [this](EditBox&, const std::string&) { handleInputChangeValue(); };
  testui::TestInputNode* width = addChild(newInput("广告宽高", kPositionFieldWidth, {.changed = sizeChanged}), 1);
  width->setName("inputWidth");
  testui::placeAt(width, {0, 0.5}, {kLeft, y});
  testui::TestInputNode* height = addChild(newInput("", kPositionFieldWidth, {.changed = sizeChanged}), 1);
  height->setName("inputHeight");
  x = kLeft + width->contentSize().width + 2 * kGap;
  testui::placeAt(height, {0, 0.5}, {x, y});

  y -= 90;
  x = kLeft;
  // The handler flips the button and copies its state to currentAdNeedClose_, the value viewAd
  // sends. A pick sets both from the record, which keeps caption and value in step.
  ZyButton* needClose = addChild(newSwitchButton("[没关闭]", "[有关闭]", kCaptionSize), 1);
  needClose->setName("btnNeedClose");
  testui::placeAt(needClose, {0, 0.5}, {x, y});
  x += needClose->contentSize().width + kGap;
  needClose->onButtonClicked([this, needClose] {
    needClose->setSelected(!needClose->getSelected());
    currentAdNeedClose_ = needClose->getSelected();
  });
  // Same pairing with showLastAdStatus_; a pick of a native or template placement switches it on.
  ZyButton* showLast = addChild(newSwitchButton("[disShowLastAd]", "[showLastAd]", kCaptionSize), 1);
  showLast->setName("btnShowLast");
  testui::placeAt(showLast, {0, 0.5}, {x, y});
  showLast->onButtonClicked([this, showLast] {
    showLast->setSelected(!showLast->getSelected());
    showLastAdStatus_ = showLast->getSelected();
  });

  y -= 90;
  x = kLeft;
  // No placement kind offers these two; they stay for a network that preloads.
  addButton("[只加载]", "btnOnlyLoad", [this] { onlyLoadAd(); })->setVisible(false);
  addButton("[只展示]", "btnOnlyShow", [this] { onlyShowAd(); })->setVisible(false);
  // Comes last because it finds the controls by name, and they must exist to be hidden.
  showSizeControls(false);
}

// Shows or hides what only a sized view uses. Names that are not found and a frame not yet drawn
// are skipped, so it can run before the first drawBox.
void TestMiddleAdLayer::showSizeControls(bool shown) {
  for (const char* name : {"inputWidth", "inputHeight", "btnNeedClose", "btnShowLast"}) {
    if (Node* node = child<Node>(name)) node->setVisible(shown);
  }
  if (frame_.anchor) frame_.anchor->setVisible(shown);
}

// Takes over a new placement in a fixed order: clear the old ad, adjust the controls, load the
// record's defaults, and only then store the new id and kind.
void TestMiddleAdLayer::itemPickerDidChangeValue(TestPickerNode&, const Json& record) {
  // closeAd reads currentAdId_ and currentAdType_, so it must run while they still describe the
  // former placement. On the first pick there is nothing to clear, and the check avoids a refusal
  // toast.
  if (currentAdId_) closeAd();
  const std::optional<AdType> type = typeOf(record);
  const bool sized = hasView(type);
  const bool lastAd = type == AdType::kNative || type == AdType::kNativeExpress;
  // Shows the last-ad switch along with the rest, so the narrower rule for that switch has to be
  // applied afterwards: a banner gets the size fields but not the switch.
  showSizeControls(sized);
  auto* showLast = child<ZyButton>("btnShowLast");
  if (showLast) showLast->setVisible(lastAd);
  if (sized) {
    for (const char* name : {"btnHide", "btnShow"}) {
      if (Node* node = child<Node>(name)) node->setVisible(true);
    }
    // Kept as members because readSize falls back to them when a field is emptied. A record
    // without a size gives 500 x 100.
    defaultWidth_ = static_cast<float>(record["defaultWidth"].number().value_or(kDefaultWidth));
    defaultHeight_ = static_cast<float>(record["defaultHeight"].number().value_or(kDefaultHeight));
    if (auto* width = child<testui::TestInputNode>("inputWidth")) width->setText(numberText(defaultWidth_));
    if (auto* height = child<testui::TestInputNode>("inputHeight")) height->setText(numberText(defaultHeight_));
    // On the first sized pick showSizeControls found no frame, and it is made here; on later picks
    // the existing one is only resized.
    drawBox(defaultWidth_, defaultHeight_);
    auto* needClose = child<ZyButton>("btnNeedClose");
    // A record that does not say counts as no close button; the switch is then set to match.
    currentAdNeedClose_ = record["needClose"].boolean().value_or(false);
    if (needClose) needClose->setSelected(currentAdNeedClose_);
  }
  if (lastAd) {
    showLastAdStatus_ = true;
    if (showLast) showLast->setSelected(true);
  }
  // A string id is taken as it is; one of another JSON type goes through pickerdata::idText. The
  // kind may be empty here, and the actions then refuse the placement.
  currentAdId_ = record["id"].string().value_or(pickerdata::idText(record["id"]));
  currentAdType_ = type;
}

// Reads the field at every call, so an action uses what is typed at that moment. 0 is accepted; -1
// and 2147483648 give nothing.
std::optional<int> TestMiddleAdLayer::getInputPosId() const {
  const auto* field = child<testui::TestInputNode>("inputPos");
  const std::optional<int64_t> typed = field ? parseInteger(field->text()) : std::nullopt;
  // A position files the view on the native side: a whole number that its int holds.
  if (!typed || *typed < 0 || *typed > std::numeric_limits<int>::max()) return std::nullopt;
  // The cast cannot lose digits, since the range was checked on the 64-bit value.
  return static_cast<int>(*typed);
}

// Separates blank from wrong: a field that is missing or holds only spaces gives the fallback
// unchecked, while text that is no number, 0, a negative or a value above the limit gives nothing.
// The limit itself is allowed.
std::optional<float> TestMiddleAdLayer::readSize(const char* field, float fallback, float limit) const {
  const auto* input = child<testui::TestInputNode>(field);
  const std::string text = input ? input->text() : std::string();
  if (trim(text).empty()) return fallback;
  const std::optional<double> typed = parseNumber(text);
  // A view must be seen, and the native side places it inside the screen.
  if (!typed || *typed <= 0 || *typed > limit) return std::nullopt;
  return static_cast<float>(*typed);
}

// Measured in design units, so a width equal to the design width fills the screen from side to
// side.
std::optional<float> TestMiddleAdLayer::getInputWdith() const {
  return readSize("inputWidth", defaultWidth_, kDesign.width);
}

std::optional<float> TestMiddleAdLayer::getInputHeight() const {
  return readSize("inputHeight", defaultHeight_, kDesign.height);
}

// Runs on each edit of either field. While typing, the text may pass through unusable values such
// as 0, and drawing needs both sizes.
void TestMiddleAdLayer::handleInputChangeValue() {
  const std::optional<float> width = getInputWdith();
  const std::optional<float> height = getInputHeight();
  // While a field holds no size the frame keeps the last one.
  if (width && height) drawBox(*width, *height);
}

// Builds the frame's nodes once and afterwards only moves and resizes them. Coordinates are
// relative to an anchor at the middle of the bottom edge, so x = 0 is the centre of the view and y
// = 0 its lower side.
void TestMiddleAdLayer::drawBox(float width, float height) {
  if (!frame_.anchor) {
    Node* anchor = addChild(create<Node>(), kFrameZ);
    anchor->setName("adBox");
    anchor->setPosition({contentSize().width / 2, kBoxBottom});
    const auto line = [anchor](const char* name) {
      ColorLayer* made = anchor->add<ColorLayer>(kLineColor, Size{1, 1});
      made->setName(name);
      return Weak<Node>(made);
    };
    frame_.anchor = anchor;
    frame_.bottom = line("lineBottom");
    frame_.top = line("lineTop");
    frame_.left = line("lineLeft");
    frame_.right = line("lineRight");
    const auto label = [this, anchor](const char* name, float size, Vec2 anchorPoint) {
      Label* made = anchor->addChild(newLabel("", size, kWhiteColor), 1);
      made->setName(name);
      made->setAnchorPoint(anchorPoint);
      return Weak<Label>(made);
    };
    // The anchor points let each label grow away from the rectangle: the position to the left, the
    // size upwards, the id downwards. Longer text therefore does not run into the frame.
    frame_.position = label("labBoxPos", kBoxLabelSize, {1, 0.5});
    frame_.size = label("labBoxSize", kBoxLabelSize, {0.5, 0});
    frame_.id = label("labBoxId", kIdLabelSize, {0.5, 1});
  }
  // For 500 x 100, half is 250: the horizontal lines are 600 long from x = -300, at y = -2 and y =
  // 100; the vertical ones are 200 long from y = -50, at x = -252 and x = 250. The area between
  // them is exactly the view.
  const float half = width / 2;
  frame_.bottom->setContentSize({width + 2 * kOvershoot, kLineWidth});
  frame_.bottom->setPosition({-half - kOvershoot, -kLineWidth});
  frame_.top->setContentSize({width + 2 * kOvershoot, kLineWidth});
  frame_.top->setPosition({-half - kOvershoot, height});
  frame_.left->setContentSize({kLineWidth, height + 2 * kOvershoot});
  frame_.left->setPosition({-half - kLineWidth, -kOvershoot});
  frame_.right->setContentSize({kLineWidth, height + 2 * kOvershoot});
  frame_.right->setPosition({half, -kOvershoot});
  frame_.position->setPosition({-half - 17, height / 2});
  frame_.size->setPosition({0, height + 5});
  frame_.size->setText(numberText(width) + " x " + numberText(height));
  frame_.id->setPosition({0, -15});
}

// Writes the id and position being requested, so the labels show the last request and not what is
// typed since.
void TestMiddleAdLayer::labelFrame(const ViewAd& ad) {
  // onlyShowAd calls this for every kind, and no frame exists until a sized placement has been
  // picked.
  if (!frame_.anchor) return;
  frame_.id->setText(ad.adId);
  frame_.position->setText(std::to_string(ad.positionId));
}

// The gate before an action: once it returns true, currentAdId_, currentAdType_ and
// getInputPosId() hold values, and the callers dereference them without asking again. A record of
// unknown kind is refused with the same text as no record.
bool TestMiddleAdLayer::checkChosen(const char* noPlacementText) const {
  if (!currentAdId_ || !currentAdType_) {
    showToast(noPlacementText);
    return false;
  }
  if (!getInputPosId()) {
    showToast(kNoPosition);
    return false;
  }
  return true;
}

// Needs a true checkChosen first, as it dereferences the id and position. Sizes become fractions
// of the design size: a view half as wide as the design has widthScale 0.5 and xScale 0.25, which
// centres it. yScale uses the height of the frame's anchor, so the view and its frame agree.
std::optional<ViewAd> TestMiddleAdLayer::viewAd(const char* noSizeText) const {
  const std::optional<float> width = getInputWdith();
  const std::optional<float> height = getInputHeight();
  if (!width || !height) {
    showToast(noSizeText);
    return std::nullopt;
  }
  const float x = kDesign.width / 2 - *width / 2;
  return ViewAd{.adId = *currentAdId_,
                .positionId = *getInputPosId(),
                .widthScale = *width / kDesign.width,
                .heightScale = *height / kDesign.height,
                .xScale = x / kDesign.width,
                .yScale = kBoxBottom / kDesign.height,
                .adStyleInfo = kNativeStyle,
                .needClose = currentAdNeedClose_,
                .isShowLastAd = showLastAdStatus_};
}

AdRequest TestMiddleAdLayer::videoRequest(int positionId) const {
  // The bench names no SDK and no task: the native side takes the placement as it is.
  return {.adType = AdType::kVideo, .positionId = positionId, .adId = *currentAdId_};
}

// View kinds need a usable size as well; when viewAd has refused with its toast, nothing is sent.
// Interstitials and videos go out with id and position alone, whatever the size fields hold.
void TestMiddleAdLayer::loadShowAd() {
  if (!checkChosen(kNoPlacement)) return;
  const int position = *getInputPosId();
  const std::string& id = *currentAdId_;
  switch (*currentAdType_) {
    case AdType::kNative:
      if (auto ad = viewAd("展示原生广告需要选择尺寸")) {
        labelFrame(*ad);
        gAppMiddleMgr->ad_loadAndShowNative(*ad);
      }
      break;
    case AdType::kInterstitial:
      gAppMiddleMgr->ad_loadAndShowInterstitial({.adType = AdType::kInterstitial, .positionId = position, .adId = id});
      break;
    case AdType::kBanner:
      if (auto ad = viewAd("展示banner广告需要选择尺寸")) {
        labelFrame(*ad);
        gAppMiddleMgr->ad_loadAndShowBanner(*ad);
      }
      break;
    case AdType::kNativeExpress:
      if (auto ad = viewAd("展示原生模板广告需要选择尺寸")) {
        labelFrame(*ad);
        gAppMiddleMgr->ad_loadAndShowNativeExpress(*ad);
      }
      break;
    case AdType::kVideo:
      gAppMiddleMgr->ad_loadAndShowVideo(videoRequest(position));
      break;
    default:
      break;
  }
}

// Loading takes no size for any kind; the size matters only when the ad is shown.
void TestMiddleAdLayer::onlyLoadAd() {
  if (!checkChosen("没有选择广告ID")) return;
  const int position = *getInputPosId();
  const std::string& id = *currentAdId_;
  switch (*currentAdType_) {
    case AdType::kNative:
      return gAppMiddleMgr->ad_loadNative(id, position);
    case AdType::kInterstitial:
      return gAppMiddleMgr->ad_loadInterstitial(id, position);
    case AdType::kBanner:
      return gAppMiddleMgr->ad_loadBanner(id, position);
    case AdType::kNativeExpress:
      return gAppMiddleMgr->ad_loadNativeExpress(id, position);
    case AdType::kVideo:
      return gAppMiddleMgr->ad_loadVideo(videoRequest(position));
    default:
      return;
  }
}

// The size is read before the kind is looked at, so interstitials and videos pass the same check;
// with blank fields the defaults satisfy it.
void TestMiddleAdLayer::onlyShowAd() {
  if (!checkChosen("没有选择广告ID")) return;
  const std::optional<ViewAd> ad = viewAd("展示原生广告需要选择尺寸");
  if (!ad) return;
  labelFrame(*ad);
  switch (*currentAdType_) {
    case AdType::kNative:
      return gAppMiddleMgr->ad_showNative(*ad);
    case AdType::kInterstitial:
      return gAppMiddleMgr->ad_showInterstitial(ad->adId, ad->positionId);
    case AdType::kBanner: {
      // Works on a copy because ad is const and its id has already been used for the frame's
      // label.
      ViewAd banner = *ad;
      banner.adId.clear();  // A banner is shown by its position alone.
      return gAppMiddleMgr->ad_showBanner(banner);
    }
    case AdType::kNativeExpress:
      return gAppMiddleMgr->ad_showNativeExpress(*ad);
    case AdType::kVideo:
      return gAppMiddleMgr->ad_showVideo(videoRequest(ad->positionId));
    default:
      return;
  }
}

// Sends the chosen id with the position typed now; the position of an earlier load is not
// remembered, so clear an ad before changing the field. The choice itself is kept, and the
// placement can be loaded again.
void TestMiddleAdLayer::closeAd() {
  if (!checkChosen(kNoPlacement)) return;
  const int position = *getInputPosId();
  const std::string& id = *currentAdId_;
  switch (*currentAdType_) {
    case AdType::kNative:
      gAppMiddleMgr->ad_clearNative(id, position);
      break;
    case AdType::kInterstitial:
      gAppMiddleMgr->ad_clearInterstitial(id, position);
      break;
    case AdType::kBanner:
      gAppMiddleMgr->ad_clearBanner(id, position);
      break;
    case AdType::kNativeExpress:
      gAppMiddleMgr->ad_clearNativeExpress(id, position);
      break;
    case AdType::kVideo:
      gAppMiddleMgr->ad_clearVideo(id, position);
      break;
    default:
      break;
  }
}

// Needs only a position and a kind, and returns silently without them, unlike the actions that go
// through checkChosen. Kinds without a view are ignored.
void TestMiddleAdLayer::setAdVisible(bool visible) {
  const std::optional<int> position = getInputPosId();
  if (!position || !currentAdType_) return;
  switch (*currentAdType_) {
    case AdType::kNative:
      return gAppMiddleMgr->ad_setNativeVisible(*position, visible);
    case AdType::kBanner:
      return gAppMiddleMgr->ad_setBannerVisible(*position, visible);
    case AdType::kNativeExpress:
      return gAppMiddleMgr->ad_setNativeExpressVisible(*position, visible);
    default:
      return;
  }
}

// The handlers capture this, so each registration here relies on unregAllMsg in
// onExitTransitionStart to end it before the layer goes.
void TestMiddleAdLayer::onEnterTransitionFinish() {
  TestLayerBase::onEnterTransitionFinish();
  regMsg(
      this, [this](const AdEvent& event) { handleAdShowed(event); }, EVENT_MIDDLE_AD_SHOWED);
  regMsg(
      this, [this](const AdEvent& event) { handleAdLoaded(event); }, EVENT_MIDDLE_AD_LOADED);
  regMsg(
      this, [this](const AdEvent& event) { handleAdClicked(event); }, EVENT_MIDDLE_AD_CLICKED);
  regMsg(
      this, [this](const AdEvent& event) { handleAdClosed(event); }, EVENT_MIDDLE_AD_CLOSED);
}

void TestMiddleAdLayer::onExitTransitionStart() {
  // Comes before ad_clearAll so that close events caused by the clearing no longer reach this
  // layer and raise toasts during the exit.
  unregAllMsg(this);
  // Every view on the native side goes, the game's own too.
  gAppMiddleMgr->ad_clearAll();
  TestLayerBase::onExitTransitionStart();
}

// Toasts both outcomes with the code at the end: a video load that fails with code 3 reads
// "视频广告加载失败3".
void TestMiddleAdLayer::handleAdLoaded(const AdEvent& event) {
  const std::string outcome = event.code == kNativeSuccess ? "加载成功" : "加载失败";
  resultToast(typeName(event.adType) + outcome + codeText(event));
}

// Only a failure is reported, as with clicks; loads and closes toast on success too.
void TestMiddleAdLayer::handleAdShowed(const AdEvent& event) {
  if (event.code != kNativeSuccess) resultToast(typeName(event.adType) + "展示失败" + codeText(event));
}

void TestMiddleAdLayer::handleAdClicked(const AdEvent& event) {
  if (event.code != kNativeSuccess) resultToast(typeName(event.adType) + "点击失败" + codeText(event));
}

void TestMiddleAdLayer::handleAdClosed(const AdEvent& event) {
  const std::string outcome = event.code == kNativeSuccess ? "关闭成功" : "关闭失败";
  resultToast(typeName(event.adType) + outcome + codeText(event));
}

namespace {

/// A failure toasts its text and code; a success does what the kind asks.
void perKind(const AdEvent& event, const char* failure, const std::function<void()>& success = {}) {
  // Returns before the success step, so a failed click never closes the ad.
  if (event.code != kNativeSuccess) return resultToast(failure + codeText(event));
  // The default argument is an empty function, and calling one would throw.
  if (success) success();
}

}  // namespace

void TestMiddleAdLayer::handleNativeLoaded(const AdEvent& event) { perKind(event, "原生广告加载失败"); }
void TestMiddleAdLayer::handleNativeShowed(const AdEvent& event) { perKind(event, "原生广告展示失败"); }
// A successful click clears the ad through closeAd, which works from the bench's current choice
// and not from the event's own placement.
void TestMiddleAdLayer::handleNativeClicked(const AdEvent& event) {
  perKind(event, "原生广告点击失败", [this] { closeAd(); });
}
void TestMiddleAdLayer::handleNativeClosed(const AdEvent& event) {
  // Capturing the event by reference is fine because perKind runs the function before it returns.
  // The toast ends with the event's message, where handleAdClosed gives the code.
  perKind(event, "原生广告关闭失败", [&event] { resultToast("原生广告关闭成功" + event.msg); });
}
void TestMiddleAdLayer::handleBannerShowed(const AdEvent& event) { perKind(event, "横幅广告展示失败"); }
void TestMiddleAdLayer::handleBannerClicked(const AdEvent& event) {
  perKind(event, "横幅广告点击失败", [this] { closeAd(); });
}
void TestMiddleAdLayer::handleBannerClosed(const AdEvent& event) {
  perKind(event, "横幅广告关闭失败", [&event] { resultToast("横幅广告关闭成功" + event.msg); });
}
void TestMiddleAdLayer::handleInterstitiaShowed(const AdEvent& event) { perKind(event, "插屏广告展示失败"); }
void TestMiddleAdLayer::handleInterstitiaClicked(const AdEvent& event) {
  perKind(event, "插屏广告点击失败", [this] { closeAd(); });
}
void TestMiddleAdLayer::handleInterstitiaClosed(const AdEvent& event) {
  perKind(event, "插屏广告关闭失败", [&event] { resultToast("插屏广告关闭成功" + event.msg); });
}

}  // namespace lumora
