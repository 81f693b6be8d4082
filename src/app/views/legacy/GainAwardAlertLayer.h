// The animated award presentation: a title that drops in between sparks, and the items flying out of it into their
// places. The farm shows its rewards with GotItemAlertLayer; this one is for an award as the server sends it.
#pragma once

#include <optional>
#include <vector>

#include "app/models/item/AwardData.h"
#include "app/uikit/dialog/AlertLayerBase.h"

namespace lumora {

class GainAwardAlertLayer;
class ZyButton;

/// Told of the two buttons. Without one, the dialog hides itself.
class GainAwardAlertDelegate {
 public:
  virtual void gainAwardAlertDidClickedConfirm(GainAwardAlertLayer& alert);
  virtual void gainAwardAlertDidClickedClose(GainAwardAlertLayer& alert);

 protected:
  ~GainAwardAlertDelegate() = default;
};

/// Broadcast by both buttons.
inline constexpr Event<> EVENT_GAIN_AWARD_ALERT_DID_CLOSE{"gainAwardAlertDidClose"};

class GainAwardAlertLayer : public AlertLayerBase {
 public:
  /// {`items`, `vipItems`, `firstItems`}; an award without items leaves the dialog empty.
  explicit GainAwardAlertLayer(const Json& award);
  explicit GainAwardAlertLayer(std::optional<AwardData> award);

  template <class Target>
  void setAwardTarget(Target* target) {
    awardTarget_ = target ? Weak<GainAwardAlertDelegate>(target, *target) : nullptr;
  }
  const std::optional<AwardData>& getData() const { return data_; }

  /// The award takes its time to appear: showing only deepens the dim.
  void show(double delay = 0) override;
  void close() override;
  void confirmOnClicked();
  /// While the award is still arriving.
  bool isShowing() const { return secondsOpen() < 1; }

 protected:
  void init() override;

 private:
  struct Cell {
    ItemData item;
    Vec2 place;
  };

  void runEntrance();
  void addSparks(Vec2 at, double delay);
  std::vector<Cell> layOutItems();
  static void addListDivider(Node& layer, float dividerX, float height, float middleY);
  static void addNobilityTitle(Node& layer, Vec2 at);
  void flyOut(std::vector<Cell> cells);
  std::unique_ptr<Node> createCell(const ItemData& item) const;

  std::optional<AwardData> data_;
  Weak<ZyButton> confirmBtn_;
  Weak<Node> panel_;
  Weak<Node> cellLayer_;
  Vec2 titlePos_;
  Weak<GainAwardAlertDelegate> awardTarget_;
};

Weak<GainAwardAlertLayer> showGainAwardAlertLayer(const AwardData& award);

}  // namespace lumora
