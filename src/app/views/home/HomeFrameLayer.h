// The frame over a farm: the player's level, currencies, menu and scroll buttons, or else a rival's name plate.
#pragma once

#include <functional>
#include <memory>

#include "app/uikit/ViewBase.h"
#include "app/views/home/FarmOwner.h"

namespace lumora {

class SideMenu;
struct OfflineUserData;

class HomeFrameLayer : public LayerBase {
 public:
  using ScrollHandler = std::function<void(bool toTop)>;

  explicit HomeFrameLayer(FarmOwner owner, ScrollHandler scrollFarm = {});
  ~HomeFrameLayer() override;

  /// The player's gold, diamonds and level.
  void reloadView();
  void setUserData(const OfflineUserData& rival);

 protected:
  void init() override;
  void onEnterTransitionFinish() override;

 private:
  void initRivalBar();
  void initHomeFrame();
  void initButtons();
  void listenToDiamonds();
  void reloadRedPoint();
  void reloadDiamond(bool pulse);
  /// The buttons that the tutorial holds back.
  void reloadUnlocked(bool showScrollButtons);
  void scrollToOnClicked(bool toTop);
  void fadeScrollButtons();

  FarmOwner owner_;
  ScrollHandler scrollFarm_;
  std::unique_ptr<SideMenu> menu_;
};

}  // namespace lumora
