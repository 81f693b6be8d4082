/*
 * Opens the WeChat and Alipay dialogs and the submitted notice, either from code with a
 * DirectCashout or by class name from JSON parameters. Both ways meet in the same layer classes;
 * cashoutFrom turns the JSON into the struct that the first way passes directly.
 */
#include "app/views/alert/cashout/DirectCashout.h"

#include "app/uikit/dialog/AlertRootLayer.h"
#include "app/views/alert/cashout/AliCashoutAlertLayer.h"
#include "app/views/alert/cashout/AliCashoutRetAlertLayer.h"
#include "app/views/alert/cashout/WXCashoutAlertLayer.h"
#include "base/JsonFields.h"

namespace lumora {
namespace {

// The fallbacks equal the struct's own defaults: 0 yuan, tier 0, no activity.
DirectCashout cashoutFrom(const Json& params) {
  return {.rmb = fromJsonOr<double>(params["rmb"], 0),
          .tierId = fromJsonOr<int>(params["id"], 0),
          .activity = fromJsonOr<bool>(params["act_model"], false)};
}

}  // namespace

void showWxCashoutAlert(const DirectCashout& cashout) { showAlert<WXCashoutAlertLayer>(cashout); }

void showAliCashoutAlert(const DirectCashout& cashout) { showAlert<AliCashoutAlertLayer>(cashout); }

void showAliCashoutRetAlert() { showAlert<AliCashoutRetAlertLayer>(); }

void registerDirectCashoutViews(ViewRegistry& views) {
  // {"rmb": 0.3, "id": 1, "act_model": false}
  views.add("WXCashoutAlertLayer", [](const Json& params) -> std::unique_ptr<Node> {
    return create<WXCashoutAlertLayer>(cashoutFrom(params));
  });
  views.add("AliCashoutAlertLayer", [](const Json& params) -> std::unique_ptr<Node> {
    return create<AliCashoutAlertLayer>(cashoutFrom(params));
  });
  views.add<AliCashoutRetAlertLayer>("AliCashoutRetAlertLayer");
}

}  // namespace lumora
