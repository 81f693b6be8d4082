// The pointer of the sign-in wheel, as both sign-in dialogs show and spin it.
#pragma once

#include "app/views/alert/reddiamond/WheelSpin.h"

namespace lumora {

class AlertLayerBase;
class Button;

/// Whether today's free spin is spent.
bool isSignDrawnToday();

/// Shows `state` on the dialog's pointer; while a spin is under way neither button nor the back key answers, so the
/// dialog cannot close under its own wheel.
void showSignDrawState(AlertLayerBase& dialog, Button& draw, Button& close, PointerState state);

/// Brings the wheel to rest for today, its spin on offer or spent, with the tutorial hand while `guiding`; gives the
/// state shown.
PointerState restSignWheel(AlertLayerBase& dialog, Button& draw, Button& close, bool guiding);

/// The pointer's rest for a prize slot: its middle, give or take a few degrees, so that spins do not all look alike.
double signSlotRotation(double slotAngle);

}  // namespace lumora
