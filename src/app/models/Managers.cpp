#include "app/models/Managers.h"

#include <algorithm>

#include "app/utils/OnlineParamManager.h"
#include "app/utils/TodayManager.h"
#include "app/utils/UserDefaultManager.h"

namespace lumora {

Managers::~Managers() {
  while (!entries_.empty()) take(entries_.back().type);
}

UserDefaultManager& Managers::getUserDefaultManager() { return *gUserDefaultMgr; }

TodayManager& Managers::getTodayManager() { return *gTodayMgr; }

OnlineParamManager& Managers::getOnlineParamManager() { return *gOnlineParamMgr; }

ManagerBase* Managers::find(std::type_index type) const {
  const auto found = std::ranges::find(entries_, type, &Entry::type);
  return found == entries_.end() ? nullptr : found->manager.get();
}

ManagerBase& Managers::add(std::type_index type, std::unique_ptr<ManagerBase> manager) {
  // Entered before init(), so that its parts can reach it while it starts.
  ManagerBase& added = *entries_.emplace_back(Entry{type, std::move(manager)}).manager;
  try {
    added.init();
  } catch (...) {
    take(type);
    throw;
  }
  // It goes behind whatever it has asked for meanwhile, which must outlive it.
  entries_.push_back({type, take(type)});
  return added;
}

std::unique_ptr<ManagerBase> Managers::take(std::type_index type) {
  const auto found = std::ranges::find(entries_, type, &Entry::type);
  if (found == entries_.end()) return nullptr;
  auto manager = std::move(found->manager);
  entries_.erase(found);
  return manager;
}

}  // namespace lumora
