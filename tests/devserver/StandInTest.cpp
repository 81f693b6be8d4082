/*
 * Holds the fixture that plays the game's client against a server in the same process, and the
 * tests of the server as a whole: signatures, served files, storage, ordered faults and delayed
 * replies. A call is wrapped in a signed envelope with the current session, posted over HTTP, and
 * brought to a code with its data. The session and the uuids belong to the fixture and the
 * accounts to a database in its folder, so a test can stop the server, start another on the same
 * folder and go on as the same player. The clock is virtual, and what depends on time happens when
 * a test moves it.
 */
#include "devserver/StandInTest.h"

#include <future>

#include <fcntl.h>
#include <fmt/format.h>
#include <httplib.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include "base/Crypto.h"
#include "base/Files.h"
#include "base/JsonFields.h"
#include "devserver/Database.h"

namespace lumora::devserver {

StandInTest::StandInTest() {
  // Both salts must be set before the server starts with these settings. The tests sign with the
  // same words: the first in envelope(), the second in the test of the platform address.
  settings.set("signatureSalt", "salt");
  settings.set("sdkAuthSalt", "pepper");
  restart();
  login();
}

void StandInTest::restart() {
  // emplace destroys the running server before it builds the next, so two never hold the folder at
  // once. The port is read again because the new server may listen on another one.
  server.emplace(clock, settings, StandIn::Options{.directory = directory.path()});
  port = server->port();
}

StandInTest::Answer StandInTest::login(const std::string& device) {
  // A device not seen before gets an empty uuid here, which asks the server for a new account. The
  // reference lets the uuid from the answer be kept for the next login.
  std::string& uuid = uuids[device];
  const Json params = Json::Object{{"udid", device}, {"uuid", uuid}};
  Answer answer = post("/auth", envelope(Json::Object{{"F", "auth"}, {"D", params}}));
  // A refused login has no session, which leaves an empty one. It must be set before pullData,
  // whose envelope carries it.
  session = answer["session"].string().value_or("");
  if (const auto given = answer["uuid"].string()) uuid = *given;
  call("pullData");
  return answer;
}

StandInTest::Answer StandInTest::call(const std::string& method, std::string_view params) {
  // The text must be valid JSON, as value() throws on anything else.
  return post("/player", envelope(Json::Object{{"F", method}, {"D", Json::parse(params).value()}}));
}

void StandInTest::upload(int level) {
  // The level is put in by replacement because the text is full of braces, which a format string
  // would need doubled.
  const std::string farm = replaceAll(R"({"player": {"level": LEVEL}, "feeder": {"level": 2}, "stockman": {"level": 3},
    "hatchery": {"level": 4}, "total": {"gold": 1.5e74}, "pets": [{"id": 1}, {"id": 2}, {"id": 3}]})",
                                      "LEVEL", std::to_string(level));
  // A failed ASSERT leaves only this function; the test that called it goes on.
  ASSERT_EQ(call("updateData", farm).code, 0);
}

std::string StandInTest::envelope(const Json& body) const {
  // The signature is the MD5 of the body's text, the tp value 5 and the salt. Header and body
  // travel as strings inside the outer JSON, so the server can hash the very text that was signed.
  const Json header = Json::Object{{"tp", 5}, {"sign", md5Hex(body.dump() + "5salt")}, {"session", session}};
  return Json(Json::Object{{"H", header.dump()}, {"B", body.dump()}}).dump();
}

// Brings every outcome to one form. A failed request, a status other than 200 or a body that is
// not JSON gives the default answer, whose code is kNoReply. A reply without E counts as code 0
// with the whole JSON as data; otherwise E is the code and D, an object even in refusals, the
// data.
StandInTest::Answer StandInTest::post(const std::string& path, const std::string& body) const {
  const auto result = httplib::Client("127.0.0.1", port).Post(path, body, "application/octet-stream");
  const auto reply = result && result->status == 200 ? Json::parse(result->body) : std::nullopt;
  if (!reply) return {};
  if (!reply->contains("E")) return {0, *reply};
  EXPECT_TRUE((*reply)["D"].isObject());
  return {(*reply)["E"].integer().value(), (*reply)["D"]};
}

std::optional<std::string> StandInTest::get(const std::string& path) const {
  httplib::Client client("127.0.0.1", port);
  // Sends the path exactly as written; otherwise the library would encode it, and paths such as
  // /%2e%2e/secret would not arrive as the tests mean them.
  client.set_url_encode(false);
  const auto result = client.Get(path);
  if (!result || result->status != 200) return std::nullopt;
  return result->body;
}

namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

constexpr const char* kGrant = R"({"chgValue": 10, "actId": 1, "actKey": "a"})";

TEST_F(StandInTest, ServesTheChannelDocumentInBothEnvironments) {
  for (const char* path : {"/resfile/lumora/dev/channel/1.json", "/resfile/lumora/pdenv/channel/35.json"}) {
    const Json document = Json::parse(get(path).value()).value();
    EXPECT_EQ(document["loginList"].at(0)["url"], server->authUrl());
    EXPECT_EQ(document["dtlogUrl"].at(0)["url"], server->logUrl());
    EXPECT_FALSE(document.contains("ver") || document.contains("upd"));
  }

  // The file and the call both change the document while the server runs. Members are laid over
  // the standing ones, and a null takes one away, as with dtlogUrl. The same upd then shows up in
  // the answer to version_update.
  writeFileAtomic(server->servedDirectory() / "channel.json", R"({"lastForceVer": 7})");
  server->setChannelDocument(Json::Object{{"upd", "offer"}, {"dtlogUrl", nullptr}});
  const Json changed = Json::parse(get("/resfile/lumora/dev/channel/1.json").value()).value();
  EXPECT_EQ(changed["lastForceVer"], 7);
  EXPECT_FALSE(changed.contains("dtlogUrl"));
  EXPECT_EQ(get("/resfile/lumora/dev/version_update?platform=1"), R"({"code":200,"params":{"upd":"offer"}})");
}

TEST_F(StandInTest, NoPathLeavesTheServedFolder) {
  // The file with a space proves that escapes are decoded, so the refusals below are not due to an
  // escape left as it was.
  writeFileAtomic(server->servedDirectory() / "a b/c.txt", "inside");
  writeFileAtomic(directory / "secret", "outside");
  // A link inside the folder that leads out of it must be refused like a path that climbs out.
  std::filesystem::create_symlink(directory / "secret", server->servedDirectory() / "link");

  EXPECT_EQ(get("/a%20b/c.txt"), "inside");
  EXPECT_THAT(get("/pub/prd/m66b.html?t=1").value(), HasSubstr("隐私政策"));
  // Besides the ways out of the folder, the list has the folder "a b" itself, which is no file to
  // serve.
  for (const std::string& path : {std::string("/../secret"), std::string("/%2e%2e/secret"), std::string("/link"),
                                  std::string("/a%20b"), "/" + (directory / "secret").string()}) {
    EXPECT_EQ(get(path), std::nullopt) << path;
  }
}

TEST_F(StandInTest, AnswersAnItemsIconUnderTheNamesThatTheFormatsMake) {
  // The server must start again to serve by a changed format. With this one, item 101 is found at
  // mid/101-icon.png.
  settings.set("kMiddleIconBFormat", "mid/%d-icon.png");
  restart();
  const auto gold = get("/icon_img/mid/101-icon.png");
  ASSERT_TRUE(gold.has_value());
  EXPECT_TRUE(gold->starts_with("\x89PNG"));
  // An item has one picture whichever format its name follows, and different items have different
  // ones: 7402 is not drawn like 101.
  EXPECT_EQ(get("/icon_img/item_big_a_101.png"), gold);
  EXPECT_EQ(get("/icon_img/btn_coupon_7402.png"), get("/icon_img/item_max_b_7402.png"));
  EXPECT_NE(get("/icon_img/btn_coupon_7402.png"), gold);

  // The old middle format is no longer one; no item is drawn as 9; an id is digits; only the icon folder has icons.
  for (const char* path :
       {"/icon_img/item_middle_b_101.png", "/icon_img/item_big_a_9.png", "/icon_img/item_big_a_+101.png",
        "/icon_img/item_big_a_.png", "/icon_img/mid/../101-icon.png", "/item_big_a_101.png"}) {
    EXPECT_EQ(get(path), std::nullopt) << path;
  }
}

TEST_F(StandInTest, ARefusedRequestChangesNothing) {
  const Json before = toJson(server->account());
  const std::string good = envelope(Json::Object{{"F", "chgDiamond"}, {"D", Json::parse(kGrant).value()}});

  // The body is changed after it was signed, so the signature no longer fits: 10. Without its
  // first character the envelope is not JSON: 11. The intact one, sent to the address for logins,
  // names a method not served there: 12.
  EXPECT_EQ(post("/player", replaceAll(good, ":10", ":99")).code, 10);
  EXPECT_EQ(post("/player", good.substr(1)).code, 11);
  EXPECT_EQ(post("/auth", good).code, 12);
  EXPECT_EQ(call("noSuchMethod").code, 12);
  // These are signed properly and fail on their parameters: a number in place of an object, text
  // in place of a number, values out of range, and a farm of the wrong shape.
  EXPECT_EQ(call("ht", "7").code, 11);
  EXPECT_EQ(call("chgDiamond", R"({"chgValue": "10", "actId": 1, "actKey": "a"})").code, 11);
  EXPECT_EQ(call("chgDiamond", R"({"chgValue": 1e30, "actId": 1, "actKey": "a"})").code, 11);
  EXPECT_EQ(call("rcWtMergePetRw", R"({"nowLv": 9, "lv": 9, "rd": -5})").code, 11);
  EXPECT_EQ(call("signIn2", R"({"optId": 11})").code, 11);
  EXPECT_EQ(call("updateData", R"({"player": 3})").code, 11);
  // Comes last, because every call from here on carries this unknown session and gets 2.
  session = "' OR 1 --";
  EXPECT_EQ(call("chgDiamond", kGrant).code, 2);

  // Compares the whole account, so a partial change by any of the refused calls would show.
  EXPECT_EQ(toJson(server->account()), before);
}

TEST_F(StandInTest, BalancesAndSessionsSurviveAKill) {
  // The server must be gone before the fork: a child process has only the thread that called fork,
  // and an open SQLite database must not be carried into it.
  server.reset();
  const pid_t child = fork();
  if (child == 0) {
    restart();
    call("chgDiamond", kGrant);
    // SIGKILL runs no destructors, so whatever the parent finds later had been stored by the time
    // the call returned.
    raise(SIGKILL);
  }
  // The child has to be dead before the parent opens the same database.
  waitpid(child, nullptr, 0);

  restart();
  const std::string oldSession = session;
  login();
  EXPECT_NE(session, oldSession);
  // The session from before the kill is still good, even after a newer login, and it sees the
  // child's 10 diamonds and their key.
  session = oldSession;
  const Answer balances = call("getDiamond", "[]");
  EXPECT_EQ(balances["diamond"], 10);
  EXPECT_EQ(balances["actKey"], "a");
}

TEST_F(StandInTest, OpenedInTheBackgroundItAnswersOnceReadyAndReportsADatabaseThatCannotBe) {
  const auto inBackground = [&](const std::filesystem::path& folder) {
    server.emplace(clock, settings, StandIn::Options{.directory = folder, .opening = StandIn::Opening::kInBackground});
    // The port is known at once, before the database is open. The login below may therefore arrive
    // early, and it is answered when the server is ready.
    port = server->port();
  };
  inBackground(directory.path());
  const std::string oldSession = session;
  EXPECT_EQ(login().code, 0);
  EXPECT_NE(session, oldSession);
  EXPECT_NO_THROW(server->waitUntilOpen());

  // A file stands where its folder should be made.
  const std::filesystem::path blocked = directory.path() / "blocked";
  writeFileAtomic(blocked, "");
  inBackground(blocked);
  EXPECT_THROW(server->waitUntilOpen(), std::exception);
  // After a failed opening the other calls throw as well, and a client gets no reply instead of an
  // error code.
  EXPECT_THROW(server->takeRequests(), std::exception);
  EXPECT_EQ(login().code, kNoReply);
}

TEST_F(StandInTest, ServesADatabaseOfALaterStandInAndKeepsWhatThatOneAdded) {
  upload(6);
  const int64_t pid = server->account().pid;
  server.reset();
  const std::filesystem::path file = directory.path() / "accounts.sqlite";
  {
    // The inner block closes this connection before the server opens the file again.
    Database later(file);
    later.run("ALTER TABLE accounts ADD COLUMN tower_keys TEXT");
    later.run("ALTER TABLE sessions ADD COLUMN made_at INTEGER");
    later.run(
        "UPDATE accounts SET tower_keys = 'k1', state = json_set(state, '$.towerKeys', json('[\"k1\"]'),"
        " '$.sign.streakShield', 2)");
  }
  restart();
  EXPECT_EQ(login().code, 0);
  // Makes the server write the account again. The unknown column and state members could outlast a
  // mere reading; here they must outlast a rewrite, and the level of 7 proves that one took place.
  upload(7);
  server.reset();

  Database written(file);
  EXPECT_THAT(written.run("SELECT tower_keys FROM accounts WHERE pid = ?", {pid}), ElementsAre("k1"));
  EXPECT_THAT(written.run("SELECT json_extract(state, '$.towerKeys') FROM accounts WHERE pid = ?", {pid}),
              ElementsAre(R"(["k1"])"));
  EXPECT_THAT(written.run("SELECT json_extract(state, '$.sign.streakShield') FROM accounts WHERE pid = ?", {pid}),
              ElementsAre("2"));
  EXPECT_THAT(written.run("SELECT json_extract(state, '$.upload.player.level') FROM accounts WHERE pid = ?", {pid}),
              ElementsAre("7"));
}

/// Writing is refused as the file mode says, and root, whom no mode stops, meets an immutable file instead.
class Unwritable {
 public:
  // permissions() throws on failure, so for ordinary users made_ is set only after success. For
  // root it depends on whether the file system takes the flag, and the test skips itself if not.
  explicit Unwritable(std::filesystem::path file) : file_(std::move(file)) {
    if (geteuid() != 0) {
      std::filesystem::permissions(file_, std::filesystem::perms::owner_read);
      made_ = true;
    } else {
      made_ = setImmutable(true);
    }
  }
  // Undoes the change so that the database can be written again after the block. The error code
  // takes up the case of a journal that does not exist, since an exception must not leave a
  // destructor.
  ~Unwritable() {
    if (!made_) return;
    if (geteuid() != 0) {
      // SQLite gives its journals the mode of the database.
      for (const char* suffix : {"", "-wal", "-shm"}) {
        const std::filesystem::path file = file_.string() + suffix;
        std::error_code missing;
        std::filesystem::permissions(file, std::filesystem::perms::owner_read | std::filesystem::perms::owner_write,
                                     missing);
      }
    } else {
      setImmutable(false);
    }
  }
  bool made() const { return made_; }

 private:
  // Reads the flags first and changes a single bit, so the file keeps its others; if they cannot
  // be read, nothing is written. Opening for reading is enough, which matters as the file refuses
  // writers.
  bool setImmutable(bool on) const {
    const int fd = open(file_.c_str(), O_RDONLY);
    if (fd < 0) return false;
    int flags = 0;
    bool done = ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0;
    flags = on ? flags | FS_IMMUTABLE_FL : flags & ~FS_IMMUTABLE_FL;
    done = done && ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
    close(fd);
    return done;
  }

  std::filesystem::path file_;
  bool made_ = false;
};

TEST_F(StandInTest, RefusesToOpenADatabaseThatItCannotUse) {
  // Releases the database that the fixture opened, before its file is changed.
  server.reset();
  const std::filesystem::path file = directory.path() / "accounts.sqlite";
  // Expects the start to throw with the given words in the message. The server is left empty after
  // that, so a second attempt can follow.
  const auto openingFails = [&](const std::string& why) {
    try {
      restart();
      ADD_FAILURE() << "opened";
    } catch (const std::exception& error) {
      EXPECT_THAT(error.what(), HasSubstr(why));
    }
  };
  {
    const Unwritable readOnly(file);
    if (!readOnly.made()) GTEST_SKIP() << "this file system cannot make a file immutable for root";
    openingFails("is read-only");
  }
  // Possible only because the block above has ended and the file is writable again. The missing
  // column must be noticed on opening, not at the first request that needs it.
  Database(file).run("ALTER TABLE sessions RENAME COLUMN pid TO player");
  openingFails("no such column: pid");
}

TEST_F(StandInTest, AnswersThePlatformAndLogAddresses) {
  // The log address takes events whatever the session, unlike the player methods.
  session = "stale";
  EXPECT_EQ(post("/log", envelope(Json::Object{{"events", Json::Array{"date;1;100;x"}}})).code, 0);
  EXPECT_THAT(server->takeLogEvents(), ElementsAre("date;1;100;x"));
  EXPECT_TRUE(post("/x/gapp/nlx-share", "dtu=200")["data"]["option"]["link"].isString());

  const std::string body = R"({"ticket":"t"})";
  // Here the signature covers t, the body, tp and the other salt, in that order: "1", the ticket
  // text, "5pepper". Setting t to 2 without signing again therefore gives 10.
  Json request = Json::Object{{"tp", 5}, {"t", 1}, {"body", body}, {"sign", md5Hex("1" + body + "5pepper")}};
  EXPECT_TRUE(post("/sdk-auth", request.dump())["uuid"].isString());
  request.set("t", 2);
  EXPECT_EQ(post("/sdk-auth", request.dump()).code, 10);
}

TEST_F(StandInTest, KeepsOnlyTheBirthYearOfAnAttestation) {
  const char* params = R"({"name": "王小明", "IDCard": "110105199003071239"})";
  EXPECT_EQ(call("realNameAuth", params)["diamond"], 100);
  EXPECT_EQ(call("realNameAuth", params).code, 101);
  // The year 1990 comes from the seventh to tenth digits of the number. The rest of what is
  // returned is filler: zeros, and 0101 for the day of birth.
  EXPECT_EQ(call("pullData")["IDCard"], "000000199001010000");

  // Searches the account and the recorded requests together, since the parameters of the call
  // itself must not keep the name or the digits after the year either.
  std::string kept = toJson(server->account()).dump();
  for (const RecordedCall& recorded : server->takeRequests()) kept += recorded.params.dump();
  EXPECT_THAT(kept, Not(testing::AnyOf(HasSubstr("王小明"), HasSubstr("03071239"))));
}

TEST_F(StandInTest, EachFaultMeetsOneCall) {
  struct Case {
    const char* how;
    int code;
    // How many times the faulted call still took effect: 1 only for lose-reply, where the work is
    // done and just the answer is lost.
    int applied;
  };
  for (const auto [how, code, applied] : {Case{"94", 94, 0}, Case{"refuse", kNoReply, 0}, Case{"garbage", kNoReply, 0},
                                          Case{"lose-reply", kNoReply, 1}}) {
    const int64_t before = server->account().videos;
    ASSERT_TRUE(server->fail("openAd", how));
    EXPECT_EQ(call("openAd", R"({"aid": 1})").code, code) << how;
    // The fault is used up, so this call succeeds and counts one more. After lose-reply adTl is
    // before + 2, otherwise before + 1.
    EXPECT_EQ(call("openAd", R"({"aid": 1})")["adTl"], before + applied + 1) << how;
  }
  EXPECT_FALSE(server->fail("openAd", "delay=soon"));
}

TEST_F(StandInTest, AFaultKeptUntilLiftedMeetsEveryCallAfterThoseOrderedOneByOne) {
  // Ordered before the single fault, yet it comes second: single faults are used up first, then
  // this one meets each call until it is lifted.
  ASSERT_TRUE(server->failUntilLifted("getDiamond", "500"));
  ASSERT_TRUE(server->fail("getDiamond", "refuse"));
  EXPECT_EQ(call("getDiamond").code, kNoReply) << "the one ordered first";
  for (int ask = 0; ask < 3; ++ask) EXPECT_EQ(call("getDiamond").code, 500) << ask;
  EXPECT_EQ(call("pullData").code, 0) << "another method";
  server->lift("getDiamond");
  EXPECT_EQ(call("getDiamond").code, 0);
  // A fault that cannot be understood is refused and leaves nothing behind, so the next call
  // succeeds.
  EXPECT_FALSE(server->failUntilLifted("getDiamond", "delay=soon"));
  EXPECT_EQ(call("getDiamond").code, 0);
}

TEST_F(StandInTest, HoldsADelayedReplyUntilTheClockHasMovedOrTheServerStops) {
  // The call waits for its reply, so it runs on a thread of its own. Returning only when the
  // server holds the reply ensures that the three seconds start before the test moves the clock.
  const auto delayedCall = [&] {
    server->fail("ht", "delay=3");
    auto answer = std::async(std::launch::async, [&] { return call("ht"); });
    while (server->heldReplies() == 0) std::this_thread::yield();
    return answer;
  };

  auto first = delayedCall();
  clock.advance(2.9);
  EXPECT_EQ(server->heldReplies(), 1u);
  // The fault was spent on the first call, so a second call of the same method is answered while
  // the first still waits.
  EXPECT_EQ(call("ht").code, 0);
  clock.advance(0.2);
  EXPECT_EQ(server->heldReplies(), 0u);
  EXPECT_EQ(first.get().code, 0);

  auto second = delayedCall();
  // Stopping the server must let go of a held reply; otherwise get() would wait for a clock that
  // nobody moves. The caller sees no reply.
  server.reset();
  EXPECT_EQ(second.get().code, kNoReply);
}

}  // namespace
}  // namespace lumora::devserver

namespace lumora::devserver {
namespace {

std::filesystem::perms permissionsOf(const std::filesystem::path& path) {
  // Looks at the entry itself; status() would follow a link and give its target's permissions.
  return std::filesystem::symlink_status(path).permissions();
}

}  // namespace

// The database holds every player's session in the clear.
TEST_F(StandInTest, TheDatabaseAndItsJournalsAreThePlayersAlone) {
  namespace fs = std::filesystem;
  const fs::path database = directory / "accounts.sqlite";
  const std::vector<fs::path> files{database, database.string() + "-wal", database.string() + "-shm"};
  // Checked while the server is running, when both journals exist beside the database.
  for (const fs::path& file : files) EXPECT_EQ(permissionsOf(file), fs::perms::owner_read | fs::perms::owner_write);

  // An earlier build's files are narrowed; a link that another user planted at a journal's name is refused by name,
  // and neither followed nor removed.
  server.reset();
  const fs::path outside = directory / "outside";
  writeFileAtomic(outside, "the player's other file");
  for (const fs::path& file : files) {
    // The journals may be gone once the server has stopped, so only files that are there are
    // widened.
    if (fs::exists(file)) fs::permissions(file, fs::perms(0644));
  }
  fs::remove(files[1]);
  // Only root can give a link to another user, so this part is left out for others.
  if (::geteuid() == 0) {
    fs::create_symlink(outside, files[1]);
    // lchown changes the owner of the link itself; chown would change the file that it points to.
    ASSERT_EQ(::lchown(files[1].c_str(), 12345, 12345), 0);
    try {
      restart();
      ADD_FAILURE() << "opened through another user's link";
    } catch (const std::runtime_error& error) {
      EXPECT_THAT(error.what(), testing::HasSubstr(files[1].string() + ": a link that the game does not follow"));
    }
    EXPECT_TRUE(fs::is_symlink(files[1]));
    EXPECT_EQ(readFile(outside), "the player's other file");
    // The refused start left the link in place, so the test must remove it before a start can
    // succeed.
    fs::remove(files[1]);
  }
  restart();
  login();
  EXPECT_EQ(call("pullData").code, 0);
  EXPECT_EQ(readFile(outside), "the player's other file");
  // Files widened to 0644 above are back to reading and writing by the owner alone.
  for (const fs::path& file : files) EXPECT_EQ(permissionsOf(file), fs::perms::owner_read | fs::perms::owner_write);
}

}  // namespace lumora::devserver
