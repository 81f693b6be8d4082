/*
 * Builds what a new player starts with, and the neighbour that mails and plunder reports refer to.
 * Numbers for players, tokens and mails are drawn from separate named counters in the store.
 * newAccount() uses up such numbers but leaves the saving to its caller, whereas seedNeighbour()
 * saves by itself.
 */
#include "devserver/Seed.h"

#include <fmt/format.h>

#include "base/Crypto.h"

namespace lumora::devserver {
namespace {

// Lies above kNeighbourPid, so that counted players never reach the neighbour's pid.
constexpr int64_t kFirstPlayerPid = 10'100'001;
constexpr const char* kNeighbourName = "隔壁的阿狸";
/// Plunder opens at this level, so the first revenge is a fair fight.
constexpr int64_t kNeighbourLevel = 8;
constexpr double kGoldPlundered = 8800;

// Eight pets with ids 1 to 8 and levels 8, 7, 7, 6, 5, 5, 4, 3. The property cycles through 1 to
// 3: id 1 gives 1 % 3 + 1 = 2, id 3 gives 1.
Json neighbourFarm() {
  constexpr int kElements = 3;
  Json::Array pets;
  int id = 0;
  for (const int levelsBelow : {0, 1, 1, 2, 3, 3, 4, 5}) {
    ++id;
    pets.push_back(
        Json::Object{{"id", id}, {"level", kNeighbourLevel - levelsBelow}, {"property", id % kElements + 1}});
  }
  const Json building = Json::Object{{"level", kNeighbourLevel - 1}};
  return Json::Object{{"player", Json::Object{{"level", kNeighbourLevel}}},
                      {"feeder", building},
                      {"stockman", building},
                      {"hatchery", building},
                      {"pets", pets}};
}

Mail welcomeMail(World& world) {
  return {.id = newMailId(world),
          .kind = Mail::Kind::kService,
          .time = world.now,
          .title = "欢迎来到农场",
          .content = "亲爱的农场主，小家伙们已经等你很久啦！这份见面礼请收好，快去孵化、合成你的第一批伙伴吧。",
          .attachment = {{ItemId::kGold, 20'000}, {ItemId::kDiamond, 100}, {ItemId::kRedDiamond, 3000}}};
}

// Dated one before the welcome mail, and the plunder report two before, so that the three never
// share a time.
Mail notice(World& world) {
  return {
      .id = newMailId(world),
      .kind = Mail::Kind::kNotice,
      .time = world.now - 1,
      .title = "单机体验服公告",
      .content = fmt::format(
          "这里是运行在本机的体验服，红包与提现仅作演示，不会有真实款项到账。邻居的邀请码是 {}，可以在邀请页面填写。",
          kNeighbourInviteCode)};
}

}  // namespace

void seedNeighbour(World& world) {
  // Leaves an existing neighbour as it is, so seeding again does not undo changes to it.
  if (world.store.byPid(kNeighbourPid)) return;
  world.store.save({.pid = kNeighbourPid,
                    .name = kNeighbourName,
                    .location = "云南●大理",
                    .registerTime = world.now,
                    .upload = neighbourFarm(),
                    .invitation = {.code = std::string(kNeighbourInviteCode)}});
}

Account newAccount(World& world) {
  // A counter value of 1 gives 10'100'000 + 1 = 10'100'001, the pid that firstAccount() looks up.
  const int64_t pid = kFirstPlayerPid - 1 + world.store.nextNumber("player");
  Account account{.pid = pid,
                  .uuid = newToken(world),
                  .name = fmt::format("玩家{}", pid),
                  .location = "浙江●杭州",
                  .registerTime = world.now,
                  .invitation = {.code = fmt::format("LM{}", pid)}};
  // A braced list is evaluated from left to right, so the welcome mail draws its id before the
  // notice.
  account.mails = {welcomeMail(world), notice(world)};
  account.plunderReports = {
      {newMailId(world), world.now - 2, kNeighbourPid, kNeighbourName, kNeighbourLevel, kGoldPlundered}};
  return account;
}

Account firstAccount(World& world) {
  auto prepared = world.store.byPid(kFirstPlayerPid);
  return prepared ? std::move(*prepared) : newAccount(world);
}

std::string newToken(World& world) {
  // The same seed repeats this number, but the counter has moved on, so the hashed text differs.
  const uint64_t secret = world.random.next();
  return md5Hex(fmt::format("{}:{}", secret, world.store.nextNumber("token")));
}

int64_t newMailId(World& world) { return world.store.nextNumber("mail"); }

Json::Object marqueeLines() {
  return {{"sys", Json::Array{"把两只同级的宠物拖到一起，就能合成更高级的新伙伴！", "每天签到转一转，红钻天天有。"}},
          {"cashout", Json::Array{fmt::format("{}|{}|0.3", kNeighbourName, kNeighbourLevel), "爱睡觉的团子|21|1"}}};
}

}  // namespace lumora::devserver
