// A box whose mark a click turns on and off.
#pragma once

#include "engine/widget/Button.h"

namespace lumora {

class CheckBox : public Button {
 public:
  CheckBox(std::string boxImage, std::string markImage);

  /// Does not call back.
  void setSelected(bool selected);
  bool isSelected() const;
  /// Told after each click.
  void setChangeCallback(std::function<void(bool selected)> callback) { changed_ = std::move(callback); }

 protected:
  void init() override;
  void onClicked() override;

 private:
  std::string markImage_;
  Weak<Node> mark_;
  std::function<void(bool)> changed_;
};

}  // namespace lumora
