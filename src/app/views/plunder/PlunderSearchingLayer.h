// The clouds that cover the plunder screen while a rival is searched for, and part when one has been found.
#pragma once

#include "app/uikit/ViewBase.h"
#include "app/utils/AudioManager.h"

namespace lumora {

/// A search that fails ends on the home farm.
class PlunderSearchingLayer : public LayerBase {
 public:
  /// Only the first outcome counts.
  void didSearch(bool found);

 protected:
  void init() override;
  void onExitTransitionStart() override;

 private:
  void startSearching();
  void stopSearching();
  void openClouds();

  Weak<Node> veil_;
  Weak<Action> circling_;
  AudioManager::Handle sound_;
  bool answered_ = false;
};

}  // namespace lumora
