// The advertising bench: a placement of a network's test table, a position id and a size drawn on the screen, and the
// native side's load, show, click and close results as toasts. Leaving it removes every native ad view.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "app/utils/bridge/AdOperations.h"
#include "app/views/test/TestPicker.h"

namespace lumora {

class TestMiddleAdLayer : public TestLayerBase, public PickerDelegate {
 public:
  /// The size of a view whose placement gives none.
  static constexpr float kDefaultWidth = 500;
  static constexpr float kDefaultHeight = 100;
  /// Every native load-and-show and show passes it.
  static constexpr const char* kNativeStyle = "1;#ffffff;100;#333333;#666666";

  using TestLayerBase::TestLayerBase;

  void itemPickerDidChangeValue(TestPickerNode& picker, const Json& record) override;

  void loadShowAd();
  void onlyLoadAd();
  void onlyShowAd();
  void closeAd();
  /// "[隐藏]" and "[显示]".
  void setAdVisible(bool visible);

  /// Nothing for an empty field or one that holds no position.
  std::optional<int> getInputPosId() const;
  /// The default size for an empty field; nothing for one that holds no usable size.
  std::optional<float> getInputWdith() const;
  std::optional<float> getInputHeight() const;

  /// The frame of the view, centred on the screen 50 points above its bottom edge.
  void drawBox(float width, float height);
  void handleInputChangeValue();

  void handleAdLoaded(const AdEvent& event);
  void handleAdShowed(const AdEvent& event);
  void handleAdClicked(const AdEvent& event);
  void handleAdClosed(const AdEvent& event);

  /// Per-kind results, which no event reaches.
  void handleNativeLoaded(const AdEvent& event);
  void handleNativeShowed(const AdEvent& event);
  void handleNativeClicked(const AdEvent& event);
  void handleNativeClosed(const AdEvent& event);
  void handleBannerShowed(const AdEvent& event);
  void handleBannerClicked(const AdEvent& event);
  void handleBannerClosed(const AdEvent& event);
  void handleInterstitiaShowed(const AdEvent& event);
  void handleInterstitiaClicked(const AdEvent& event);
  void handleInterstitiaClosed(const AdEvent& event);

  /// "视频广告" for 5; what a toast calls the kind.
  static std::string typeName(AdType type);

  const std::optional<std::string>& currentAdId() const { return currentAdId_; }
  std::optional<AdType> currentAdType() const { return currentAdType_; }
  bool currentAdNeedClose() const { return currentAdNeedClose_; }
  bool showLastAdStatus() const { return showLastAdStatus_; }
  const std::vector<Json>& placements() const { return adIds_; }

 protected:
  /// The bench's controls, over the placements in adIds_.
  void initLayout();
  /// Set-up of a bench over one network's fixed test table.
  void initWithPlacements(std::vector<Json> placements);
  void onEnterTransitionFinish() override;
  void onExitTransitionStart() override;

  std::vector<Json> adIds_;

 private:
  struct Frame {
    Weak<Node> anchor;
    Weak<Node> bottom, top, left, right;
    Weak<Label> size, id, position;
  };

  /// The placement, position and size of an action, or nothing after its refusal toast.
  bool checkChosen(const char* noPlacementText) const;
  std::optional<ViewAd> viewAd(const char* noSizeText) const;
  void labelFrame(const ViewAd& ad);
  AdRequest videoRequest(int positionId) const;
  void showSizeControls(bool shown);
  std::optional<float> readSize(const char* field, float fallback, float limit) const;
  template <class T>
  T* child(const char* name) const {
    return const_cast<TestMiddleAdLayer*>(this)->findViewByName<T>(name);
  }

  std::optional<std::string> currentAdId_;
  std::optional<AdType> currentAdType_;
  bool currentAdNeedClose_ = false;
  bool showLastAdStatus_ = false;
  float defaultWidth_ = kDefaultWidth;
  float defaultHeight_ = kDefaultHeight;
  Frame frame_;
};

}  // namespace lumora
