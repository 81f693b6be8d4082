// The terms of use and the privacy policy, read from a text file of the resources.
#pragma once

#include <optional>

#include "app/uikit/dialog/AlertLayerBase.h"
#include "app/views/public/TextColumn.h"

namespace lumora {

class ScrollView;

/// Five lines are laid out at once, and five more on each frame after the next, until the text is done.
class ServiceProtocolAlertLayer : public AlertLayerBase {
 public:
  static constexpr const char* kFile = "txt/SeviceProtocal.txt";
  static constexpr int kLinesAtOnce = 5;

  ServiceProtocolAlertLayer() : AlertLayerBase(AlertId::kServiceProtocol) {}

  void frameNodeDidClickedClose() { hide(); }
  /// Lays out up to five more lines; true when the text is done.
  bool doLoadLabel();
  TextColumn* getContentNode() const { return column_.get(); }

 protected:
  void init() override;

 private:
  std::optional<LineFeeder> lines_;
  Weak<ScrollView> scroll_;
  Weak<TextColumn> column_;
};

Weak<ServiceProtocolAlertLayer> showServiceProtocolAlertLayer();

}  // namespace lumora
