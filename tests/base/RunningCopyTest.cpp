// A copy of the game left running while the player deletes its lock, starts another copy, or puts another farm's
// folder in its place: it goes on only where nobody else can have written, and never writes its older farm over a
// newer one.
#include <array>
#include <cstdlib>
#include <ctime>

#include <fcntl.h>
#include <fmt/format.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include "base/Files.h"
#include "base/Startup.h"
#include "support/TempDirectory.h"

namespace lumora {
namespace {

namespace fs = std::filesystem;

using testing::HasSubstr;
using testing::internal::CaptureStderr;
using testing::internal::GetCapturedStderr;

timespec hoursFromNow(int hours) {
  timespec now{};
  ::clock_gettime(CLOCK_REALTIME, &now);
  now.tv_sec += hours * 3600;
  return now;
}

/// What another copy of the game does in the folder while it runs: takes the lock, saves, and ends. At once, within
/// the same tick of the disk's clock as the deletion before it.
void playAnotherCopy(const fs::path& folder) {
  const fs::path lock = folder / FolderLock::kFileName;
  const int other = ::open(lock.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
  ASSERT_EQ(::flock(other, LOCK_EX | LOCK_NB), 0);
  // Past the file layer, which is this copy's.
  const int save = ::open((folder / "save").c_str(), O_WRONLY | O_TRUNC | O_CLOEXEC);
  ASSERT_EQ(::write(save, "theirs", 6), 6);
  ::close(save);
  ::close(other);
}

/// The same, with the disk's clock set back an hour since this copy's saves.
void playAnotherCopyWithTheClockSetBack(const fs::path& folder) {
  playAnotherCopy(folder);
  const std::array<timespec, 2> times{hoursFromNow(-1), hoursFromNow(-1)};
  ASSERT_EQ(::utimensat(AT_FDCWD, (folder / "save").c_str(), times.data(), 0), 0);
}

/// `cp -a`: a copy that keeps the times of its files.
void copyKeepingTimes(const fs::path& from, const fs::path& to) {
  ASSERT_EQ(std::system(fmt::format("cp -a '{}' '{}'", from.string(), to.string()).c_str()), 0);
}

struct Arrangement {
  const char* name;
  void (*change)(const fs::path& folder, const fs::path& aside);
  /// Whether this copy may go on writing: nobody else can have written there.
  bool goesOn;
  /// What this copy's disk does before it starts.
  void (*disk)() = [] {};
};

void PrintTo(const Arrangement& arrangement, std::ostream* out) { *out << arrangement.name; }

const Arrangement kArrangements[] = {
    {"LockDeleted", [](const fs::path& folder, const fs::path&) { fs::remove(folder / FolderLock::kFileName); }, true},
    {"FolderDeleted", [](const fs::path& folder, const fs::path&) { fs::remove_all(folder); }, true},
    // The player's own arrangement: the same folder, reached by a link.
    {"FolderMovedAndLinkedBack",
     [](const fs::path& folder, const fs::path& aside) {
       fs::rename(folder, aside);
       fs::create_directory_symlink(aside, folder);
     },
     true},
    {"LockDeletedAndAnotherCopyPlayed",
     [](const fs::path& folder, const fs::path&) {
       fs::remove(folder / FolderLock::kFileName);
       playAnotherCopy(folder);
     },
     false},
    {"LockDeletedAndAnotherCopyPlayedWithTheClockSetBack",
     [](const fs::path& folder, const fs::path&) {
       fs::remove(folder / FolderLock::kFileName);
       playAnotherCopyWithTheClockSetBack(folder);
       fs::remove(folder / FolderLock::kFileName);
     },
     false},
    // As another copy's stand-in makes its database in the folder's own folder for it.
    {"LockDeletedAndAnotherCopyWroteOnlyBelowTheFolder",
     [](const fs::path& folder, const fs::path&) {
       fs::remove(folder / FolderLock::kFileName);
       fs::create_directory(folder / "stand-in");
       const int file = ::open((folder / "stand-in" / "accounts.sqlite").c_str(), O_WRONLY | O_CREAT, 0600);
       ASSERT_EQ(::write(file, "theirs", 6), 6);
       ::close(file);
     },
     false},
    // This copy's saves look later than the lock's deletion: the clock was set back since, or the disk keeps the
    // change time that the lock's file had before it was deleted.
    {"LockDeletedAfterSavesThatLookLater",
     [](const fs::path& folder, const fs::path&) { fs::remove(folder / FolderLock::kFileName); }, true,
     [] { setDiskClock([] { return hoursFromNow(1); }); }},
    // rm -r, where a snapshot of hard links keeps a second name of every file: deleted, not moved.
    {"FolderDeletedWhereASnapshotOfHardLinksKeepsItsNames",
     [](const fs::path& folder, const fs::path& aside) {
       fs::copy(folder, aside, fs::copy_options::recursive | fs::copy_options::create_hard_links);
       fs::remove_all(folder);
     },
     true},
    // mv to another disk copies and deletes.
    {"FolderMovedToAnotherDisk",
     [](const fs::path& folder, const fs::path& aside) {
       copyKeepingTimes(folder, aside);
       fs::remove_all(folder);
     },
     true},
    {"FolderReplacedByItsOwnCopy",
     [](const fs::path& folder, const fs::path& aside) {
       copyKeepingTimes(folder, folder.parent_path() / "copy");
       fs::rename(folder, aside);
       fs::rename(folder.parent_path() / "copy", folder);
     },
     true},
    {"FolderReplacedByACopyOfItsOwnThatAnotherCopyPlayed",
     [](const fs::path& folder, const fs::path& aside) {
       copyKeepingTimes(folder, folder.parent_path() / "copy");
       fs::rename(folder, aside);
       fs::rename(folder.parent_path() / "copy", folder);
       fs::remove(folder / FolderLock::kFileName);
       playAnotherCopy(folder);
     },
     false},
    {"LockDeletedAndAnotherCopyPlayedWhoseLockWasDeletedToo",
     [](const fs::path& folder, const fs::path&) {
       fs::remove(folder / FolderLock::kFileName);
       playAnotherCopy(folder);
       fs::remove(folder / FolderLock::kFileName);
     },
     false},
    {"LockRestoredFromABackup",
     [](const fs::path& folder, const fs::path& aside) {
       fs::copy(folder, aside, fs::copy_options::recursive);
       fs::remove(folder / FolderLock::kFileName);
       fs::copy_file(aside / FolderLock::kFileName, folder / FolderLock::kFileName);
     },
     false},
    // A snapshot taken with hard links (cp -al) and restored while the game runs: its lock's file is this copy's.
    {"SnapshotWithHardLinksRestored",
     [](const fs::path& folder, const fs::path& aside) {
       const fs::path snapshot = folder.parent_path() / "snapshot";
       fs::copy(folder, snapshot, fs::copy_options::recursive | fs::copy_options::create_hard_links);
       ASSERT_TRUE(writeFileAtomic(snapshot / "save", "the snapshot's"));
       fs::rename(folder, aside);
       fs::rename(snapshot, folder);
     },
     false},
    // The same, with nothing changed in the snapshot: every file, the lock's too, is the one that this copy holds.
    {"FolderReplacedByItsOwnSnapshotOfHardLinks",
     [](const fs::path& folder, const fs::path& aside) {
       const fs::path snapshot = folder.parent_path() / "snapshot";
       fs::copy(folder, snapshot, fs::copy_options::recursive | fs::copy_options::create_hard_links);
       fs::rename(folder, aside);
       fs::rename(snapshot, folder);
     },
     true},
    {"AnotherFarmMovedIntoPlace",
     [](const fs::path& folder, const fs::path& aside) {
       fs::rename(folder, aside);
       fs::rename(folder.parent_path() / "other", folder);
     },
     false},
    {"AnotherFarmLinkedIntoPlace",
     [](const fs::path& folder, const fs::path& aside) {
       fs::rename(folder, aside);
       fs::create_directory_symlink(folder.parent_path() / "other", folder);
     },
     false},
};

class RunningCopyTest : public testing::TestWithParam<Arrangement> {};

TEST_P(RunningCopyTest, WritesOnlyWhereNobodyElseCanHaveWritten) {
  const Arrangement& arrangement = GetParam();
  const TempDirectory directory;
  arrangement.disk();
  const fs::path folder = directory / "farm";
  const fs::path aside = directory / "aside";
  // Another farm, as another copy left it.
  fs::create_directories(directory / "other");
  ASSERT_TRUE(writeFileAtomic(directory / "other" / "save", "the other farm"));
  ASSERT_TRUE(writeFileAtomic(directory / "other" / FolderLock::kFileName, ""));

  const FolderLock lock(folder);
  ASSERT_TRUE(writeFileAtomic(folder / "save", "mine"));
  const AppendFile log(folder / "log.txt");
  ASSERT_TRUE(log.append("mine\n"));
  arrangement.change(folder, aside);
  const std::string before = readFile(folder / "save").value_or("none");

  CaptureStderr();
  std::error_code error;
  const bool written = writeFileAtomic(folder / "save", "newer of mine", error);
  const bool logged = log.append("newer of mine\n");
  const bool writtenAgain = writeFileAtomic(folder / "save", "newer of mine");
  const std::string told = GetCapturedStderr();
  setDiskClock({});

  if (arrangement.goesOn) {
    EXPECT_TRUE(written && logged && writtenAgain) << error.message() << told;
    EXPECT_EQ(readFile(folder / "save"), "newer of mine");
    if (fs::exists(aside) && !fs::equivalent(aside, folder)) {
      EXPECT_EQ(readFile(aside / "save"), "mine") << "the copy elsewhere as it was";
    }
    // The lock is this copy's again.
    EXPECT_THROW(FolderLock{folder}, StartupError);
    return;
  }
  EXPECT_FALSE(written);
  EXPECT_EQ(error, FileRefusal::kTaken);
  EXPECT_FALSE(logged) << "nor in the log that it keeps open";
  EXPECT_FALSE(writtenAgain);
  EXPECT_THAT(told, HasSubstr("another copy of the game has taken the data folder " + folder.string()));
  EXPECT_EQ(readFile(folder / "save"), before) << "the other copy's farm";
  EXPECT_EQ(readFile(directory / "other" / "save").value_or("none"),
            fs::exists(directory / "other") ? "the other farm" : "none");
  // Nothing of this copy's farm is deleted.
  EXPECT_EQ(readFile(fs::exists(aside / "log.txt") ? aside / "log.txt" : folder / "log.txt"), "mine\n");
}

// Moved away, not deleted: the farm is whole at its new place, and a folder made anew at the path would get only the
// files saved next, a farm without its player. Nothing is written until it is back, and then play goes on.
TEST(RunningCopyMovedTest, AFolderMovedAwayIsNotMadeAgainAndPlayGoesOnOnceItIsBack) {
  const TempDirectory directory;
  const fs::path folder = directory / "farm";
  const fs::path aside = directory / "aside";
  const FolderLock lock(folder);
  ASSERT_TRUE(writeFileAtomic(folder / "save", "mine"));
  fs::rename(folder, aside);

  CaptureStderr();
  std::error_code error;
  EXPECT_FALSE(writeFileAtomic(folder / "save", "newer of mine", error));
  EXPECT_EQ(error, std::errc::no_such_file_or_directory) << "no other copy has taken it";
  EXPECT_FALSE(fs::exists(folder)) << "made anew";
  EXPECT_EQ(readFile(aside / "save"), "mine");
  EXPECT_THAT(GetCapturedStderr(), HasSubstr("has been moved to " + fs::canonical(aside).string()));

  fs::rename(aside, folder);
  EXPECT_TRUE(writeFileAtomic(folder / "save", "newest of mine"));
  EXPECT_EQ(readFile(folder / "save"), "newest of mine");
  EXPECT_THROW(FolderLock{folder}, StartupError) << "still this copy's";
}

// A snapshot of hard links taken while the game runs, as a backup tool takes one each hour, gives the lock's file a
// second name: a second copy started on the folder is still refused, and the first goes on.
TEST(RunningCopyMovedTest, ASnapshotOfHardLinksTakenWhileItRunsKeepsTheFolderToIt) {
  const TempDirectory directory;
  const fs::path folder = directory / "farm";
  const FolderLock lock(folder);
  ASSERT_TRUE(writeFileAtomic(folder / "save", "mine"));
  fs::copy(folder, directory / "snapshot", fs::copy_options::recursive | fs::copy_options::create_hard_links);

  try {
    const FolderLock second(folder);
    ADD_FAILURE() << "a second copy started on the folder";
  } catch (const StartupError& error) {
    EXPECT_THAT(error.what(), HasSubstr("another copy of the game is using the data folder"));
  }
  EXPECT_TRUE(writeFileAtomic(folder / "save", "newer of mine"));
  EXPECT_EQ(readFile(folder / "save"), "newer of mine");
  EXPECT_EQ(readFile(directory / "snapshot" / "save"), "mine");
}

// Nobody else has the farm when the lock cannot be taken again: the save is refused for the folder, and goes through
// once the folder allows it again.
TEST(RunningCopyMovedTest, ALockThatCannotBeTakenAgainIsRefusedForTheFolderNotForAnotherCopy) {
  if (::geteuid() != 0) GTEST_SKIP() << "giving the folder to another user needs root";
  const TempDirectory directory;
  const fs::path folder = directory / "farm";
  const FolderLock lock(folder);
  ASSERT_TRUE(writeFileAtomic(folder / "save", "mine"));
  fs::remove(folder / FolderLock::kFileName);
  ASSERT_EQ(::chown(folder.c_str(), 4321, 4321), 0);

  CaptureStderr();
  std::error_code error;
  EXPECT_FALSE(writeFileAtomic(folder / "save", "newer of mine", error));
  EXPECT_THAT(GetCapturedStderr(), HasSubstr("belongs to another user"));
  EXPECT_EQ(error, std::errc::permission_denied);
  ASSERT_EQ(::chown(folder.c_str(), ::geteuid(), ::getegid()), 0);
  EXPECT_TRUE(writeFileAtomic(folder / "save", "newer of mine"));
  EXPECT_EQ(readFile(folder / "save"), "newer of mine");
}

INSTANTIATE_TEST_SUITE_P(RunningCopyTest, RunningCopyTest, testing::ValuesIn(kArrangements),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace lumora
