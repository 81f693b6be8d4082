// Revenge on the farm of another account. For a plain search the client makes a rival of its own.
#include "devserver/Seed.h"
#include "devserver/methods/Methods.h"

namespace lumora::devserver {
namespace {

// A farm that holds two pets gives kNoRival; three are enough for a match.
constexpr size_t kFighters = 3;
constexpr size_t kReportsKept = 20;

Reply matchRival(Call& call) {
  call.level("level");
  // A request without a pid is a plain search, which gets kNoRival here, while a pid that the
  // store lacks gets kNoSuchPlayer.
  if (!call.params.has("pid")) return Code::kNoRival;
  const auto rival = call.store.byPid(call.params.integer("pid"));
  if (!rival) return Code::kNoSuchPlayer;
  const Json& farm = rival->upload;
  if (farm["pets"].elements().size() < kFighters) return Code::kNoRival;

  const Json::Object player{
      {"pid", rival->pid}, {"name", rival->name}, {"level", rival->uploadedLevel()}, {"location", rival->location}};
  return Json::Object{{"player", player},
                      {"pets", farm["pets"]},
                      {"feeder", farm["feeder"]},
                      {"stockman", farm["stockman"]},
                      {"hatchery", farm["hatchery"]}};
}

/// The victim hears of it, but loses nothing.
Reply finishPlunder(Call& call) {
  const Account& plunderer = call.account;
  const double gold = call.params.amount("gold");
  auto victim = call.store.byPid(call.params.integer("pid"));
  // Plundering oneself is answered like an unknown pid, before anything is written.
  if (!victim || victim->pid == plunderer.pid) return Code::kNoSuchPlayer;

  auto& reports = victim->plunderReports;
  reports.push_back({newMailId(call), call.now, plunderer.pid, plunderer.name, plunderer.highestLevel(), gold});
  // New reports go in at the back, so the front one is the oldest. One is added per call, so one
  // erase keeps the bound: 21 become 20.
  if (reports.size() > kReportsKept) reports.erase(reports.begin());
  // The victim is not the account of this call, so its change is saved here explicitly.
  call.store.save(*victim);
  return Code::kOk;
}

}  // namespace

Methods plunderMethods() { return {{"matchPlunderData", matchRival}, {"finishPlunder", finishPlunder}}; }

}  // namespace lumora::devserver
