// What the alerts of both kinds of update have in common: a message over two buttons.
#pragma once

#include "launch/configs/LaunchStringConfig.h"
#include "launch/views/Mediator.h"

namespace lumora {
class Button;
class Label;
}  // namespace lumora

namespace lumora::launch {

class AlertMediator : public Mediator {
 protected:
  explicit AlertMediator(Node& component);

  /// A button without a title is hidden, and the other takes the middle. Without any, the message goes to `aloneY`.
  void updateButtons(ButtonTitles titles, float aloneY);
  /// Gets the title that the button has when the click lands.
  virtual void onClicked(std::string_view title) = 0;
  /// The warning about mobile data is never shown: the buttons ask before a download on it. Every status and every
  /// second make sure of that.
  void updateNowifiWarningLabel();

  Node& panel_;
  Node& infoPanel_;
  Label& info_;
  Button& left_;
  Button& right_;
  /// As the layout has it.
  const float infoY_;

 private:
  const float leftX_;
  const float rightX_;
  Label& nowifiWarning_;
};

}  // namespace lumora::launch
