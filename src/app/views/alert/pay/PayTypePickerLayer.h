// The pay-type picker: the goods' pay types as tiles, each with the coupon that fits it; and the real-name dialog of
// the purchase path, which tells the payment how it ended.
#pragma once

#include "app/models/pay/GoodsData.h"
#include "app/uikit/controller/PayProtocal.h"
#include "app/uikit/dialog/AlertLayerBase.h"
#include "app/views/alert/account/AttestAlertLayer.h"

namespace lumora {

class PayTypePickerLayer : public AlertLayerBase, public PayTypePickerDialog {
 public:
  PayTypePickerLayer(Goods goods, std::string reason) : goods_(std::move(goods)), reason_(std::move(reason)) {}

  const Goods& getGoodsData() const override { return goods_; }
  const std::string& getReason() const override { return reason_; }
  void close() override;

 protected:
  void init() override;

 private:
  Goods goods_;
  std::string reason_;
};

/// The attestation form; when it goes, its target hears whether the player is now attested.
class CertificationAlertLayer : public AttestAlertLayer {
 public:
  CertificationAlertLayer() : AttestAlertLayer(AttestPage::kInput) {}

 protected:
  void onExitTransitionStart() override;

 private:
  bool answered_ = false;
};

Weak<PayTypePickerLayer> showPayTypePickerLayer(const Goods& goods, const std::string& reason,
                                                Weak<AlertDelegate> target = nullptr);

}  // namespace lumora
