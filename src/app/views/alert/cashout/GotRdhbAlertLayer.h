// Shows what one task has added to the no-threshold red packet.
#pragma once

#include "app/uikit/dialog/AlertLayerBase.h"

namespace lumora {

class GotRdhbAlertLayer : public AlertLayerBase {
 public:
  explicit GotRdhbAlertLayer(int64_t fen) : fen_(fen) {}

  void close() override { askTargetToClose(); }

 protected:
  void init() override;

 private:
  int64_t fen_;
};

/// A fen is a hundredth of a yuan.
inline double fenToYuan(int64_t fen) { return static_cast<double>(fen) / 100; }

void showGotRdhbAlert(int64_t fen);

}  // namespace lumora
