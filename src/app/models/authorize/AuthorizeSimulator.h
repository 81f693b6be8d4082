// Plays the part of a channel's login SDK for developers, as the "debugAuth..." user defaults direct it.
#pragma once

#include <string_view>
#include <vector>

#include "base/Owner.h"

namespace lumora {

struct AuthorizeState {
  bool initing = false;
  bool initSuccess = false;
  bool logining = false;
  bool loginSuccess = false;
  bool waitLogin = false;
};

class AuthorizeSimulator : public Owner {
 public:
  /// Never with the release flag: it can report a login that did not happen.
  static bool isOpenDebug();
  static std::vector<int> getDebugAuthorizeTypeList();

  const AuthorizeState& state() const { return state_; }

  void debugInit();
  /// Answers through the bridge's callback entry, as the native side would.
  void debugAuthorizeLoginWithType(int type);
  /// Logs in once a run: with `type`, or without one with the only type that is offered.
  bool debugAuthorizeDidEnterScene(int type, const std::vector<int>& offered);

 private:
  void debugLogin();
  void debugAuthorizeFinished(bool success, std::string_view text);

  AuthorizeState state_;
  int type_ = 0;
  bool didAutoAuthorize_ = false;
};

}  // namespace lumora
