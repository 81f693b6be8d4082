// Tells how the quiz went, and offers to double its gold for a video.
#pragma once

#include "app/views/alert/event/RandomEvent.h"
#include "app/views/public/VideoButton.h"

namespace lumora {

class AlertButtonsNode;
class Button;
class GotItemNode;

struct QuizResult {
  /// The answer was right.
  bool cFlag = false;
  /// It has been paid already.
  double rwGold = 0;
};

class QAndAResultAlertLayer : public LiaoshiAlertBase {
 public:
  QAndAResultAlertLayer(QuizResult result, bool showAd) : LiaoshiAlertBase(showAd), resultData_(result) {}

 protected:
  void init() override;

 private:
  void initButtons();
  void vedioOnClicked(Button& button, int rate);

  QuizResult resultData_;
  Weak<AlertButtonsNode> buttons_;
  Weak<GotItemNode> goldNode_;
  VideoButton video_;
};

}  // namespace lumora
