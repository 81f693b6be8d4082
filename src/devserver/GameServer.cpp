/*
 * Runs each request as one unit of work on the account store. Logins, method calls and account
 * edits all go through transact(), which builds a World from the shared tables, random source and
 * rules, and commits only on kOk.
 */
#include "devserver/GameServer.h"

#include "devserver/Seed.h"
#include "devserver/methods/Methods.h"

namespace lumora::devserver {

Methods allMethods() {
  Methods methods;
  for (const auto feature : {loginMethods, profileMethods, diamondMethods, rewardMethods, signMethods, freeTaskMethods,
                             dayTaskMethods, timedActivityMethods, seatBoxMethods, cashoutMethods, plunderMethods,
                             mailMethods, invitationMethods, customizedMethods}) {
    methods.merge(feature());
  }
  return methods;
}

GameServer::GameServer(const Clock& clock, const std::filesystem::path& databaseFile, uint64_t seed)
    : clock_(clock), store_(databaseFile), random_(seed) {
  methods_ = allMethods();
  // Seeding must answer kOk, or what it wrote would be rolled back.
  transact([](World& world) {
    seedNeighbour(world);
    return Code::kOk;
  });
}

Reply GameServer::authorise(const Json& params, const std::string& playerUrl) {
  return transact([&](World& world) { return auth(world, Params(params), playerUrl); });
}

Reply GameServer::call(std::string_view session, std::string_view method, const Json& params) {
  return transact([&](World& world) -> Reply {
    // Loaded under the lock, so that two calls of one session cannot overwrite each other's
    // changes.
    auto account = store_.bySession(session);
    if (!account) return Code::kSessionExpired;
    const auto handler = methods_.find(method);
    if (handler == methods_.end()) return Code::kUnknownMethod;

    Call call{world, Params(params), *account};
    Reply reply = handler->second(call);
    // Runs after a failed handler too; transact() then leaves the save uncommitted.
    store_.save(*account);
    return reply;
  });
}

void GameServer::setOnlineRules(std::string rules) {
  const std::scoped_lock lock(mutex_);
  onlineRules_ = std::move(rules);
}

void GameServer::editCurrentAccount(const std::function<void(Account&)>& edit) {
  transact([&](World& world) {
    auto account = store_.lastLoggedIn();
    if (!account) account = firstAccount(world);
    edit(*account);
    store_.save(*account);
    return Code::kOk;
  });
}

Reply GameServer::transact(const std::function<Reply(World&)>& work) {
  // Declared before the transaction and so released after it, which keeps a rollback under the
  // lock. The mutex is not recursive: `work` must not call back into this server's public methods.
  const std::scoped_lock lock(mutex_);
  auto transaction = store_.begin();
  World world{store_, tables_, random_, onlineRules_, clock_.seconds()};
  try {
    Reply reply = work(world);
    // A code such as kNotEnough skips the commit, and the transaction undoes everything on leaving
    // the scope.
    if (reply.code == Code::kOk) transaction.commit();
    return reply;
  } catch (const BadRequest& error) {
    return {Code::kBadRequest, {{"parameter", error.what()}}};
  }
}

}  // namespace lumora::devserver
