/*
 * Gives the tabs their way to the invitations model and their test of age: a list fetched 120
 * seconds ago is still fresh.
 */
#include "app/views/alert/social/ShareTabNode.h"

#include "app/models/Managers.h"
#include "app/models/pet/PetManager.h"
#include "app/utils/ZyTime.h"

namespace lumora {

Invitations& ShareTabNode::invitations() { return gMgr->getPetManager().invitations(); }

bool ShareTabNode::isStale(std::optional<int64_t> fetchTime) {
  constexpr int64_t kFreshSeconds = 120;
  return !fetchTime || ZyTime::GetCurrentTime() - *fetchTime > kFreshSeconds;
}

}  // namespace lumora
