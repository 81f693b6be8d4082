/*
 * Looks up the nodes that an alert layout must have, remembers where they stood, and places
 * message and buttons from that. A subclass sets the titles through updateButtons and gets a click
 * back through onClicked as the button's text, so the title alone tells it what was pressed.
 */
#include "launch/views/public/AlertMediator.h"

#include "base/Runtime.h"
#include "engine/text/Label.h"
#include "engine/widget/Button.h"

namespace lumora::launch {
namespace {

void show(Button& button, std::string_view title, float x) {
  button.setVisible(!title.empty());
  button.setEnabled(!title.empty());
  button.title().setText(std::string(title));
  button.setPositionX(x);
}

}  // namespace

AlertMediator::AlertMediator(Node& component)
    : Mediator(component),
      panel_(findViewByName("Panel_root")),
      infoPanel_(findViewByName("Panel_info")),
      info_(findViewByName<Label>("Text_info")),
      left_(findViewByName<Button>("Button_green")),
      right_(findViewByName<Button>("Button_yellow")),
      infoY_(infoPanel_.position().y),
      leftX_(left_.position().x),
      rightX_(right_.position().x),
      nowifiWarning_(findViewByName<Label>("Text_nowifi_warning")) {
  updateNowifiWarningLabel();
  runtime().scheduler.every(*this, 1, [this] { updateNowifiWarningLabel(); });
  for (Button* button : {&left_, &right_}) {
    // The text is read at the click and not captured here, because updateButtons can change it in
    // between.
    setClickHandler(*button, [this, button] { onClicked(std::string(button->title().text())); });
  }
}

void AlertMediator::updateNowifiWarningLabel() { nowifiWarning_.setVisible(false); }

void AlertMediator::updateButtons(ButtonTitles titles, float aloneY) {
  // Uses the layout's positions and not the current ones, so repeated calls do not drift. With 200
  // and 440, a lone button stands at 320.
  const float middle = (leftX_ + rightX_) / 2;
  show(left_, titles.left, titles.right.empty() ? middle : leftX_);
  show(right_, titles.right, titles.left.empty() ? middle : rightX_);
  infoPanel_.setPositionY(titles.left.empty() && titles.right.empty() ? aloneY : infoY_);
}

}  // namespace lumora::launch
