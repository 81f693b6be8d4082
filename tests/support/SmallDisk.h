// A disk of little room under one folder, while it lasts: a write that would take the folder past its room fails as on
// a full disk, and deleting files frees room again.
#pragma once

#include <cstdint>
#include <filesystem>

#include "base/Files.h"

namespace lumora {

class SmallDisk {
 public:
  SmallDisk(const std::filesystem::path& folder, uintmax_t room) {
    setWriteFault([folder = folder.lexically_normal(), room](const std::filesystem::path& path, size_t size) {
      const auto inside = path.lexically_normal().lexically_relative(folder);
      if (inside.empty() || *inside.begin() == "..") return std::error_code();
      std::error_code ignored;
      const uintmax_t replaced =
          std::filesystem::is_regular_file(path, ignored) ? std::filesystem::file_size(path, ignored) : 0;
      if (used(folder) - replaced + size <= room) return std::error_code();
      return std::make_error_code(std::errc::no_space_on_device);
    });
  }
  SmallDisk(const SmallDisk&) = delete;
  SmallDisk& operator=(const SmallDisk&) = delete;
  ~SmallDisk() { setWriteFault({}); }

  /// The bytes of the files below the folder.
  static uintmax_t used(const std::filesystem::path& folder) {
    uintmax_t bytes = 0;
    std::error_code error;
    for (std::filesystem::recursive_directory_iterator entry(folder, error), end; !error && entry != end;
         entry.increment(error)) {
      if (entry->is_regular_file(error)) bytes += entry->file_size(error);
    }
    return bytes;
  }
};

}  // namespace lumora
