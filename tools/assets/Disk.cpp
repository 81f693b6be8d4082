/*
 * Wraps reading and writing so that a failure becomes an ArtError with the path, lists files in a
 * fixed order, and widens the permissions of built files, where errors are passed over.
 */
#include "assets/Disk.h"

#include <algorithm>

#include <sys/stat.h>
#include <unistd.h>

#include "assets/Element.h"
#include "base/Files.h"

namespace lumora::assets {

namespace fs = std::filesystem;

std::string readBytes(const fs::path& file) {
  auto bytes = readFile(file);
  if (!bytes) throw ArtError("cannot read " + file.string());
  return std::move(*bytes);
}

void writeBytes(const fs::path& file, std::string_view bytes) {
  if (!writeBuiltFile(file, bytes)) throw ArtError("cannot write " + file.string());
}

void shareBuilt(const fs::path& folder) {
  // umask can only be read by setting it, so the old value goes straight back.
  const mode_t mask = ::umask(0);
  ::umask(mask);
  std::error_code error;
  for (fs::recursive_directory_iterator entry(folder, error), end; !error && entry != end; entry.increment(error)) {
    struct stat status {};
    // lstat describes a link itself, which then has no wanted bits and stays untouched.
    if (::lstat(entry->path().c_str(), &status) != 0 || status.st_uid != ::geteuid()) continue;
    const mode_t wanted = (S_ISDIR(status.st_mode) ? 0755 : S_ISREG(status.st_mode) ? 0644 : 0) & ~mask;
    // Bits are only added: under umask 022 a file of mode 0600 becomes 0644.
    if ((status.st_mode & wanted) != wanted) ::chmod(entry->path().c_str(), (status.st_mode & 07777) | wanted);
  }
}

std::vector<fs::path> filesBelow(const fs::path& folder, std::string_view extension) {
  std::vector<fs::path> files;
  if (!fs::is_directory(folder)) return files;
  for (const auto& entry : fs::recursive_directory_iterator(folder)) {
    if (entry.path().extension() == extension) files.push_back(entry.path());
  }
  std::ranges::sort(files);
  return files;
}

}  // namespace lumora::assets
