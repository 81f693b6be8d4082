/*
 * Ties a dialog to one record by registering a listener on the dialog itself, which on
 * EVENT_FARM_RESTORED looks the record up in the roster's list and hides the dialog if it is
 * absent.
 */
#include "app/views/public/RecordDialogs.h"

#include <algorithm>
#include <utility>

#include "app/models/Managers.h"
#include "app/models/pet/FarmSync.h"
#include "app/models/pet/PetManager.h"
#include "app/models/pet/farm/Roster.h"
#include "app/uikit/dialog/AlertLayerBase.h"
#include "app/utils/MsgManager.h"

namespace lumora {

void hideWhenRestoreTakes(AlertLayerBase& dialog, PetPtr record) {
  regMsg(
      &dialog,
      [&dialog, record = std::move(record)] {
        const PetList& records = gMgr->getPetManager().roster().records();
        if (std::ranges::find(records, record) == records.end()) dialog.hide();
      },
      EVENT_FARM_RESTORED);
}

}  // namespace lumora
