/*
 * Times the home view and the room list by turns: opening or closing the list reports the side
 * just left and marks the start of the other.
 */
#include "app/scenes/HomeScene.h"

#include "app/models/st/STManager.h"
#include "base/Runtime.h"

namespace lumora {
namespace {

/// Reports the whole seconds since `since`, and takes the mark away.
void reportSince(std::optional<int64_t>& since, std::string_view scene) {
  // Without a mark nothing is sent; a mark of 100 read at 130 reports 30.
  if (!since) return;
  gZySTMgr->stLESceneDuration(scene, runtime().clock.seconds() - *since);
  since.reset();
}

}  // namespace

void HomeScene::onEnter() {
  SceneBase::onEnter();
  homeShownAt_ = runtime().clock.seconds();
}

void HomeScene::didShowedRoomList() {
  reportSince(homeShownAt_, "HomeScene");
  roomListShownAt_ = runtime().clock.seconds();
}

void HomeScene::didClosedRoomList() {
  reportSince(roomListShownAt_, "HomeRoomScene");
  homeShownAt_ = runtime().clock.seconds();
}

void HomeScene::stSceneDuration(int64_t /*seconds*/) {
  // Drops both marks unreported.
  homeShownAt_.reset();
  roomListShownAt_.reset();
}

}  // namespace lumora
