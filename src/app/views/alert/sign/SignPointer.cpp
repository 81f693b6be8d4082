/*
 * Derives the pointer's state from today's draw flag and applies it to the buttons, the back key
 * and the pointer in one step, so that they cannot disagree.
 */
#include "app/views/alert/sign/SignPointer.h"

#include "app/models/pet/save/SaveKeys.h"
#include "app/models/sign/SignManager.h"
#include "app/uikit/dialog/AlertLayerBase.h"
#include "app/utils/TodayManager.h"
#include "base/Runtime.h"
#include "engine/widget/Button.h"

namespace lumora {
namespace {

/// In degrees, either side of the slot's middle.
constexpr int kMaxOffset = 10;

}  // namespace

bool isSignDrawnToday() { return getTodayValue(petkey::kTodayDrawed); }

void showSignDrawState(AlertLayerBase& dialog, Button& draw, Button& close, PointerState state) {
  const bool drawing = state == PointerState::kDrawing;
  draw.setEnabled(!drawing);
  close.setEnabled(!drawing);
  dialog.setEnableBackKeyToClose(!drawing);
  showPointerState(dialog, state, drawing);
}

PointerState restSignWheel(AlertLayerBase& dialog, Button& draw, Button& close, bool guiding) {
  const bool drawn = isSignDrawnToday();
  const PointerState state = drawn ? PointerState::kDrawn : PointerState::kFree;
  showSignDrawState(dialog, draw, close, state);
  restPointer(dialog, draw, kLastDrawAngle, drawn, guiding);
  return state;
}

// The offset is drawn anew on each call, so a spin has to keep the value it was given: where
// rotationFor() gives 90, the result lies between 80 and 100.
double signSlotRotation(double slotAngle) {
  return WheelSpin::rotationFor(slotAngle) + runtime().random.between(-kMaxOffset, kMaxOffset);
}

}  // namespace lumora
