// The player server's methods, a file a feature, and the little that the features know of each other.
#pragma once

#include "devserver/Call.h"

namespace lumora::devserver {

Methods loginMethods();
Methods profileMethods();
Methods diamondMethods();
Methods rewardMethods();
Methods signMethods();
Methods freeTaskMethods();
Methods dayTaskMethods();
Methods timedActivityMethods();
Methods seatBoxMethods();
Methods cashoutMethods();
Methods plunderMethods();
Methods mailMethods();
Methods invitationMethods();
/// The handset maker's edition. Its game server speaks over a socket; here the same messages are methods.
Methods customizedMethods();
Methods allMethods();

/// The one method of the authorisation server.
Reply auth(World& world, const Params& params, const std::string& playerUrl);

/// Their shares of the reply to "pullData".
Json::Object balanceRecord(const Call& call);
Json::Object boxRecord(Call& call);
Json::Object wheelRecord(Call& call);
Json::Object coinTaskRecord(const Call& call);

/// Any `rdOff` rule counts, whichever channels it names.
bool areRedDiamondsOff(const Call& call);

/// Checks the wallet that a cash-out names and books the order. No money moves.
void addOrder(Call& call, double yuan);
/// Books an order for a cash-out that names no wallet.
void bookOrder(Call& call, double yuan);
int64_t countFriends(const Call& call, int64_t level);

}  // namespace lumora::devserver
