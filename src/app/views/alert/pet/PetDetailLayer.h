// One page of the handbook: a kind of pet with its figures and its story. A tap makes it show a trick.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "app/uikit/ViewBase.h"
#include "app/views/alert/pet/PetKind.h"

namespace lumora {

class ScrollText;

class PetDetailLayer : public NodeBase {
 public:
  explicit PetDetailLayer(Size size = {600, 625}) { setContentSize(size); }

  /// Without a kind the page is blank.
  void resetData(std::optional<PetKind> kind);
  void petOnClicked();

 protected:
  void init() override;

 private:
  void resetSkeleton();
  void playClip(const std::string& clip);
  /// `what` is "attack" or "hurt".
  void playAttackSound(std::string_view what) const;

  std::optional<PetKind> kind_;
  Weak<Node> content_;
  Weak<ScrollText> story_;
  Weak<Skeleton> skeleton_;
  std::vector<std::string> clips_;
  char attackIndex_ = '1';
};

}  // namespace lumora
