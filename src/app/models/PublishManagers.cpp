// The managers that take part in the set-up of the server pushes.
#include "app/models/Managers.h"
#include "app/models/advertisement/AdManager.h"
#include "app/models/pet/PetManager.h"
#include "app/models/sign/SignManager.h"
#include "app/models/user/UserManager.h"

namespace lumora {

std::vector<ManagerBase*> Managers::publishManagers() {
  return {&getUserManager(), &getSignManager(), &getAdManager(), &getPetManager()};
}

void Managers::initPublishListener() {
  for (ManagerBase* manager : publishManagers()) manager->initPublishListener();
}

void Managers::clearPublishListener() {
  for (ManagerBase* manager : publishManagers()) manager->clearPublishListener();
}

}  // namespace lumora
