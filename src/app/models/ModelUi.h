// What the models need of the screens: toasts, a few dialogs, and where the player is.
#pragma once

#include <string>

#include "app/configs/ToastId.h"
#include "app/models/alert/Placeholders.h"
#include "base/Service.h"

namespace lumora {

struct AdRequest;
struct SelfAd;

enum class AttestPage { kIntroduction = 1, kInput = 2, kOutsideHours = 3, kPlayTimeUsedUp = 4 };

/// The application object makes one before the Models and keeps it until they have gone. The default bodies are those
/// of a run without a scene.
class ModelUi : public Service<ModelUi> {
 public:
  ModelUi() = default;
  virtual ~ModelUi() = default;

  /// The running scene's class name; empty without one.
  virtual std::string getSceneName() { return {}; }
  virtual bool isHomeScene() { return false; }
  virtual int getAlertCount() { return 0; }
  /// Whether a layer of the tutorial is open.
  virtual bool isGuideShowing() { return false; }
  /// Announces a change of the server's day that is due, as a scene change does.
  virtual void checkIsSameDay() {}
  /// Whether the native side reports a connection.
  virtual bool checkNetword();

  virtual void showDataErrorAlert() {}
  virtual void showDiamondNotenough(const std::string& /*text*/) {}
  virtual void showAttestAlert(AttestPage /*page*/) {}
  /// The game's own promotion, which answers with the EVENT_MIDDLE_AD_ events as a network would.
  virtual void showSelfAdAlertLayer(const AdRequest& /*request*/, const SelfAd& /*ad*/) {}
  /// With mode 0.
  virtual void enterAuthorizeScene() {}
};

inline constexpr Global<ModelUi> gModelUi;

// Toasts take the same way up as those of the services: AppHost.
void addToast(const std::string& text);
void addToastByConfigId(ToastId id);
void addToastByConfigId(ToastId id, const Placeholders& params);

}  // namespace lumora
