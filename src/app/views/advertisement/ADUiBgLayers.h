// The four frames that an ad dialog of the older kind is drawn on. Each tells where the native side is to draw the ad.
#pragma once

#include "app/configs/AdPosition.h"
#include "app/uikit/ViewBase.h"
#include "app/utils/bridge/BridgeEvents.h"
#include "app/views/advertisement/AdPanels.h"

namespace lumora {

class Json;
struct AdPositionInfo;

/// The dialog that owns a frame hears its buttons.
class ADUiBgOwner {
 public:
  virtual void closeOnClicked() = 0;
  virtual void videoOnClicked() = 0;

 protected:
  ~ADUiBgOwner() = default;
};

class ADUiBgLayerBase : public LayerBase {
 public:
  /// {"positionId", "adType"}
  ADUiBgLayerBase(AdPosition position, AdType type) : position_(position), type_(type) {}

  void setOwner(Weak<ADUiBgOwner> owner) { owner_ = std::move(owner); }
  /// In screen points.
  virtual AdPanelInfo getAdPanelInfo() const = 0;

 protected:
  AdPosition position() const { return position_; }
  AdType type() const { return type_; }
  /// Null for a position without a record.
  const AdPositionInfo* record() const;
  /// The owner's, or else the frame goes.
  void closeOnClicked();
  /// The layout's "pnlAd", in screen points, in that style.
  AdPanelInfo panelOf(const Node& layout, int style) const;
  /// For a rewarded video the ad's panel becomes a button that plays it.
  void putVideoButton(Node& panel);

 private:
  AdPosition position_;
  AdType type_;
  Weak<ADUiBgOwner> owner_;
};

/// Style 1: the position's title, icon and reward over a native ad.
class ADUiBg1Layer : public ADUiBgLayerBase {
 public:
  using ADUiBgLayerBase::ADUiBgLayerBase;
  explicit ADUiBg1Layer(const Json& params);
  AdPanelInfo getAdPanelInfo() const override;

 protected:
  void init() override;

 private:
  Weak<Node> layout_;
};

/// Style 2: two halves that point at an interstitial.
class ADUiBg2Layer : public ADUiBgLayerBase {
 public:
  using ADUiBgLayerBase::ADUiBgLayerBase;
  explicit ADUiBg2Layer(const Json& params);
  AdPanelInfo getAdPanelInfo() const override;

 protected:
  void init() override;

 private:
  void initHalf(Node& half, float towardsCentre);
  Weak<Node> layout_;
};

/// Style 1 without anything drawn: only where the ad goes, by position.
class ADUiBg3Layer : public ADUiBgLayerBase {
 public:
  using ADUiBgLayerBase::ADUiBgLayerBase;
  explicit ADUiBg3Layer(const Json& params);
  AdPanelInfo getAdPanelInfo() const override;
};

/// Style 2 in a bare frame with a close button.
class ADUiBg4Layer : public ADUiBgLayerBase {
 public:
  using ADUiBgLayerBase::ADUiBgLayerBase;
  explicit ADUiBg4Layer(const Json& params);
  AdPanelInfo getAdPanelInfo() const override;

 protected:
  void init() override;

 private:
  Weak<Node> layout_;
};

/// The frame of that number, 1 to 4; null for another.
std::unique_ptr<ADUiBgLayerBase> createAdUiBgLayer(int uiId, AdPosition position, AdType type);

}  // namespace lumora
