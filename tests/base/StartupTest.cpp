#include <CLI/CLI.hpp>
#include <fcntl.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

#include "base/Errors.h"
#include "base/Files.h"
#include "base/Settings.h"
#include "base/Startup.h"
#include "base/Text.h"
#include "support/ModesBind.h"
#include "support/TempDirectory.h"

namespace lumora {
namespace {

namespace fs = std::filesystem;

using testing::AllOf;
using testing::HasSubstr;
using testing::internal::CaptureStderr;
using testing::internal::GetCapturedStderr;

constexpr fs::perms kPlayersFile = fs::perms::owner_read | fs::perms::owner_write;
constexpr fs::perms kPlayersFolder = fs::perms::owner_all;

std::string refusal(const std::filesystem::path& folder) {
  try {
    const FolderLock lock(folder);
  } catch (const StartupError& error) {
    return error.what();
  }
  return "";
}

TEST(StartupTest, OneFolderServesOneGameAtATime) {
  const TempDirectory directory;
  const auto folder = directory / "farm";
  {
    const FolderLock first(folder);
    EXPECT_TRUE(std::filesystem::is_directory(folder)) << "made when missing";
    EXPECT_THAT(refusal(folder), AllOf(HasSubstr("another copy"), HasSubstr(folder.string())));
    // Another way of writing the same folder is still that folder.
    EXPECT_THAT(refusal(folder / "."), HasSubstr("another copy"));
  }
  EXPECT_EQ(refusal(folder), "") << "free again once the first has gone";
}

TEST(StartupTest, TheLockHoldsWhileTheGameRuns) {
  const TempDirectory directory;
  const auto folder = directory / "farm";
  const auto lockFile = folder / FolderLock::kFileName;
  const FolderLock lock(folder);
  // Deleted with its file or with the whole folder, the lock is taken again at the next write.
  for (const fs::path& deleted : {lockFile, folder}) {
    SCOPED_TRACE(deleted);
    fs::remove_all(deleted);
    CaptureStderr();
    EXPECT_TRUE(writeFileAtomic(folder / "save", "mine"));
    EXPECT_THAT(GetCapturedStderr(), HasSubstr("taken again"));
    EXPECT_THAT(refusal(folder), HasSubstr("another copy"));
  }
  // What a start would refuse elsewhere in the folder is that file's own matter, and said once, not at each write.
  ASSERT_EQ(::mkfifo((folder / "pipe").c_str(), 0600), 0);
  fs::remove(lockFile);
  CaptureStderr();
  EXPECT_TRUE(writeFileAtomic(folder / "save", "mine"));
  EXPECT_THAT(GetCapturedStderr(), HasSubstr("taken again"));
  fs::remove(folder / "pipe");
  // Root alone can give the folder to another user.
  if (::geteuid() == 0) {
    fs::remove(lockFile);
    ASSERT_EQ(::chown(folder.c_str(), 12345, 12345), 0);
    CaptureStderr();
    for (int write = 0; write < 3; ++write) EXPECT_FALSE(writeFileAtomic(folder / "save", "lost"));
    const std::string told = GetCapturedStderr();
    ASSERT_EQ(::chown(folder.c_str(), 0, 0), 0);
    EXPECT_EQ(split(told, "\n").size(), 2) << told;
    EXPECT_THAT(told, HasSubstr("belongs to another user"));
    EXPECT_TRUE(writeFileAtomic(folder / "save", "mine"));
  }

  // Once another copy has taken it, this one writes nothing more there, even after that copy has gone.
  const AppendFile log(folder / "log.txt");
  ASSERT_TRUE(log.append("mine\n"));
  fs::remove(lockFile);
  const int other = ::open(lockFile.c_str(), O_RDWR | O_CREAT, 0600);
  ASSERT_EQ(::flock(other, LOCK_EX | LOCK_NB), 0);
  CaptureStderr();
  std::error_code error;
  EXPECT_FALSE(writeFileAtomic(folder / "save", "theirs", error));
  EXPECT_TRUE(error);
  EXPECT_THAT(GetCapturedStderr(), HasSubstr("another copy of the game has taken the data folder " + folder.string()));
  ::close(other);
  EXPECT_FALSE(writeFileAtomic(folder / "save", "theirs"));
  EXPECT_FALSE(appendToFile(folder / "other-log.txt", "line"));
  EXPECT_FALSE(log.append("theirs\n")) << "nor in a file that it keeps open";
  EXPECT_FALSE(makeFolder(folder / "regeng", error));
  EXPECT_EQ(readFile(folder / "save"), "mine");
  EXPECT_EQ(readFile(folder / "log.txt"), "mine\n");
  EXPECT_FALSE(fs::exists(folder / "other-log.txt"));
}

/// As root, the test can give a file to another user; elsewhere those cases are skipped.
constexpr uid_t kOtherUser = 12345;

// A link that another user made, or one that names what is not the player's, is neither followed nor removed: a
// write at its name fails and leaves both as they were.
TEST(StartupTest, NoWriteGoesThroughALinkThatIsNotThePlayers) {
  if (::geteuid() != 0) GTEST_SKIP() << "only root can give a link to another user";
  const TempDirectory directory;
  const auto folder = directory / "farm";
  const auto outside = directory / "outside";
  const auto precious = outside / "file";
  writeFileAtomic(precious, "the player's other file");
  const auto unchanged = [&] {
    EXPECT_EQ(readFile(precious), "the player's other file");
    EXPECT_EQ(std::distance(fs::directory_iterator(outside), fs::directory_iterator()), 1);
  };
  const FolderLock lock(folder);
  const struct {
    const char* link;
    fs::path target;
    const char* written;
    bool appends;
  } cases[] = {
      {"lm_u1001.data", precious, "lm_u1001.data", false},
      {"drive-clock.json", outside / "made", "drive-clock.json", false},
      {"regeng_temp", outside, "regeng_temp/res/image/a.png", false},
      {"regeng_new/res", outside, "regeng_new/res/a.png", false},
      {"regeng_temp/flist", precious, "regeng_temp/flist", true},
      {"app_log.txt", precious, "app_log.txt", true},
  };
  for (const auto& [link, target, written, appends] : cases) {
    SCOPED_TRACE(link);
    std::error_code error;
    makeFolder((folder / link).parent_path(), error);
    fs::create_symlink(target, folder / link);
    ASSERT_EQ(::lchown((folder / link).c_str(), kOtherUser, kOtherUser), 0);
    CaptureStderr();
    EXPECT_FALSE(appends ? appendToFile(folder / written, "new") : writeFileAtomic(folder / written, "new", error));
    const std::string told = GetCapturedStderr();
    if (appends) {
      EXPECT_THAT(told, HasSubstr("a link that the game does not follow"));
    } else {
      EXPECT_EQ(error, FileRefusal::kForeignLink);
    }
    unchanged();
    EXPECT_TRUE(fs::is_symlink(folder / link)) << "kept";
    fs::remove(folder / link);
  }
  std::error_code error;
  fs::create_symlink(precious, folder / "accounts.sqlite-wal");
  ASSERT_EQ(::lchown((folder / "accounts.sqlite-wal").c_str(), kOtherUser, kOtherUser), 0);
  EXPECT_FALSE(claimFile(folder / "accounts.sqlite-wal", false, error));
  EXPECT_EQ(error, FileRefusal::kForeignLink);
  EXPECT_TRUE(fs::is_symlink(folder / "accounts.sqlite-wal"));
  unchanged();
}

// A link is the player's arrangement only when every link on its way is theirs and it leads where saves can be kept:
// any other is refused at the start, and not found out at every save after it.
TEST(StartupTest, ALinkPassesOnlyThroughThePlayersLinksToWhereTheGameCanWrite) {
  const TempDirectory directory;
  const auto mine = directory / "mine";
  writeFileAtomic(mine / "save", "the player's save");
  std::error_code error;
  writeFileAtomic(directory / "frozen" / "save", "kept where nothing is written");
  const bool frozen =
      ::geteuid() == 0 &&
      ::mount((directory / "frozen").c_str(), (directory / "frozen").c_str(), nullptr, MS_BIND, nullptr) == 0 &&
      ::mount(nullptr, (directory / "frozen").c_str(), nullptr, MS_BIND | MS_REMOUNT | MS_RDONLY, nullptr) == 0;
  const struct Case {
    const char* name;
    /// The link that the save's name is given, and the links that it leads through, the first another user's.
    fs::path target;
    std::vector<fs::path> through;
    bool othersLink;
    std::string refusal;
  } cases[] = {
      {"through the player's own links", directory / "hop", {directory / "hop"}, false, ""},
      {"through another user's link",
       directory / "theirs",
       {directory / "theirs"},
       true,
       "a link that the game does not follow"},
      {"into the system's view of the process", "/proc/self/environ", {}, false, "lead it to a folder of yours"},
      {"onto a disk mounted read-only", directory / "frozen" / "save", {}, false, "lead it to a folder of yours"},
  };
  for (const Case& row : cases) {
    SCOPED_TRACE(row.name);
    if (row.othersLink && ::geteuid() != 0) continue;
    if (row.target.parent_path() == directory / "frozen" && !frozen) continue;
    const auto folder = directory / row.name;
    for (const fs::path& hop : row.through) {
      fs::remove(hop);
      fs::create_symlink(mine / "save", hop);
      if (row.othersLink) {
        ASSERT_EQ(::lchown(hop.c_str(), kOtherUser, kOtherUser), 0);
      }
    }
    makeFolder(folder, error);
    fs::create_symlink(row.target, folder / "lm_dev.data");
    const std::string told = refusal(folder);
    if (row.refusal.empty()) {
      EXPECT_EQ(told, "");
      EXPECT_TRUE(writeFileAtomic(folder / "lm_dev.data", "played on", error)) << error.message();
      EXPECT_EQ(readFile(mine / "save"), "played on");
      writeFileAtomic(mine / "save", "the player's save");
    } else {
      EXPECT_THAT(told, AllOf(HasSubstr("lm_dev.data"), HasSubstr(row.refusal), HasSubstr(row.target.string())));
      EXPECT_THAT(told, testing::Not(HasSubstr("remove it")));
    }
    EXPECT_TRUE(fs::is_symlink(folder / "lm_dev.data")) << "kept";
    EXPECT_EQ(readFile(mine / "save"), "the player's save");
  }
  if (frozen) ::umount((directory / "frozen").c_str());
}

TEST(StartupTest, TheDataFolderAndItsFilesAreThePlayersAlone) {
  const TempDirectory directory;
  const auto mode = [](const fs::path& path) { return fs::symlink_status(path).permissions(); };
  const auto made = directory / "new";
  {
    const FolderLock lock(made);
    writeFileAtomic(made / "regeng/res/a.png", "a");
    appendToFile(made / "app_log.txt", "line");
    EXPECT_EQ(mode(made), kPlayersFolder);
    EXPECT_EQ(mode(made / "regeng/res"), kPlayersFolder);
    for (const char* file : {"lumora.lock", "regeng/res/a.png", "app_log.txt"}) {
      EXPECT_EQ(mode(made / file), kPlayersFile) << file;
    }
    // A file that was open to all is narrowed when it is written again.
    fs::permissions(made / "regeng/res/a.png", fs::perms(0644));
    writeFileAtomic(made / "regeng/res/a.png", "b");
    EXPECT_EQ(mode(made / "regeng/res/a.png"), kPlayersFile);
  }
  // A folder that an earlier build left open to all is narrowed, and so is one given to the game on its first start.
  fs::permissions(made, fs::perms(0755));
  fs::permissions(made / "lumora.lock", fs::perms(0644));
  const auto own = directory / "own";
  fs::create_directory(own);
  fs::permissions(own, fs::perms(0755));
  const FolderLock earlier(made);
  const FolderLock players(own);
  EXPECT_EQ(mode(made), kPlayersFolder);
  EXPECT_EQ(mode(made / "lumora.lock"), kPlayersFile);
  EXPECT_EQ(mode(own), kPlayersFolder);
  EXPECT_EQ(mode(own / "lumora.lock"), kPlayersFile);
}

TEST(StartupTest, ASaveThatCannotBeReadRefusesTheStartByName) {
  const TempDirectory directory;
  const auto folder = directory / "farm";
  const auto save = folder / "lm_p.data";
  writeFileAtomic(save, "the only copy of a farm");
  {
    const ModesBind player(directory.path());
    fs::permissions(save, fs::perms::none);
    EXPECT_THAT(refusal(folder),
                AllOf(HasSubstr("cannot use " + save.string() + ": Permission denied"), HasSubstr("chmod u+r")));
    fs::permissions(save, kPlayersFile);
  }
  EXPECT_EQ(readFile(save), "the only copy of a farm");
  EXPECT_FALSE(fs::exists(folder / FolderLock::kFileName)) << "refused before the lock is taken";
}

// Another user who could write in the data folder must not get the game to hang, to write through a file of theirs,
// or to keep the player's sessions where they can read them.
TEST(StartupTest, OnlyThePlayersOwnPlainFilesAreOpened) {
  const TempDirectory directory;
  const auto folder = directory / "farm";
  const auto outside = directory / "outside";
  writeFileAtomic(outside / "file", "theirs");
  fs::permissions(outside / "file", fs::perms(0644));
  const struct {
    const char* name;
    std::function<bool(const fs::path&)> plant;  // False where it cannot be planted here.
    const char* refusal;
  } cases[] = {
      {"lumora.lock", [](const fs::path& at) { return ::mkfifo(at.c_str(), 0600) == 0; }, "not a plain file"},
      {"drive-clock.json", [](const fs::path& at) { return ::mkfifo(at.c_str(), 0600) == 0; }, "not a plain file"},
      {"lm_u1001.data", [](const fs::path& at) { return ::mkfifo(at.c_str(), 0600) == 0; }, "not a plain file"},
      {"app_log.txt", [](const fs::path& at) { return ::mkfifo(at.c_str(), 0600) == 0; }, "not a plain file"},
      {"stand-in/accounts.sqlite", [](const fs::path& at) { return ::mkfifo(at.c_str(), 0600) == 0; },
       "not a plain file"},
      {"stand-in/accounts.sqlite-wal", [](const fs::path& at) { return ::mkfifo(at.c_str(), 0600) == 0; },
       "not a plain file"},
      {"stand-in/accounts.sqlite-shm", [](const fs::path& at) { return ::mkfifo(at.c_str(), 0600) == 0; },
       "not a plain file"},
      {"stand-in/accounts.sqlite",
       [](const fs::path& at) { return writeFileAtomic(at, "") && ::chown(at.c_str(), kOtherUser, kOtherUser) == 0; },
       "another user owns it"},
      // Held by that user, it would pass for another copy of the game.
      {"lumora.lock",
       [](const fs::path& at) { return writeFileAtomic(at, "") && ::chown(at.c_str(), kOtherUser, kOtherUser) == 0; },
       "another user owns it"},
  };
  for (const auto& [name, plant, refused] : cases) {
    SCOPED_TRACE(name);
    fs::remove_all(folder);
    std::error_code made;
    makeFolder(folder / "stand-in", made);
    if (!plant(folder / name)) {
      std::cout << "[ SKIPPED  ] " << name << ": only root can give a file to another user\n";
      continue;
    }
    const auto started = std::chrono::steady_clock::now();
    EXPECT_THAT(refusal(folder), AllOf(HasSubstr("cannot use " + (folder / name).string() + ": "), HasSubstr(refused)));
    EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(2));
  }

  // A folder that another user owns is theirs, not the player's.
  fs::remove_all(folder);
  fs::create_directory(folder);
  if (::chown(folder.c_str(), kOtherUser, kOtherUser) == 0) {
    EXPECT_THAT(refusal(folder), AllOf(HasSubstr("the data folder " + folder.string() + " belongs to another user"),
                                       HasSubstr("--data-dir")));
  }
  fs::remove_all(folder);

  // Planted while the game runs: a pipe is refused without waiting, and a second name is written through by nobody.
  const FolderLock lock(folder);
  for (const char* name : {"lm_u1001.data", "drive-clock.json"}) {
    ASSERT_EQ(::mkfifo((folder / name).c_str(), 0600), 0);
    std::error_code error;
    EXPECT_EQ(readFile(folder / name, error), std::nullopt);
    EXPECT_EQ(error, FileRefusal::kNotPlain);
  }
  ASSERT_EQ(::mkfifo((folder / "app_log.txt").c_str(), 0600), 0);
  CaptureStderr();
  EXPECT_FALSE(appendToFile(folder / "app_log.txt", "line"));
  EXPECT_THAT(GetCapturedStderr(), AllOf(HasSubstr((folder / "app_log.txt").string()), HasSubstr("not a plain file")));
  // A second name of a file of the player's keeps what it holds: the game writes a copy of its own.
  fs::create_hard_link(outside / "file", folder / "accounts.sqlite");
  fs::create_hard_link(outside / "file", folder / "debug_log.txt");
  EXPECT_TRUE(claimFile(folder / "accounts.sqlite", true));
  EXPECT_TRUE(appendToFile(folder / "debug_log.txt", " and a session"));
  EXPECT_EQ(readFile(folder / "accounts.sqlite"), "theirs");
  EXPECT_EQ(readFile(folder / "debug_log.txt"), "theirs and a session");
  EXPECT_EQ(fs::hard_link_count(folder / "accounts.sqlite"), 1);
  EXPECT_EQ(readFile(outside / "file"), "theirs");
  EXPECT_EQ(fs::status(outside / "file").permissions(), fs::perms(0644)) << "not narrowed through the second name";
  EXPECT_EQ(std::distance(fs::directory_iterator(outside), fs::directory_iterator()), 1);
}

TEST(StartupTest, AFolderThatCannotBeMadeIsNamed) {
  const TempDirectory directory;
  std::error_code error;
  writeFileAtomic(directory / "file", "x");
  EXPECT_THAT(refusal(directory / "file" / "farm"),
              AllOf(HasSubstr("cannot make the data folder"), HasSubstr((directory / "file" / "farm").string())));
  // On a disk mounted read-only, the folder can be neither made nor written: the player is sent to another disk.
  const auto frozen = directory / "frozen";
  makeFolder(frozen / "farm", error);
  if (::geteuid() != 0 || ::mount(frozen.c_str(), frozen.c_str(), nullptr, MS_BIND, nullptr) != 0) return;
  if (::mount(nullptr, frozen.c_str(), nullptr, MS_BIND | MS_REMOUNT | MS_RDONLY, nullptr) == 0) {
    for (const fs::path& folder : {frozen / "farm", frozen / "new"}) {
      EXPECT_THAT(refusal(folder), AllOf(HasSubstr(folder.string()), HasSubstr("Read-only file system; its disk"),
                                         HasSubstr("--data-dir")));
    }
  }
  ::umount(frozen.c_str());
}

TEST(StartupTest, OptionsThatCannotServeSayWhatIsWanted) {
  const TempDirectory directory;
  writeFileAtomic(directory / "file", "{}");
  EXPECT_EQ(dataFolderProblem((directory / "new").string()), "");
  EXPECT_EQ(dataFolderProblem(directory.path().string()), "");
  EXPECT_THAT(dataFolderProblem(""), HasSubstr("give the folder"));
  EXPECT_THAT(dataFolderProblem((directory / "file").string()), HasSubstr("is a file, not a folder"));
  EXPECT_EQ(settingsFileProblem((directory / "file").string()), "");
  EXPECT_THAT(settingsFileProblem(directory.path().string()), HasSubstr("is a folder"));
  EXPECT_THAT(settingsFileProblem((directory / "none").string()), HasSubstr("no such file"));
  EXPECT_THAT(settingsFileProblem(""), HasSubstr("names no file"));
}

TEST(StartupTest, ASettingsFileMustKeepTheKindOfEachKey) {
  const TempDirectory directory;
  const auto file = directory / "settings.json";
  const struct {
    const char* text;
    const char* refusal;  // Empty where the file is taken.
  } cases[] = {
      {R"({"resourceHost": 5})", R"("resourceHost" is 5, but takes a text)"},
      {R"({"replyTimeout": "20"})", R"("replyTimeout" is "20", but takes a number)"},
      {R"({"kIsDebug": 1})", "takes true or false"},
      {R"({"socketHostNames": []})", "takes an object"},
      {R"({"resourceHost": null})", "takes a text"},
      {R"({"resourceHost": "http://127.0.0.1:8080", "replyTimeout": 2.5, "kIsDebug": true})", ""},
      // A key that the shipped file does not have would leave the one that was meant as it is.
      {R"({"somethingNew": 5})", R"("somethingNew" is no setting; give keys of config/settings.json)"},
      {R"({"resourceHst": ""})", R"("resourceHst" is no setting)"},
      // Inside an object too, each value has the kind of the shipped ones.
      {R"({"socketHostNames": {"192.0.2.11": 5}})", R"("socketHostNames"."192.0.2.11" is 5, but takes a text)"},
      {R"({"socketHostNames": {"192.0.2.99": "game9.example"}})", ""},
      {R"({"replyTimeout": 1e400})", R"("replyTimeout" is 1e400, beyond the largest number)"},
      {"", "the file is empty; give a JSON object of keys of config/settings.json"},
      {"  \n", "the file is empty"},
      {R"({"replyTimeout" 3})", "not JSON at line 1, column 17"},
      {"[]", "not a JSON object; give a JSON object"},
  };
  for (const auto& [text, refused] : cases) {
    SCOPED_TRACE(text);
    writeFileAtomic(file, text);
    std::string error;
    try {
      Settings::load(file);
    } catch (const ResourceError& failure) {
      error = failure.what();
    }
    EXPECT_THAT(error, testing::Not(HasSubstr("json.exception")));
    if (*refused) {
      EXPECT_THAT(error, AllOf(HasSubstr(file.string()), HasSubstr(refused)));
    } else {
      EXPECT_EQ(error, "");
    }
  }
  writeFileAtomic(file, R"({"replyTimeout": 3})");
  EXPECT_EQ(Settings::load(file)["replyTimeout"].integer(), 3);
  // What is not a plain file, such as a pipe, is read as it stands.
  EXPECT_THROW(
      try { Settings::load("/dev/null"); } catch (const ResourceError& error) {
        EXPECT_THAT(error.what(), HasSubstr("/dev/null: the file is empty"));
        throw;
      },
      ResourceError);
  // A device that never ends is refused after a megabyte, not read until memory runs out.
  EXPECT_THROW(
      try { Settings::load("/dev/zero"); } catch (const ResourceError& error) {
        EXPECT_THAT(error.what(), HasSubstr("/dev/zero: larger than 1 MB"));
        throw;
      },
      ResourceError);
  writeFileAtomic(file, "{\"replyTimeout\": 3}" + std::string(1 << 20, ' '));
  EXPECT_THROW(Settings::load(file), ResourceError);
  // The game, the driver and the stand-in program name the file by the option that gave it.
  writeFileAtomic(file, R"({"resourceHst": ""})");
  EXPECT_THROW(
      try { settingsOption(file.string()); } catch (const StartupError& error) {
        EXPECT_THAT(error.what(),
                    testing::StartsWith("--settings " + file.string() + ": \"resourceHst\" is no setting"));
        throw;
      },
      StartupError);
}

TEST(StartupTest, OptionsGivenWronglySayWhatTheyTake) {
  const struct {
    std::vector<std::string> arguments;
    const char* refusal;
  } cases[] = {
      {{"--size", "540x960", "--size", "540x960"},
       "--size is given more than once; give it once: the window's size, such as 540x960"},
      {{"--size"}, "--size needs a value: the window's size, such as 540x960"},
      {{"--size=540x960", "--data-dir"}, "--data-dir needs a value: where your farm is kept"},
      {{"--sise", "540x960"}, "this program takes no --sise 540x960; --help lists what it takes"},
  };
  for (const auto& [arguments, wanted] : cases) {
    SCOPED_TRACE(join(arguments, " "));
    CLI::App options;
    std::string size, folder;
    options.add_option("--size", size, "The window's size, such as 540x960");
    options.add_option("--data-dir", folder, "Where your farm is kept");
    std::vector<char*> argv{const_cast<char*>("lumora")};
    for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
    std::string refusal;
    const auto status = parseOptions(options, static_cast<int>(argv.size()), argv.data(), [&](const std::string& text) {
      refusal = text;
      return 1;
    });
    EXPECT_EQ(status, 1);
    EXPECT_THAT(refusal, HasSubstr(wanted));
  }
}

TEST(StartupTest, TheRefusalBoxKeepsItsOpeningWordsAndItsReasonOnTheScreen) {
  const std::string deep = "/tmp/" + join(std::vector<std::string>(18, "a-folder-of-the-farm"), "/");
  const std::string unbroken(150, 'x');
  const struct {
    std::string reason;
    const char* first;
    const char* last;
  } cases[] = {
      {"cannot make the data folder " + deep + ": Read-only file system", "Cannot make the data folder",
       "Read-only file system"},
      {"cannot write in the data folder /tmp/" + unbroken + ": Permission denied", "Cannot write in the data folder",
       "Permission denied"},
      {"another copy of the game is using the data folder " + deep + "; close it first",
       "Another copy of the game is using the data folder", "close it first"},
      {"--size 8192x8192 does not fit the screen of 1280x720; of that shape at most 720x720 fits",
       "--size 8192x8192 does not fit the screen of 1280x720;", "of that shape at most 720x720 fits"},
  };
  for (const auto& [reason, first, last] : cases) {
    SCOPED_TRACE(reason);
    const std::string text = refusalBoxText(reason);
    const std::vector<std::string> lines = split(text, "\n");
    EXPECT_EQ(lines.front(), first);
    EXPECT_EQ(lines.back(), last);
    for (const std::string& line : lines) EXPECT_LE(line.size(), 60u) << line;
    // Nothing is lost but spaces where the lines break.
    const auto letters = [](std::string words) {
      std::erase_if(words, [](char c) { return c == ' ' || c == '\n'; });
      return toLower(words);
    };
    EXPECT_EQ(letters(text), letters(reason));
  }
}

}  // namespace
}  // namespace lumora
