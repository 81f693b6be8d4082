// The folders as players arrange them: moved and linked, restored from a snapshot, kept on a disk without modes or
// restored open to the group. Each start keeps the farm and the account, or is refused at the first start with its
// reason and what to do, and deletes nothing.
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <map>

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/mount.h>
#include <unistd.h>

#include "app/models/pet/PetManager.h"
#include "app/utils/UserDefaultManager.h"
#include "app/views/home/FarmTest.h"
#include "base/Files.h"
#include "base/Install.h"
#include "base/Startup.h"
#include "common/GameState.h"
#include "devserver/Account.h"
#include "support/ModesBind.h"
#include "support/RuntimeTest.h"
#include "support/SmallDisk.h"
#include "support/TempDirectory.h"

namespace lumora {
namespace {

namespace fs = std::filesystem;

using testing::AllOf;
using testing::AnyOf;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

constexpr int64_t kDiamonds = 60000;
/// As root, the test can give a file to another user; elsewhere those rows are skipped.
constexpr uid_t kOtherUser = 12345;

constexpr std::string_view kLinkMark = "-> ";

/// Every name below the folder, not through links, with the bytes of each plain file and where each link leads.
std::map<fs::path, std::string> contentsOf(const fs::path& folder) {
  std::map<fs::path, std::string> contents;
  std::error_code error;
  for (fs::recursive_directory_iterator entry(folder, error), end; !error && entry != end; entry.increment(error)) {
    std::string& held = contents[entry->path()];
    if (entry->is_symlink()) {
      held = std::string(kLinkMark) + fs::read_symlink(entry->path()).string();
    } else if (entry->is_regular_file()) {
      held = readFile(entry->path()).value_or("(unreadable)");
    }
  }
  return contents;
}

/// Where the rows arrange their folders: `farm` has been played once, and `home` holds it and the rest.
/// The names whose bytes or link differ, or that one side lacks.
std::vector<fs::path> differences(const std::map<fs::path, std::string>& before,
                                  const std::map<fs::path, std::string>& after) {
  std::vector<fs::path> differ;
  for (const auto& [path, held] : before) {
    if (!after.contains(path) || after.at(path) != held) differ.push_back(path);
  }
  for (const auto& [path, held] : after) {
    if (!before.contains(path)) differ.push_back(path);
  }
  return differ;
}

struct Places {
  fs::path home;
  fs::path farm;
};

struct Arrangement {
  const char* name;
  /// Arranges the played folder and gives the folder that the next starts are given.
  std::function<fs::path(const Places&)> arrange;
  /// The refusal's words; none where the start plays.
  std::vector<std::string> refusal = {};
  /// What must hold after the starts, besides the farm and the account.
  std::function<void(const Places&)> check = {};
  bool asRoot = false;
};

void linkTo(const fs::path& moved, const fs::path& at) {
  fs::create_directories(moved.parent_path());
  fs::rename(at, moved);
  fs::create_symlink(moved, at);
}

/// A farm file of the player's in another user's hands, readable by all.
fs::path othersFarm(const Places& places) {
  const fs::path theirs = places.home / "other" / "lm_dev.data";
  fs::create_directories(theirs.parent_path());
  fs::copy_file(places.farm / "lm_dev.data", theirs);
  fs::permissions(theirs, fs::perms(0644));
  EXPECT_EQ(::chown(theirs.c_str(), kOtherUser, kOtherUser), 0);
  return theirs;
}

void noGroupOrOthers(const Places& places) {
  for (const auto& [path, bytes] : contentsOf(places.farm)) {
    EXPECT_EQ(fs::symlink_status(path).permissions() & (fs::perms::group_all | fs::perms::others_all), fs::perms::none)
        << path;
  }
}

const char* const kNoPrivateFiles = "keeps no private files";

const Arrangement kArrangements[] = {
    {"StandInMovedAndLinked",
     [](const Places& places) {
       linkTo(places.home / "elsewhere" / "stand-in", places.farm / "stand-in");
       return places.farm;
     },
     {},
     [](const Places& places) {
       EXPECT_TRUE(fs::is_symlink(places.farm / "stand-in"));
       EXPECT_TRUE(fs::exists(places.home / "elsewhere" / "stand-in" / "accounts.sqlite"));
     }},
    // Copied with a plain cp (umask 022) before the link was made: the stand-in's own files are narrowed there too.
    {"StandInCopiedOpenToOthersAndLinked",
     [](const Places& places) {
       const fs::path moved = places.home / "elsewhere" / "stand-in";
       fs::create_directories(moved.parent_path());
       fs::copy(places.farm / "stand-in", moved, fs::copy_options::recursive);
       for (const auto& [path, bytes] : contentsOf(moved)) fs::permissions(path, fs::perms(0644));
       fs::permissions(moved, fs::perms(0755));
       fs::remove_all(places.farm / "stand-in");
       fs::create_symlink(moved, places.farm / "stand-in");
       return places.farm;
     },
     {},
     [](const Places& places) {
       EXPECT_TRUE(fs::is_symlink(places.farm / "stand-in"));
       for (const auto& [path, bytes] : contentsOf(places.home / "elsewhere")) {
         EXPECT_EQ(fs::status(path).permissions() & (fs::perms::group_all | fs::perms::others_all), fs::perms::none)
             << path;
       }
     }},
    {"SaveLinkedToAFileOfThePlayers",
     [](const Places& places) {
       linkTo(places.home / "elsewhere" / "lm_dev.data", places.farm / "lm_dev.data");
       return places.farm;
     },
     {},
     [](const Places& places) {
       EXPECT_TRUE(fs::is_symlink(places.farm / "lm_dev.data"));
       EXPECT_FALSE(fs::exists(places.home / "elsewhere" / "lm_dev.data.writing~"));
     }},
    // Led among the player's other files, the game narrows none of them.
    {"ALinkToAFolderOfThePlayersOtherFiles",
     [](const Places& places) {
       writeFileAtomic(places.home / "notes" / "shared.txt", "for the family");
       fs::permissions(places.home / "notes" / "shared.txt", fs::perms(0644));
       fs::create_symlink(places.home / "notes", places.farm / "notes");
       fs::create_symlink(places.home / "notes" / "shared.txt", places.farm / "shared.txt");
       return places.farm;
     },
     {"farm/notes/shared.txt", "farm/shared.txt", "other users may read or write it", "chmod go-rw"},
     [](const Places& places) {
       EXPECT_EQ(fs::status(places.home / "notes" / "shared.txt").permissions(), fs::perms(0644));
     }},
    {"DataFolderGivenThroughALinkAndDotDot",
     [](const Places& places) {
       fs::create_directories(places.home / "deep" / "in");
       fs::rename(places.farm, places.home / "deep" / "farm");
       fs::create_symlink(places.home / "deep" / "in", places.home / "link");
       return places.home / "link" / ".." / "farm";
     },
     {},
     [](const Places& places) { EXPECT_FALSE(fs::exists(places.home / "farm")) << "no stray folder"; }},
    {"SaveLinkedToAnotherUsersFarm",
     [](const Places& places) {
       const fs::path theirs = othersFarm(places);
       fs::remove(places.farm / "lm_dev.data");
       fs::create_symlink(theirs, places.farm / "lm_dev.data");
       return places.farm;
     },
     {"lm_dev.data: a link that the game does not follow", "put the file or folder itself in its place"},
     {},
     true},
    // Another user could turn their link to a farm of theirs.
    {"SaveLinkedThroughAnotherUsersLink",
     [](const Places& places) {
       linkTo(places.home / "elsewhere" / "lm_dev.data", places.farm / "lm_dev.data");
       fs::rename(places.farm / "lm_dev.data", places.home / "theirs.data");
       EXPECT_EQ(::lchown((places.home / "theirs.data").c_str(), kOtherUser, kOtherUser), 0);
       fs::create_symlink(places.home / "theirs.data", places.farm / "lm_dev.data");
       return places.farm;
     },
     {"lm_dev.data: a link that the game does not follow", "put the file or folder itself in its place"},
     {},
     true},
    // Read at the start, it could never be saved.
    {"UserStoreLinkedIntoTheSystemsOwnFiles",
     [](const Places& places) {
       fs::remove(places.farm / "lm_td1001.data");
       fs::create_symlink("/proc/self/environ", places.farm / "lm_td1001.data");
       return places.farm;
     },
     {"lm_td1001.data: a link of yours to where the game cannot write", "/proc/self/environ"}},
    {"UserStoreBehindALinkThatLeadsNowhere",
     [](const Places& places) {
       fs::remove(places.farm / "lm_u1001.data");
       fs::create_symlink(places.farm / "gone.data", places.farm / "lm_u1001.data");
       return places.farm;
     },
     {"lm_u1001.data: a link that the game does not follow", "gone.data"}},
    // Nobody reads through it, root included.
    {"UserStoreLinkedToItself",
     [](const Places& places) {
       fs::remove(places.farm / "lm_u1001.data");
       fs::create_symlink("lm_u1001.data", places.farm / "lm_u1001.data");
       return places.farm;
     },
     {"lm_u1001.data: a link that the game does not follow"}},
    {"StandInLinkedByAnotherUser",
     [](const Places& places) {
       linkTo(places.home / "elsewhere" / "stand-in", places.farm / "stand-in");
       EXPECT_EQ(::lchown((places.farm / "stand-in").c_str(), kOtherUser, kOtherUser), 0);
       return places.farm;
     },
     {"stand-in: a link that the game does not follow"},
     {},
     true},
    // cp -al, as rsnapshot and its like restore a folder.
    {"RestoredFromASnapshotOfHardLinks",
     [](const Places& places) {
       const fs::path restored = places.home / "restored";
       fs::copy(places.farm, restored, fs::copy_options::recursive | fs::copy_options::create_hard_links);
       return restored;
     },
     {},
     [](const Places& places) {
       const fs::path database = places.home / "restored" / "stand-in" / "accounts.sqlite";
       EXPECT_EQ(fs::hard_link_count(database), 1) << "written in place as a copy of its own";
     }},
    {"OnADiskOfFixedModes0700",
     [](const Places& places) {
       setFixedModes(FixedModes{.folder = places.home, .shown = 0700, .refused = true});
       return places.farm;
     }},
    {"OnADiskOfFixedModes0644",
     [](const Places& places) {
       setFixedModes(FixedModes{.folder = places.home, .shown = 0644, .refused = true});
       return places.farm;
     },
     {kNoPrivateFiles, "--data-dir"}},
    {"OnADiskOfModes0777ThatIgnoresChanges",
     [](const Places& places) {
       setFixedModes(FixedModes{.folder = places.home, .shown = 0777, .refused = false});
       return places.farm;
     },
     {kNoPrivateFiles, "--data-dir"}},
    {"RestoredWithUmask002",
     [](const Places& places) {
       for (const auto& [path, bytes] : contentsOf(places.farm)) {
         fs::permissions(path, fs::is_directory(path) ? fs::perms(0775) : fs::perms(0664));
       }
       fs::permissions(places.farm, fs::perms(0775));
       return places.farm;
     },
     {},
     noGroupOrOthers},
};

class PlayedFarmTest : public FarmTest {
 protected:
  ~PlayedFarmTest() override { setFixedModes(std::nullopt); }

  /// The middle farm played once, with diamonds on its server account.
  void play(const fs::path& data) {
    start({.dataDirectory = data, .farm = fixture("mid.json")}).until("HomeMainLayer", 60);
    driver().server().editAccount([](devserver::Account& account) { account.diamond = kDiamonds; });
    driver().wait(1);
    pid_ = driver().server().account().pid;
    pets_ = driver().save()["mypetdatas"].elements().size();
    stop();
  }

  /// Empty when the start played on the same farm and account; else why it was refused.
  std::string startAgain(const fs::path& data) {
    try {
      start({.dataDirectory = data}).until("HomeMainLayer", 60);
    } catch (const std::exception& error) {
      return error.what();
    }
    driver().wait(2);
    EXPECT_EQ(driver().server().account().pid, pid_);
    EXPECT_EQ(driver().save()["mypetdatas"].elements().size(), pets_);
    EXPECT_EQ(gMgr->getPetManager().wallet().getDiamond(), kDiamonds);
    stop();
    return "";
  }

  TempDirectory home;
  int64_t pid_ = 0;
  size_t pets_ = 0;
};

class ArrangementsTest : public PlayedFarmTest, public testing::WithParamInterface<Arrangement> {};

TEST_P(ArrangementsTest, KeepTheFarmAndTheAccountOrAreRefusedInPlainWords) {
  const Arrangement& row = GetParam();
  if (row.asRoot && ::geteuid() != 0) GTEST_SKIP() << "only root can give a file to another user";
  const Places places{.home = home.path(), .farm = home / "farm"};
  play(places.farm);
  const fs::path data = row.arrange(places);
  const auto before = contentsOf(home.path());
  // A folder restored from the played one leaves that one as it was.
  const auto played = contentsOf(places.farm);
  // Judged alike at every start.
  for (int start = 0; start < 2; ++start) {
    SCOPED_TRACE(start);
    const std::string refusal = startAgain(data);
    if (row.refusal.empty()) {
      EXPECT_EQ(refusal, "");
    } else {
      for (const std::string& words : row.refusal) EXPECT_THAT(refusal, HasSubstr(words));
      EXPECT_THAT(refusal, Not(AnyOf(HasSubstr("remove it"), HasSubstr("delete it"))));
      EXPECT_THAT(differences(before, contentsOf(home.path())), IsEmpty()) << "a refused start changes nothing";
    }
  }
  // Nothing is deleted: every name is still there, and a link still leads where it led.
  const auto after = contentsOf(home.path());
  for (const auto& [path, held] : before) {
    ASSERT_TRUE(after.contains(path)) << path;
    if (held.starts_with(kLinkMark)) {
      EXPECT_EQ(after.at(path), held);
    }
  }
  if (data != places.farm) {
    EXPECT_THAT(differences(played, contentsOf(places.farm)), IsEmpty());
  }
  if (row.check) row.check(places);
}

INSTANTIATE_TEST_SUITE_P(Folders, ArrangementsTest, testing::ValuesIn(kArrangements),
                         [](const auto& info) { return std::string(info.param.name); });

std::string refusal(const fs::path& folder) {
  try {
    const FolderLock lock(folder);
  } catch (const StartupError& error) {
    return error.what();
  }
  return "";
}

// A new folder on a disk that keeps no private files is refused before anything is made there.
TEST(NewFolderTest, OnADiskWithoutPrivateFilesIsRefusedAndNotMade) {
  const TempDirectory stick;
  for (const FixedModes& modes : {FixedModes{.folder = stick.path(), .shown = 0644, .refused = true},
                                  FixedModes{.folder = stick.path(), .shown = 0777, .refused = false}}) {
    setFixedModes(modes);
    EXPECT_THAT(refusal(stick / "games" / "farm"), AllOf(HasSubstr(kNoPrivateFiles), HasSubstr("--data-dir")));
    EXPECT_FALSE(fs::exists(stick / "games"));
  }
  setFixedModes(FixedModes{.folder = stick.path(), .shown = 0700, .refused = true});
  EXPECT_EQ(refusal(stick / "farm"), "");
  setFixedModes(std::nullopt);
}

// Another user's folders: their farm of mode 0700, and a home in which a start as root would make root's folders.
TEST(NewFolderTest, AnotherUsersFolderIsNamedAndNothingIsMadeInTheirHome) {
  if (::geteuid() != 0) GTEST_SKIP() << "only root can give a folder to another user";
  const TempDirectory directory;
  fs::permissions(directory.path(), fs::perms(0755));
  const fs::path theirs = directory / "theirs";
  fs::create_directory(theirs);
  fs::permissions(theirs, fs::perms(0700));
  ASSERT_EQ(::chown(theirs.c_str(), kOtherUser, kOtherUser), 0);
  fs::create_directory(directory / "player");
  {
    const ModesBind player(directory / "player");
    EXPECT_THAT(refusal(theirs), AllOf(HasSubstr("the data folder " + theirs.string() + " belongs to another user"),
                                       HasSubstr("--data-dir")));
  }

  // sudo -E ./play
  const std::string home = theirs.string();
  const char* dataHome = std::getenv("XDG_DATA_HOME");
  const std::string keptHome = std::getenv("HOME") ? std::getenv("HOME") : "";
  ::unsetenv("XDG_DATA_HOME");
  ::setenv("HOME", home.c_str(), 1);
  const fs::path data = defaultDataDirectory();
  const std::string told = refusal(data);
  ::setenv("HOME", keptHome.c_str(), 1);
  if (dataHome) ::setenv("XDG_DATA_HOME", dataHome, 1);
  EXPECT_THAT(told, AllOf(HasSubstr(data.string()), HasSubstr("in the home of another user"),
                          HasSubstr("start the game as that user")));
  EXPECT_TRUE(fs::is_empty(theirs)) << "nothing made there";
}

// A disk that is full at the start says so, with what to do, and keeps the farm as it was.
TEST_F(PlayedFarmTest, AFullDiskAtTheStartSaysSoAndKeepsTheFarm) {
  const fs::path disk = home / "disk";
  fs::create_directory(disk);
  if (::mount("tmpfs", disk.c_str(), "tmpfs", 0, "size=16m") != 0) GTEST_SKIP() << "no small disk can be mounted here";
  play(disk / "farm");
  const int filler = ::open((disk / "filler").c_str(), O_WRONLY | O_CREAT, 0600);
  const std::string block(65536, 'x');
  while (::write(filler, block.data(), block.size()) > 0) {
  }
  ::close(filler);
  // The library folds its journals into the database as it lets go of them.
  const auto withoutJournals = [&disk] {
    auto contents = contentsOf(disk / "farm");
    std::erase_if(contents, [](const auto& entry) {
      return entry.first.string().ends_with("-wal") || entry.first.string().ends_with("-shm");
    });
    return contents;
  };
  const auto before = withoutJournals();
  EXPECT_THAT(startAgain(disk / "farm"), AllOf(HasSubstr("the disk is full"), HasSubstr("make room")));
  EXPECT_THAT(differences(before, withoutJournals()), IsEmpty());
  fs::remove(disk / "filler");
  EXPECT_EQ(startAgain(disk / "farm"), "") << "the same farm and account once there is room";
  ::umount2(disk.c_str(), MNT_DETACH);
}

// A first start on a full disk says so and leaves nothing of what it made: no folder with a lock and an empty database
// in it. What was there before is kept, even when empty.
TEST_F(PlayedFarmTest, AFullDiskAtAFirstStartSaysSoAndMakesNothing) {
  const fs::path disk = home / "disk";
  fs::create_directory(disk);
  if (::mount("tmpfs", disk.c_str(), "tmpfs", 0, "size=1m") != 0) GTEST_SKIP() << "no small disk can be mounted here";
  fs::create_directory(disk / "kept");
  const int filler = ::open((disk / "filler").c_str(), O_WRONLY | O_CREAT, 0600);
  const std::string block(65536, 'x');
  while (::write(filler, block.data(), block.size()) > 0) {
  }
  ::close(filler);
  for (const fs::path& data : {disk / "games" / "farm", disk / "kept"}) {
    SCOPED_TRACE(data);
    EXPECT_THAT(startAgain(data), AllOf(HasSubstr("the disk is full"), HasSubstr("make room")));
    EXPECT_FALSE(fs::exists(disk / "games"));
    EXPECT_TRUE(fs::exists(disk / "kept"));
  }
  EXPECT_THAT(contentsOf(disk / "kept"), IsEmpty());
  ::umount2(disk.c_str(), MNT_DETACH);
}

// The folder deleted under the running game, or moved to another disk, and made again on a disk that fills as the
// stores are written back: a store that could not be written then is written at a later save, and the folder holds the
// whole farm once there is room, never a farm without the store that names its player.
class FolderMadeAgainTest : public RuntimeTest {};

TEST_F(FolderMadeAgainTest, OnAFullDiskGetsEveryStoreOnceThereIsRoom) {
  const fs::path folder = dataDirectory / "farm";
  const auto at = [&folder](const char* name) {
    return GameState::Options{
        .path = (folder / name).string(), .cipherKey = "0123456789abcdef0123456789abcdef", .secretKey = "digest-key"};
  };
  const FolderLock lock(folder);
  const GameState player(at("player.data"));
  const GameState pets(at("pets.data"));
  ASSERT_TRUE(player.save(Json::Object{{"pid", 7}}));
  ASSERT_TRUE(pets.save(Json::Object{{"pets", 10}}));
  const uintmax_t room = fs::file_size(folder / "pets.data") + 8;
  fs::remove_all(folder);

  {
    // Room for the pets, written first, and not for the player's store after them.
    const SmallDisk disk(folder, room);
    ASSERT_TRUE(pets.save(Json::Object{{"pets", 11}}));
    EXPECT_FALSE(fs::exists(folder / "player.data"));
  }
  run.errors.clear();
  ASSERT_TRUE(pets.save(Json::Object{{"pets", 12}}));
  EXPECT_EQ(player.load(), Json(Json::Object{{"pid", 7}}));
  EXPECT_EQ(pets.load(), Json(Json::Object{{"pets", 12}}));
}

// The folder deleted under the running game, moved to another disk (a copy and a delete), or replaced by its own copy
// (`cp -a`): the folder at the path holds the farm and the account as the game has them since, so that the next start
// plays on both, and never an account older than its farm.
TEST_F(PlayedFarmTest, AFolderDeletedOrCopiedUnderTheRunningGameKeepsTheFarmAndTheAccount) {
  const std::map<std::string, std::function<void(const fs::path&, const fs::path&)>> arrangements = {
      {"deleted", [](const fs::path& farm, const fs::path&) { fs::remove_all(farm); }},
      {"moved",
       [](const fs::path& farm, const fs::path& aside) {
         fs::copy(farm, aside, fs::copy_options::recursive);
         fs::remove_all(farm);
       }},
      {"copied",
       [](const fs::path& farm, const fs::path& aside) {
         ASSERT_EQ(std::system(fmt::format("cp -a '{}' '{}'", farm.string(), aside.string() + "-copy").c_str()), 0);
         fs::rename(farm, aside);
         fs::rename(aside.string() + "-copy", farm);
       }},
  };
  for (const auto& [name, arrange] : arrangements) {
    SCOPED_TRACE(name);
    const fs::path farm = home / name;
    play(farm);
    start({.dataDirectory = farm}).until("HomeMainLayer", 60);
    driver().server().editAccount([](devserver::Account& account) { account.diamond = 1; });
    driver().wait(2);
    arrange(farm, home / (name + "-aside"));
    // Spent and earned again after the change: the account that the next start must find.
    driver().server().editAccount([](devserver::Account& account) { account.diamond = kDiamonds; });
    gUserDefaultMgr->write("soundState", Json(false));
    GameState::flushAll();
    driver().wait(2);
    stop();
    EXPECT_EQ(startAgain(farm), "");
  }
}

}  // namespace
}  // namespace lumora
