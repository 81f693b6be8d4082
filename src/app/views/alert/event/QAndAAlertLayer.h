// The quiz: one question. Any answer pays gold, and the dialog tells beforehand what a right and a wrong one bring.
#pragma once

#include <vector>

#include "app/views/alert/event/RandomEvent.h"

namespace lumora {

struct QuizRow;

class QAndAAlertLayer : public LiaoshiAlertBase {
 public:
  explicit QAndAAlertLayer(bool showAd) : LiaoshiAlertBase(showAd) {}

 protected:
  void init() override;

 private:
  void initOptions(const QuizRow& question);
  /// Answers count from 1.
  void optionOnClicked(int answer);

  std::vector<int> correct_;
  double cReward_ = 0;
  double iReward_ = 0;
};

}  // namespace lumora
