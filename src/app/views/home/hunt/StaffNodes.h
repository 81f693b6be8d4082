// The feeder and the stockman, who stand behind their buildings' buttons.
#pragma once

#include <functional>

#include "app/uikit/ViewBase.h"
#include "app/views/home/FarmOwner.h"

namespace lumora {

class Skeleton;

/// Its origin is its bottom left corner, like that of the button which it is added to.
class StaffNode : public NodeBase {
 public:
  /// Shows or drops the aura of an active skill.
  void refreshSkillEffect(bool effecting);
  /// Has just been hired.
  void onInviteSuccess();

 protected:
  StaffNode(FarmOwner owner, Size size, std::string_view rig, float auraOffset)
      : owner_(owner), rig_(rig), auraOffset_(auraOffset) {
    setContentSize(size);
  }

  void init() override;
  /// Picks the clip that suits the work at hand.
  virtual void refreshClip() = 0;
  /// Whether a skill of the player's makes the work go faster.
  virtual bool isHurried() const = 0;
  void switchClip(std::string_view clip, bool loop = true);
  Skeleton& skeleton() const { return *skeleton_; }

 private:
  FarmOwner owner_;
  std::string_view rig_;
  float auraOffset_;
  Weak<Skeleton> skeleton_;
  Weak<Node> aura_;
  bool invited_ = false;
};

class HomeFeederNode : public StaffNode {
 public:
  /// `isNeedFeed` tells whether a pet is at the trough.
  HomeFeederNode(FarmOwner owner, bool hired, std::function<bool()> isNeedFeed);

  void checkIsNeedFeed();

 protected:
  void init() override;
  void refreshClip() override;
  bool isHurried() const override;

 private:
  bool hired_;
  std::function<bool()> isNeedFeed_;
};

class HomeStockmanNode : public StaffNode {
 public:
  explicit HomeStockmanNode(FarmOwner owner);

  /// He works the abacus while there is something to sell, which a rival's stockman always has.
  void didStorageChange();

 protected:
  void init() override;
  void refreshClip() override;
  bool isHurried() const override;

 private:
  bool alwaysBusy_;
};

}  // namespace lumora
