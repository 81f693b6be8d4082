// Small facts about the player and the run: the real-name check, newcomer marks and red points.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "app/models/CallOrder.h"
#include "app/models/ServerCall.h"
#include "app/models/pet/PetPart.h"
#include "app/models/pet/Reward.h"

namespace lumora {

inline constexpr Event<Answer<Reward>> EVENT_RESPONSE_ATTEST{"responseAttest"};

class PlayerFlags : public PetPart {
 public:
  /// The answer of a player who has been attested before.
  static constexpr int kAlreadyAttested = 101;

  using PetPart::PetPart;
  void load();

  /// True from the loading of the farm until the home screen clears it.
  bool getFirstEnterHome() const { return firstEnterHome_; }
  void setFirstEnterHome(bool flag) { firstEnterHome_ = flag; }
  int64_t getLoginDay() const { return loginDay_; }
  void setLoginDay(int64_t days) { loginDay_ = days; }
  /// The save was rebuilt from the server's copy.
  bool isReInstallPlayer() const { return reinstalled_; }

  /// 1 while the newcomer's red packet can be claimed.
  int getNewRecvRdFlag() const;
  void setNewRecvRdFlag(int flag) { newRecvRd_ = flag; }
  /// The newcomer's dialog has been shown in this run.
  bool getRegisterRwFlag() const { return registerRwShown_; }
  void setRegisterRwFlag(bool flag) { registerRwShown_ = flag; }
  /// The farm is still to offer the newcomer's dialog in this run.
  bool isNewcomerPacketToOffer() const;

  const std::optional<std::string>& getPlayerIDCard() const { return idCard_; }
  /// Anything but 18 characters counts as no card.
  void setPlayerIDCard(const std::optional<std::string>& card);
  /// The card as a record of the server's shows it. One asked before the attestation was answered may not hold the card
  /// yet, and leaves the one that the answer gave.
  void takeRecordedIDCard(const std::optional<std::string>& card);
  bool isPlayerGrownUp() const { return grownUp_; }
  Items getAttestReward() const;
  SendResult requestAttest(const std::string& name, const std::string& idCard);
  /// An attestation in doubt that a record shows made shows the diamonds that it paid, once: on the farm if that is not
  /// up yet, else as its answer would.
  void showAttestFoundMade();
  /// Opens the real-name dialog when the player must attest, or is a minor who may not play now.
  void checkPlayTimeLimit();

  /// The hours of income that the lotus pays, drawn when there are none.
  int getHenuaRwHour();
  void setHenuaRwHour(int hours) { lotusHours_ = hours; }

  /// The top level at the start of the sign-in streak.
  int getFirstSignLevel() const { return signLevel_; }
  void resetSignLevel();

  bool getTowerRedPointFlag() const { return towerRedPoint_; }
  void setTowerRedPointFlag(bool flag) { towerRedPoint_ = flag; }
  bool getPlunderRedPointFlag() const { return plunderRedPoint_.value_or(false); }
  void setPlunderRedPointFlag(bool flag) { plunderRedPoint_ = flag; }
  /// Raises the point unless it has been raised or cleared in this run.
  void offerPlunderRedPoint() { plunderRedPoint_ = plunderRedPoint_.value_or(true); }

 private:
  bool firstEnterHome_ = true;
  int64_t loginDay_ = 0;
  bool reinstalled_ = false;
  int newRecvRd_ = 0;
  bool registerRwShown_ = false;
  std::optional<std::string> idCard_;
  AnswerMark attested_;
  bool grownUp_ = true;
  int lotusHours_ = 0;
  int signLevel_ = 1;
  bool towerRedPoint_ = false;
  std::optional<bool> plunderRedPoint_;
};

}  // namespace lumora
