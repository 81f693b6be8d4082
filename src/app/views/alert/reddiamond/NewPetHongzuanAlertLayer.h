// The red packet of a new pet level: paid at once on the low levels, multiplied and for a video on the others.
#pragma once

#include <memory>

#include "app/views/alert/reddiamond/RedPacketAlertLayer.h"

namespace lumora {

class Button;
struct PetRedDiamondRow;

class NewPetHongzuanAlertLayer : public RedPacketAlertLayer {
 public:
  explicit NewPetHongzuanAlertLayer(const PetRedDiamondRow& row);

  void close() override;

 protected:
  void init() override;
  void onEnterTransitionFinish() override;

 private:
  bool needsVideo() const;
  void recvOnClicked();
  void okOnClicked();
  void handleResponseRecvMergePetRw(int code);

  const PetRedDiamondRow& row_;
  bool recvFlag_ = false;
  /// Keeps the game from sending the packet's claim by itself while the dialog offers it.
  std::shared_ptr<const bool> offered_;
  Weak<Button> btnRecv_;
  Weak<Button> btnOK_;
};

/// Opens nothing for a level that the cohort's reward table lacks.
void showNewPetHongzuanAlert(int level);

}  // namespace lumora
