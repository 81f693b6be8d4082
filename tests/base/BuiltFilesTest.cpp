/*
 * Checks that files made by writeBuiltFile, and those in the last packaged resource directory, can
 * be read by other users as far as the umask allows.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include "base/Files.h"
#include "base/Install.h"
#include "support/TempDirectory.h"

namespace lumora {
namespace {

namespace fs = std::filesystem;

/// What the umask of this process leaves of the mode.
mode_t asMasked(mode_t mode) {
  // The umask can only be read by setting it, so it is put back at once. With a mask of 027, 0644
  // becomes 0640.
  const mode_t mask = ::umask(0);
  ::umask(mask);
  return mode & ~mask;
}

mode_t modeOf(const fs::path& path) {
  struct stat status {};
  EXPECT_EQ(::lstat(path.c_str(), &status), 0) << path;
  return status.st_mode & 07777;
}

// Another user of the same install sees the same pictures.
TEST(BuiltFilesTest, AreForEveryUserOfTheInstall) {
  const TempDirectory directory;
  ASSERT_TRUE(writeBuiltFile(directory / "res/anims/a.plist", "a"));
  EXPECT_EQ(modeOf(directory / "res/anims/a.plist"), asMasked(0644));
  EXPECT_EQ(modeOf(directory / "res/anims"), asMasked(0755));

  const fs::path built = packagedResourceDirectories().back();
  ASSERT_TRUE(fs::is_directory(built));
  size_t named = 0;
  for (const auto& entry : fs::recursive_directory_iterator(built)) {
    const mode_t wanted = asMasked(entry.is_directory() ? 0755 : 0644);
    // Asks only that no wanted bit is missing; extra bits pass. The walk stops after the sixth
    // failure to keep the log short.
    if ((modeOf(entry.path()) & wanted) != wanted) {
      ADD_FAILURE() << entry.path() << " is " << std::oct << modeOf(entry.path());
      if (++named > 5) break;
    }
  }
}

}  // namespace
}  // namespace lumora
