// The runtime services on which every model and screen stands, for one run of the game.
#pragma once

#include "app/network/DownloadManager.h"
#include "app/network/HttpClient.h"
#include "app/network/socket/SocketClient.h"
#include "app/utils/AppMiddleManager.h"
#include "app/utils/AudioManager.h"
#include "app/utils/Hooks.h"
#include "app/utils/Logging.h"
#include "app/utils/MsgManager.h"
#include "app/utils/NetworkManager.h"
#include "app/utils/OnlineParamManager.h"
#include "app/utils/TodayManager.h"
#include "app/utils/UserDefaultManager.h"
#include "app/utils/ZyTime.h"

namespace lumora {

/// Needs the Runtime, a LaunchState, the HttpService and the Audio player, and must outlive the Managers. Each member
/// may use those before it. Destroying it saves nothing: an orderly end calls GameState::flushAll() first.
struct Services {
  Hooks hooks;
  AppMiddleManager bridge;
  GameLog log;
  MsgManager bus;
  ZyTime time;
  UserDefaultManager userDefaults;
  TodayManager today;
  OnlineParamManager onlineParams;
  AudioManager audio;
  NetworkManager networkWatch;
  HttpClient http;
  /// Parses both socket schemas; nothing connects it.
  SocketClient socket;
  DownloadManager downloads;
};

}  // namespace lumora
