// The registry through which every manager is reached.
#pragma once

#include <memory>
#include <typeindex>
#include <vector>

#include "app/models/ManagerBase.h"
#include "base/Service.h"

namespace lumora {

class AdManager;
class AlertManager;
class AuthorizeManager;
class GuestManager;
class GuideManager;
class LoginManager;
class LoginHelpManager;
class MarqueeManager;
class OnlineParamManager;
class PetManager;
class STManager;
class SensitiveWordManager;
class SettingManager;
class SignManager;
class StoreManager;
class ToastManager;
class TodayManager;
class UserManager;
class UserDefaultManager;
class WumkManager;

/// A manager is made and initialised when it is first asked for, and lives until the registry goes; they go in the
/// reverse order of their making.
class Managers : public Service<Managers> {
 public:
  Managers() = default;
  ~Managers();

  /// Each of these is defined in its manager's own source file, so that no file has to know them all:
  ///
  ///     PetManager& Managers::getPetManager() { return getManager<PetManager>(); }
  AdManager& getAdManager();
  AlertManager& getAlertManager();
  AuthorizeManager& getAuthorizeManager();
  GuestManager& getGuestManager();
  GuideManager& getGuideManager();
  LoginHelpManager& getLoginHelpManager();
  LoginManager& getLoginManager();
  MarqueeManager& getMarqueeManager();
  PetManager& getPetManager();
  SensitiveWordManager& getSensitiveWordManager();
  SettingManager& getSettingManager();
  SignManager& getSignManager();
  STManager& getSTManager();
  StoreManager& getStoreManager();
  ToastManager& getToastManager();
  UserManager& getUserManager();
  WumkManager& getWumkRdManager();

  /// These three belong to the Services.
  UserDefaultManager& getUserDefaultManager();
  TodayManager& getTodayManager();
  OnlineParamManager& getOnlineParamManager();

  template <class Manager>
  Manager& getManager() {
    if (Manager* manager = findManager<Manager>()) return *manager;
    return static_cast<Manager&>(add(typeid(Manager), std::make_unique<Manager>()));
  }

  /// Null while nothing has asked for it.
  template <class Manager>
  Manager* findManager() const {
    return static_cast<Manager*>(find(typeid(Manager)));
  }

  /// Runs initPublishListener() of the managers that have server pushes: the user, sign-in, advertising and pet
  /// managers, in that order, making them where needed.
  void initPublishListener();
  void clearPublishListener();

  /// Ends a manager, so that the next request makes it afresh.
  template <class Manager>
  void clearManager() {
    if (const auto manager = take(typeid(Manager))) manager->clear();
  }

 private:
  struct Entry {
    std::type_index type;
    std::unique_ptr<ManagerBase> manager;
  };

  std::vector<ManagerBase*> publishManagers();
  ManagerBase* find(std::type_index type) const;
  ManagerBase& add(std::type_index type, std::unique_ptr<ManagerBase> manager);
  std::unique_ptr<ManagerBase> take(std::type_index type);

  std::vector<Entry> entries_;
};

inline constexpr Global<Managers> gMgr;

}  // namespace lumora
