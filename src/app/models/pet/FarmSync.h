// Keeps the phone's farm and the player server's copy of it in step.
#pragma once

#include "app/models/ServerCall.h"
#include "app/models/pet/PetPart.h"
#include "base/Scheduler.h"

namespace lumora {

inline constexpr Event<Answer<>> EVENT_RESPONSE_UPLOAD{"responseUpload"};
/// Sent once the reply has been handed to the parts that hold its data.
inline constexpr Event<Answer<>> EVENT_RESPONSE_PULL_DATA{"responsePullData"};
/// The farm has been replaced by the server's copy: whatever shows its pets, prices or figures must draw them anew.
inline constexpr Event<> EVENT_FARM_RESTORED{"event_farm_restored"};

class FarmSync : public PetPart {
 public:
  using PetPart::PetPart;

  SendResult requestUpload();
  /// Whether the pets have changed since the server last accepted an upload.
  bool hasUnsentChanges() const;
  /// Saves the farm, and tells whether the server lacks its changes.
  bool saveChanges();
  /// For a player who leaves the farm: saves it, and sends it unless the server has it already.
  void saveAndUploadChanges();

  /// Rebuilds the farm from the data of a successful "getData". Data that is no record is no copy of a farm, and
  /// answers false: nothing is restored from it.
  bool didDownloadComplete(const Json& data);

  /// Fetches what the server owns: balances, plunder reports, activities, the sign activity, the ID card. One that
  /// fails is asked again, less and less often, until one comes: without it the farm lacks its activities' icons, the
  /// sign-in its rewards, and the claims in doubt that only this record ends stay in doubt.
  SendResult requestPullData();
  /// Another player's store is read: what was asked for the earlier player, and the pauses of its failures, are over.
  void forgetThePlayer();

 private:
  /// The same, as it goes again by itself: quiet, and the mail list left as it is, for it may be up on the screen.
  SendResult pull(LostReply lostReply);
  void pullAgainLater();

  Timer pullAgain_;
  double pullAgainDelay_ = 0;
  int pullsOnTheirWay_ = 0;
};

}  // namespace lumora
