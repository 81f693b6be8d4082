// What the dialogs about one record of the farm, an egg or a box on a seat, have in common.
#pragma once

#include "app/models/pet/PetData.h"

namespace lumora {

class AlertLayerBase;

/// Hides the dialog when a restore of the farm takes its record away: whatever its buttons did would spend diamonds or
/// a video on something that is no longer there.
void hideWhenRestoreTakes(AlertLayerBase& dialog, PetPtr record);

}  // namespace lumora
