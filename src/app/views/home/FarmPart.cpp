/*
 * Gives the parts of the farm short ways to the managers, the top level, the state of the main
 * line and the layout, asking afresh on each call, so that nothing here can grow stale.
 */
#include "app/views/home/FarmPart.h"

#include "app/models/Managers.h"
#include "app/models/guide/GuideManager.h"
#include "app/models/pet/PetManager.h"
#include "app/models/pet/farm/Roster.h"
#include "app/views/home/HomeMainLayer.h"

namespace lumora {

PetManager& FarmPart::pets() { return gMgr->getPetManager(); }
AdManager& FarmPart::ads() { return gMgr->getAdManager(); }
GuideManager& FarmPart::guide() { return gMgr->getGuideManager(); }
int FarmPart::topLevel() { return pets().roster().getTopPetLevel(); }
bool FarmPart::isMainlineFinished() { return guide().isMainlineGuideFinish(); }

const Node& FarmPart::layout() const { return farm_.layout(); }

}  // namespace lumora
