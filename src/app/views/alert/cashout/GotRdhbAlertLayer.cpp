/*
 * Turns an amount in fen into yuan for its label, 150 fen being 1.5 yuan, and plays its sound as
 * soon as the dialog is built.
 */
#include "app/views/alert/cashout/GotRdhbAlertLayer.h"

#include "app/uikit/NodeEx.h"
#include "app/uikit/dialog/AlertRootLayer.h"
#include "base/Text.h"
#include "engine/text/Label.h"

namespace lumora {

void GotRdhbAlertLayer::init() {
  setLayout("ccs/app/alert/layer_got_rdhb");
  setCloseButton("btnOK", "click");
  Label& count = view<Label>(*this, "labCount");
  count.setText("+" + numberText(fenToYuan(fen_)) + "元");
  scaleAndReverse(count);
  playEffect("got_item");
}

void showGotRdhbAlert(int64_t fen) { showAlert<GotRdhbAlertLayer>(fen); }

}  // namespace lumora
