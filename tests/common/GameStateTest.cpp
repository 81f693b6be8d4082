/*
 * Checks how a table is saved to a file and loaded back: the bytes on disk, the refusal of damaged
 * content, and what is left when a write fails. The fixture's `file` and the further GameState
 * objects that tests make on the same path share nothing but that file and its keys, so one can
 * check what another wrote. Delayed saves run on the fixture's clock, which moves only when a test
 * calls advance(), and flush() writes without waiting for it.
 */
#include <csignal>

#include <sys/resource.h>

#include "base/Crypto.h"
#include "base/Files.h"
#include "base/Startup.h"
#include "base/Text.h"
#include "common/GameState.h"
#include "support/ModesBind.h"
#include "support/RecordingNativeSide.h"
#include "support/RuntimeTest.h"
#include "support/SmallDisk.h"

namespace lumora {
namespace {

constexpr const char* kCipherKey = "0123456789abcdef0123456789abcdef";

namespace fs = std::filesystem;

Json tableOf(int pid) { return Json::Object{{"pid", pid}}; }

class GameStateTest : public RuntimeTest {
 protected:
  GameState::Options options(const char* name = "a.data") const {
    return {.path = dataDirectory / name, .cipherKey = kCipherKey, .secretKey = "digest-key"};
  }
  /// The same file, reporting each write's outcome into `told`.
  GameState::Options toldInto(std::vector<std::error_code>& told) const {
    GameState::Options watched = options();
    // Holds `told` by reference, so the vector must outlive the GameState that gets these options;
    // the tests declare it first.
    watched.written = [&told](const std::string&, std::error_code error) { told.push_back(error); };
    return watched;
  }
  // A file that is missing or cannot be read gives an empty string here, so compare against known
  // content.
  std::string bytes() const { return readFile(file.getGameStatePath()).value_or(""); }
  // Puts the content in place without going through save(), so load() meets bytes that GameState
  // did not make.
  std::optional<Json> loadBytes(std::string_view content) const {
    writeFileAtomic(file.getGameStatePath(), content);
    return file.load();
  }

  /// Saves in a process whose files may not grow beyond `limit` bytes; the status tells whether that succeeded.
  [[noreturn]] void saveWithin(rlim_t limit, sighandler_t onOverflow, const Json& values) const {
    // Growing a file past the limit raises SIGXFSZ. By default that kills the process in the
    // middle of the write; when ignored, the write fails instead and save() can return false.
    std::signal(SIGXFSZ, onOverflow);
    const rlimit size{limit, limit};
    const rlimit noCore{0, 0};
    // The default action of SIGXFSZ also dumps core, and a limit of 0 keeps that file from being
    // made.
    setrlimit(RLIMIT_CORE, &noCore);
    setrlimit(RLIMIT_FSIZE, &size);
    // Ends the child at once, without exit handlers or static destructors, which belong to the
    // parent test.
    std::_Exit(file.save(values) ? 0 : 1);
  }

  GameState file{options()};
};

// Both files were made with the npm package xxtea-node and Node's MD5.
TEST_F(GameStateTest, AgreesWithAnOutsideCipherAndDigest) {
  ASSERT_TRUE(file.save(tableOf(7)));
  EXPECT_EQ(toHex(bytes()),
            "e4d5c30851cc71d45196a7168cc957ca9a1579b08426d8e29b66fb0198c99c594a59abfefe734ad1baf36d2210ce232e4262c115"
            "bf0bf6164a2b8fdaf5c0822da357f3b80014db5d");

  // This one has its members in the other order, and blanks in its values text.
  const std::string hex =
      "78eafd0df8c73901533999d56b6b693100d7fba10e45eff1451853eff175f10abdb780a3acf07ce940ee1f459aa66a4ee84cd3d3fd4f"
      "e5b00202760e5813c5efc8931839b7c0668ef4924ffe0834b8773dc21b6fa3bfca2d5f233fc71c0cf1381c70432c24f0d20d87b5c068"
      "0510139ae3a22b15";
  std::string foreign;
  // Two hex digits make one byte: the leading "78" becomes 0x78.
  for (size_t at = 0; at < hex.size(); at += 2) foreign += static_cast<char>(std::stoi(hex.substr(at, 2), nullptr, 16));
  EXPECT_EQ(loadBytes(foreign), Json(Json::Object{{"nickname", "小猫"}, {"gold", 1.5e60}, {"pid", 7}}));
}

TEST_F(GameStateTest, ADamagedOrForeignFileLoadsAsNothing) {
  // These helpers build a file by hand: "zy_sign", then a JSON record with the values as text in
  // `s` and in `h` the MD5 of that text followed by the secret key, all of it enciphered. Each
  // case can then break one part and leave the others right.
  const auto sealed = [](const std::string& text) { return xxteaEncrypt(text, kCipherKey); };
  const auto record = [](const std::string& digest, const std::string& values) {
    return "zy_sign" + Json(Json::Object{{"h", digest}, {"s", values}}).dump();
  };
  const std::string digest = md5Hex("{}digest-key");
  const std::string good = sealed(record(digest, "{}"));
  // Shows that the hand-made file is accepted, so the refusals below come from what each case
  // changes.
  ASSERT_TRUE(loadBytes(good));

  // Content that yields no complete record gives errorCode-1: empty, cut by four bytes, under
  // another key, or without `s`. A wrong prefix or a digest that does not match gives errorCode-2,
  // and the digest's case counts. The last case has a right digest over "5", which is not a table.
  const std::pair<std::string, const char*> cases[] = {
      {"", "errorCode-1"},
      {good.substr(0, good.size() - 4), "errorCode-1"},
      {xxteaEncrypt(record(digest, "{}"), "another key"), "errorCode-1"},
      {sealed("zy_sign{\"h\":1}"), "errorCode-1"},
      {sealed("no_sign{}"), "errorCode-2"},
      {sealed(record(digest, "{\"gold\":9}")), "errorCode-2"},
      {sealed(record(toUpper(digest), "{}")), "errorCode-2"},
      {sealed(record(md5Hex("5digest-key"), "5")), "invalid data"},
  };
  for (const auto& [content, complaint] : cases) {
    testing::internal::CaptureStderr();
    EXPECT_FALSE(loadBytes(content));
    EXPECT_THAT(testing::internal::GetCapturedStderr(), testing::HasSubstr(complaint));
  }
}

TEST_F(GameStateTest, WindowsLeavesTheCipherOutAndAnUnsignedFileTheDigest) {
  {
    const RecordingNativeSide windows(Platform::kWindows);
    file.save(tableOf(1));
    EXPECT_THAT(bytes(), testing::StartsWith("zy_sign{"));
    EXPECT_EQ(file.load(), tableOf(1));
  }
  // The platform is back to the fixture's own, where a file must be enciphered, so the plain one
  // just written is refused.
  EXPECT_FALSE(file.load());

  // Without a secret key the file is the enciphered table alone, with no "zy_sign" and no record
  // around it.
  const GameState bare({.path = file.getGameStatePath(), .cipherKey = kCipherKey});
  bare.save(tableOf(2));
  EXPECT_EQ(xxteaDecrypt(bytes(), kCipherKey), R"({"pid":2})");
  EXPECT_EQ(bare.load(), tableOf(2));
}

TEST_F(GameStateTest, TheOldFileSurvivesAKillAFullDiskAndAnUnwritableTable) {
  file.save(tableOf(1));
  const Json large = Json::Object{{"text", std::string(5000, 'x')}};
  // The table takes over 5000 bytes, so each limit stops the write at a different point: before
  // the first byte, after 40, and after 4096. Loading after both the kill and the refused write
  // shows that the file of the earlier save is untouched.
  for (const rlim_t written : {0, 40, 4096}) {
    EXPECT_EXIT(saveWithin(written, SIG_DFL, large), testing::KilledBySignal(SIGXFSZ), "");
    EXPECT_EQ(file.load(), tableOf(1));
    EXPECT_EXIT(saveWithin(written, SIG_IGN, large), testing::ExitedWithCode(1), "");
    EXPECT_EQ(file.load(), tableOf(1));
  }
  // NaN has no form in JSON, and a bare string is no table; both are refused without harm to the
  // stored file.
  EXPECT_FALSE(file.save(Json::Object{{"gold", std::nan("")}}));
  EXPECT_FALSE(file.save("not a table"));
  EXPECT_EQ(file.load(), tableOf(1));
}

// Damage is replaced; a file that cannot be opened may hold the only copy of a farm.
TEST_F(GameStateTest, AFileThatIsThereButCannotBeReadIsNeverWrittenOver) {
  std::vector<std::error_code> told;
  GameState watchedFile(toldInto(told));
  ASSERT_TRUE(watchedFile.save(tableOf(1)));
  const std::string kept = bytes();
  const auto path = std::filesystem::path(watchedFile.getGameStatePath());
  {
    const ModesBind player(dataDirectory.path());
    std::filesystem::permissions(path, std::filesystem::perms::none);
    testing::internal::CaptureStderr();
    EXPECT_EQ(watchedFile.load(), std::nullopt);
    EXPECT_THAT(testing::internal::GetCapturedStderr(),
                testing::AllOf(testing::HasSubstr(path.string()), testing::HasSubstr("Permission denied")));
    EXPECT_FALSE(watchedFile.save(tableOf(2)));
    watchedFile.delaySave([] { return tableOf(3); });
    // Runs the delayed save, which is held back and stays pending, so that flush() has something
    // to try again.
    advance(1);
    EXPECT_FALSE(watchedFile.flush());
    // Must come before bytes() below, which would read nothing from a file without permissions.
    std::filesystem::permissions(path, std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
  }
  EXPECT_EQ(bytes(), kept);
  // Each save that is held back (the one asked for, the delayed one and its retry) is told as a failed write is.
  const std::error_code unread = FileRefusal::kUnreadable;
  EXPECT_THAT(told, testing::ElementsAre(std::error_code(), unread, unread, unread));
  // Once it can be read again, it is the file's own again to write.
  EXPECT_EQ(watchedFile.load(), tableOf(1));
  EXPECT_TRUE(watchedFile.save(tableOf(4)));
  // A new object has no memory of the table, so this proves what is on the disk.
  EXPECT_EQ(GameState(options()).load(), tableOf(4));
}

TEST_F(GameStateTest, AWriteThatFailsIsToldWhyAndTriedAgainWithTheNextSave) {
  std::vector<std::error_code> told;
  GameState watchedFile(toldInto(told));
  ASSERT_TRUE(watchedFile.save(tableOf(1)));

  watchedFile.delaySave([] { return tableOf(2); });
  {
    const SmallDisk full(dataDirectory.path(), 0);
    testing::internal::CaptureStderr();
    EXPECT_FALSE(watchedFile.flush());
    EXPECT_THAT(testing::internal::GetCapturedStderr(), testing::HasSubstr("cannot write"));
  }
  // A folder in the way stays there: each write fails until it has gone.
  const std::filesystem::path inTheWay = watchedFile.getGameStatePath() + ".writing~";
  // The folder takes the name that the save writes to first, hence is_a_directory below. That
  // error is told once for the advance and the flush together, so a failed write is not repeated
  // on each frame.
  std::filesystem::create_directory(inTheWay);
  advance(1);
  EXPECT_FALSE(watchedFile.flush());
  EXPECT_EQ(file.load(), tableOf(1));

  std::filesystem::remove(inTheWay);
  EXPECT_TRUE(watchedFile.flush());
  EXPECT_EQ(file.load(), tableOf(2));
  // With nothing pending, flush() succeeds and tells nothing, so `told` ends with a single
  // success.
  EXPECT_TRUE(watchedFile.flush());
  EXPECT_THAT(told, testing::ElementsAre(std::error_code(), std::make_error_code(std::errc::no_space_on_device),
                                         std::make_error_code(std::errc::is_a_directory), std::error_code()));
}

TEST_F(GameStateTest, ADelayedSaveKeepsItsFirstDeadlineAndWritesTheLatestTable) {
  int pid = 2;
  file.delaySave([] { return tableOf(1); });
  advance(2 * kFrame);
  // The second call replaces the function but not the deadline: the file is still missing after
  // two frames and there after the third. The function runs only when the file is written, so it
  // sees pid 3, not the 2 of the time of the call.
  file.delaySave([&] { return tableOf(pid); });
  pid = 3;
  EXPECT_FALSE(file.exists());
  advance(kFrame);
  EXPECT_EQ(file.load(), tableOf(3));

  // The write used up the pending save, so a later change to `pid` does not reach the file.
  pid = 4;
  advance(1);
  EXPECT_EQ(file.load(), tableOf(3));
}

TEST_F(GameStateTest, FlushingWritesEveryPendingFileEvenWhenOneOwnerFails) {
  GameState other(options("b.data"));
  file.delaySave([]() -> Json { throw std::runtime_error("broken"); });
  // Due in 60 seconds, yet flushAll() writes it at once, and the exception of the other owner ends
  // up in `run.errors` instead of stopping it.
  other.delaySave([] { return tableOf(5); }, 60);
  GameState::flushAll();
  EXPECT_EQ(other.load(), tableOf(5));
  EXPECT_THAT(run.errors.errors(), testing::ElementsAre("broken"));
  run.errors.clear();
}

// The data folder deleted under the running game, or moved to another disk (a copy and a delete): the folder made
// again holds every store that the game holds, not only the one saved next, a farm that would name no player.
TEST_F(GameStateTest, AFolderMadeAgainHoldsEveryStore) {
  for (const bool moved : {false, true}) {
    SCOPED_TRACE(moved);
    const fs::path folder = dataDirectory / "farm";
    const fs::path elsewhere = dataDirectory / "elsewhere";
    const auto at = [this, &folder](const char* name) {
      GameState::Options at = options(name);
      at.path = folder / name;
      return at;
    };
    const FolderLock lock(folder);
    {
      // Written by an object that is gone before the folder is deleted, so `loaded` can know this
      // table only from its own load().
      const GameState earlier(at("loaded.data"));
      ASSERT_TRUE(earlier.save(tableOf(2)));
    }
    const GameState saved(at("saved.data"));
    const GameState loaded(at("loaded.data"));
    const GameState next(at("next.data"));
    const GameState unused(at("unused.data"));
    ASSERT_EQ(loaded.load(), tableOf(2));
    ASSERT_TRUE(saved.save(tableOf(1)));
    if (moved) fs::copy(folder, elsewhere, fs::copy_options::recursive);
    fs::remove_all(folder);

    // One save by one store brings back the files of the two others that had saved or loaded.
    ASSERT_TRUE(next.save(tableOf(3)));
    EXPECT_EQ(saved.load(), tableOf(1));
    EXPECT_EQ(loaded.load(), tableOf(2));
    EXPECT_EQ(next.load(), tableOf(3));
    EXPECT_FALSE(fs::exists(folder / "unused.data")) << "nothing that it never held";
    if (moved) {
      EXPECT_EQ(readFile(elsewhere / "saved.data"), readFile(folder / "saved.data")) << "the moved copy as it was";
    }
    fs::remove_all(elsewhere);
  }
}

}  // namespace
}  // namespace lumora
